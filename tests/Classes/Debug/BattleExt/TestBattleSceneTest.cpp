/*
 * Runs the test battle scene from its creation by the scene manager through its running layers: a
 * check layer first and then, once it is asked for, the battle layer, which sets up a battle and
 * adds the controls of the debug type. The saves are installed before the scene is entered, and
 * the tests then step frames and look at which layer runs and what hangs under it. The command
 * type gets a picker over the party panel, the AT type its own controls, and the character type
 * the viewer. Exact frame counts matter where a layer is replaced from one frame to the next.
 */
#include "Classes/Battle/BaseLayer/BattleServerFixture.h"
#include "Classes/Debug/BattleExt/TestBattleSaves.h"

#include "Battle/Loading/BattleLoadingIntroductionLayer.h"
#include "Battle/Stage/BattleBGLayer.h"
#include "Battle/Stage/BattleStageLayer.h"
#include "Battle/Step/BStepID.h"
#include "Battle/System.h"
#include "Core/Scene/SceneManager.h"
#include "Core/Widget/KWAlertLayer.h"
#include "Core/Widget/ScrolledSpriteLayer.h"
#include "Debug/BattleExt/BattleDebugDataManager.h"
#include "Debug/BattleExt/TestBattleATLayer.h"
#include "Debug/BattleExt/TestBattleCharacterMainLayer.h"
#include "Debug/BattleExt/TestBattleDataSettingLayer.h"
#include "Debug/BattleExt/TestBattleLayer.h"
#include "Debug/BattleExt/TestCommandPicker.h"
#include "Debug/Scene.h"
#include "Debug/TestBattleScene.h"
#include "QOX/PageMenu/QOXPageLayer.h"
#include "support/NodeSearch.h"

#include "engine/base/Array.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Texture2D.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Scene 26 as the test menu opens it, on the fixture saves.
class TestBattleSceneTest : public BattleServerFixture {
protected:
    void SetUp() override
    {
        BattleServerFixture::SetUp();
        // Set and flushed before a scene exists, so a value left by an earlier run is not what the
        // battle starts with.
        engine::UserDefault::getInstance()->setIntegerForKey("autoBattleMode", 0);
        engine::UserDefault::getInstance()->flush();
    }

    // Null when the manager gives another scene class, and then nothing is run. The scene is only
    // started here; its layers come with the frames the caller steps.
    TestBattleScene* enterTestBattle()
    {
        auto* scene =
            dynamic_cast<TestBattleScene*>(SceneManager::sharedManager()->create(scene_def::SCENE_TEST_BATTLE));
        if (scene != nullptr) {
            director()->runWithScene(scene);
        }
        return scene;
    }

    // Frames until the battle has been set up and the command test layers stand.
    static bool battleStarted(TestBattleLayer* layer)
    {
        // The overlay is null both before it is shown and after it is gone, so the picker is
        // needed to tell the two apart. The picker alone would not show that the overlay has left.
        return layer->getCommandPicker() != nullptr && layer->getDataSettingLayer() == nullptr;
    }

    // Collects every picker among the direct children instead of the first, so that a test can see
    // an old one left behind after a rebuild.
    static std::vector<TestCommandPicker*> pickersIn(engine::Node* container)
    {
        std::vector<TestCommandPicker*> pickers;
        for (engine::Node* child : container->getChildren()) {
            if (auto* picker = dynamic_cast<TestCommandPicker*>(child)) {
                pickers.push_back(picker);
            }
        }
        return pickers;
    }

    // The battle layer of a command test whose battle has started; null (with a failure) otherwise.
    TestBattleLayer* startCommandTest(TestBattleScene* scene)
    {
        // Meant for the command type only, since the wait below needs a picker and the AT type has
        // none.
        _driver.stepFrames(4);
        auto* layer = dynamic_cast<TestBattleLayer*>(scene->getRunningLayer());
        EXPECT_NE(layer, nullptr) << "the battle layer runs from the fourth frame";
        if (layer == nullptr) {
            return nullptr;
        }
        EXPECT_TRUE(_driver.stepUntil([&] { return battleStarted(layer); })) << "the battle never started";
        // A failed EXPECT does not stop the function, so the state is asked again and a battle
        // that never started comes back as null.
        return battleStarted(layer) ? layer : nullptr;
    }
};

