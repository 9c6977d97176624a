/*
 * Runs the movie page inside the menu scene: a reply is put on the loopback server, the page is
 * opened, touches are injected and frames stepped. The tests then read the page's previews, its
 * controller, the recorded audio calls and the scheduler's time scale, where 0 means paused and 1
 * or 2 is the playing speed. open() comes first in each test, since the other helpers work on the
 * page and controller it leaves in _page. The time scale and the loader library are shared beyond
 * one test, so the fixture resets them.
 */
#include "Classes/QOX/PageMenu/MenuPageTestFixture.h"

#include "Core/Audio/KWAudioEngine.h"
#include "Core/Preview/QOXCCBPreview.h"
#include "Core/Scene/BackgroundLayer.h"
#include "Core/Scene/FooterLayer.h"
#include "Core/Scene/HeaderLayer.h"
#include "MoviePlayer/QOXMoviePlayer.h"
#include "MoviePlayer/QOXMoviePlayerController.h"
#include "MoviePlayer/QOXMoviePlayerDataSource.h"
#include "QOX/Common/QOXInfoDialog.h"
#include "QOX/PageMenu/QOXPageLayer.h"
#include "Web/WebScene.h"
#include "support/LogCapture.h"
#include "support/TouchInjector.h"

#include "engine/base/Array.h"
#include "engine/director/Director.h"
#include "engine/director/Scheduler.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/MenuItemImage.h"
#include "engine/ui/MenuItemToggle.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The contents of these two layouts carry the tags 1 and 2, by which shownScenes() tells them
// apart.
constexpr const char* kScene1 = "ccbi/qox/movieplayer/QOXMovieScene1.ccbi";
constexpr const char* kScene2 = "ccbi/qox/movieplayer/QOXMovieScene2.ccbi";
// A point clear of the panel's buttons: a tap here reaches the movie even while the panel is up.
const engine::Vec2 kMiddle(320.0f, 480.0f);

// Both arguments are pasted in as raw JSON. The caller quotes the paths itself, so null or a
// number can be listed too, and rest comes without a leading comma; two empty arguments give
// {"error_cd":0,"paths":[]}.
std::string replyWith(const std::string& paths, const std::string& rest)
{
    return R"({"error_cd":0,"paths":[)" + paths + "]" + (rest.empty() ? "" : "," + rest) + "}";
}

// Bare members without outer braces, so that further members can be appended with a leading comma.
const std::string kDialogs = R"("dialogs":{"replay":{"text":"Again?","btn_yes":"Replay","btn_no":"Cancel"},)"
                             R"("exit":{"text":"Leave?","btn_yes":"Leave","btn_no":"Stay"}})";
const std::string kTwoScenes = std::string("\"") + kScene1 + "\",\"" + kScene2 + "\"";

// The movie page in the menu scene, opened as its "native://page/movie_player/" link opens it,
// against the loopback server; the movie's scenes and the controls come from the server half of
// the resources.
class QOXMoviePlayerTest : public MenuPageTestFixture {
protected:
    void SetUp() override
    {
        MenuPageTestFixture::SetUp();
        // The loader library is a shared instance; dropping it keeps loaders registered by an
        // earlier test out of this one.
        engine::NodeLoaderLibrary::destroyInstance();
        // Answers the request the web scene makes once the exit URL /mypage/index has been opened.
        _server.setRawRoute("mypage/*", "<html><body>home</body></html>");
    }

    void TearDown() override
    {
        // The fixture's own reference goes first, so it does not keep the page alive while the
        // base class takes its scene down.
        _page.reset();
        MenuPageTestFixture::TearDown();
        engine::NodeLoaderLibrary::destroyInstance();
        // A test may end paused at 0 or fast at 2. The scheduler belongs to the shared Director,
        // so without this the next test could start with frozen time.
        engine::Director::getInstance()->getScheduler()->setTimeScale(1.0f);
    }

    // Opens the page and runs until its reply has been handed to it.
    void open(const std::string& reply)
    {
        // The route has to stand before the page opens, because entering the page sends the
        // request.
        _server.setRoute(QOXMoviePlayer::kApiPath, reply);
        _page = openPageAs<QOXMoviePlayer>(QOXMoviePlayer::kPageId);
        // A failed ASSERT in a helper returns from the helper alone; the calling test goes on.
        ASSERT_NE(_page.get(), nullptr);
        ASSERT_TRUE(_driver.stepUntil([&] { return _page->getDataSource() != nullptr && !busy(); }));
        ASSERT_NE(controller(), nullptr);
    }

    QOXMoviePlayerController* controller() const { return _page ? _page->getController() : nullptr; }
    static float timeScale() { return engine::Director::getInstance()->getScheduler()->getTimeScale(); }

