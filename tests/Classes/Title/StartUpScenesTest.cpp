/*
 * Steps the start-up scenes through their timers and checks what they do on entry, from the launch
 * image through the logo and the notice to the title. One test lets the scene manager run the
 * whole chain; others create a single scene and count frames. The recovery tests plant state with
 * storeResettableState() and writeBattle(), enter the notice with enterAttention() and answer the
 * alert that alertOn() finds. That state lives in singletons and in files of the test's directory,
 * so a second start inside a test resets the director and finds the rest as it was left.
 */
#include "Classes/Core/Scene/SceneTestFixture.h"

#include "Battle/BattleDataManager.h"
#include "Core/File/KWFileUtils.h"
#include "Core/Scene/SceneManager.h"
#include "Core/Widget/KWAlertLayer.h"
#include "Title/AttentionScene.h"
#include "Title/LaunchImageScene.h"
#include "Title/LogoScene.h"
#include "Title/TitleLayer.h"

#include "engine/platform/FileUtils.h"
#include "support/KeptBattle.h"
#include "support/LogCapture.h"
#include "support/ResourcePack.h"

#include <string>
#include <vector>

namespace {

class StartUpScenesTest : public SceneTestFixture {
protected:
    // The frame step of _driver: 120 frames make 2 s.
    StartUpScenesTest() : SceneTestFixture(1.0f / 60.0f) {}

    static SceneManager* manager() { return SceneManager::sharedManager(); }

    // Looks at the scene's direct children and returns the first alert, or null when no question
    // is up.
    static KWAlertLayer* alertOn(engine::Node* scene)
    {
        for (engine::Node* child : scene->getChildren()) {
            if (auto* alert = dynamic_cast<KWAlertLayer*>(child)) {
                return alert;
            }
        }
        return nullptr;
    }

    // A kept battle with its full save; `ended` and `sent` set the stage's end marks.
    static void writeBattle(bool ended, bool sent)
    {
        // A failed assertion ends this helper alone; the calling test runs on with the failure
        // recorded.
        ASSERT_TRUE(testsupport::writeKeptBattle({ended, sent, false, true}));
    }

    bool battleJsonExists() const
    {
        return engine::FileUtils::getInstance()->isFileExist(_dir.file(BattleDataManager::kBattleJsonFileName));
    }

    // Sets the flag and the count to values that a reset must change, true to false and 4 to 0,
    // and registers the link whose "recovery" key makes the notice ask.
    void storeResettableState()
    {
        engine::UserDefault::getInstance()->setBoolForKey("tutoBattleFLg", true);
        engine::UserDefault::getInstance()->setIntegerForKey("dataDlFinishCount", 4);
        UriSchemeManager::sharedInstance()->setUriSchemeByUri("duskhollow://recovery/reset?from=mail");
        ASSERT_TRUE(UriSchemeManager::sharedInstance()->hasKey("recovery"));
    }

