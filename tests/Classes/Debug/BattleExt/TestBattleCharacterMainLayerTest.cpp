/*
 * Drives the debug character viewer from a stored master document to the unit on show. The numeric
 * keys of the master become a sorted id list, a current index picks one id, and its record is laid
 * over the dummy character's data and handed to the motion player preview. Tests that need records
 * store the master before the layer is opened, then move the index through the layer or the
 * preview and compare card ids. Others rewrite the special boss list or the master under an open
 * layer, or follow the alert and the close button back to the test menu.
 */
#include "Debug/BattleExt/TestBattleCharacterMainLayer.h"

#include "Classes/QOX/PageMenu/MenuPageTestFixture.h"

#include "Battle/BattleCharacter.h"
#include "Battle/BattleDataManager.h"
#include "Battle/System.h"
#include "Core/File/KWFileUtils.h"
#include "Core/Json/DataConverter.h"
#include "Core/Save/SaveData.h"
#include "Core/Save/SaveDataManager.h"
#include "Core/Scene/FooterLayer.h"
#include "Core/Scene/SceneManager.h"
#include "Core/Widget/KWAlertLayer.h"
#include "Debug/Page/Test/Character/TestMotionPlayer/QOXTestMotionPlayerCommonInfo.h"
#include "Debug/Page/Test/Character/TestMotionPlayer/QOXTestMotionPlayerPreview.h"
#include "Debug/Scene.h"
#include "Debug/TestBattleCharacterScene.h"
#include "Resource/MotionResources.h"
#include "Resource/ResourcesManager.h"

#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"
#include "engine/director/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/PropertyList.h"
#include "engine/text/Label.h"
#include "support/NodeSearch.h"
#include "support/ResourcePack.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The debug character master as the data page stores it, from a reply under tests/data/Debug.
bool storeMaster(const std::string& fixture)
{
    // False without a battle system, without a data manager or when the save fails, so callers
    // assert on it. Stored while a layer is open, a new master reaches the player through
    // reloadUnitData.
    Battle::System* system = Battle::System::sharedSystem();
    BattleDataManager* manager = system != nullptr ? system->getDataManager() : nullptr;
    return manager != nullptr &&
           manager->saveCharacterMasterDataWithString(testsupport::testDataText("Debug/" + fixture));
}

// Gives -1 for a missing unit, missing character data or a missing id, which no fixture record
// uses, so a failed look-up cannot pass for a real card.
int cardIdOf(engine::Dictionary* unit)
{
    engine::Dictionary* character =
        unit != nullptr ? DataConverter::toDictionaryObject(unit->objectForKey("character_data")) : nullptr;
    return character != nullptr ? DataConverter::toInt(character->objectForKey("m_card_id"), -1) : -1;
}

// Gives "(none)" where the unit or its character data is missing, so a comparison with an expected
// text fails with a readable value instead of a crash.
std::string characterText(engine::Dictionary* unit, const char* key)
{
    engine::Dictionary* character =
        unit != nullptr ? DataConverter::toDictionaryObject(unit->objectForKey("character_data")) : nullptr;
    return character != nullptr ? DataConverter::toString(character->objectForKey(key), "(none)") : "(none)";
}

} // namespace

// The viewer's layer on the page scene as its scene adds it, with the motion player's layouts and
// the sample skeletons of the downloaded pack, on a portrait 640 x 960 screen.
class TestBattleCharacterMainLayerTest : public MenuPageTestFixture {
protected:
    // The app's writable folder goes to the front of the search paths, so a file there is found
    // before one of the same name further down. The base set-up runs first because the list is
    // extended from the state it leaves.
    void SetUp() override
    {
        MenuPageTestFixture::SetUp();
        engine::FileUtils* files = engine::FileUtils::getInstance();
        std::vector<std::string> paths = files->getSearchPaths();
        paths.insert(paths.begin(), KWFileUtils::writablePathForApp());
        files->setSearchPaths(paths);
    }

