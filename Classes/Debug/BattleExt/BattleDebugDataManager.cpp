/*
 * Fills a battle with data from test save files and test characters, and finishes the set-up in
 * the way the debug type asks for. installOnBattleSystem puts such a manager into the battle
 * system and gives it its type, which the later steps branch on. The set-up then runs through
 * phases: the clear data step is passed over, a test initializer is made to load the files, and
 * the base class turns the result into objects through the overridden unit and wave set-ups. When
 * the phase reaches PHASE_SAVE_ALL, the finishing step for the type changes the units and enemies
 * made.
 */
#include "Debug/BattleExt/BattleDebugDataManager.h"

#include "Battle/BattleData.h"
#include "Battle/System.h"
#include "Core/Json/DataConverter.h"
#include "Core/Save/PreparedRandom.h"
#include "Debug/BattleExt/TestBattleEnemy.h"
#include "Debug/BattleExt/TestBattleUnit.h"
#include "Debug/BattleExt/TestSaveDataInitializer.h"
#include "Resource/ResourcesManager.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"

BattleDebugDataManager::DebugType BattleDebugDataManager::runningDebugType()
{
    // The manager that holds the battle answers for its characters; asking it creates no battle.
    auto* manager = dynamic_cast<BattleDebugDataManager*>(&BattleCharacterOwner::current());
    return manager != nullptr ? manager->getDebugType() : DEBUG_TYPE_NONE;
}

void BattleDebugDataManager::installOnBattleSystem(DebugType type)
{
    Battle::System* system = Battle::System::sharedSystem();
    if (system == nullptr) {
        return;
    }
    system->changeManagerToDebug();
    // Asked for only after the change, which replaces the data manager; one fetched earlier would
    // be the old one.
    if (auto* data = dynamic_cast<BattleDebugDataManager*>(system->getDataManager())) {
        data->setDebugType(type);
    }
}

void BattleDebugDataManager::initWithClearData()
{
    // Nothing is read, but the phase must move on or the set-up would never leave it.
    changeDataSettingPhase(PHASE_CHOOSE_LOADER);
}

void BattleDebugDataManager::settingBattleDataObjectsFromLoadData()
{
    TestSaveDataInitializer* loader = TestSaveDataInitializer::create();
    keepProcess(loader, {"stage_data_dic", "commands", "mys", "battles", PreparedRandom::kFileName});
    // Other types leave the initializer's own paths in place. For the battle test setLoadPaths
    // must have been called before this step, or an empty list is handed over.
    if (loader != nullptr && _debugType == DEBUG_TYPE_BATTLE) {
        loader->setLoadPaths(_loadPaths);
    }
    changeDataSettingPhase(PHASE_LOADING);
}

void BattleDebugDataManager::makingBattleDataObjectsFromLoadData()
{
    BattleDataManager::makingBattleDataObjectsFromLoadData();
    // The base class moves the phase on. A call that leaves it anywhere else ends here, so no
    // finishing step touches units or enemies that are still being made.
    if (getDataSettingPhase() != PHASE_SAVE_ALL) {
        return;
    }
    releaseDataInitializer();
    // Only the character and AT tests alter the data here; the command and battle tests keep it as
    // the base class made it.
    switch (_debugType) {
    case DEBUG_TYPE_COMMAND:
        settingDebugCommand();
        break;
    case DEBUG_TYPE_CHARACTER:
        settingDebugCharacter();
        break;
    case DEBUG_TYPE_BATTLE:
        settingDebugBattle();
        break;
    case DEBUG_TYPE_AT:
        settingDebugAT();
        break;
    default:
        break;
    }
}

bool BattleDebugDataManager::isSaveJsonData()
{
    return true;
}

void BattleDebugDataManager::setupTempData()
{
    if (_debugType != DEBUG_TYPE_CHARACTER) {
        BattleDataManager::setupTempData();
        return;
    }
    if (ResourcesManager* resources = ResourcesManager::sharedManager()) {
        resources->createDirectoryOfBattleTemp();
    }
}

void BattleDebugDataManager::setupUnitsWithData(engine::Array* array)
{
    if (!usesTestCharacters() || array == nullptr) {
        BattleDataManager::setupUnitsWithData(array);
        return;
    }
    // The normal set-up makes this manager the characters' owner and gives no units for none.
    BattleDataManager::setupUnitsWithData(nullptr);
    // Numbers start at 1, so entry 0 becomes unit 1 and entry 2 becomes unit 3, the one the AT
    // test keeps. Entries past kMaxUnits are ignored, and a unit that cannot be made leaves the
    // numbers of the others unchanged.
    for (std::size_t i = 0; i < array->count() && i < static_cast<std::size_t>(kMaxUnits); ++i) {
        TestBattleUnit* unit = TestBattleUnit::createWithCharacterNumber(static_cast<unsigned int>(i + 1));
        if (unit != nullptr) {
            unit->setupWithData(DataConverter::toDictionaryObject(array->getObjectAtIndex(i)));
            getUnits()->addObject(unit);
        }
    }
}

void BattleDebugDataManager::setupBattleAndEnemiesWithData(engine::Array* array)
{
    if (!usesTestCharacters() || array == nullptr) {
        BattleDataManager::setupBattleAndEnemiesWithData(array);
        return;
    }
    // The base class is called with no data first, as for the units, and the test waves are added
    // afterwards.
    BattleDataManager::setupBattleAndEnemiesWithData(nullptr);
    for (engine::Ref* item : *array) {
        auto* data = DataConverter::toDictionaryObject(item);
        // An entry that is no dictionary makes no wave, and the waves after it move up one place.
        BattleData* wave = data != nullptr ? BattleData::create() : nullptr;
        if (wave != nullptr) {
            wave->setupWithTestData(data);
            getBattles()->addObject(wave);
        }
    }
}

void BattleDebugDataManager::settingDebugCommand()
{
}

void BattleDebugDataManager::settingDebugCharacter()
{
    engine::Array* units = getUnits();
    // The units made from the save files go first, so the placeholder is the only one left.
    units->removeAllObjects();
    if (TestBattleUnit* unit = TestBattleUnit::createWithCharacterNumber(1)) {
        unit->setupWithData(TestBattleUnit::createDummyData(1));
        units->addObject(unit);
    }
}

void BattleDebugDataManager::settingDebugBattle()
{
}

void BattleDebugDataManager::settingDebugAT()
{
    // The last argument is a null pointer that is never read: it only carries the type to cast to,
    // so one lambda serves both test classes. Characters of another class are left as they are.
    const auto keepOne = [](engine::Array* characters, unsigned int kept, auto* typed) {
        using Test = std::remove_pointer_t<decltype(typed)>;
        if (characters == nullptr) {
            return;
        }
        for (engine::Ref* item : *characters) {
            auto* character = dynamic_cast<Test*>(item);
            if (character == nullptr) {
                continue;
            }
            character->setSelectedCommand(character->getCommand(0));
            // The command is set before this test, so those about to die have one as well. With
            // units 1 to 4 and kept = 3, units 1, 2 and 4 die.
            if (character->getCharacterNumber() != kept) {
                character->die();
            }
        }
    };
    keepOne(getUnits(), kATTestUnitNumber, static_cast<TestBattleUnit*>(nullptr));
    keepOne(getEnemiesOfStage(), kATTestEnemyNumber, static_cast<TestBattleEnemy*>(nullptr));
}