TEST_F(TestBattleSceneTest, WithTheCommandMasterTheBattleLayerTakesTheCheckLayersPlaceOnTheNextFrame)
{
    ASSERT_TRUE(testsupport::installTestBattleSaves(true));
    TestBattleScene* scene = enterTestBattle();
    ASSERT_NE(scene, nullptr);
    auto* data = dynamic_cast<BattleDebugDataManager*>(battle()->getDataManager());
    ASSERT_NE(data, nullptr) << "the scene holds the debug battle data";
    EXPECT_EQ(data->getDebugType(), BattleDebugDataManager::DEBUG_TYPE_COMMAND);
    EXPECT_TRUE(battle()->getDebugMode());

    _driver.stepFrames(2);
    EXPECT_NE(dynamic_cast<TestBattleDataSettingLayer*>(scene->getRunningLayer()), nullptr)
        << "entered on the first frame, the check layer on the second";
    // The request is already made while the check layer still runs; the layer itself changes on
    // the next frame.
    EXPECT_EQ(scene->getRequestedRunningLayerId(), BattleScene::LAYER_ID_BUILD_BATTLE_LAYER)
        << "the master is there: the battle layer is asked for at once";

    _driver.stepFrames(1);
    auto* layer = dynamic_cast<TestBattleLayer*>(scene->getRunningLayer());
    ASSERT_NE(layer, nullptr);
    engine::Array* stack = scene->getContentsLayerStack();
    ASSERT_EQ(stack->count(), 2u) << "the placeholder, then the battle layer";
    EXPECT_EQ(stack->getLastObject(), layer);
    // The check layer must have left the stack and not merely be covered by the battle layer.
    for (engine::Ref* item : *stack) {
        EXPECT_EQ(dynamic_cast<TestBattleDataSettingLayer*>(item), nullptr);
    }
    // Building the layer moves the request on from the build id to the run id, so the layer is not
    // built again on the next frame.
    EXPECT_EQ(scene->getRequestedRunningLayerId(), BattleScene::LAYER_ID_RUN_BATTLE_LAYER);
    EXPECT_EQ(layer->getDumpClassName(), "TestBattleLayer");
    for (engine::Layer* container : {layer->getCcbStageLayer(), layer->getCcbATLayer(), layer->getCcbPartyStatusLayer(),
                                     layer->getCcbBattleInfoLayer(), layer->getCcbStageInfoLayer()}) {
        EXPECT_NE(container, nullptr) << "the layout gives the battle layer's five containers";
    }
}