    // Callers look for the alert straight after the one frame stepped here.
    AttentionScene* enterAttention()
    {
        auto* scene = dynamic_cast<AttentionScene*>(manager()->create(scene_def::SCENE_ATTENTION));
        director()->runWithScene(scene);
        _driver.stepFrames(1);
        return scene;
    }
};

TEST_F(StartUpScenesTest, TheChainRunsLaunchLogoNoticeTitleOnItsTimers)
{
    // A scene at the moment it was first seen, with the driver's time in seconds.
    struct Entered {
        int id;
        std::string className;
        double at;
    };
    std::vector<Entered> entered;
    manager()->setFirst(scene_def::SCENE_LAUNCH_IMAGE);
    KWScene* last = nullptr;
    // At most 600 frames, which is 10 s; the chain needs about 1 + 2 + 3 = 6 s.
    _driver.stepUntil(
        [&] {
            KWScene* shown = shownScene();
            // Recorded when the pointer changes, so a scene shown for many frames gives one entry.
            // During a fade shownScene() already gives the incoming scene, so the times mark the
            // start of each change.
            if (shown != nullptr && shown != last) {
                entered.push_back({shown->getSceneId(), className(shown), _driver.elapsedSeconds()});
                last = shown;
            }
            // The first check keeps isRunningScene() from being asked before any scene runs.
            return director()->getRunningScene() != nullptr && manager()->isRunningScene(scene_def::SCENE_TITLE);
        },
        60 * 10);

    // Guards the indexing below.
    ASSERT_EQ(entered.size(), 4u);
    EXPECT_EQ(entered[0].id, 1);
    EXPECT_EQ(entered[0].className, "LaunchImageScene");
    EXPECT_EQ(entered[1].id, 49);
    EXPECT_EQ(entered[1].className, "LogoScene");
    EXPECT_EQ(entered[2].id, 2);
    EXPECT_EQ(entered[2].className, "AttentionScene");
    EXPECT_EQ(entered[3].id, 3);
    EXPECT_EQ(entered[3].className, "TitleScene");
    // One frame of slack each way for where the timers fall between frames.
    const double frame = 1.0 / 60.0;
    EXPECT_NEAR(entered[1].at, 1.0, 2 * frame);
    // The logo and the notice leave once their time is exceeded, not when it is reached, so the
    // gap must be above the limit and at most two frames, about 0.033 s, beyond it.
    EXPECT_GT(entered[2].at - entered[1].at, 2.0);
    EXPECT_NEAR(entered[2].at - entered[1].at, 2.0, 2 * frame);
    EXPECT_GT(entered[3].at - entered[2].at, 3.0);
    EXPECT_NEAR(entered[3].at - entered[2].at, 3.0, 2 * frame);
}

// As on a first launch: only the app package's files, nothing downloaded yet.
TEST_F(StartUpScenesTest, ThePackageHoldsWhatTheScreensBeforeTheFirstDownloadShow)
{
    engine::FileUtils* files = engine::FileUtils::getInstance();
    // Relative names now resolve against the packaged half alone; the downloaded half is reached
    // below by its full path.
    files->setDefaultResourceRootPath(testsupport::packagedResourcesPath());
    for (const char* packaged :
         {LaunchImageScene::kImage, "phtml/img/swf/common/logo.png", KWAlertLayer::kFrameImage,
          KWAlertLayer::kOkButtonImage, KWAlertLayer::kCloseButtonImage, TitleLayer::kLayoutFile, "shader/bright.vsh",
          "shader/bright.fsh", "shader/position_texture_no_mvp.vsh", "shader/position_texture_no_mvp.fsh"}) {
        EXPECT_TRUE(files->isFileExist(packaged)) << packaged;
    }
    // The first screens' texts ship too; the download brings the full table under the same name.
    EXPECT_TRUE(files->isFileExist(StringTranslator::kTableFile));
    EXPECT_TRUE(files->isFileExist(testsupport::serverResourcesPath() + StringTranslator::kTableFile));
    // Downloaded files: were they packaged, the start-up would take the update as done.
    for (const char* downloaded : {"sounds/mapping.plist", "sounds/mapping_url.plist"}) {
        // The relative name must miss while the full path hits. The second check shows that the
        // miss is not due to a misspelt name.
        EXPECT_FALSE(files->isFileExist(downloaded)) << downloaded;
        EXPECT_TRUE(files->isFileExist(testsupport::serverResourcesPath() + downloaded)) << downloaded;
    }
    EXPECT_FALSE(KWFileUtils::isDownloadFilesExist());

    // Starts before the first scene, so a missing file reported anywhere on the way to the title
    // is caught.
    testsupport::LogCapture log(testsupport::LogCapture::Format::Message, engine::LogLevel::Warning);
    manager()->setFirst(scene_def::SCENE_LAUNCH_IMAGE);
    _driver.stepUntil([&] { return manager()->isRunningScene(scene_def::SCENE_TITLE); }, 60 * 10);
    ASSERT_TRUE(manager()->isRunningScene(scene_def::SCENE_TITLE));
    EXPECT_FALSE(log.contains("not found")) << ::testing::PrintToString(log.lines());
}

TEST_F(StartUpScenesTest, TheLogoIsNotLeftAtExactlyTwoSeconds)
{
    // 0.5 has an exact binary form, so four steps add up to exactly 2.0f and the elapsed time can
    // be compared with ==.
    testsupport::FrameDriver halves(0.5f);
    auto* logo = dynamic_cast<LogoScene*>(manager()->create(scene_def::SCENE_LOGO));
    director()->runWithScene(logo);
    // This frame brings the scene on stage and adds no time: after 1 + 4 frames the logo reads
    // 2.0, not 2.5.
    halves.stepFrames(1);
    halves.stepFrames(4);
    EXPECT_EQ(logo->getElapsed(), 2.0f);
    EXPECT_EQ(director()->getRunningScene(), logo);
    // The elapsed time now passes 2 s, and the change starts in this same frame.
    halves.stepFrames(1);
    EXPECT_EQ(shownScene()->getSceneId(), scene_def::SCENE_ATTENTION);
    // The director runs the fade itself, while shownScene() looks through it to the scene it leads
    // to.
    EXPECT_EQ(director()->getRunningScene()->getDumpClassName(), "TransitionFade");
}

// At the game's own 1/60 s step the frame steps round up a little: 120 of them must still count as
// exactly 2 s, not as "more than" 2 s.
TEST_F(StartUpScenesTest, AtSixtyFramesASecondTheLogoLeavesInTheFrameAfterTwoSeconds)
{
    auto* logo = dynamic_cast<LogoScene*>(manager()->create(scene_def::SCENE_LOGO));
    director()->runWithScene(logo);
    _driver.stepFrames(1);
    // 120 steps of 1/60 s, each rounded as a float. If the scene took their plain sum for more
    // than 2 s, it would leave one frame early.
    _driver.stepFrames(120);
    EXPECT_EQ(director()->getRunningScene(), logo);
    _driver.stepFrames(1);
    EXPECT_EQ(shownScene()->getSceneId(), scene_def::SCENE_ATTENTION);
}

TEST_F(StartUpScenesTest, TheNoticeSetsUpSoundOnceAndLeavesAfterThreeSeconds)
{
    testsupport::FrameDriver halves(0.5f);
    auto* notice = dynamic_cast<AttentionScene*>(manager()->create(scene_def::SCENE_ATTENTION));
    director()->runWithScene(notice);
    halves.stepFrames(1);
    // Six steps of 0.5 s reach exactly 3.0, which is not yet past the limit.
    halves.stepFrames(6);
    // Still 1 after six timed frames, so the count does not grow with the frames.
    EXPECT_EQ(notice->getUpdateCount(), 1);
    EXPECT_EQ(notice->getElapsed(), 3.0f);
    EXPECT_EQ(director()->getRunningScene(), notice);
    halves.stepFrames(1);
    EXPECT_EQ(shownScene()->getSceneId(), scene_def::SCENE_TITLE);
}

TEST_F(StartUpScenesTest, OnlyARegisteredPlayerAsksForAPushToken)
{
    enterAttention();
    // Without a stored user id the activity gets no call, and releasing the screen is the one call
    // the platform sees.
    EXPECT_TRUE(_activity->callTexts().empty());
    EXPECT_EQ(_platform->callTexts(), (std::vector<std::string>{"keepScreen(false)"}));
    EXPECT_TRUE(engine::UserDefault::getInstance()->hasKey("STACK_KEEP_SCREEN"));

    // A second start in the same process; the id stored next is what makes the player a registered
    // one.
    engine::Director::resetForTests();
    engine::SecureStore::getInstance()->setStringForKey("userId", "10042");
    enterAttention();
    EXPECT_EQ(_activity->callTexts(), (std::vector<std::string>{"sGcmRegister()"}));
}

TEST_F(StartUpScenesTest, TheRecoveryLinkAsksFirstAndResetsOnlyWhenAccepted)
{
    storeResettableState();
    // Neither ended nor sent: a battle that the reset may delete.
    writeBattle(false, false);
    AttentionScene* notice = enterAttention();
    KWAlertLayer* question = alertOn(notice);
    ASSERT_NE(question, nullptr) << "the player is asked first";
    EXPECT_TRUE(notice->isWaitingForRecoveryAnswer());
    EXPECT_TRUE(engine::UserDefault::getInstance()->getBoolForKey("tutoBattleFLg", false));
    EXPECT_TRUE(battleJsonExists());

    // Longer than the notice's own three seconds, which would otherwise have led to the title by
    // now.
    _driver.stepSeconds(5.0);
    EXPECT_EQ(director()->getRunningScene(), notice) << "the notice waits for the answer";

    question->menuAlertPressByTag(KWAlertLayer::kTagOkButton);
    // The fallbacks differ from the expected values, true against false and -1 against 0, so both
    // keys must have been written and not just removed.
    EXPECT_FALSE(engine::UserDefault::getInstance()->getBoolForKey("tutoBattleFLg", true));
    EXPECT_EQ(engine::UserDefault::getInstance()->getIntegerForKey("dataDlFinishCount", -1), 0);
    EXPECT_FALSE(battleJsonExists());
    EXPECT_FALSE(UriSchemeManager::sharedInstance()->hasKey("recovery")) << "the link is used up";

    // Covers the full three seconds, so the check holds whether or not the time spent waiting
    // counted.
    _driver.stepSeconds(3.1);
    EXPECT_EQ(shownScene()->getSceneId(), scene_def::SCENE_TITLE);
}

TEST_F(StartUpScenesTest, DecliningTheRecoveryKeepsEverything)
{
    storeResettableState();
    writeBattle(false, false);
    AttentionScene* notice = enterAttention();
    KWAlertLayer* question = alertOn(notice);
    ASSERT_NE(question, nullptr);
    question->menuAlertPressByTag(KWAlertLayer::kTagCloseButton);
    EXPECT_FALSE(notice->isWaitingForRecoveryAnswer());
    // Read with the opposite fallback, so a lost key would fail here.
    EXPECT_TRUE(engine::UserDefault::getInstance()->getBoolForKey("tutoBattleFLg", false));
    EXPECT_EQ(engine::UserDefault::getInstance()->getIntegerForKey("dataDlFinishCount", -1), 4);
    EXPECT_TRUE(battleJsonExists());
    // Declining uses up the link just as accepting does; otherwise the next start would ask again.
    EXPECT_FALSE(UriSchemeManager::sharedInstance()->hasKey("recovery"));

    // Starts again with the stores as the refusal left them.
    engine::Director::resetForTests();
    AttentionScene* second = enterAttention();
    EXPECT_EQ(alertOn(second), nullptr) << "a start without the link asks nothing";
}

TEST_F(StartUpScenesTest, TheResetKeepsABattleWhoseResultWasNotSent)
{
    storeResettableState();
    writeBattle(true, false);
    // Confirms that the data manager sees an ended stage whose result is still unsent, the
    // condition under which the files must stay.
    ASSERT_TRUE(Battle::System::sharedSystem()->getDataManager()->isSaveDataOfNoClearConnect());
    AttentionScene* notice = enterAttention();
    ASSERT_NE(alertOn(notice), nullptr);
    alertOn(notice)->menuAlertPressByTag(KWAlertLayer::kTagOkButton);
    // The reset is partial here: the flag is cleared although the battle files are kept.
    EXPECT_FALSE(engine::UserDefault::getInstance()->getBoolForKey("tutoBattleFLg", true));
    EXPECT_TRUE(battleJsonExists()) << "the unsent result stays for the web layer";

    // Once the result reached the server, the files may go.
    storeResettableState();
    // Both marks are set now. The link was stored again as well, because the first answer used it
    // up and a start without it asks nothing.
    writeBattle(true, true);
    engine::Director::resetForTests();
    notice = enterAttention();
    ASSERT_NE(alertOn(notice), nullptr);
    alertOn(notice)->menuAlertPressByTag(KWAlertLayer::kTagOkButton);
    EXPECT_FALSE(battleJsonExists());
}

} // namespace
