/*
 * Turns the debug character master into one unit dictionary at a time and feeds it to the motion
 * player. Data flows from loadDebugData, which fills _debugMasterData, to createCharacterIDs,
 * which derives _characterIds from its keys, and on to convertAt, which maps a list position to an
 * id and has a dummy character built around that record. These steps depend on each other in that
 * order, and both onEnter and reloadUnitData keep it. The player's requests come back through the
 * observer methods, which share _currentIndex and _nowUnitData, so the index text matches the unit
 * handed out last.
 */
#include "Debug/BattleExt/TestBattleCharacterMainLayer.h"

#include "Battle/BattleCharacter.h"
#include "Battle/BattleDataManager.h"
#include "Core/File/KWFileUtils.h"
#include "Core/Json/DataConverter.h"
#include "Core/Save/SaveData.h"
#include "Core/Save/SaveDataManager.h"
#include "Core/Scene/KWScene.h"
#include "Core/Widget/CCBLabelTTFShadowLoader.h"
#include "Core/Widget/CCBLabelTTFStrokeLoader.h"
#include "Core/Widget/KWAlertLayer.h"
#include "Core/Widget/KWControlButtonLoader.h"
#include "Debug/Page/Test/Character/TestMotionPlayer/QOXTestMotionPlayerPreview.h"
#include "Debug/Scene.h"
#include "Resource/MotionResources.h"
#include "Resource/ResourcesManager.h"

#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

namespace {

constexpr const char* kTag = "TestBattleCharacterMainLayer";
constexpr const char* kCharacterDataKey = "character_data";
constexpr const char* kCardIdKey = "m_card_id";

// The record's integer fields as the dummy character holds them, in the order they are written.
constexpr std::pair<const char*, const char*> kIntegerFields[] = {
    {"m_card_id", "id"}, {"atk_type", "atk_type"}, {"rare", "rare"},
    {"size", "size"},    {"move", "move"},         {"attribute", "attribute"},
};

// Returns the nested dictionary inside the unit. createDummyDataWithMasterData writes into it and
// then returns the outer unit, so it relies on getting the nested object itself. A null unit gives
// null, which lets callers pass _nowUnitData unchecked.
engine::Dictionary* characterDataOf(engine::Dictionary* unit)
{
    return unit != nullptr ? DataConverter::toDictionaryObject(unit->objectForKey(kCharacterDataKey)) : nullptr;
}

} // namespace

TestBattleCharacterMainLayer::~TestBattleCharacterMainLayer() = default;

bool TestBattleCharacterMainLayer::init()
{
    if (!KWLayer::init()) {
        return false;
    }
    // The viewer's work is all in the player; the update is kept for the scene's running layer.
    scheduleUpdate();
    return true;
}

void TestBattleCharacterMainLayer::onEnter()
{
    KWLayer::onEnter();
    if (ResourcesManager* resources = ResourcesManager::sharedManager()) {
        if (MotionResources* motions = resources->initMotionResources()) {
            motions->initSpineData();
        }
        resources->createDirectoryOfBattleTemp();
    }
    // Registered before the player is created further down, so that a layout naming these classes
    // can find their loaders.
    engine::NodeLoaderLibrary* library = engine::NodeLoaderLibrary::getInstance();
    library->registerNodeLoader("CCBLabelTTFShadow", CCBLabelTTFShadowLoader::create());
    library->registerNodeLoader("CCBLabelTTFStroke", CCBLabelTTFStrokeLoader::create());
    library->registerNodeLoader("KWControlButton", KWControlButtonLoader::create());

    loadDebugData();
    createCharacterIDs();
    _currentIndex = 0;
    _nowUnitData = convertAt(0);

    if (KWScene* scene = managedScene()) {
        scene->hideFooter();
    }
    // This check comes after the footer is hidden and before the player is made, so an empty list
    // never creates a player.
    if (_characterIds.empty()) {
        showNoCharacterAlert();
        return;
    }
    // Entering again (from under a modal scene, say) keeps the player on show.
    if (getChildByTag(kTagPreview) != nullptr) {
        return;
    }
    QOXTestMotionPlayerPreview* preview = QOXTestMotionPlayerPreview::create();
    if (preview == nullptr) {
        engine::Log::error(kTag, "the motion player could not be made; the viewer stays empty");
        return;
    }
    preview->setContentSize(KWScene::getVisibleSize());
    preview->setPosition(engine::Vec2::ZERO);
    preview->setTag(kTagPreview);
    addChild(preview);
    // The observer is set before the unit is handed over, so questions the player asks during its
    // set-up can already reach this layer.
    preview->setObserver(this);
    preview->setupWithUnit(_nowUnitData.get());
}

// ---- the master ----------------------------------------------------------------------------------