TEST_F(TestBattleSceneTest, TheCommandTestPutsThePickerOverThePartyPanelAndTheBattlePlays)
{
    ASSERT_TRUE(testsupport::installTestBattleSaves(true));
    TestBattleScene* scene = enterTestBattle();
    ASSERT_NE(scene, nullptr);
    _driver.stepFrames(4);
    auto* layer = dynamic_cast<TestBattleLayer*>(scene->getRunningLayer());
    ASSERT_NE(layer, nullptr);
    // The overlay stands only for a while, so it has to be caught and examined here, before the
    // wait for the started battle, which needs it gone.
    ASSERT_TRUE(_driver.stepUntil([&] { return layer->getDataSettingLayer() != nullptr; }, 60))
        << "the battle's first step shows the test overlay";
    BattleDataSettingLayer* overlay = layer->getDataSettingLayer();
    EXPECT_NE(dynamic_cast<TestBattleDataSettingLayer*>(overlay), nullptr);
    auto* introduction = dynamic_cast<BattleLoadingIntroductionLayer*>(overlay->getBaseLayer());
    ASSERT_NE(introduction, nullptr) << "the demo unit introduction, without a battle-start document";
    // A single child shows that the introduction is all the overlay holds, so set-up controls of
    // the base class would be noticed.
    ASSERT_EQ(overlay->getChildren().size(), 1u) << "nothing of the base set-up";
    EXPECT_EQ(overlay->getChildren().front(), introduction);
    ASSERT_TRUE(_driver.stepUntil([&] { return battleStarted(layer); }));

    engine::Layer* party = layer->getCcbPartyStatusLayer();
    ASSERT_NE(party, nullptr);
    const std::vector<TestCommandPicker*> pickers = pickersIn(party);
    ASSERT_EQ(pickers.size(), 1u);
    TestCommandPicker* picker = pickers.front();
    EXPECT_EQ(picker->getTag(), TestCommandPicker::kTag);
    EXPECT_EQ(picker->getObserver(), layer);
    ASSERT_NE(layer->getPartyStatusLayer(), nullptr);
    // The picker takes the panel's size and sits at the container's origin, so it covers the
    // panel.
    EXPECT_EQ(picker->getContentSize(), layer->getPartyStatusLayer()->getContentSize());
    EXPECT_EQ(picker->getPosition(), engine::Vec2::ZERO);
    const std::vector<engine::Node*>& order = party->getChildren();
    // A later place in the child list means drawn on top. If the panel were not in this container,
    // its iterator would be the end, which no picker can exceed, and the check would fail as well.
    EXPECT_GT(std::find(order.begin(), order.end(), picker),
              std::find(order.begin(), order.end(), layer->getPartyStatusLayer()))
        << "above the party panel";
    EXPECT_EQ(layer->getDragControllerLayer(), nullptr);
    // The getter alone would miss a controller that hangs in the tree without being kept by the
    // layer, so the whole tree is searched too.
    EXPECT_EQ(testsupport::findNode(
                  layer, [](engine::Node* node) { return dynamic_cast<DragControllerLayer*>(node) != nullptr; }),
              nullptr)
        << "no command can be dragged onto the stage";
    ASSERT_NE(layer->getCcbStageInfoLayer(), nullptr);
    EXPECT_TRUE(layer->getCcbStageInfoLayer()->isVisible());
    ASSERT_NE(layer->getStageInfoLayer(), nullptr);
    EXPECT_TRUE(layer->getStageInfoLayer()->isVisible());

    // The wait may take up to 20000 frames and 60 seconds, because the battle has to play on from
    // its start until a character acts.
    EXPECT_TRUE(_driver.stepUntil([] { return battle()->getStep() == BStepID::BATTLE_IN_ACTION; }, 20000,
                                  std::chrono::milliseconds(60000)))
        << "a test character acts";
}

TEST_F(TestBattleSceneTest, TheBackgroundIsOneOfTheTwelveTestBackgrounds)
{
    ASSERT_TRUE(testsupport::installTestBattleSaves(true));
    // Every candidate, and the stage's own background (105), has a picture, so the floor shows
    // which one was chosen last.
    const std::string folder = _dir.file("bg/images/battle_bg/");
    fs::create_directories(folder);
    const std::string source = testsupport::serverResourcesPath() + "/images/battle_bg/101-1.png";
    std::vector<int> pictured = TestBattleLayer::kBackGroundIds;
    // Background 105 gets a picture but is left out of the allowed set below. If no test
    // background were chosen, the stage's own would load and the test would fail instead of
    // passing by chance.
    pictured.push_back(105);
    for (int id : pictured) {
        // Each id gets three files, such as 101-1.png to 101-3.png. All are copies of one picture,
        // so only the path of a texture tells which id it belongs to.
        for (int part = 1; part <= 3; ++part) {
            fs::copy_file(source, folder + std::to_string(id) + "-" + std::to_string(part) + ".png",
                          fs::copy_options::overwrite_existing);
        }
    }
    // The folder is registered before the scene is made, so the pictures can be found when the
    // stage loads its background.
    engine::FileUtils::getInstance()->addSearchPath(_dir.file("bg/"), true);
    // Pins the candidates and their order; a change to the list in the layer has to be repeated
    // here.
    ASSERT_EQ(TestBattleLayer::kBackGroundIds,
              (std::vector<int>{101, 103, 104, 107, 108, 203, 204, 205, 207, 210, 301, 308}));

    TestBattleScene* scene = enterTestBattle();
    ASSERT_NE(scene, nullptr);
    TestBattleLayer* layer = startCommandTest(scene);
    ASSERT_NE(layer, nullptr);
    BattleBGLayer* background = layer->getStageLayer() ? layer->getStageLayer()->getBGLayer() : nullptr;
    ASSERT_NE(background, nullptr);
    ScrolledSpriteLayer* floor = background->getBackGroundByType(BattleBGLayer::BG_TYPE_FLOOR);
    ASSERT_NE(floor, nullptr);
    ASSERT_NE(floor->getTexture(), nullptr);
    const std::string path = floor->getTexture()->getPath();
    std::set<std::string> allowed;
    // The floor uses the first of the three parts, so only names ending in -1.png are allowed, for
    // example 101-1.png.
    for (int id : TestBattleLayer::kBackGroundIds) {
        allowed.insert(folder + std::to_string(id) + "-1.png");
    }
    EXPECT_EQ(allowed.count(path), 1u) << path;
}