    // Added to the page scene, which manages it, one frame later.
    TestBattleCharacterMainLayer* open()
    {
        TestBattleCharacterMainLayer* layer = TestBattleCharacterMainLayer::create();
        // EXPECT and an explicit return are used because the ASSERT macros return without a value
        // and so cannot stand in a function that returns a pointer. Callers have to check for null
        // themselves.
        EXPECT_NE(layer, nullptr);
        if (layer == nullptr) {
            return nullptr;
        }
        // The layer is told its scene before it is added, so the scene is already known when the
        // layer enters the tree.
        layer->setManagedScene(_scene);
        _scene->addChild(layer);
        _driver.stepFrames(1);
        return layer;
    }
    // Looks at direct children only, by tag and then by type. Null covers a null layer, no child
    // with the tag and a child of another class, which lets the alert test show that no player was
    // made.
    static QOXTestMotionPlayerPreview* previewOf(TestBattleCharacterMainLayer* layer)
    {
        return layer != nullptr ? dynamic_cast<QOXTestMotionPlayerPreview*>(
                                      layer->getChildByTag(TestBattleCharacterMainLayer::kTagPreview))
                                : nullptr;
    }
    // Searches the whole tree under the root by type, so the alert may hang at any depth.
    static KWAlertLayer* alertOf(engine::Node* root)
    {
        return dynamic_cast<KWAlertLayer*>(testsupport::findNode(
            root, [](engine::Node* node) { return dynamic_cast<KWAlertLayer*>(node) != nullptr; }));
    }
    // Until the debug scene shows the test menu page; false when it never does.
    bool showsTestMenu()
    {
        // Scene class and page id are tested in the same frame, and a null page counts as not yet
        // there, since the debug scene can be up before its page is.
        return _driver.stepUntil([] {
            QOXPageLayer* page = shownPage();
            return dynamic_cast<Debug::Scene*>(shownScene()) != nullptr && page != nullptr &&
                   page->getPageId() == TestBattleCharacterMainLayer::kTestMenuPageId;
        });
    }
    static void writeSpecialBossList(engine::Dictionary* list)
    {
        const std::string path = TestBattleCharacterMainLayer::specialBossListPath();
        // Cutting at the last slash leaves the folder, as "a/b/list.plist" gives "a/b"; it is made
        // first so that the file can be written into it. A failed ASSERT here leaves only this
        // helper, and the calling test goes on.
        ASSERT_TRUE(engine::FileUtils::getInstance()->createDirectory(path.substr(0, path.rfind('/'))));
        ASSERT_TRUE(engine::PropertyList::writeToFile(list, path));
    }
};

TEST_F(TestBattleCharacterMainLayerTest, IdsAreInNumericOrderWhateverTheKeyOrderAndAKeyThatIsNoIdIsLeftOut)
{
    ASSERT_TRUE(storeMaster("character_master_viewer.json"));
    TestBattleCharacterMainLayer* layer = open();
    ASSERT_NE(layer, nullptr);
    ASSERT_NE(layer->getDebugMasterData(), nullptr);
    EXPECT_TRUE(layer->getDebugMasterData()->hasKey("def")) << "the record without an id is stored under the default";
    // Sorted as text, the keys would come out as 101, 12, 5. The key "def" stays in the master but
    // is no number, so it gets no place in the list.
    EXPECT_EQ(layer->getCharacterIds(), (std::vector<std::int32_t>{5, 12, 101}));
    QOXTestMotionPlayerPreview* preview = previewOf(layer);
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(layer->getDebugMasuterIDList(preview), (std::vector<int>{5, 12, 101}));
    // Calls that name no player get nothing, although the layer itself holds both the ids and the
    // master.
    EXPECT_TRUE(layer->getDebugMasuterIDList(nullptr).empty());
    EXPECT_EQ(layer->getDebugMasterData(nullptr), nullptr);
    EXPECT_EQ(layer->getDebugMasterData(preview), layer->getDebugMasterData());
    // The first id is on show, in the player and behind the index label.
    EXPECT_EQ(layer->getCurrentIndex(), 0);
    EXPECT_EQ(cardIdOf(layer->getNowUnitData()), 5);
    // Pointers are compared: the player shows the very dictionary the layer holds as its current
    // unit.
    EXPECT_EQ(preview->getUnitDictionary(), layer->getNowUnitData());
    EXPECT_EQ(preview->getPosition(), engine::Vec2::ZERO);
    EXPECT_EQ(preview->getContentSize(), KWScene::getVisibleSize());
    EXPECT_EQ(preview->getObserver(), layer);
    ASSERT_NE(_scene->getFooterLayer(), nullptr);
    // Either way of hiding the footer passes, an invisible one as well as one scaled to 0.
    EXPECT_FALSE(_scene->getFooterLayer()->isVisible() && _scene->getFooterLayer()->getScale() > 0.0f);
}

