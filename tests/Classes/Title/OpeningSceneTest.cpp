/*
 * Plays the opening film in its scene and checks its skip button, its timed music and the web
 * scene it leads to. openFilm() replaces a plain scene with the film's and steps frames until
 * layer() finds the film's layer; the tests then drive it with taps, keys and stepped time. The
 * page to open travels from OpeningScene::_resultUrl to WebScene::_accessUrl. Both are statics
 * that outlive their scenes, so SetUp() and TearDown() put them into a known state.
 */
#include "Classes/Core/Scene/ServerSceneTestFixture.h"

#include "Core/Platform/Loading.h"
#include "Core/Scene/SceneManager.h"
#include "Title/OpeningLayer.h"
#include "Title/OpeningScene.h"
#include "Web/WebScene.h"

#include "engine/input/EventKeyboard.h"
#include "engine/ui/ControlButton.h"
#include "support/TouchInjector.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr const char* kTexts = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict></dict></plist>)";

// The opening film as the "op" link opens it: its layout and sound mapping come by download.
class OpeningSceneTest : public ServerSceneTestFixture {
protected:
    OpeningSceneTest() : ServerSceneTestFixture(kTexts) {}

    void SetUp() override
    {
        ServerSceneTestFixture::SetUp();
        // Appended after the base set-up, so the paths set there stay in front.
        engine::FileUtils::getInstance()->addSearchPath(testsupport::serverResourcesPath());
        OpeningScene::_resultUrl = "quest/top";
        WebScene::_accessUrl.clear();
    }

    void TearDown() override
    {
        OpeningScene::_resultUrl.clear();
        WebScene::_accessUrl.clear();
        ServerSceneTestFixture::TearDown();
    }

    // The result of the wait is not checked here: if no layer turns up within 30 frames, layer()
    // gives null and the caller's ASSERT_NE reports it.
    OpeningLayer* openFilm()
    {
        // A plain scene runs first, so that replace() has something to replace.
        director()->runWithScene(KWScene::create());
        SceneManager::sharedManager()->replace(scene_def::SCENE_OPENING);
        _driver.stepUntil([] { return layer() != nullptr; }, 30);
        return layer();
    }

    // Null while another scene is shown or the film has no running layer yet, which lets it serve
    // as the wait condition too.
    static OpeningLayer* layer()
    {
        auto* scene = dynamic_cast<OpeningScene*>(shownScene());
        return scene != nullptr ? dynamic_cast<OpeningLayer*>(scene->getRunningLayer()) : nullptr;
    }

    static bool screenKeptOn() { return engine::UserDefault::getInstance()->getBoolForKey("STACK_KEEP_SCREEN", false); }

    // A tap away from every button.
    void tapBackground() { _touches.tap(engine::Vec2(5.0f, 5.0f)); }

    testsupport::TouchInjector _touches{_driver};
};

TEST_F(OpeningSceneTest, TheSkipButtonStartsHiddenAndEachTapTogglesIt)
{
    OpeningLayer* film = openFilm();
    ASSERT_NE(film, nullptr);
    engine::ControlButton* skip = film->getCCCBSkipButton();
    ASSERT_NE(skip, nullptr);
    // Hidden means disabled and fully transparent here; the node itself stays in the tree.
    EXPECT_FALSE(skip->isEnabled());
    EXPECT_EQ(skip->getOpacity(), 0);

    tapBackground();
    EXPECT_TRUE(film->isEnableSkipButton());
    // Sampled in mid-fade: after 0.15 s the opacity lies strictly between 0 and 255, and 0.2 s
    // later, 0.35 s in all, it has reached 255.
    _driver.stepSeconds(0.15);
    EXPECT_GT(skip->getOpacity(), 0);
    EXPECT_LT(skip->getOpacity(), 255) << "the button fades in";
    _driver.stepSeconds(0.2);
    EXPECT_EQ(skip->getOpacity(), 255);

    tapBackground();
    EXPECT_FALSE(film->isEnableSkipButton());
    _driver.stepSeconds(0.35);
    EXPECT_EQ(skip->getOpacity(), 0);
    EXPECT_EQ(shownScene()->getSceneId(), scene_def::SCENE_OPENING) << "a tap alone never leaves the film";
}

