/*
 * Checks the scene manager against a live engine director: which scene an id builds, which
 * transition a type builds, and how replace, push, pop and reload change the scene on show. Scene
 * changes show up once a frame has run, so the tests step the driver between asking for a change
 * and checking it. The director's scene stack, the web scene's static flag and the stored user
 * defaults outlive single calls, which makes the order of steps matter within a test. Debug scenes
 * are expected to build or to be refused depending on DH_DEBUG_TOOLS.
 */
#include "Classes/Core/Scene/ForwardedLayer.h"
#include "Classes/Core/Scene/SceneTestFixture.h"

#include "Battle/BaseLayer/BattleScene.h"
#include "Core/Scene/KWLayer.h"
#include "Core/Scene/ModalLayer.h"
#include "Core/Scene/SceneManager.h"
#include "QOX/PageMenu/QOXScene.h"

#include "engine/base/Array.h"
#include "engine/base/ValueObjects.h"
#include "engine/director/TransitionFade.h"
#include "engine/director/TransitionFlip.h"
#include "engine/director/TransitionSlideIn.h"
#include "engine/director/TransitionTurnOffTiles.h"
#include "engine/platform/UserDefault.h"
#include "support/LogCapture.h"

#include <algorithm>
#include <string>
#include <vector>

#if DH_DEBUG_TOOLS
#include "Debug/Scene.h"
#endif

namespace {

using scene_def::SceneId;
using scene_def::SceneTransitionType;

// A bare in-house scene of the test's own, for tests that need any scene at all: no id of its own
// (the manager did not make it), and nothing of a production scene that a later change could add.
class PlainScene : public KWScene {
public:
    static PlainScene* create() { return engine::createWithInit<PlainScene>(); }
};

// Both helpers start the director with runWithScene, so a test calls one of them once, before its
// other scene changes, or resets the director first.
class SceneManagerTest : public SceneTestFixture {
protected:
    static SceneManager* manager() { return SceneManager::sharedManager(); }

    // Runs the scene of the id and lets it enter.
    KWScene* runScene(SceneId id)
    {
        // An id that builds nothing gives null and leaves the director untouched, so the caller
        // can assert on the result.
        KWScene* scene = manager()->create(id);
        if (scene == nullptr) {
            return nullptr;
        }
        director()->runWithScene(scene);
        _driver.stepFrames(1);
        return scene;
    }