    // The scene number (the contents' tag) each preview shows, in the previews' order.
    std::vector<int> shownScenes() const
    {
        // One number for each entry, so the size also tells how many previews exist. The list
        // stays empty when there is no page or no preview array.
        std::vector<int> tags;
        if (_page && _page->getPreviews() != nullptr) {
            for (engine::Ref* object : *_page->getPreviews()) {
                auto* preview = dynamic_cast<QOXCCBPreview*>(object);
                // 0 marks an entry that is no preview or has no contents yet, which matches
                // neither scene's tag.
                tags.push_back(
                    preview == nullptr || preview->getChildrenCount() == 0 ? 0 : preview->getChildren()[0]->getTag());
            }
        }
        return tags;
    }

    // Counts the calls recorded so far, whatever their arguments. Tests therefore take the count
    // before an action and compare the difference.
    int backendCalls(const std::string& name) const
    {
        int count = 0;
        for (const engine::AudioCall& call : _audio->calls()) {
            count += call.name == name;
        }
        return count;
    }

    // Dialogs are looked up among the page's direct children. Null means that none with this tag
    // is open, which is how the tests see that one was closed.
    QOXInfoDialog* dialog(int tag) const { return dynamic_cast<QOXInfoDialog*>(_page->getChildByTag(tag)); }

    // Finds the toggles as well as the plain buttons, as both are menu items of the panel's menu.
    engine::MenuItem* panelButton(int tag) const
    {
        engine::Menu* menu = controller()->getMenu();
        return menu != nullptr ? dynamic_cast<engine::MenuItem*>(menu->getChildByTag(tag)) : nullptr;
    }

    // Passes a missing dialog or menu on as null, so the lookup itself does not crash when no
    // dialog came up.
    static engine::MenuItem* dialogButton(QOXInfoDialog* shown, int tag)
    {
        engine::Menu* menu = shown != nullptr ? shown->getMenu() : nullptr;
        return menu != nullptr ? dynamic_cast<engine::MenuItem*>(menu->getChildByTag(tag)) : nullptr;
    }

    // A tap on the movie: the panel shows and everything stops.
    void pauseByTap()
    {
        // Expects a playing movie: the same tap on a paused one would resume it and fail the check
        // below.
        _touch.tap(kMiddle);
        ASSERT_EQ(timeScale(), 0.0f);
        ASSERT_TRUE(controller()->getBGLayer()->isVisible());
    }

    engine::MenuItemToggle* toggle(int tag) const { return controller()->getToggleByTag(tag); }
    int shownIndex(int tag) const { return toggle(tag) != nullptr ? toggle(tag)->getSelectedIndex() : -100; }

    // The movie runs out without a tap: the panel shows while playing.
    void runToTheEnd()
    {
        // This is the way to reach the panel's buttons with time still running, since a tap on the
        // movie would pause it.
        ASSERT_TRUE(_driver.stepUntil([&] { return controller()->getBGLayer()->isVisible(); }));
        ASSERT_GT(timeScale(), 0.0f);
    }

    testsupport::TouchInjector _touch{_driver};
    // Holds the page even after the scene has dropped it, so comparing it with shownPage() stays
    // valid.
    engine::RefPtr<QOXMoviePlayer> _page;
};

// ---- entering and the reply ---------------------------------------------------------------------

TEST_F(QOXMoviePlayerTest, EnteringHidesTheFrameSilencesTheMusicAndAsksForTheMovie)
{
    open(replyWith(kTwoScenes, kDialogs));
    KWScene* scene = shownScene();
    ASSERT_NE(scene, nullptr);
    // The scene may have no header or footer, in which case there is nothing to hide; the
    // background is required.
    if (scene->getHeaderLayer() != nullptr) {
        EXPECT_FALSE(scene->getHeaderLayer()->isVisible());
    }
    if (scene->getFooterLayer() != nullptr) {
        EXPECT_FALSE(scene->getFooterLayer()->isVisible());
    }
    ASSERT_NE(scene->getBackgroundLayer(), nullptr);
    EXPECT_FALSE(scene->getBackgroundLayer()->isVisible());

    EXPECT_EQ(controller()->getParent(), _page.get());
    EXPECT_FALSE(controller()->getBGLayer()->isVisible());
    EXPECT_EQ(KWAudioEngine::sharedInstance()->getBgmChangeFilePath(), "-");
    // Passes when nothing plays or when the current track is "-", the same path the page asked to
    // change to.
    EXPECT_FALSE(KWAudioEngine::sharedInstance()->isBgmPlaying() &&
                 KWAudioEngine::sharedInstance()->getBgmFilePath() != "-");
    EXPECT_EQ(timeScale(), 1.0f);

    const auto requests = requestsOn(QOXMoviePlayer::kApiPath);
    // Entering sends one request, not one for each step of the transition.
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "POST");
}

// scenes holds the expected content tags in playing order; refusedLogged tells whether a listed
// path must have been turned down with a log message.
struct PathsCase {
    const char* label;
    std::string paths;
    std::vector<int> scenes;
    bool refusedLogged;
};

class QOXMoviePlayerPathsTest : public QOXMoviePlayerTest, public ::testing::WithParamInterface<PathsCase> {};