TEST_F(TestBattleSceneTest, AReloadRebuildsThePickerOnTheNextFrameAtItsOldOffset)
{
    ASSERT_TRUE(testsupport::installTestBattleSaves(true));
    TestBattleScene* scene = enterTestBattle();
    ASSERT_NE(scene, nullptr);
    TestBattleLayer* layer = startCommandTest(scene);
    ASSERT_NE(layer, nullptr);
    // The reference keeps the old picker alive after the layer drops it. Its parent can then still
    // be read, and the new picker cannot get the same address and be taken for it.
    engine::RefPtr<TestCommandPicker> old = layer->getCommandPicker();
    ASSERT_TRUE(old);
    old->setTableContentOffset(engine::Vec2(0.0f, -40.0f));
    _driver.stepSeconds(1.0);
    // Read after a second of frames, so the comparison uses the offset at which the table came to
    // rest and not the -40 it was given.
    const engine::Vec2 offset = old->getTableContentOffset();

    // This only places a request. A picker may ask from within its own callback, where removing it
    // at once would pull it away under running code.
    layer->reloadPicker(old.get());
    EXPECT_EQ(layer->getCommandPicker(), old.get()) << "never rebuilt inside the picker's own callback";
    _driver.stepFrames(1);
    const std::vector<TestCommandPicker*> pickers = pickersIn(layer->getCcbPartyStatusLayer());
    ASSERT_EQ(pickers.size(), 1u);
    TestCommandPicker* fresh = pickers.front();
    EXPECT_NE(fresh, old.get());
    EXPECT_EQ(fresh->getTag(), TestCommandPicker::kTag);
    EXPECT_EQ(fresh->getObserver(), layer);
    EXPECT_EQ(old->getParent(), nullptr);
    // The new table needs time to reach the old offset, so it gets the same second as the old one.
    _driver.stepSeconds(1.0);
    EXPECT_EQ(fresh->getTableContentOffset(), offset) << "the scroll ends where the old picker stood";

    // Both requests fall between two frames. The second must neither add another picker nor leave
    // the first one standing.
    layer->reloadPicker(fresh);
    layer->reloadPicker(fresh);
    _driver.stepFrames(2);
    EXPECT_EQ(pickersIn(layer->getCcbPartyStatusLayer()).size(), 1u) << "two requests in a frame rebuild once";
}

TEST_F(TestBattleSceneTest, WithoutTheCommandMasterTheAlertLeadsToTheImportPage)
{
    ASSERT_TRUE(testsupport::installTestBattleSaves(false));
    TestBattleScene* scene = enterTestBattle();
    ASSERT_NE(scene, nullptr);
    // With the master, the battle layer runs on the third frame, so after five frames its absence
    // means that it was not asked for.
    _driver.stepFrames(5);
    auto* check = dynamic_cast<TestBattleDataSettingLayer*>(scene->getRunningLayer());
    ASSERT_NE(check, nullptr) << "the check layer stays";
    EXPECT_EQ(scene->getRunningLayerId(), BattleScene::LAYER_ID_RUN);
    EXPECT_EQ(
        testsupport::findNode(scene, [](engine::Node* node) { return dynamic_cast<BattleLayer*>(node) != nullptr; }),
        nullptr)
        << "the battle layer is never made";
    // The alert is the only child, so it can be taken by position in the next step.
    ASSERT_EQ(check->getChildren().size(), 1u) << "nothing of the base set-up, only the alert";
    auto* alert = dynamic_cast<KWAlertLayer*>(check->getChildren().at(0));
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->getMessage(), "No data!");

    alert->menuAlertPressByTag(KWAlertLayer::kTagOkButton);
    // The scene, its running layer and the page id are tested together in each frame. The casts
    // give null while another scene or layer is up, which counts as not there yet.
    ASSERT_TRUE(_driver.stepUntil([] {
        auto* debug = dynamic_cast<Debug::Scene*>(shownScene());
        auto* page = debug != nullptr ? dynamic_cast<QOXPageLayer*>(debug->getRunningLayer()) : nullptr;
        return page != nullptr && page->getPageId() == 29;
    })) << "the master-data import page shows";
}