    // Runs a plain scene and lets it enter.
    KWScene* runPlainScene()
    {
        KWScene* scene = PlainScene::create();
        director()->runWithScene(scene);
        _driver.stepFrames(1);
        return scene;
    }
};

// The id is a plain int, cast to SceneId where it is used, and className is compared with the name
// of the scene's actual class.
struct SceneCase {
    int id;
    const char* className;
};

TEST_F(SceneManagerTest, EveryIdBuildsItsSceneStampedWithTheId)
{
    // Ids 4 and 7 both build a WebScene, so the class name alone can't tell them apart and the
    // stamped id is checked too. Id 18 is left out because it builds nothing.
    const std::vector<SceneCase> cases = {
        {1, "LaunchImageScene"},    {2, "AttentionScene"},        {3, "TitleScene"},         {4, "WebScene"},
        {5, "DownloadScene"},       {6, "MaintenanceScene"},      {7, "WebScene"},           {8, "BattleScene"},
        {9, "BattleTutoScene"},     {10, "OpeningScene"},         {11, "BattleResultScene"}, {12, "GachaScene"},
        {13, "SpeakScene"},         {14, "EquipRefineScene"},     {15, "EquipMakeScene"},    {16, "UnitMixScene"},
        {17, "UnitEvolutionScene"}, {19, "BeginnerMissionScene"}, {20, "EventSummaryScene"}, {21, "QOXScene"},
        {49, "LogoScene"},
    };
    for (const SceneCase& c : cases) {
        KWScene* scene = manager()->create(static_cast<SceneId>(c.id));
        // Stops the test on null, as the lines below dereference the scene.
        ASSERT_NE(scene, nullptr) << c.id;
        EXPECT_EQ(className(scene), c.className) << c.id;
        EXPECT_EQ(scene->getSceneId(), c.id);
        // Five is a lower bound, so a scene may add children of its own on top of the frame.
        EXPECT_EQ(scene->getChildrenCount() >= 5u, true) << "the scene base's frame is built: " << c.id;
    }
}

// The debug and test scenes: every id from 22 to 48 with its class, or none in a build without the
// debug tools.
TEST_F(SceneManagerTest, DebugSceneIdsBuildTheirScenesOnlyWithTheDebugTools)
{
    const std::vector<SceneCase> cases = {
        {22, "Debug::Scene"},
        {23, "DebugConfigScene"},
        {24, "TestScene"},
        {25, "TestLayerScene"},
        {26, "TestBattleScene"},
        {27, "TestBattleCharacterScene"},
        {28, "TestBattleBossScene"},
        {30, "TestBattleATScene"},
        {31, "TestBattleBGScene"},
        {32, "TestSoundScene"},
        {33, "TestBattleDataScene"},
        {34, "TestSoundStressScene"},
        {35, "TestLabelScene"},
        {36, "TestFontScene"},
        {40, "DebugSpeakSelectScene"},
        {41, "TestSpeakScene"},
        {42, "TestCrashScene"},
        {43, "TestDataImportScene"},
        {44, "LocalIpScene"},
        {45, "ImpersonateScene"},
        {46, "DebugDlScene"},
        {47, "DebugEventSummarySelectScene"},
        {48, "TestEventSummaryScene"},
    };
    // The scene that must stay in place when a build without the debug tools refuses a debug id.
    KWScene* running = runPlainScene();
    ASSERT_NE(running, nullptr);
    // Filled in both kinds of build, so that the loop at the end can work out the gaps from the
    // table instead of keeping a second list.
    std::vector<int> named;
    for (const SceneCase& c : cases) {
        named.push_back(c.id);
        // A new capture for each id, so the expected count of one line covers this id's message
        // alone.
        testsupport::LogCapture log;
#if DH_DEBUG_TOOLS
        KWScene* scene = manager()->create(static_cast<SceneId>(c.id));
        ASSERT_NE(scene, nullptr) << c.id;
        EXPECT_EQ(className(scene), c.className) << c.id;
        EXPECT_EQ(scene->getSceneId(), c.id);
        EXPECT_EQ(scene->getChildrenCount() >= 5u, true) << "the scene base's frame is built: " << c.id;
#else
        // Goes through replace rather than create, so the same call shows both the null result and
        // that the running scene is kept.
        EXPECT_EQ(manager()->replace(static_cast<SceneId>(c.id)), nullptr) << c.id;
        ASSERT_EQ(log.count(), 1u) << c.id;
        EXPECT_EQ(log.lines()[0],
                  "scene " + std::to_string(c.id) + " is a debug scene, which this build leaves out; the scene stays");
        _driver.stepFrames(1);
        EXPECT_EQ(director()->getRunningScene(), running) << c.id;
        EXPECT_EQ(director()->getSceneStackSize(), 1u) << c.id;
#endif
    }
    // The gaps of the range (29, 37 to 39) build nothing either way.
    for (int id = 22; id <= 48; ++id) {
        // Of the 27 ids from 22 to 48 the table names 23, which leaves four to be checked here.
        if (std::find(named.begin(), named.end(), id) == named.end()) {
            EXPECT_EQ(manager()->create(static_cast<SceneId>(id)), nullptr) << id;
        }
    }
}

TEST_F(SceneManagerTest, IdsWithoutASceneBuildNothingAndChangeNothing)
{
    KWScene* running = runScene(scene_def::SCENE_TITLE);
    ASSERT_NE(running, nullptr);
    // Covers both sides of the valid range (0 and 50 lie next to ids 1 and 49), the gaps inside
    // it, and values far outside.
    for (int id : {0, 18, 29, 37, 38, 39, 50, -1, 1000}) {
        EXPECT_EQ(manager()->create(static_cast<SceneId>(id)), nullptr) << id;
        EXPECT_EQ(manager()->replace(static_cast<SceneId>(id)), nullptr) << id;
        EXPECT_EQ(manager()->push(static_cast<SceneId>(id)), nullptr) << id;
        // Gives a scene queued by mistake the chance to show up. Without this frame the two checks
        // below would pass even if a change were pending.
        _driver.stepFrames(1);
        EXPECT_EQ(director()->getRunningScene(), running) << id;
        EXPECT_EQ(director()->getSceneStackSize(), 1u) << id;
    }
}

TEST_F(SceneManagerTest, TheTakeOverFlagIsSetOnlyForSceneSeven)
{
    // The flag is static, so it belongs to the class and not to one scene: the latest creation
    // decides its value, whatever web scenes exist already.
    KWScene* takeOver = manager()->create(scene_def::SCENE_WEB_TAKING_OVER);
    ASSERT_NE(dynamic_cast<WebScene*>(takeOver), nullptr);
    EXPECT_EQ(takeOver->getSceneId(), scene_def::SCENE_WEB_TAKING_OVER);
    EXPECT_TRUE(WebScene::_webTakingOverFlg);
    manager()->create(scene_def::SCENE_WEB);
    EXPECT_FALSE(WebScene::_webTakingOverFlg);

    // Raises the flag again, so that the false below comes from id 18 and not from the earlier
    // creation of SCENE_WEB.
    manager()->create(scene_def::SCENE_WEB_TAKING_OVER);
    manager()->create(static_cast<SceneId>(18));
    EXPECT_FALSE(WebScene::_webTakingOverFlg) << "any creation clears it, even one that builds nothing";
}

struct TransitionCase {
    int type;
    const char* transitionClass;
};

TEST_F(SceneManagerTest, EachTransitionEndsOnTheNewScene)
{
    // Several types share one class here, so this table can't tell them apart; the next test
    // checks their direction and colour.
    const std::vector<TransitionCase> cases = {
        {1, "TransitionSlideIn"}, {2, "TransitionSlideIn"}, {3, "TransitionSlideIn"},       {4, "TransitionSlideIn"},
        {5, "TransitionFade"},    {6, "TransitionFade"},    {7, "TransitionFlip"},          {8, "TransitionFlip"},
        {9, "TransitionFlip"},    {10, "TransitionFlip"},   {11, "TransitionTurnOffTiles"},
    };
    for (const TransitionCase& c : cases) {
        // Every pass starts from a new director, so runPlainScene may start a scene again and no
        // earlier transition is left running. Scene pointers from the previous pass are not used
        // after this.
        engine::Director::resetForTests();
        runPlainScene();
        KWScene* title = manager()->replace(scene_def::SCENE_TITLE, static_cast<SceneTransitionType>(c.type), 0.5f);
        ASSERT_NE(title, nullptr) << c.type;
        _driver.stepFrames(1);
        // During the change the running scene is the transition itself, while shownScene looks
        // through it to the title scene.
        engine::Scene* running = director()->getRunningScene();
        EXPECT_EQ(running->getDumpClassName(), c.transitionClass) << c.type;
        EXPECT_EQ(shownScene(), title) << c.type;

        // The transition lasts 0.5 seconds, so 0.75 more takes the run past its end, and the
        // director must by then run the title scene itself.
        _driver.stepSeconds(0.75);
        EXPECT_EQ(director()->getRunningScene(), title) << c.type;
        // A replace swaps the scene and adds none, so the depth stays at 1 once the transition is
        // gone.
        EXPECT_EQ(director()->getSceneStackSize(), 1u) << c.type;
    }
}

TEST_F(SceneManagerTest, TransitionsKeepTheirDirectionAndColour)
{
    // The transitions below are built but never run, so one target scene can serve them all.
    KWScene* scene = manager()->create(scene_def::SCENE_TITLE);
    using Side = engine::TransitionSlideIn::Side;
    using Orientation = engine::TransitionFlip::Orientation;
    const std::vector<std::pair<int, Side>> slides = {
        {1, Side::Top}, {2, Side::Bottom}, {3, Side::Left}, {4, Side::Right}};
    for (const auto& [type, side] : slides) {
        // The cast gives null both when nothing was built and when the class is wrong; the
        // assertion catches either before the side is read.
        auto* slide = dynamic_cast<engine::TransitionSlideIn*>(
            manager()->createTransition(scene, static_cast<SceneTransitionType>(type), 0.5f));
        ASSERT_NE(slide, nullptr) << type;
        EXPECT_EQ(slide->getSide(), side) << type;
    }
    const std::vector<std::pair<int, Orientation>> flips = {
        {7, Orientation::UpOver}, {8, Orientation::DownOver}, {9, Orientation::LeftOver}, {10, Orientation::RightOver}};
    for (const auto& [type, orientation] : flips) {
        auto* flip = dynamic_cast<engine::TransitionFlip*>(
            manager()->createTransition(scene, static_cast<SceneTransitionType>(type), 0.5f));
        ASSERT_NE(flip, nullptr) << type;
        EXPECT_EQ(flip->getOrientation(), orientation) << type;
    }
    auto* black = dynamic_cast<engine::TransitionFade*>(
        manager()->createTransition(scene, scene_def::TRANSITION_FADE_BLACK, 0.5f));
    auto* white = dynamic_cast<engine::TransitionFade*>(
        manager()->createTransition(scene, scene_def::TRANSITION_FADE_WHITE, 0.5f));
    ASSERT_NE(black, nullptr);
    ASSERT_NE(white, nullptr);
    EXPECT_EQ(black->getCurtainColor(), engine::Color3B::BLACK);
    EXPECT_EQ(white->getCurtainColor(), engine::Color3B::WHITE);
    // An exact comparison is fine here: 0.5 has an exact float representation and the value should
    // come back as it was passed in.
    EXPECT_EQ(white->getDuration(), 0.5f);
}

TEST_F(SceneManagerTest, AnInvalidTransitionChangesNothing)
{
    KWScene* running = runPlainScene();
    // Valid types run from 1 to 11, so 0 and 12 are the nearest values outside; 12 is the entry
    // named "Enum Count" in the name list.
    for (int type : {0, 12, 13, -1}) {
        EXPECT_EQ(manager()->replace(scene_def::SCENE_TITLE, static_cast<SceneTransitionType>(type), 0.5f), nullptr);
        // Push is tried as well as replace because it would show in the stack size, which has to
        // stay at 1.
        EXPECT_EQ(manager()->push(scene_def::SCENE_TITLE, static_cast<SceneTransitionType>(type), 0.5f), nullptr);
        _driver.stepFrames(1);
        EXPECT_EQ(director()->getRunningScene(), running) << type;
        EXPECT_EQ(director()->getSceneStackSize(), 1u) << type;
    }
}

TEST_F(SceneManagerTest, PushAndPopWalkTheEngineSceneStack)
{
    KWScene* bottom = runPlainScene();
    KWScene* middle = manager()->push(scene_def::SCENE_TITLE);
    _driver.stepFrames(1);
    KWScene* top = manager()->push(scene_def::SCENE_LOGO, scene_def::TRANSITION_FADE_BLACK, 0.5f);
    // Waits out the 0.5 second fade, so that the pushed scene and not its transition is the
    // running one.
    _driver.stepSeconds(0.75);
    EXPECT_EQ(director()->getRunningScene(), top);
    EXPECT_EQ(director()->getSceneStackSize(), 3u);

    // Level 0 would mean an empty stack, which is why the check below also asks whether the
    // director has ended.
    manager()->popToStackLevel(0);
    _driver.stepFrames(1);
    EXPECT_EQ(director()->getSceneStackSize(), 3u) << "a level below 1 is ignored";
    EXPECT_FALSE(director()->hasEnded());

    // Takes the depth from 3 to 2 and brings back the very scene object pushed earlier, as the
    // pointer comparison shows.
    manager()->pop();
    _driver.stepFrames(1);
    EXPECT_EQ(director()->getRunningScene(), middle);
    // Makes the stack three deep again, so popToRoot has two scenes to drop and can't be mistaken
    // for a single pop.
    manager()->push(scene_def::SCENE_LOGO);
    _driver.stepFrames(1);
    manager()->popToRoot();
    _driver.stepFrames(1);
    EXPECT_EQ(director()->getRunningScene(), bottom);
    EXPECT_EQ(director()->getSceneStackSize(), 1u);
}

TEST_F(SceneManagerTest, IsRunningSceneComparesTheRunningScenesId)
{
    // Must come before runScene: it covers the case where the director has no running scene to ask
    // for an id.
    EXPECT_FALSE(manager()->isRunningScene(scene_def::SCENE_MENU_PAGE)) << "no scene runs";
    runScene(scene_def::SCENE_WEB);
    EXPECT_FALSE(manager()->isRunningScene(scene_def::SCENE_MENU_PAGE));
    EXPECT_TRUE(manager()->isRunningScene(scene_def::SCENE_WEB));
    manager()->replace(scene_def::SCENE_MENU_PAGE);
    _driver.stepFrames(1);
    EXPECT_TRUE(manager()->isRunningScene(scene_def::SCENE_MENU_PAGE));

    director()->replaceScene(engine::Scene::create());
    _driver.stepFrames(1);
    // SCENE_NONE would match if a scene without an id were treated as having id 0, so the answer
    // also depends on the kind of scene.
    EXPECT_FALSE(manager()->isRunningScene(scene_def::SCENE_NONE)) << "a plain engine scene is no in-house scene";
}

TEST_F(SceneManagerTest, SuspensionAndUrlsReachTheRunningScene)
{
    // With no scene running, both calls have nobody to reach and must simply return. The exact
    // list compared at the end also shows that this URL is not kept and delivered later.
    manager()->suspend();
    manager()->handleOpenURL("dh://nothing");
    KWScene* scene = runPlainScene();
    ForwardedLayer* layer = ForwardedLayer::create();
    scene->pushContentsLayer(layer);
    manager()->suspend();
    manager()->handleOpenURL("dh://host?redirect=%2Fpage");
    // Comparing the whole list checks the order, that each call arrives once, and that the URL is
    // handed on still percent-encoded (%2F is not turned into a slash).
    EXPECT_EQ(layer->heard, (std::vector<std::string>{"suspend", "dh://host?redirect=%2Fpage"}));
}

TEST_F(SceneManagerTest, ReloadSceneLeavesABattleAlone)
{
    KWScene* battle = runScene(scene_def::SCENE_BATTLE);
    manager()->reloadScene();
    _driver.stepFrames(1);
    // Compares the object and not the id, since a rebuilt battle would carry the same id.
    EXPECT_EQ(director()->getRunningScene(), battle);
    // Replaces the battle directly instead of through reloadScene, so the second reload starts
    // from a running tutorial.
    KWScene* tutorial = manager()->replace(scene_def::SCENE_BATTLE_TUTORIAL);
    _driver.stepFrames(1);
    manager()->reloadScene();
    _driver.stepFrames(1);
    EXPECT_EQ(director()->getRunningScene(), tutorial) << "a subclass of the battle scene too";
}

TEST_F(SceneManagerTest, ReloadSceneMakesAFreshCopyOfAPlainScene)
{
    KWScene* first = runScene(scene_def::SCENE_TITLE);
    manager()->reloadScene();
    _driver.stepFrames(1);
    auto* copy = dynamic_cast<KWScene*>(director()->getRunningScene());
    ASSERT_NE(copy, nullptr);
    // Only the address of the first scene is used, as the replaced scene may already have been
    // released.
    EXPECT_NE(copy, first);
    EXPECT_EQ(copy->getSceneId(), scene_def::SCENE_TITLE);
    EXPECT_EQ(className(copy), "TitleScene");

    // A scene the manager did not make (id 0) is left alone.
    KWScene* unmade = PlainScene::create();
    // States the precondition for the last check: with id 0 there is nothing from which the
    // manager could build a copy.
    ASSERT_EQ(unmade->getSceneId(), scene_def::SCENE_NONE);
    director()->replaceScene(unmade);
    _driver.stepFrames(1);
    manager()->reloadScene();
    _driver.stepFrames(1);
    EXPECT_EQ(director()->getRunningScene(), unmade);
}

TEST_F(SceneManagerTest, ReloadSceneShowsTheMenuPageAgainAfterADetourThroughPageZero)
{
    // Opens the menu scene on page 12 although no scene was running before; the returned scene is
    // the one that runs after the next frame.
    QOXScene* menu = QOXScene::changePageById(12);
    _driver.stepFrames(1);
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(director()->getRunningScene(), menu);
    EXPECT_EQ(menu->getPageId(), 12);
    // A dialog left open on the page, so the test can show that the reload closes it.
    menu->displayModalLayer(ModalLayer::create());

    manager()->reloadScene();
    // Read before any frame is stepped, because the return to page 12 comes in a later frame and
    // would hide the detour. The page id goes 12, 0, 12.
    EXPECT_EQ(menu->getPageId(), 0);
    _driver.stepSeconds(0.25);
    EXPECT_EQ(director()->getRunningScene(), menu) << "the page changes inside the running menu scene";
    EXPECT_EQ(menu->getPageId(), 12);
    EXPECT_EQ(menu->getDisplayedModalLayer(), nullptr) << "the page's dialog is closed";
}

#if DH_DEBUG_TOOLS
TEST_F(SceneManagerTest, ReloadSceneShowsTheDebugPageAgain)
{
    // The debug scene follows the same two steps as the menu: page 0 at once, then page 5 again
    // within the 0.25 seconds stepped below.
    Debug::Scene* debug = Debug::Scene::changePageById(5);
    _driver.stepFrames(1);
    ASSERT_EQ(director()->getRunningScene(), debug);
    manager()->reloadScene();
    EXPECT_EQ(debug->getPageId(), 0);
    _driver.stepSeconds(0.25);
    EXPECT_EQ(director()->getRunningScene(), debug);
    EXPECT_EQ(debug->getPageId(), 5);
}
#endif

TEST_F(SceneManagerTest, ReloadPageNeedsAnIntegerAndTheMenuScene)
{
    QOXScene* menu = QOXScene::changePageById(3);
    _driver.stepFrames(1);
    // The text reads as a number but the object is a String, and the object's type is what counts,
    // so the page stays at 3.
    manager()->reloadPage(engine::String::create("9"));
    EXPECT_EQ(menu->getPageId(), 3);
#if DH_DEBUG_TOOLS
    // Here the argument has the right type and the running scene is the wrong one, so this call
    // must leave the page alone too.
    manager()->reloadDebugPage(engine::Integer::create(9));
    EXPECT_EQ(menu->getPageId(), 3) << "the menu scene is no debug scene";
#endif
    // No frame is stepped before the check, so the page id has to change within the call itself.
    manager()->reloadPage(engine::Integer::create(9));
    EXPECT_EQ(menu->getPageId(), 9);
}

TEST_F(SceneManagerTest, TransitionNamesAreInTypeOrder)
{
    engine::Array* names = manager()->sceneTransitionTypeNames();
    // A name's index equals its type number: the 11 usable types sit at 1 to 11, between an entry
    // for invalid types at 0 and the count entry at 12.
    ASSERT_EQ(names->count(), 13u);
    // The cast is unchecked, so it relies on every entry being an engine String.
    auto name = [&](std::size_t i) { return static_cast<engine::String*>(names->getObjectAtIndex(i))->getString(); };
    EXPECT_EQ(name(0), "Invalid type");
    EXPECT_EQ(name(6), "Fade White");
    EXPECT_EQ(name(11), "Turn Off Tiles");
    EXPECT_EQ(name(12), "Enum Count");
}

TEST_F(SceneManagerTest, TheTutorialBattleMarksTheTutorialAsStarted)
{
    // The flag has to start out unset, otherwise the check at the end would pass without the
    // creation having done anything.
    EXPECT_FALSE(engine::UserDefault::getInstance()->getBoolForKey("tutoBattleFLg", false));
    KWScene* scene = manager()->create(scene_def::SCENE_BATTLE_TUTORIAL);
    // The scene is created but never run, so creation alone must set the flag.
    ASSERT_NE(dynamic_cast<BattleScene*>(scene), nullptr);
    EXPECT_TRUE(engine::UserDefault::getInstance()->getBoolForKey("tutoBattleFLg", false));
}

TEST_F(SceneManagerTest, SetFirstStartsTheRun)
{
    // Id 18 builds no scene, so the run must not start, and the failed attempt must not stop the
    // valid one that follows.
    manager()->setFirst(static_cast<SceneId>(18));
    _driver.stepFrames(1);
    EXPECT_EQ(director()->getRunningScene(), nullptr);
    manager()->setFirst(scene_def::SCENE_TITLE);
    _driver.stepFrames(1);
    EXPECT_TRUE(manager()->isRunningScene(scene_def::SCENE_TITLE));
}

} // namespace