TEST_F(TestBattleCharacterMainLayerTest, TheRecordBecomesTheDummyCharactersDataWithIntegers)
{
    ASSERT_TRUE(storeMaster("character_master_viewer.json"));
    TestBattleCharacterMainLayer* layer = open();
    ASSERT_NE(layer, nullptr);
    // Index 1 counts in the sorted list 5, 12, 101, so this is the record with id 12.
    engine::Dictionary* unit = layer->getUnitDataOfIndex(previewOf(layer), 1);
    engine::Dictionary* character = DataConverter::toDictionaryObject(unit->objectForKey("character_data"));
    ASSERT_NE(character, nullptr);
    EXPECT_EQ(characterText(unit, "name"), "Storm Beast");
    const std::vector<std::pair<const char*, int>> integers = {{"m_card_id", 12}, {"atk_type", 7}, {"rare", 5},
                                                               {"size", 1},       {"move", 2},     {"attribute", 3}};
    for (const auto& [key, value] : integers) {
        // The cast checks the stored type as well as the value: a text "12" would give null here,
        // even if a converter could read it as a number.
        auto* number = dynamic_cast<engine::Integer*>(character->objectForKey(key));
        ASSERT_NE(number, nullptr) << key << " is no integer";
        EXPECT_EQ(number->getValue(), value) << key;
    }
    // The dummy's own values stay where the record says nothing.
    EXPECT_EQ(characterText(unit, "hp"), characterText(BattleCharacter::createDummyData(), "hp"));
    EXPECT_EQ(layer->getCharacterDictionaryByID("999"), nullptr) << "no record under the key";
}

TEST_F(TestBattleCharacterMainLayerTest, ShiftsAndIndicesAreHeldToTheListWithoutWrapping)
{
    ASSERT_TRUE(storeMaster("character_master_viewer.json"));
    TestBattleCharacterMainLayer* layer = open();
    ASSERT_NE(layer, nullptr);
    QOXTestMotionPlayerPreview* preview = previewOf(layer);
    // One move and the state expected after it. With byIndex set, value is an absolute index,
    // otherwise it is a shift from the current one.
    struct Step {
        bool byIndex;
        int value;
        int index;
        int id;
    };
    // Each step starts where the one before ended, so their order matters. From index 0 a shift of
    // -1 stays at 0, two shifts of 1 reach 2, a third stays there, -10 falls to 0 and 10 stops at
    // 2. Absolute indices are held in the same way: -3 gives 0 and 7 gives 2.
    const Step steps[] = {
        {false, -1, 0, 5},   {false, 1, 1, 12}, {false, 1, 2, 101}, {false, 1, 2, 101}, {false, -10, 0, 5},
        {false, 10, 2, 101}, {true, 0, 0, 5},   {true, -3, 0, 5},   {true, 7, 2, 101},  {true, 1, 1, 12},
    };
    for (const Step& step : steps) {
        // Fetching a unit also moves the current index, so this call has to come before the index,
        // the current unit and the label text are compared.
        engine::Dictionary* unit = step.byIndex ? layer->getUnitDataOfIndex(preview, step.value)
                                                : layer->getUnitDataOfShiftedIndex(preview, step.value);
        EXPECT_EQ(layer->getCurrentIndex(), step.index) << (step.byIndex ? "index " : "shift ") << step.value;
        EXPECT_EQ(cardIdOf(unit), step.id);
        EXPECT_EQ(unit, layer->getNowUnitData());
        EXPECT_EQ(layer->getUnitIndexString(preview), "ID:" + std::to_string(step.id));
    }
}

TEST_F(TestBattleCharacterMainLayerTest, TheIndexLabelReadsIdAndTheNumberWithNoBlank)
{
    ASSERT_TRUE(storeMaster("character_master_viewer.json"));
    TestBattleCharacterMainLayer* layer = open();
    QOXTestMotionPlayerPreview* preview = previewOf(layer);
    ASSERT_NE(preview, nullptr);
    ASSERT_NE(preview->getCommonInfo(), nullptr);
    engine::Label* index = preview->getCommonInfo()->getIndexLabel();
    ASSERT_NE(index, nullptr);
    EXPECT_EQ(index->getString(), "ID:5");
    // The step goes through the player, which has to get the next unit from the layer and refresh
    // its label. The label is fetched once, so the same object must carry each new text.
    preview->changeUnitToNext(preview->getCommonInfo());
    EXPECT_EQ(index->getString(), "ID:12");
    preview->changeUnitToNext(preview->getCommonInfo());
    // The step before reached index 2, the last of three ids, so this one has nowhere to go.
    preview->changeUnitToNext(preview->getCommonInfo());
    EXPECT_EQ(index->getString(), "ID:101") << "past the last id the last stays";
}

