/*
 * Binds a value map to its file in the user's folder and can fill it from a JSON document.
 */
#include "Battle/BattleClearTimeSource.h"

#include "Battle/BattleClearTimeJsonConverter.h"
#include "Core/File/KWFileUtils.h"
#include "Core/Json/KWJSON.h"

BattleClearTimeSource::BattleClearTimeSource() : StorableValueMap(KWFileUtils::writablePathForUser(FILE_NAME))
{
}

// Delegating first completes the map before the converter writes into it.
BattleClearTimeSource::BattleClearTimeSource(KWJSON* json) : BattleClearTimeSource()
{
    BattleClearTimeJsonConverter* converter = BattleClearTimeJsonConverter::create();
    if (json == nullptr || converter == nullptr) {
        return;
    }
    converter->all(json->getArrayByKey(JSON_KEY), *this);
}