// The AT and character tests share the layer; their scenes are others, so here the test battle
// scene is set to the type and asked for the battle layer as those scenes ask for it.
TEST_F(TestBattleSceneTest, TheATAndCharacterTestsBuildTheirOwnLayers)
{
    ASSERT_TRUE(testsupport::installTestBattleSaves(true));
    for (BattleDebugDataManager::DebugType type :
         {BattleDebugDataManager::DEBUG_TYPE_AT, BattleDebugDataManager::DEBUG_TYPE_CHARACTER}) {
        SCOPED_TRACE(testing::Message() << "debug type " << type);
        TestBattleScene* scene = enterTestBattle();
        ASSERT_NE(scene, nullptr);
        auto* data = dynamic_cast<BattleDebugDataManager*>(battle()->getDataManager());
        ASSERT_NE(data, nullptr);
        // The scene starts with the command type, so the type has to change before the first frame
        // is stepped; the check layer looks for the command master only for the command type.
        data->setDebugType(type);
        _driver.stepFrames(2);
        ASSERT_NE(dynamic_cast<TestBattleDataSettingLayer*>(scene->getRunningLayer()), nullptr);
        EXPECT_EQ(scene->getRequestedRunningLayerId(), BattleScene::LAYER_ID_RUN) << "no master check for the type";
        // The check layer makes no request for these types, so the test asks for the battle layer
        // itself.
        scene->changeRunningLayerId(BattleScene::LAYER_ID_BUILD_BATTLE_LAYER);
        _driver.stepFrames(2);
        auto* layer = dynamic_cast<TestBattleLayer*>(scene->getRunningLayer());
        ASSERT_NE(layer, nullptr);

        if (type == BattleDebugDataManager::DEBUG_TYPE_AT) {
            engine::Layer* party = layer->getCcbPartyStatusLayer();
            ASSERT_NE(party, nullptr);
            // Searches anew on each call, first as the condition of the wait and then to reach the
            // controls.
            const auto controls = [party] {
                return testsupport::findNode(
                    party, [](engine::Node* node) { return dynamic_cast<TestBattleATLayer*>(node) != nullptr; });
            };
            ASSERT_TRUE(_driver.stepUntil([&] { return controls() != nullptr; })) << "the AT controls never came";
            ASSERT_NE(layer->getPartyStatusLayer(), nullptr);
            // The party panel is hidden but kept, since the controls take their size from it.
            EXPECT_FALSE(layer->getPartyStatusLayer()->isVisible());
            EXPECT_EQ(controls()->getContentSize(), layer->getPartyStatusLayer()->getContentSize());
            EXPECT_EQ(controls()->getParent(), party);
            EXPECT_EQ(layer->getCommandPicker(), nullptr);
        } else {
            const auto viewer = [layer] {
                return testsupport::findNode(layer, [](engine::Node* node) {
                    return dynamic_cast<TestBattleCharacterMainLayer*>(node) != nullptr;
                });
            };
            ASSERT_TRUE(_driver.stepUntil([&] { return viewer() != nullptr; })) << "the viewer never came";
            EXPECT_EQ(viewer()->getParent(), layer);
            ASSERT_NE(layer->getCcbStageLayer(), nullptr);
            EXPECT_EQ(layer->getCcbStageLayer()->getParent(), layer) << "only the stage stays";
            for (engine::Layer* container : {layer->getCcbATLayer(), layer->getCcbPartyStatusLayer(),
                                             layer->getCcbBattleInfoLayer(), layer->getCcbStageInfoLayer()}) {
                // The containers are gone from the tree but the layer still gives them, so code
                // that reaches them through the getters does not meet null.
                ASSERT_NE(container, nullptr);
                EXPECT_EQ(container->getParent(), nullptr);
            }
            _driver.stepFrames(2);
            // The step reached after two frames is noted and must be the same a second later. The
            // range checks rely on the order of the enum: the stage set-up has begun and the
            // battle start has not been reached.
            const BStepID settled = battle()->getStep();
            EXPECT_GE(static_cast<int>(settled), static_cast<int>(BStepID::SETUP_STAGE));
            EXPECT_LT(static_cast<int>(settled), static_cast<int>(BStepID::BATTLE_START));
            _driver.stepSeconds(1.0);
            EXPECT_EQ(battle()->getStep(), settled) << "the battle does not go on to its start";
        }
        // Ends the round's scene and lets two frames pass, so that the next type enters a new test
        // battle.
        director()->popScene();
        _driver.stepFrames(2);
    }
}