TEST_F(TestBattleCharacterMainLayerTest, TheSpecialBossListGivesItsTextOnlyForAListedPositiveIdWithATextValue)
{
    ASSERT_TRUE(storeMaster("character_master_viewer.json"));
    TestBattleCharacterMainLayer* layer = open();
    ASSERT_NE(layer, nullptr);
    // The dummy's own type is the expected result wherever the list gives no text, so the test
    // does not depend on what that type is.
    const std::string dummyType = characterText(BattleCharacter::createDummyData(), "sboss_type");
    // One record serves all the checks; only its id is replaced. The look-up without a list has to
    // run before the first list is written, because the file then stays in place.
    auto* record = engine::Dictionary::create();
    record->setObject(engine::String::create("12"), "id");

    // No list at all.
    EXPECT_EQ(characterText(layer->createDummyDataWithMasterData(record), "sboss_type"), dummyType);

    // A row describes the list to write and the id to ask for; a null expected means that the
    // dummy's own type stays.
    struct Case {
        const char* what;
        const char* id;
        bool listed;
        bool textValue;
        const char* expected;
    };
    const Case cases[] = {
        {"a listed id with a text", "12", true, true, "dragon"},
        {"an id the list lacks", "13", true, true, nullptr},
        {"a listed id with a dictionary", "12", true, false, nullptr},
        {"id 0", "0", true, true, nullptr},
    };
    for (const Case& c : cases) {
        auto* list = engine::Dictionary::create();
        // The unrelated entry keeps the list from being empty, so a miss is caused by the id or
        // the value and not by an empty list, which is checked separately below.
        list->setObject(engine::String::create("other"), "77");
        if (c.listed) {
            // For id 13 the text is filed under 12, so the list has a usable text but not for the
            // id asked for. The casts to Ref are needed because the two branches have unrelated
            // pointer types.
            list->setObject(c.textValue ? static_cast<engine::Ref*>(engine::String::create("dragon"))
                                        : static_cast<engine::Ref*>(engine::Dictionary::create()),
                            std::string(c.id) == "13" ? "12" : c.id);
        }
        // The list is rewritten while the layer stays open, so the layer has to read it anew: the
        // third row would otherwise still find "dragon" under 12 from the first.
        writeSpecialBossList(list);
        record->setObject(engine::String::create(c.id), "id");
        EXPECT_EQ(characterText(layer->createDummyDataWithMasterData(record), "sboss_type"),
                  c.expected != nullptr ? std::string(c.expected) : dummyType)
            << c.what;
    }
    // An empty list names nobody.
    writeSpecialBossList(engine::Dictionary::create());
    // The last row left id 0 in the record, which would keep the dummy's type whatever the list
    // holds, so a valid id is put back to test the empty list.
    record->setObject(engine::String::create("12"), "id");
    EXPECT_EQ(characterText(layer->createDummyDataWithMasterData(record), "sboss_type"), dummyType);
    // Null character data is left alone.
    layer->setupSpecialBossConfig(nullptr);
}

TEST_F(TestBattleCharacterMainLayerTest, AMissingOrEmptyMasterShowsTheAlertThatLeadsBackToTheTestMenu)
{
    // The missing master has to come first, because storing the empty one ends that state for the
    // rest of the test.
    for (const bool empty : {false, true}) {
        SCOPED_TRACE(empty ? "empty master" : "missing master");
        if (empty) {
            ASSERT_TRUE(storeMaster("character_master_empty.json"));
        }
        TestBattleCharacterMainLayer* layer = open();
        ASSERT_NE(layer, nullptr);
        EXPECT_EQ(previewOf(layer), nullptr) << "nothing to show";
        EXPECT_TRUE(layer->getCharacterIds().empty());
        EXPECT_EQ(layer->getNowUnitData(), nullptr);
        // With no ids there is no index to hold the shift to, so the result is null and the label
        // falls back to 0.
        EXPECT_EQ(layer->getUnitDataOfShiftedIndex(nullptr, 1), nullptr);
        EXPECT_EQ(layer->getUnitIndexString(nullptr), "ID:0");
        KWAlertLayer* alert = alertOf(layer);
        ASSERT_NE(alert, nullptr);
        alert->menuAlertPressByTag(KWAlertLayer::kTagOkButton);
        ASSERT_TRUE(showsTestMenu()) << "the test menu never came";
        if (!empty) {
            // Back on a page scene for the second round.
            _scene = PageScene::create();
            // The debug scene has replaced the old page scene, and open() adds its layer to
            // _scene, so the second round needs a new scene that is running.
            engine::Director::getInstance()->replaceScene(_scene);
            _driver.stepFrames(2);
        }
    }
}