TEST_F(OpeningSceneTest, TheShownSkipButtonLeadsToTheWebSceneWithTheLinkedPage)
{
    OpeningLayer* film = openFilm();
    ASSERT_NE(film, nullptr);
    tapBackground();
    _driver.stepSeconds(0.35);
    engine::ControlButton* skip = film->getCCCBSkipButton();
    engine::Size size = skip->getContentSize();
    // The centre in the button's own coordinates, turned into a stage position: a button of 100 by
    // 40 is tapped at its local point (50, 20).
    _touches.tap(skip->convertToWorldSpace(engine::Vec2(size.width * 0.5f, size.height * 0.5f)));
    EXPECT_TRUE(Loading::isShow());
    ASSERT_TRUE(_driver.stepUntil([] { return shownScene()->getSceneId() == scene_def::SCENE_WEB; }, 30));
    EXPECT_EQ(WebScene::_accessUrl, "quest/top");
    EXPECT_FALSE(screenKeptOn()) << "leaving the film lets the screen go off";
}

TEST_F(OpeningSceneTest, AHiddenSkipButtonTakesNoPress)
{
    OpeningLayer* film = openFilm();
    ASSERT_NE(film, nullptr);
    engine::ControlButton* skip = film->getCCCBSkipButton();
    engine::Size size = skip->getContentSize();
    // The tap on the hidden button shows it; only then does a press leave.
    _touches.tap(skip->convertToWorldSpace(engine::Vec2(size.width * 0.5f, size.height * 0.5f)));
    _driver.stepFrames(2);
    EXPECT_EQ(shownScene()->getSceneId(), scene_def::SCENE_OPENING);
}

TEST_F(OpeningSceneTest, TheFilmPlaysItsMusicChangesItOnCueAndReleasesTheScreenAtItsEnd)
{
    OpeningLayer* film = openFilm();
    ASSERT_NE(film, nullptr);
    EXPECT_EQ(_audio->musicPath(), "sounds/bgm/bgm_opening.mp3");
    EXPECT_TRUE(screenKeptOn());
    // The second track must have come in by 3.1 s and the end of the film by 6.2 s. The screen is
    // held on across the change of track and let go at the end.
    _driver.stepSeconds(3.1);
    EXPECT_EQ(_audio->musicPath(), "sounds/bgm/bgm_opening_second.mp3");
    EXPECT_TRUE(screenKeptOn());
    _driver.stepSeconds(3.1);
    EXPECT_FALSE(screenKeptOn());
    EXPECT_EQ(shownScene()->getSceneId(), scene_def::SCENE_OPENING) << "the film waits for its own button";
}

TEST_F(OpeningSceneTest, TheBackKeyDoesNothing)
{
    ASSERT_NE(openFilm(), nullptr);
    _touches.pressKey(engine::KeyCode::Back);
    // A few frames, so that a scene change started by the key would show.
    _driver.stepFrames(3);
    EXPECT_EQ(shownScene()->getSceneId(), scene_def::SCENE_OPENING);
    for (const std::string& call : _activity->callTexts()) {
        EXPECT_EQ(call.find("quit"), std::string::npos) << call;
    }
}

TEST_F(OpeningSceneTest, AnEmptyResultUrlLeavesTheWebSceneToChooseItsPage)
{
    OpeningScene::_resultUrl.clear();
    // With no result page the film must overwrite this value with an empty one; merely skipping
    // the assignment would leave it standing.
    WebScene::_accessUrl = "left/over";
    OpeningLayer* film = openFilm();
    ASSERT_NE(film, nullptr);
    // The handler is called directly, so the test needs no shown button.
    film->onPressToSkip(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_EQ(WebScene::_accessUrl, "") << "no page of an earlier scene is carried over";
    EXPECT_TRUE(_driver.stepUntil([] { return shownScene()->getSceneId() == scene_def::SCENE_WEB; }, 30));
}

} // namespace