TEST_F(TestBattleSceneTest, ALayoutOfAnotherRootLeavesTheCheckLayerRunning)
{
    ASSERT_TRUE(testsupport::installTestBattleSaves(true));
    const std::string folder = _dir.file("layouts/ccbi/battle/");
    fs::create_directories(folder);
    // The unnamed stream is destroyed at the end of the statement, which writes and closes the
    // file before the scene reads it. The layout is readable, but its root is a plain Layer and
    // not a battle layer.
    std::ofstream(folder + "TestBattleLayer.ccbi") << R"({"root": {"class": "Layer"}})";
    engine::FileUtils::getInstance()->addSearchPath(_dir.file("layouts/"), true);
    TestBattleScene* scene = enterTestBattle();
    ASSERT_NE(scene, nullptr);
    _driver.stepFrames(5);
    // The running id has moved on although the layer has not, so the id alone does not tell which
    // layer runs. A root of the wrong class must leave the old layer in place and running.
    EXPECT_EQ(scene->getRunningLayerId(), BattleScene::LAYER_ID_RUN_BATTLE_LAYER);
    EXPECT_NE(dynamic_cast<TestBattleDataSettingLayer*>(scene->getRunningLayer()), nullptr);
    EXPECT_TRUE(scene->getRunningLayer()->isRunning());
}

TEST_F(TestBattleSceneTest, TheLoadingLayerShowsTheTitleLogoHighOnBlackUntilDismissed)
{
    // Left without the command master on purpose: with it, the battle layer would replace the
    // check layer on the third frame.
    ASSERT_TRUE(testsupport::installTestBattleSaves(false));
    const std::string folder = _dir.file("logo/images/title/");
    fs::create_directories(folder);
    // Any picture will do, since only the logo's presence and place are checked.
    fs::copy_file(testsupport::serverResourcesPath() + "/images/battle_bg/101-1.png", folder + "titlelogo.png");
    engine::FileUtils::getInstance()->addSearchPath(_dir.file("logo/"), true);
    TestBattleScene* scene = enterTestBattle();
    ASSERT_NE(scene, nullptr);
    _driver.stepFrames(2);
    auto* check = dynamic_cast<TestBattleDataSettingLayer*>(scene->getRunningLayer());
    ASSERT_NE(check, nullptr);

    check->displayLoadingLayer();
    ModalLayer* modal = scene->getDisplayedModalLayer();
    ASSERT_NE(modal, nullptr);
    ASSERT_EQ(modal->getContentsNode().size(), 1u);
    auto* logo = dynamic_cast<engine::Sprite*>(modal->getContentsNode().front());
    ASSERT_NE(logo, nullptr);
    const engine::Size visible = KWScene::getVisibleSize();
    // Centred across and at 80 percent of the height, so a visible area of 640 x 960 would put it
    // at 320, 768.
    EXPECT_EQ(logo->getPosition(), engine::Vec2(visible.width / 2.0f, visible.height * 0.8f));

    // The scene must have no modal layer afterwards, so the dismissal takes away the black cover
    // together with the logo.
    check->dismissLoadingLayer();
    EXPECT_EQ(scene->getDisplayedModalLayer(), nullptr);
}

} // namespace
