/*
 * Fills a stored map with the battle's formations and reads them back as positions. The
 * constructor taking JSON lets the converter write its entries into this very map. Afterwards
 * extructParty and extructEnemyInStage each pick one formation, whose places createPositionList
 * turns into points. An entry of the wrong type is passed over without an error.
 */
#include "Battle/BattleFormationSource.h"

#include "Battle/BattleFormationJsonConverter.h"
#include "Core/File/KWFileUtils.h"
#include "Core/Json/KWJSON.h"

BattleFormationSource::BattleFormationSource() : StorableValueMap(KWFileUtils::writablePathForUser(FILE_NAME))
{
}

BattleFormationSource::BattleFormationSource(KWJSON* json) : BattleFormationSource()
{
    BattleFormationJsonConverter* converter = BattleFormationJsonConverter::create();
    if (json == nullptr || converter == nullptr) {
        return;
    }
    converter->all(json->getArrayByKey(JSON_KEY), *this);
}

void BattleFormationSource::extructParty(engine::ValueVector& values) const
{
    extruct(values, get("party"), 0);
}

void BattleFormationSource::extructEnemyInStage(engine::ValueVector& values, int waveIndex) const
{
    extruct(values, get("enemy"), waveIndex);
}

void BattleFormationSource::extruct(engine::ValueVector& values, const engine::Value& value, int index)
{
    if (value.getType() != engine::Value::Type::VECTOR || index < 0) {
        return;
    }
    const engine::ValueVector& list = value.asValueVector();
    if (static_cast<std::size_t>(index) >= list.size()) {
        return;
    }
    const engine::Value& element = list[static_cast<std::size_t>(index)];
    if (element.getType() != engine::Value::Type::VECTOR) {
        return;
    }
    values = element.asValueVector();
}

void BattleFormationSource::createPositionList(std::vector<engine::Point>& points, const engine::ValueVector& values)
{
    for (const engine::Value& value : values) {
        if (value.getType() != engine::Value::Type::MAP || value.asValueMap().empty()) {
            continue;
        }
        const engine::ValueMap& place = value.asValueMap();
        auto x = place.find("x");
        auto y = place.find("y");
        if (x == place.end() || y == place.end()) {
            continue;
        }
        // Points go behind those already in the list and skipped places leave no gap: with one
        // unusable place among four the list grows by three and the later points move up.
        points.emplace_back(x->second.asFloat(), y->second.asFloat());
    }
}