TEST_F(TestBattleCharacterMainLayerTest, AReloadKeepsThePositionOrMovesItToTheLastIdOfAShorterList)
{
    ASSERT_TRUE(storeMaster("character_master_viewer.json"));
    TestBattleCharacterMainLayer* layer = open();
    QOXTestMotionPlayerPreview* preview = previewOf(layer);
    ASSERT_NE(preview, nullptr);
    // Moves to index 1, id 12, so that a reload that fell back to the start would be noticed.
    layer->getUnitDataOfIndex(preview, 1);

    ASSERT_TRUE(storeMaster("character_master_viewer_longer.json"));
    layer->reloadUnitData(preview);
    EXPECT_EQ(layer->getCharacterIds(), (std::vector<std::int32_t>{5, 12, 101, 202, 303}));
    // The longer master adds its ids behind 101, so index 1 still means id 12.
    EXPECT_EQ(layer->getCurrentIndex(), 1);
    EXPECT_EQ(cardIdOf(preview->getUnitDictionary()), 12) << "the player got the unit at the kept position";

    // Index 4 is the last of five ids. The shorter master leaves one id, so the index has to come
    // down to 0.
    layer->getUnitDataOfIndex(preview, 4);
    ASSERT_TRUE(storeMaster("character_master_viewer_shorter.json"));
    layer->reloadUnitData(preview);
    EXPECT_EQ(layer->getCharacterIds(), (std::vector<std::int32_t>{5}));
    EXPECT_EQ(layer->getCurrentIndex(), 0);
    EXPECT_EQ(cardIdOf(preview->getUnitDictionary()), 5);
    EXPECT_EQ(characterText(preview->getUnitDictionary(), "name"), "Gale Sage");
}

TEST_F(TestBattleCharacterMainLayerTest, ClosingThePlayerShowsTheTestMenuPage)
{
    ASSERT_TRUE(storeMaster("character_master_viewer.json"));
    TestBattleCharacterMainLayer* layer = open();
    QOXTestMotionPlayerPreview* preview = previewOf(layer);
    ASSERT_NE(preview, nullptr);
    layer->closePreview(nullptr);
    // Two frames give a scene change begun by mistake the time to show up before the check.
    _driver.stepFrames(2);
    EXPECT_EQ(dynamic_cast<Debug::Scene*>(shownScene()), nullptr) << "a close of no player changes nothing";
    preview->close(preview->getCommonInfo());
    EXPECT_TRUE(showsTestMenu());
}

TEST_F(TestBattleCharacterMainLayerTest, TheSceneHoldsTheMotionResourcesWhileItRunsAndBuildsTheViewerOnItsFirstFrame)
{
    ASSERT_TRUE(storeMaster("character_master_viewer.json"));
    // The scene comes from the scene manager instead of open(), so that it builds the viewer and
    // handles the motion resources itself.
    KWScene* scene = SceneManager::sharedManager()->create(scene_def::SCENE_TEST_BATTLE_CHARACTER);
    auto* viewerScene = dynamic_cast<TestBattleCharacterScene*>(scene);
    ASSERT_NE(viewerScene, nullptr);
    ASSERT_NE(ResourcesManager::sharedManager()->getMotionResources(), nullptr);
    engine::Director::getInstance()->replaceScene(scene);
    // Searches again on every call and gives null until the viewer exists, so it can serve as the
    // condition of the wait below.
    const auto viewer = [viewerScene] {
        return dynamic_cast<TestBattleCharacterMainLayer*>(testsupport::findNode(viewerScene, [](engine::Node* node) {
            return dynamic_cast<TestBattleCharacterMainLayer*>(node) != nullptr;
        }));
    };
    ASSERT_TRUE(_driver.stepUntil([&] { return viewer() != nullptr; }));
    EXPECT_EQ(viewer()->getParent(), viewerScene);
    EXPECT_EQ(viewer()->managedScene(), viewerScene);
    ASSERT_NE(previewOf(viewer()), nullptr);
    EXPECT_EQ(cardIdOf(previewOf(viewer())->getUnitDictionary()), 5);

    // The viewer's own motion resources, kept here to see the scene let go of them.
    engine::RefPtr<MotionResources> held(ResourcesManager::sharedManager()->getMotionResources());
    ASSERT_TRUE(held);
    previewOf(viewer())->close(previewOf(viewer())->getCommonInfo());
    ASSERT_TRUE(showsTestMenu());
    // The one reference left is the test's own; any higher count would mean that something else
    // still holds the resources.
    EXPECT_EQ(held->getReferenceCount(), 1u) << "released on leaving";
    // The manager may hold nothing or a new object by now. Because held keeps the old one alive,
    // its address cannot be reused, and the comparison means what it says.
    EXPECT_NE(ResourcesManager::sharedManager()->getMotionResources(), held.get());
}