TEST_P(QOXMoviePlayerPathsTest, PlaysTheListedScenesInOrder)
{
    // The capture starts before the page opens, because paths are judged while the reply is being
    // handled.
    testsupport::LogCapture log;
    open(replyWith(GetParam().paths, kDialogs));
    EXPECT_EQ(shownScenes(), GetParam().scenes);
    EXPECT_EQ(log.contains("no plain resource name"), GetParam().refusedLogged);
}

// The first case lists scene 2 before scene 1 and expects {2, 1}, so the order is the reply's and
// "none" adds no preview. The 12 and the null are passed over without a log message. The URL, the
// absolute path and the one climbing out by ".." are logged and dropped, while the scenes around
// them still play as {1, 2}.
INSTANTIATE_TEST_SUITE_P(
    Cases, QOXMoviePlayerPathsTest,
    ::testing::Values(PathsCase{"TheMarkerBetweenTwoScenes",
                                std::string("\"") + kScene2 + "\",\"none\",\"" + kScene1 + "\"",
                                {2, 1},
                                false},
                      PathsCase{"OtherElementsSkipped", std::string("12,null,\"") + kScene1 + "\"", {1}, false},
                      PathsCase{"AUrlAndAnAbsolutePathRefused",
                                std::string("\"https://example.invalid/a.ccbi\",\"") + kScene1 +
                                    "\",\"/etc/passwd\",\"../../outside.ccbi\",\"" + kScene2 + "\"",
                                {1, 2},
                                true},
                      PathsCase{"NoPaths", "", {}, false}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(QOXMoviePlayerTest, ASecondReplyKeepsTheFirstMovieAndExit)
{
    open(replyWith(kTwoScenes, kDialogs + R"(,"url_exited":"/mypage/index")"));
    QOXMoviePlayerDataSource* first = _page->getDataSource();
    // The new reply differs in both the scenes and the exit URL, so if either were taken over, one
    // of the checks below would show it.
    _server.setRoute(QOXMoviePlayer::kApiPath,
                     replyWith(std::string("\"") + kScene2 + "\"", R"("url_exited":"/quest/index")"));
    // Calling the transition callback by hand makes the page send its request a second time
    // without leaving the scene.
    _page->onEnterTransitionDidFinish();
    // Waiting for the second request as well as for idle matters: the page is already idle from
    // the first reply, and idle alone could end the wait too early.
    ASSERT_TRUE(_driver.stepUntil([&] { return requestsOn(QOXMoviePlayer::kApiPath).size() == 2 && !busy(); }));
    settle();
    EXPECT_EQ(_page->getDataSource(), first);
    EXPECT_EQ(_page->getDataSource()->getURLOfExited(), "/mypage/index");
    EXPECT_EQ(shownScenes(), (std::vector<int>{1, 2}));
}

TEST_F(QOXMoviePlayerTest, WhenEverySceneHasEndedThePanelShowsWithoutPausing)
{
    open(replyWith(kTwoScenes, kDialogs));
    // At 0.6 seconds the movie is still running. The panel must be hidden then, so that its later
    // appearance can be put down to the end of the scenes.
    _driver.stepSeconds(0.6);
    EXPECT_FALSE(controller()->getBGLayer()->isVisible());
    ASSERT_TRUE(_driver.stepUntil([&] { return controller()->getBGLayer()->isVisible(); }));
    // Running out is not a pause: time goes on at normal speed, and the panel is at its home
    // position.
    EXPECT_EQ(timeScale(), 1.0f);
    EXPECT_EQ(controller()->getBGLayer()->getPosition(), controller()->getHomePosition());
}

// ---- pausing ------------------------------------------------------------------------------------

TEST_F(QOXMoviePlayerTest, ATapPausesTimeAndSoundAndASecondSlidesThePanelAwayAndResumes)
{
    open(replyWith(kTwoScenes, kDialogs));
    // Opening the page makes audio calls of its own, so the checks compare against counts taken
    // just before the tap.
    const int pausesBefore = backendCalls("pauseBackgroundMusic");
    const int resumesBefore = backendCalls("resumeBackgroundMusic");
    const int clicksBefore = audioCalls("playEffect", QOXPageLayer::kClickSound);
    pauseByTap();
    engine::LayerColor* panel = controller()->getBGLayer();
    EXPECT_EQ(panel->getPosition(), controller()->getHomePosition());
    EXPECT_EQ(backendCalls("pauseBackgroundMusic"), pausesBefore + 1);
    EXPECT_EQ(audioCalls("playEffect", QOXPageLayer::kClickSound), clicksBefore + 1);

    // Frozen: the scenes do not end while paused.
    _driver.stepSeconds(2.0);
    EXPECT_EQ(shownScenes(), (std::vector<int>{1, 2}));
    for (engine::Ref* object : *_page->getPreviews()) {
        EXPECT_FALSE(static_cast<QOXCCBPreview*>(object)->isFinished());
    }

    _touch.tap(kMiddle);
    EXPECT_EQ(timeScale(), 1.0f);
    EXPECT_EQ(backendCalls("resumeBackgroundMusic"), resumesBefore + 1);
    // The slide is caught halfway: after 0.15 seconds the panel is still visible, and after 0.35
    // in all it is hidden and rests 200 units along y from its home position.
    _driver.stepSeconds(0.15);
    EXPECT_TRUE(panel->isVisible());
    _driver.stepSeconds(0.2);
    EXPECT_FALSE(panel->isVisible());
    EXPECT_FLOAT_EQ(panel->getPosition().y, controller()->getHomePosition().y + 200.0f);
    EXPECT_FLOAT_EQ(panel->getPosition().x, controller()->getHomePosition().x);
}

TEST_F(QOXMoviePlayerTest, ADragBeyondTheTapToleranceDoesNotPause)
{
    open(replyWith(kTwoScenes, kDialogs));
    // The finger moves 120 units before lifting, which is too far to count as a tap.
    _touch.drag(kMiddle, kMiddle + engine::Vec2(0.0f, 120.0f), 0.5);
    EXPECT_EQ(timeScale(), 1.0f);
    EXPECT_FALSE(controller()->getBGLayer()->isVisible());
}

TEST_F(QOXMoviePlayerTest, ATouchOutsideTheControllerIsNotClaimed)
{
    open(replyWith(kTwoScenes, kDialogs));
    // With the controller cut to a height of 400, the touch at y 800 falls outside it. The later
    // one at y 200 falls inside and must still pause, which shows that the controller goes on
    // listening.
    controller()->setContentSize(engine::Size(640.0f, 400.0f));
    _touch.tap(engine::Vec2(320.0f, 800.0f));
    EXPECT_EQ(timeScale(), 1.0f);
    EXPECT_FALSE(controller()->getBGLayer()->isVisible());
    _touch.tap(engine::Vec2(320.0f, 200.0f));
    EXPECT_EQ(timeScale(), 0.0f);
}

TEST_F(QOXMoviePlayerTest, LeavingWhilePausedRestoresTimeAndResumesTheSound)
{
    open(replyWith(kTwoScenes, kDialogs));
    pauseByTap();
    // Counted after the pausing tap, so that the tap's own pause is not mixed with what leaving
    // causes.
    const int pausesBefore = backendCalls("pauseBackgroundMusic");
    const int resumesBefore = backendCalls("resumeBackgroundMusic");
    // Without this reference, removal from the parent could destroy the controller in the middle
    // of the test.
    engine::RefPtr<QOXMoviePlayerController> kept(controller());
    kept->removeFromParent();
    EXPECT_EQ(timeScale(), 1.0f);
    EXPECT_EQ(backendCalls("resumeBackgroundMusic"), resumesBefore + 1);
    // The engine pauses a node that leaves; that is no pause of the movie.
    EXPECT_EQ(backendCalls("pauseBackgroundMusic"), pausesBefore);
}

TEST_F(QOXMoviePlayerTest, LeavingWhilePlayingLeavesTheSoundAlone)
{
    open(replyWith(kTwoScenes, kDialogs));
    const int pausesBefore = backendCalls("pauseBackgroundMusic");
    const int resumesBefore = backendCalls("resumeBackgroundMusic");
    // Compare the paused case above: the sound is resumed on leaving if the movie had paused it,
    // and here neither count may move.
    engine::RefPtr<QOXMoviePlayerController> kept(controller());
    kept->removeFromParent();
    EXPECT_EQ(timeScale(), 1.0f);
    EXPECT_EQ(backendCalls("pauseBackgroundMusic"), pausesBefore);
    EXPECT_EQ(backendCalls("resumeBackgroundMusic"), resumesBefore);
}

// ---- replay and exit ----------------------------------------------------------------------------

TEST_F(QOXMoviePlayerTest, ReplayAsksFirstNoClosesAndYesPlaysTheMovieAgain)
{
    open(replyWith(kTwoScenes, kDialogs));
    pauseByTap();
    ASSERT_TRUE(_touch.tap(panelButton(QOXMoviePlayerController::kTagReplay)));
    QOXInfoDialog* asked = dialog(QOXMoviePlayerController::kTagReplayDialog);
    ASSERT_NE(asked, nullptr);
    ASSERT_NE(asked->getTextLabel(), nullptr);
    EXPECT_EQ(asked->getTextLabel()->getString(), "Again?");
    // Asking does not resume anything; time stays stopped while the dialog is open.
    EXPECT_EQ(timeScale(), 0.0f);

    const int cancels = audioCalls("playEffect", QOXPageLayer::kCancelSound);
    ASSERT_TRUE(_touch.tap(dialogButton(asked, QOXMoviePlayerController::kTagDialogNo)));
    EXPECT_EQ(dialog(QOXMoviePlayerController::kTagReplayDialog), nullptr);
    EXPECT_EQ(audioCalls("playEffect", QOXPageLayer::kCancelSound), cancels + 1);
    // Declining goes back to the paused panel rather than to the playing movie.
    EXPECT_EQ(timeScale(), 0.0f);

    // These pointers serve to compare identity after the replay and are not dereferenced again.
    std::vector<QOXCCBPreview*> before;
    for (engine::Ref* object : *_page->getPreviews()) {
        before.push_back(static_cast<QOXCCBPreview*>(object));
    }
    ASSERT_TRUE(_touch.tap(panelButton(QOXMoviePlayerController::kTagReplay)));
    asked = dialog(QOXMoviePlayerController::kTagReplayDialog);
    ASSERT_NE(asked, nullptr);
    const int clicks = audioCalls("playEffect", QOXPageLayer::kClickSound);
    ASSERT_TRUE(_touch.tap(dialogButton(asked, QOXMoviePlayerController::kTagDialogYes)));
    EXPECT_EQ(dialog(QOXMoviePlayerController::kTagReplayDialog), nullptr);
    EXPECT_GE(audioCalls("playEffect", QOXPageLayer::kClickSound), clicks + 1);
    EXPECT_EQ(timeScale(), 1.0f);
    EXPECT_EQ(controller()->getPlaySpeed(), 1.0f);
    EXPECT_EQ(shownScenes(), (std::vector<int>{1, 2}));
    ASSERT_EQ(_page->getPreviews()->count(), 2u);
    // A replay builds new previews instead of rewinding the old ones, so pointers taken before it
    // must not be used.
    EXPECT_NE(_page->getPreviews()->getObjectAtIndex(0), before[0]);
    // 0.4 seconds is longer than the panel's slide and shorter than the movie, so the panel must
    // be gone and not back yet.
    _driver.stepSeconds(0.4);
    EXPECT_FALSE(controller()->getBGLayer()->isVisible());
}

// button is the tag of the panel button whose dialog the reply leaves incomplete.
struct MissingDialogCase {
    const char* label;
    std::string dialogs;
    int button;
};

class QOXMoviePlayerMissingDialogTest : public QOXMoviePlayerTest,
                                        public ::testing::WithParamInterface<MissingDialogCase> {};

TEST_P(QOXMoviePlayerMissingDialogTest, AnIncompleteDialogIsNotShownAndNothingHappens)
{
    // An exit URL is supplied in every case, so staying on the page is due to the missing dialog
    // and not to a missing target.
    open(replyWith(kTwoScenes, GetParam().dialogs + R"(,"url_exited":"/mypage/index")"));
    pauseByTap();
    ASSERT_TRUE(_touch.tap(panelButton(GetParam().button)));
    settle();
    EXPECT_EQ(dialog(QOXMoviePlayerController::kTagReplayDialog), nullptr);
    EXPECT_EQ(dialog(QOXMoviePlayerController::kTagExitDialog), nullptr);
    EXPECT_EQ(shownPage(), _page.get());
    // The refused dialog leaves the movie paused, just as it was before the button was tapped.
    EXPECT_EQ(timeScale(), 0.0f);
}

// The dialog needs its text and both buttons. With btn_no left out, the converter fills in "none",
// and the exit dialog is still not shown; a replay that is a string yields none of the texts.
INSTANTIATE_TEST_SUITE_P(
    Cases, QOXMoviePlayerMissingDialogTest,
    ::testing::Values(MissingDialogCase{"NoDialogsReplay", R"("dialogs":{})", QOXMoviePlayerController::kTagReplay},
                      MissingDialogCase{"NoDialogsExit", R"("other":1)", QOXMoviePlayerController::kTagExit},
                      MissingDialogCase{"ExitWithoutItsNoButton",
                                        R"("dialogs":{"exit":{"text":"Leave?","btn_yes":"Leave"}})",
                                        QOXMoviePlayerController::kTagExit},
                      MissingDialogCase{"ReplayThatIsNoObject", R"("dialogs":{"replay":"Again?"})",
                                        QOXMoviePlayerController::kTagReplay}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(QOXMoviePlayerTest, ExitAsksFirstAndYesOpensTheExitUrlInTheWebScene)
{
    open(replyWith(kTwoScenes, kDialogs + R"(,"url_exited":"/mypage/index")"));
    pauseByTap();
    ASSERT_TRUE(_touch.tap(panelButton(QOXMoviePlayerController::kTagExit)));
    QOXInfoDialog* asked = dialog(QOXMoviePlayerController::kTagExitDialog);
    ASSERT_NE(asked, nullptr);
    EXPECT_EQ(asked->getTextLabel()->getString(), "Leave?");
    ASSERT_TRUE(_touch.tap(dialogButton(asked, QOXMoviePlayerController::kTagDialogYes)));
    // The URL is already set when the tap returns, before the scene change that the next step
    // waits for.
    EXPECT_EQ(WebScene::_accessUrl, "/mypage/index");
    ASSERT_TRUE(_driver.stepUntil([&] { return shownSceneId() == scene_def::SCENE_WEB; }));
    ASSERT_TRUE(_driver.stepUntil([&] { return !requestsOn("mypage/index").empty(); }));
    // The movie was paused when it was left, so the scale of 1 shows that leaving released the
    // stopped clock for the web scene.
    EXPECT_EQ(timeScale(), 1.0f);
}

// rest is appended straight after kDialogs, so a case that is not empty begins with its own comma.
struct NoExitCase {
    const char* label;
    std::string rest;
};

class QOXMoviePlayerNoExitTest : public QOXMoviePlayerTest, public ::testing::WithParamInterface<NoExitCase> {};

TEST_P(QOXMoviePlayerNoExitTest, ExitWithoutAUrlStaysOnThePage)
{
    open(replyWith(kTwoScenes, kDialogs + GetParam().rest));
    pauseByTap();
    ASSERT_TRUE(_touch.tap(panelButton(QOXMoviePlayerController::kTagExit)));
    QOXInfoDialog* asked = dialog(QOXMoviePlayerController::kTagExitDialog);
    // The dialog appears even without a URL; the missing target matters once Yes is tapped.
    ASSERT_NE(asked, nullptr);
    ASSERT_TRUE(_touch.tap(dialogButton(asked, QOXMoviePlayerController::kTagDialogYes)));
    // Gives a scene change time to happen, so that the checks below can show that none did.
    _driver.stepSeconds(0.5);
    settle();
    EXPECT_EQ(shownPage(), _page.get());
    EXPECT_TRUE(WebScene::_accessUrl.empty());
}

// A URL that is left out reaches the page as the converter's "none", so that word has to count as
// no target, just like an empty or null value.
INSTANTIATE_TEST_SUITE_P(Cases, QOXMoviePlayerNoExitTest,
                         ::testing::Values(NoExitCase{"LeftOut", ""}, NoExitCase{"Empty", R"(,"url_exited":"")"},
                                           NoExitCase{"Null", R"(,"url_exited":null)"}),
                         [](const auto& info) { return std::string(info.param.label); });

// ---- the toggles ------------------------------------------------------------------------------

TEST_F(QOXMoviePlayerTest, TheLayoutsTogglesStartOnPlayingAndNormalSpeedAndAreBound)
{
    open(replyWith(kTwoScenes, kDialogs));
    for (int tag : {QOXMoviePlayerController::kTagTogglePlay, QOXMoviePlayerController::kTagToggleSpeed}) {
        SCOPED_TRACE(tag);
        ASSERT_NE(toggle(tag), nullptr);
        // Two sub-items each, one for either state, which is what makes the indices 0 and 1
        // meaningful.
        EXPECT_EQ(toggle(tag)->getSubItems().size(), 2u);
        EXPECT_TRUE(toggle(tag)->hasCallback());
    }
    EXPECT_EQ(shownIndex(QOXMoviePlayerController::kTagTogglePlay), QOXMoviePlayerController::kIndexPlaying);
    EXPECT_EQ(shownIndex(QOXMoviePlayerController::kTagToggleSpeed), QOXMoviePlayerController::kIndexNormal);
    EXPECT_FALSE(controller()->isFastPlaying());
    // The buttons are no toggles.
    EXPECT_EQ(controller()->getToggleByTag(QOXMoviePlayerController::kTagReplay), nullptr);
}

TEST_F(QOXMoviePlayerTest, ThePlayPauseTogglePausesTimeAndSoundAndResumesWithThePanelStaying)
{
    open(replyWith(kTwoScenes, kDialogs));
    // The toggle can be tapped once the panel shows; letting the movie run out shows it with time
    // still running, so the first tap is a real pause.
    runToTheEnd();
    engine::MenuItem* playPause = panelButton(QOXMoviePlayerController::kTagTogglePlay);
    const int pausesBefore = backendCalls("pauseBackgroundMusic");
    const int resumesBefore = backendCalls("resumeBackgroundMusic");
    const int clicksBefore = audioCalls("playEffect", QOXPageLayer::kClickSound);

    ASSERT_TRUE(_touch.tap(playPause));
    EXPECT_EQ(timeScale(), 0.0f);
    EXPECT_FALSE(controller()->isPlaying());
    EXPECT_EQ(backendCalls("pauseBackgroundMusic"), pausesBefore + 1);
    EXPECT_EQ(shownIndex(QOXMoviePlayerController::kTagTogglePlay), QOXMoviePlayerController::kIndexPaused);
    // The menu took the touch: the movie's own tap (which would hide the panel) did not run.
    EXPECT_EQ(audioCalls("playEffect", QOXPageLayer::kClickSound), clicksBefore + 1);

    ASSERT_TRUE(_touch.tap(playPause));
    EXPECT_EQ(timeScale(), 1.0f);
    EXPECT_EQ(backendCalls("resumeBackgroundMusic"), resumesBefore + 1);
    EXPECT_EQ(shownIndex(QOXMoviePlayerController::kTagTogglePlay), QOXMoviePlayerController::kIndexPlaying);
    // Half a second would be enough for the slide to finish, so a panel still at home shows that
    // resuming by the toggle does not hide it.
    _driver.stepSeconds(0.5);
    EXPECT_TRUE(controller()->getBGLayer()->isVisible());
    EXPECT_EQ(controller()->getBGLayer()->getPosition(), controller()->getHomePosition());
}

TEST_F(QOXMoviePlayerTest, AfterATapOnTheMovieOneTapOnThePlayPauseToggleResumes)
{
    open(replyWith(kTwoScenes, kDialogs));
    pauseByTap();
    // The tap on the movie has to move the toggle as well, so that the toggle's next step leads
    // from paused to playing.
    EXPECT_EQ(shownIndex(QOXMoviePlayerController::kTagTogglePlay), QOXMoviePlayerController::kIndexPaused);
    ASSERT_TRUE(_touch.tap(panelButton(QOXMoviePlayerController::kTagTogglePlay)));
    EXPECT_EQ(timeScale(), 1.0f);
    EXPECT_EQ(shownIndex(QOXMoviePlayerController::kTagTogglePlay), QOXMoviePlayerController::kIndexPlaying);
}

struct SpeedCase {
    const char* label;
    bool paused;
};

class QOXMoviePlayerSpeedTest : public QOXMoviePlayerTest, public ::testing::WithParamInterface<SpeedCase> {};

TEST_P(QOXMoviePlayerSpeedTest, TheSpeedToggleSwitchesBetweenFastAndNormal)
{
    open(replyWith(kTwoScenes, kDialogs));
    // Either way brings the panel up, so the speed toggle can be tapped; the two differ in whether
    // time is running.
    if (GetParam().paused) {
        pauseByTap();
    } else {
        runToTheEnd();
    }
    engine::MenuItem* speed = panelButton(QOXMoviePlayerController::kTagToggleSpeed);
    ASSERT_TRUE(_touch.tap(speed));
    EXPECT_EQ(controller()->getPlaySpeed(), 2.0f);
    EXPECT_TRUE(controller()->isFastPlaying());
    EXPECT_EQ(shownIndex(QOXMoviePlayerController::kTagToggleSpeed), QOXMoviePlayerController::kIndexFast);
    // While paused, the choice changes the play speed to 2 but leaves the time scale at 0; while
    // playing, it takes effect at once.
    EXPECT_EQ(timeScale(), GetParam().paused ? 0.0f : 2.0f);

    if (GetParam().paused) {
        // Resuming plays at the speed chosen while paused.
        ASSERT_TRUE(_touch.tap(panelButton(QOXMoviePlayerController::kTagTogglePlay)));
        EXPECT_EQ(timeScale(), 2.0f);
    }

    // Both cases are playing at 2 by now, so going back to normal shows in the time scale
    // directly.
    ASSERT_TRUE(_touch.tap(speed));
    EXPECT_EQ(controller()->getPlaySpeed(), 1.0f);
    EXPECT_FALSE(controller()->isFastPlaying());
    EXPECT_EQ(shownIndex(QOXMoviePlayerController::kTagToggleSpeed), QOXMoviePlayerController::kIndexNormal);
    EXPECT_EQ(timeScale(), 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Cases, QOXMoviePlayerSpeedTest,
                         ::testing::Values(SpeedCase{"WhilePlaying", false}, SpeedCase{"WhilePaused", true}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(QOXMoviePlayerTest, ResumingByATapOnTheMovieKeepsTheFastSpeed)
{
    open(replyWith(kTwoScenes, kDialogs));
    pauseByTap();
    ASSERT_TRUE(_touch.tap(panelButton(QOXMoviePlayerController::kTagToggleSpeed)));
    // This tap resumes through the movie rather than the toggle, and it too must use the stored
    // speed of 2 instead of 1.
    _touch.tap(kMiddle);
    EXPECT_EQ(timeScale(), 2.0f);
    EXPECT_TRUE(controller()->isFastPlaying());
}

TEST_F(QOXMoviePlayerTest, AResetReturnsBothTogglesToPlayingAtNormalSpeed)
{
    open(replyWith(kTwoScenes, kDialogs));
    pauseByTap();
    ASSERT_TRUE(_touch.tap(panelButton(QOXMoviePlayerController::kTagToggleSpeed)));
    ASSERT_TRUE(controller()->isFastPlaying());
    // Starts out paused and fast, so both toggles and the clock have something to return from.
    controller()->reset();
    EXPECT_EQ(shownIndex(QOXMoviePlayerController::kTagToggleSpeed), QOXMoviePlayerController::kIndexNormal);
    EXPECT_EQ(shownIndex(QOXMoviePlayerController::kTagTogglePlay), QOXMoviePlayerController::kIndexPlaying);
    EXPECT_FALSE(controller()->isFastPlaying());
    EXPECT_EQ(timeScale(), 1.0f);
}

// playIndex is 0 for playing and 1 for paused; speedIndex is 0 for fast and 1 for normal.
struct ActionCase {
    int action;
    int playIndex;
    int speedIndex;
    float timeScale;
};

// Each action run from the state the one before it left.
TEST_F(QOXMoviePlayerTest, ActionsPutTheTogglesOnTheirStates)
{
    open(replyWith(kTwoScenes, kDialogs));
    // The order carries the meaning: fast is chosen while paused, so the scale stays 0 until play
    // turns it into 2. Normal then drops it to 1, and the last pause and play come back at 1, not
    // 2.
    const ActionCase steps[] = {
        {QOXMoviePlayerController::kActionPause, 1, 1, 0.0f}, {QOXMoviePlayerController::kActionFast, 1, 0, 0.0f},
        {QOXMoviePlayerController::kActionPlay, 0, 0, 2.0f},  {QOXMoviePlayerController::kActionNormal, 0, 1, 1.0f},
        {QOXMoviePlayerController::kActionPause, 1, 1, 0.0f}, {QOXMoviePlayerController::kActionPlay, 0, 1, 1.0f},
    };
    for (const ActionCase& step : steps) {
        SCOPED_TRACE(step.action);
        controller()->actionByUITag(step.action);
        EXPECT_EQ(shownIndex(QOXMoviePlayerController::kTagTogglePlay), step.playIndex);
        EXPECT_EQ(shownIndex(QOXMoviePlayerController::kTagToggleSpeed), step.speedIndex);
        EXPECT_EQ(timeScale(), step.timeScale);
    }
}

TEST_F(QOXMoviePlayerTest, NormalSpeedAlsoShowsOnAToggleTaggedSix)
{
    open(replyWith(kTwoScenes, kDialogs));
    // The two pictures just give the toggle two sub-items, so that it has an index 1 to move to.
    engine::MenuItemToggle* six = engine::MenuItemToggle::createWithCallback(
        nullptr, engine::MenuItemImage::create(QOXMoviePlayerController::kDialogYesPicture, ""),
        engine::MenuItemImage::create(QOXMoviePlayerController::kDialogNoPicture, ""));
    ASSERT_NE(six, nullptr);
    six->setTag(QOXMoviePlayerController::kTagToggleNormalSpeed);
    // It joins the panel's menu, where the controller's own toggles live, before any action is
    // run.
    controller()->getMenu()->addChild(six);
    controller()->actionByUITag(QOXMoviePlayerController::kActionFast);
    EXPECT_EQ(six->getSelectedIndex(), 0);
    controller()->actionByUITag(QOXMoviePlayerController::kActionNormal);
    EXPECT_EQ(six->getSelectedIndex(), 1);
    // The layout's own speed toggle still follows, so the extra one is served in addition and not
    // instead.
    EXPECT_EQ(shownIndex(QOXMoviePlayerController::kTagToggleSpeed), QOXMoviePlayerController::kIndexNormal);
}

TEST_F(QOXMoviePlayerTest, TheFastStateIsTheSpeedTogglesAndAnythingButAToggleGivesTheDefault)
{
    open(replyWith(kTwoScenes, kDialogs));
    // Moving the toggle by its index does not touch the play speed, which stays at 1 below. The
    // fast state is therefore read from the toggle and not from the speed.
    controller()->setSelectedIndexByTag(QOXMoviePlayerController::kIndexFast,
                                        QOXMoviePlayerController::kTagToggleSpeed);
    EXPECT_TRUE(controller()->isFastPlaying());
    EXPECT_EQ(controller()->getPlaySpeed(), 1.0f);

    // The toggle was just put on fast, which is index 0, so its own index wins over the default of
    // -1.
    EXPECT_EQ(controller()->getSelectedItemIndexInToggle(toggle(QOXMoviePlayerController::kTagToggleSpeed), -1), 0);
    EXPECT_EQ(controller()->getSelectedItemIndexInToggle(panelButton(QOXMoviePlayerController::kTagReplay), 7), 7);
    EXPECT_EQ(controller()->getSelectedItemIndexInToggle(nullptr, 3), 3);
    engine::RefPtr<engine::MenuItemToggle> empty(engine::MenuItemToggle::create());
    // A toggle without sub-items has nothing selected and gives the default, like a plain button
    // or null.
    EXPECT_EQ(controller()->getSelectedItemIndexInToggle(empty.get(), 5), 5);

    // Without the toggle, the play speed answers.
    engine::RefPtr<engine::MenuItemToggle> kept(toggle(QOXMoviePlayerController::kTagToggleSpeed));
    kept->removeFromParent();
    // The play speed is still 1 although the toggle said fast, so the answer turns to false as
    // soon as the toggle is gone; playFast() then raises the speed and it turns true again.
    EXPECT_FALSE(controller()->isFastPlaying());
    controller()->playFast();
    EXPECT_TRUE(controller()->isFastPlaying());
}

} // namespace