void TestBattleCharacterMainLayer::loadDebugData()
{
    // Dropped first, so every early return below leaves no master instead of the previous one.
    _debugMasterData.reset();
    SaveData* data = SaveData::create(BattleDataManager::kCharacterMasterFileName);
    SaveDataManager* manager = SaveDataManager::create();
    if (data == nullptr || manager == nullptr || !data->isExist()) {
        engine::Log::warning(kTag, std::string(BattleDataManager::kCharacterMasterFileName) + " is missing");
        return;
    }
    manager->load(data);
    _debugMasterData = data->getDataDictionary();
    if (!_debugMasterData) {
        engine::Log::warning(kTag, std::string(BattleDataManager::kCharacterMasterFileName) + " holds no dictionary");
    }
}

void TestBattleCharacterMainLayer::createCharacterIDs()
{
    if (!_debugMasterData) {
        return;
    }
    // Cleared because a reload runs this again on the same list; without it each id would appear
    // twice.
    _characterIds.clear();
    for (const std::string& key : _debugMasterData->keys()) {
        std::int32_t id = 0;
        const char* end = key.data() + key.size();
        // The whole key has to be a number that fits 32 bits. "101" gives 101; "12a" parses as 12
        // but stops at the "a", so last differs from end; "3000000000" reports out of range. Such
        // keys are logged and skipped, and the rest of the master still loads.
        const auto [last, error] = std::from_chars(key.data(), end, id);
        if (key.empty() || error != std::errc() || last != end) {
            engine::Log::warning(kTag, "the master key \"" + key + "\" is no character id; it is left out");
            continue;
        }
        _characterIds.push_back(id);
    }
    // Sorted as numbers, not as text, so 9 comes before 10. Positions such as _currentIndex refer
    // to this sorted order.
    std::sort(_characterIds.begin(), _characterIds.end());
}

engine::Dictionary* TestBattleCharacterMainLayer::getCharacterDictionaryByID(const std::string& id) const
{
    if (!_debugMasterData) {
        return nullptr;
    }
    engine::Dictionary* record = DataConverter::toDictionaryObject(_debugMasterData->objectForKey(id));
    if (record == nullptr) {
        engine::Log::warning(kTag, "the master has no record under \"" + id + "\"");
        return nullptr;
    }
    return createDummyDataWithMasterData(record);
}

// Starts from a complete dummy unit and overwrites only the fields the viewer needs, so everything
// else keeps its dummy value. A null master yields the plain dummy.
engine::Dictionary* TestBattleCharacterMainLayer::createDummyDataWithMasterData(engine::Dictionary* master) const
{
    engine::Dictionary* dummy = BattleCharacter::createDummyData();
    engine::Dictionary* character = characterDataOf(dummy);
    if (master == nullptr || character == nullptr) {
        return dummy;
    }
    // A record without a name leaves the dummy's name in place.
    if (engine::Ref* name = master->objectForKey("name")) {
        character->setObject(name, "name");
    }
    // The first of each pair is the key written, the second the key read from the record. Only the
    // id differs: the record's "id" becomes "m_card_id", which getUnitIndexString and
    // setupSpecialBossConfig read later.
    for (const auto& [field, source] : kIntegerFields) {
        character->setObject(DataConverter::toIntObject(master->objectForKey(source)), field);
    }
    // Has to follow the loop, because it looks up the boss type by the "m_card_id" just written;
    // earlier it would use the dummy's own id.
    setupSpecialBossConfig(character);
    return dummy;
}

std::string TestBattleCharacterMainLayer::specialBossListPath()
{
    const std::string folder = KWFileUtils::writablePathForApp();
    // The first call only measures; the second writes into a string of that length, with one more
    // byte for the terminator. No slash is put after the writable folder, so that has to end in
    // one: "/data/" gives "/data/boss_conf/sboss_type_list.plist", 37 characters. A negative
    // result from measuring is raised to 0.
    const int length = std::snprintf(nullptr, 0, "%s%s/%s", folder.c_str(), kSpecialBossFolder, kSpecialBossFile);
    std::string path(static_cast<std::size_t>(std::max(length, 0)), '\0');
    std::snprintf(path.data(), path.size() + 1, "%s%s/%s", folder.c_str(), kSpecialBossFolder, kSpecialBossFile);
    return path;
}

void TestBattleCharacterMainLayer::setupSpecialBossConfig(engine::Dictionary* characterData) const
{
    if (characterData == nullptr) {
        return;
    }
    const std::string path = specialBossListPath();
    // The list is optional, so its absence is not logged and the character simply gets no
    // "sboss_type".
    if (!engine::FileUtils::getInstance()->isFileExist(path)) {
        return;
    }
    ResourcesManager* resources = ResourcesManager::sharedManager();
    engine::Dictionary* list = resources != nullptr ? resources->loadPlist(path) : nullptr;
    // A missing id reads as 0 and is turned away below together with negative ones.
    const int id = DataConverter::toInt(characterData->objectForKey(kCardIdKey), 0);
    if (list == nullptr || list->count() == 0 || id <= 0) {
        return;
    }
    // The list is keyed by the id as text, so id 101 looks up "101". An absent entry or one that
    // is not a string fails the cast and leaves the character unchanged.
    if (auto* type = dynamic_cast<engine::String*>(list->objectForKey(std::to_string(id)))) {
        characterData->setObject(type, "sboss_type");
    }
}

