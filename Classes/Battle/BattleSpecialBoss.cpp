#include "Battle/BattleSpecialBoss.h"

#include "Battle/SavedValueTexts.h"
#include "Core/Json/DataConverter.h"

#include "engine/base/Dictionary.h"

#include <climits>

namespace {

// The server's count from 1 as an index from 0; the lowest integer stays as it is rather than
// wrap round to the highest.
int indexOfCount(int count)
{
    return count == INT_MIN ? count : count - 1;
}

} // namespace

bool BattleSpecialBoss::init()
{
    return true;
}

void BattleSpecialBoss::setupWithData(engine::Dictionary* data)
{
    if (data == nullptr) {
        return;
    }
    _stageIndex = indexOfCount(DataConverter::toInt(data->objectForKey("no"), 0));
    _enemiesIndex = indexOfCount(DataConverter::toInt(data->objectForKey("sboss_no"), 0));
}

engine::Dictionary* BattleSpecialBoss::createSaveData() const
{
    engine::Dictionary* data = engine::Dictionary::create();
    SavedValueTexts::set<int>(data, {{"no", _stageIndex + 1}, {"sboss_no", _enemiesIndex + 1}});
    return data;
}
