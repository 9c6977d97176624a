/*
 * Builds placeholder character records for test battles and fills them from a master record. The
 * nested "character_data" dictionary takes the values, while the outer record is what callers get
 * back. The special-boss lookup reads the card id from that nested dictionary, so the id has to be
 * written first.
 */
#include "Debug/BattleExt/TestBattleUnit.h"

#include "Core/File/KWFileUtils.h"
#include "Core/Json/DataConverter.h"
#include "Resource/ResourcesManager.h"

#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"

#include <string>

namespace {

constexpr const char* kSpecialBossListPath = "boss_conf/sboss_type_list.plist";

engine::Dictionary* characterDataOf(engine::Dictionary* record)
{
    // A null record gives null, so callers need only one check before writing.
    return record != nullptr ? DataConverter::toDictionaryObject(record->objectForKey("character_data")) : nullptr;
}

} // namespace

TestBattleUnit* TestBattleUnit::createWithCharacterNumber(unsigned int number)
{
    return createNumbered<TestBattleUnit>(number, false);
}

engine::Dictionary* TestBattleUnit::createDummyData(int number)
{
    engine::Dictionary* record = BattleCharacter::createDummyData();
    if (engine::Dictionary* character = characterDataOf(record)) {
        character->setObject(DataConverter::toStringObject(number), "m_card_id");
        character->setObject(DataConverter::toStringObject(number), "atk_type");
    }
    return record;
}

engine::Dictionary* TestBattleUnit::createDummyDataWithMasterData(engine::Dictionary* master)
{
    engine::Dictionary* record = BattleCharacter::createDummyData();
    engine::Dictionary* character = characterDataOf(record);
    // Without a master record the plain placeholder goes back unchanged, not null.
    if (character == nullptr || master == nullptr) {
        return record;
    }
    if (engine::Ref* name = master->objectForKey("name")) {
        character->setObject(name, "name");
    }
    // Each pair is master key, then record key; only the id changes its name, from "id" to
    // "m_card_id".
    const std::pair<const char*, const char*> numbers[] = {{"id", "m_card_id"}, {"atk_type", "atk_type"},
                                                           {"rare", "rare"},    {"size", "size"},
                                                           {"move", "move"},    {"attribute", "attribute"}};
    for (const auto& [from, to] : numbers) {
        character->setObject(DataConverter::toStringObject(DataConverter::toInt(master->objectForKey(from), 0)), to);
    }
    // Runs after the loop because it looks up the "m_card_id" stored there.
    setupSpecialBossConfig(character);
    return record;
}

void TestBattleUnit::setupSpecialBossConfig(engine::Dictionary* characterData)
{
    if (characterData == nullptr) {
        return;
    }
    const std::string path = KWFileUtils::writablePathForApp(kSpecialBossListPath);
    ResourcesManager* resources = ResourcesManager::sharedManager();
    engine::Dictionary* list = path.empty() || resources == nullptr ? nullptr : resources->loadPlist(path);
    // An id of 0 or less ends the lookup before the list is searched.
    const int id = DataConverter::toInt(characterData->objectForKey("m_card_id"), 0);
    if (list == nullptr || list->count() == 0 || id <= 0) {
        return;
    }
    // The list is keyed by the id as decimal text, so card 1234 looks for "1234"; an entry that is
    // not a string is ignored.
    if (auto* type = dynamic_cast<engine::String*>(list->objectForKey(std::to_string(id)))) {
        characterData->setObject(engine::String::create(type->getString()), "sboss_type");
    }
}