// ---- what the player asks ------------------------------------------------------------------------

engine::Dictionary* TestBattleCharacterMainLayer::convertAt(std::int32_t index)
{
    // Handled apart because std::clamp needs its upper bound to be at least the lower one, and an
    // empty list would make it -1.
    if (_characterIds.empty()) {
        _currentIndex = 0;
        return nullptr;
    }
    // With three ids, index 5 becomes 2 and index -1 becomes 0. The held value is stored, so a
    // later shift starts from a real position.
    _currentIndex = std::clamp(index, 0, static_cast<std::int32_t>(_characterIds.size()) - 1);
    // The id is turned back into text for the lookup, which relies on master keys being plain
    // decimal numbers. The result can still be null when the entry under the key is not a
    // dictionary.
    return getCharacterDictionaryByID(std::to_string(_characterIds[static_cast<std::size_t>(_currentIndex)]));
}

void TestBattleCharacterMainLayer::closePreview(QOXTestMotionPlayerPreview* preview)
{
    if (preview != nullptr) {
        Debug::Scene::changePageById(kTestMenuPageId);
    }
}

engine::Dictionary* TestBattleCharacterMainLayer::getDebugMasterData(QOXTestMotionPlayerPreview* preview)
{
    // The layer keeps its own reference; the next loadDebugData lets go of this dictionary.
    return preview != nullptr ? _debugMasterData.get() : nullptr;
}

std::vector<int> TestBattleCharacterMainLayer::getDebugMasuterIDList(QOXTestMotionPlayerPreview* preview)
{
    if (preview == nullptr) {
        return {};
    }
    // A copy in list order, so a position in it is also a valid index for getUnitDataOfIndex until
    // the master is reloaded.
    return {_characterIds.begin(), _characterIds.end()};
}

engine::Dictionary* TestBattleCharacterMainLayer::getUnitDataOfShiftedIndex(QOXTestMotionPlayerPreview* /*preview*/,
                                                                            int shift)
{
    // At position 4 a shift of -1 shows position 3; at position 0 it stays at 0 and builds that
    // unit afresh. Storing the result holds a reference to the new unit and gives up the one to
    // the previous unit.
    _nowUnitData = convertAt(_currentIndex + shift);
    return _nowUnitData.get();
}

engine::Dictionary* TestBattleCharacterMainLayer::getUnitDataOfIndex(QOXTestMotionPlayerPreview* /*preview*/, int index)
{
    _nowUnitData = convertAt(index);
    return _nowUnitData.get();
}

void TestBattleCharacterMainLayer::reloadUnitData(QOXTestMotionPlayerPreview* /*preview*/)
{
    loadDebugData();
    createCharacterIDs();
    // Passing the current position through convertAt again pulls it back when the new list is
    // shorter: position 9 in a list of five becomes 4.
    _nowUnitData = convertAt(_currentIndex);
    if (!_nowUnitData) {
        engine::Log::warning(kTag, "the reloaded master has no character; the player keeps its unit");
        return;
    }
    // The player is found by its tag, as no pointer to it is stored; the cast also covers the case
    // where none was added.
    if (auto* preview = dynamic_cast<QOXTestMotionPlayerPreview*>(getChildByTag(kTagPreview))) {
        preview->reloadUnit(_nowUnitData.get());
    }
}

std::string TestBattleCharacterMainLayer::getUnitIndexString(QOXTestMotionPlayerPreview* /*preview*/)
{
    engine::Dictionary* character = characterDataOf(_nowUnitData.get());
    // Without a unit, or with one lacking the id, the text is "ID:0".
    const int id = character != nullptr ? DataConverter::toInt(character->objectForKey(kCardIdKey), 0) : 0;
    return "ID:" + std::to_string(id);
}

// ---- no character --------------------------------------------------------------------------------

void TestBattleCharacterMainLayer::showNoCharacterAlert()
{
    engine::Log::warning(kTag, "the debug character master has no character; back to the test menu");
    // The alert calls backToTestMenu on this layer. If it cannot be made, the log line above is
    // the only sign.
    if (KWAlertLayer* alert = KWAlertLayer::create(
            kNoCharacterMessage, this, ENGINE_CALLFUNCN_SELECTOR(TestBattleCharacterMainLayer::backToTestMenu))) {
        addChild(alert);
    }
}

void TestBattleCharacterMainLayer::backToTestMenu(engine::Node* /*sender*/)
{
    Debug::Scene::changePageById(kTestMenuPageId);
}
