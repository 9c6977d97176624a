// Playing host scripts into the engine: each step kind against a small scene, driven frame by frame
// at 1/60 s the way the host drives it (the player's update before every frame).
#include "HostScriptPlayer.h"

#include "engine/director/Director.h"
#include "engine/director/TransitionFade.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerKeyboard.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/Touch.h"
#include "engine/layout/AnimationManager.h"
#include "engine/network/HttpClient.h"
#include "engine/network/WebView.h"
#include "engine/network/WebViewDelegate.h"
#include "engine/platform/MainThread.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "engine/ui/EditBox.h"
#include "server/LoopbackGameServer.h"
#include "support/EngineTestFixture.h"
#include "support/FrameDriver.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using engine::Vec2;
using host::HostScriptPlayer;

// Accepts every link and remembers the URLs asked for.
class LinkRecorder : public engine::WebViewDelegate {
public:
    void onScriptMessage(engine::WebView&, const std::string&) override {}
    bool shouldOpenUrl(engine::WebView&, const std::string& url, const std::string&, const std::string&) override
    {
        asked.push_back(url);
        return url.rfind("native://", 0) != 0;
    }
    void onLoadStarted(engine::WebView&, const std::string&, const std::string&, const std::string&) override {}
    void onLoadFinished(engine::WebView&, const std::string&) override {}
    void onLoadFailed(engine::WebView&, const std::string&) override {}

    std::vector<std::string> asked;
};

// A running scene holding a 100 x 40 button-like node at (200, 300) (bottom left), whose label
// "Start" sits in its middle, and a key listener; what the fingers and keys do is written down as
// lines such as "began 250,320" or "key 6".
class HostScriptPlayerTest : public testsupport::EngineTestFixture {
protected:
    void SetUp() override
    {
        EngineTestFixture::SetUp();
        engine::MainThread::clear();
        engine::MainThread::markCurrentAsMain();
        _scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(_scene);

        _button = engine::Node::create();
        _button->setContentSize(engine::Size(100.0f, 40.0f));
        _button->setPosition(200.0f, 300.0f);
        _button->setTag(7);
        _scene->addChild(_button);
        engine::Label* label = engine::Label::createWithSystemFont("Start", "Arial", 20.0f);
        label->setPosition(50.0f, 20.0f);
        _button->addChild(label);

        auto* touches = engine::EventListenerTouchOneByOne::create();
        auto note = [this](const char* phase, engine::Touch* touch) {
            Vec2 at = touch->getLocation();
            _events.push_back(std::string(phase) + " " + std::to_string(static_cast<int>(at.x)) + "," +
                              std::to_string(static_cast<int>(at.y)));
        };
        touches->onTouchBegan = [note](engine::Touch* touch, engine::Event*) {
            note("began", touch);
            return true;
        };
        touches->onTouchMoved = [note](engine::Touch* touch, engine::Event*) { note("moved", touch); };
        touches->onTouchEnded = [note](engine::Touch* touch, engine::Event*) { note("ended", touch); };
        _scene->getEventDispatcher()->addEventListenerWithSceneGraphPriority(touches, _scene);
        auto* keys = engine::EventListenerKeyboard::create();
        keys->onKeyReleased = [this](engine::KeyCode code, engine::Event*) {
            _events.push_back("key " + std::to_string(static_cast<int>(code)));
        };
        _scene->getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, _scene);
        _driver.stepFrames(1);
    }

    void TearDown() override
    {
        engine::WebView::setDelegate(nullptr);
        EngineTestFixture::TearDown();
    }

    std::vector<std::string> searchPaths() const override { return {_dir.path()}; }

    host::HostScriptHooks hooks()
    {
        host::HostScriptHooks hooks;
        hooks.sceneId = [this] { return _sceneId; };
        hooks.enterBackground = [this] { _events.push_back("background"); };
        hooks.enterForeground = [this] { _events.push_back("foreground"); };
        hooks.openUrl = [this](const std::string& url) { _events.push_back("open " + url); };
        hooks.print = [this](const std::string& line) { _printed.push_back(line); };
        hooks.lastRequestFields = [this](const std::string& path) {
            return path == "battleend/start" ? _posted : std::nullopt;
        };
        hooks.show = [this](host::ScriptStep::Kind kind, int id, std::string& error) {
            const bool scene = kind == host::ScriptStep::Kind::ShowScene;
            _events.push_back((scene ? "show scene " : "show debug page ") + std::to_string(id));
            if (!scene && !_debugPages) {
                error = "the build has no debug scene";
                return false;
            }
            // As the scene manager does: the new scene takes the stage between frames.
            engine::Scene* shown = engine::Scene::create();
            engine::Node* marker = engine::Node::create();
            marker->setTag(1000 + id);
            shown->addChild(marker);
            engine::Director::getInstance()->replaceScene(shown);
            return true;
        };
        return hooks;
    }

    // Plays the script as the host does; `each` runs after every frame. Returns the frames run.
    long long play(const std::string& script, const std::function<void()>& each = {})
    {
        std::string error;
        auto steps = host::parseHostScript(script, error);
        EXPECT_TRUE(steps.has_value()) << error;
        _player =
            std::make_unique<HostScriptPlayer>(steps ? std::move(*steps) : std::vector<host::ScriptStep>{}, hooks());
        long long start = _driver.frameCount();
        for (int frame = 0; frame < 5000; ++frame) {
            _player->update(_driver.elapsedSeconds());
            if (_player->isDone()) {
                break;
            }
            // As the host does at a fixed step: the network takes no frame time.
            while (_client.busyCount() > 0) {
                std::this_thread::sleep_for(std::chrono::microseconds(200));
            }
            _driver.stepFrames(1);
            if (each) {
                each();
            }
        }
        return _driver.frameCount() - start;
    }

    // A web view showing a page of the loopback server with two links.
    std::unique_ptr<engine::WebView> showPage()
    {
        _server.setRawRoute("mypage/index",
                            R"(<a href="/quest/index">Quests</a> <a href="native://story/a%2Fb">Story</a>)");
        _server.setRawRoute("quest/index", "<p>quests</p>");
        _client.setCaBundlePath(_server.caBundlePath());
        _client.setGameServerHost(_server.host());
        engine::WebView::setDelegate(&_links);
        auto view = engine::WebView::create(0, 0, 640, 960);
        view->setHttpClient(&_client);
        view->loadUrl(_server.url() + "mypage/index");
        return view;
    }

    testsupport::FrameDriver _driver;
    engine::Scene* _scene = nullptr;
    engine::Node* _button = nullptr;
    std::vector<std::string> _events;
    std::vector<std::string> _printed;
    int _sceneId = 3;
    bool _debugPages = true;
    std::optional<host::HostScriptHooks::Fields> _posted;
    std::unique_ptr<HostScriptPlayer> _player;
    server::LoopbackGameServer _server;
    engine::HttpClient _client;
    LinkRecorder _links;
};

// 1/60 s is not binary-exact: half a second is still 30 frames, and frames are counted as given.
TEST_F(HostScriptPlayerTest, WaitsLastTheirFrameTimeOrFrameCount)
{
    EXPECT_EQ(play("wait 0.5s"), 30);
    EXPECT_EQ(play("wait 1s\nwait 7 frames\nwait 1 frame"), 68);
    EXPECT_FALSE(_player->hasFailed());
    EXPECT_EQ(_printed, (std::vector<std::string>{"script line 1: wait 0.5s", "script line 1: wait 1s",
                                                  "script line 2: wait 7 frames", "script line 3: wait 1 frame"}));
}

// A tap holds the finger for one frame; at a node it goes to the node's middle in scene coordinates.
TEST_F(HostScriptPlayerTest, TapsGoToThePointOrTheMiddleOfTheNode)
{
    EXPECT_EQ(play("tap 10 20\ntap text=Start\ntap class=Node tag=7"), 6);
    EXPECT_EQ(_events, (std::vector<std::string>{"began 10,20", "ended 10,20", "began 250,320", "ended 250,320",
                                                 "began 250,320", "ended 250,320"}));
}

TEST_F(HostScriptPlayerTest, ATapWaitsForItsNodeThenFailsNamingTheReason)
{
    long long frames = play("wait 1 frame\ntap text=Later within 1s", [this] {
        if (_driver.frameCount() == 31) {
            engine::Label* later = engine::Label::createWithSystemFont("Later", "Arial", 20.0f);
            later->setPosition(500.0f, 100.0f);
            _scene->addChild(later);
        }
    });
    EXPECT_FALSE(_player->hasFailed()) << _player->failure();
    EXPECT_EQ(frames, 32);
    EXPECT_EQ(_events.front(), "began 500,100");

    _button->setVisible(false);
    EXPECT_EQ(play("tap text=Start within 0.5s"), 30);
    EXPECT_EQ(_player->failure(),
              "line 1: tap text=Start within 0.5s: the node text=\"Start\" is hidden (waited 0.5s)");
    play("\n\ntap class=Sprite within 0s");
    EXPECT_EQ(_player->failure(), "line 3: tap class=Sprite within 0s: no node class=Sprite (waited 0s)");
}

// The finger moves once a frame, in step with frame time, and ends where it was sent.
TEST_F(HostScriptPlayerTest, ADragMovesTheFingerFromStartToEnd)
{
    play("drag 0 0 to text=Start in 0.05s");
    EXPECT_EQ(_events, (std::vector<std::string>{"began 0,0", "moved 83,106", "moved 166,213", "moved 250,320",
                                                 "ended 250,320"}));
}

TEST_F(HostScriptPlayerTest, KeysArePressedAndReleased)
{
    play("key back\nkey menu");
    EXPECT_EQ(_events, (std::vector<std::string>{"key 6", "key 18"}));
}

// Without "into" the text goes to the box being edited, else to the first box shown; typing ends
// with the keyboard's return.
TEST_F(HostScriptPlayerTest, TypingFillsTheEditBoxAndPressesReturn)
{
    engine::EditBox* first = engine::EditBox::create(engine::Size(100.0f, 30.0f), nullptr);
    engine::EditBox* second = engine::EditBox::create(engine::Size(100.0f, 30.0f), nullptr);
    second->setTag(2);
    _scene->addChild(first);
    _scene->addChild(second);

    play("type abc\ntype \"d e\" into tag=2");
    EXPECT_FALSE(_player->hasFailed()) << _player->failure();
    EXPECT_EQ(first->getText(), "abc");
    EXPECT_EQ(second->getText(), "d e");
    EXPECT_FALSE(second->isEditing());

    second->simulateBegin();
    play("type f");
    EXPECT_EQ(second->getText(), "d ef");
    EXPECT_EQ(first->getText(), "abc");

    first->setMaxLength(3);
    play("type g into tag=5 within 0s");
    EXPECT_EQ(_player->failure(), "line 1: type g into tag=5 within 0s: no edit box tag=5 is shown (waited 0s)");
    first->setTag(5);
    play("type g into tag=5");
    EXPECT_EQ(_player->failure(), "line 1: type g into tag=5: the edit box took none of the text (it is full)");
    // The query picks among the edit boxes: the scene before them has no tag either.
    first->setTag(engine::Node::INVALID_TAG);
    first->setMaxLength(0);
    play("type x into tag=-1");
    EXPECT_FALSE(_player->hasFailed()) << _player->failure();
    EXPECT_EQ(first->getText(), "abcx");
}

// A link of the page on screen is followed as a tap would: by its text or its href, once the page
// has it, and printed.
TEST_F(HostScriptPlayerTest, FollowTakesALinkOfTheCurrentPage)
{
    auto view = showPage();
    play("follow text=Quests\nfollow href=native://story/a%2Fb\nwait 2 frames");
    EXPECT_FALSE(_player->hasFailed()) << _player->failure();
    EXPECT_EQ(_links.asked, (std::vector<std::string>{_server.url() + "quest/index", "native://story/a%2Fb"}));
    EXPECT_EQ(view->currentUrl(), _server.url() + "quest/index");
    EXPECT_NE(std::find(_printed.begin(), _printed.end(), "link followed: /quest/index"), _printed.end());
    EXPECT_NE(std::find(_printed.begin(), _printed.end(), "link followed: native://story/a%2Fb"), _printed.end());

    play("follow text=Story within 1s");
    EXPECT_EQ(_player->failure(), "line 1: follow text=Story within 1s: the page shown has no such link (waited 1s)");
    view.reset();
    play("follow text=Quests within 0s");
    EXPECT_EQ(_player->failure(), "line 1: follow text=Quests within 0s: no web view is shown (waited 0s)");
}

TEST_F(HostScriptPlayerTest, PlatformStepsCallTheirHooksInOrder)
{
    EXPECT_EQ(play("background\nwait 1 frame\nforeground\nopen duskhollow://x?redirect=a"), 1);
    EXPECT_EQ(_events, (std::vector<std::string>{"background", "foreground", "open duskhollow://x?redirect=a"}));
}

// A show step hands its id to the program's hook and takes one frame, so the next step already finds
// the nodes of the scene shown; a refusal fails the step with the hook's reason.
TEST_F(HostScriptPlayerTest, ShowStepsAskTheProgramForTheSceneAndWaitOneFrame)
{
    EXPECT_EQ(play("show scene 23\nexpect node tag=1023 within 0s\nshow debug page 14\nexpect node tag=1014 within 0s"),
              2);
    EXPECT_FALSE(_player->hasFailed()) << _player->failure();
    EXPECT_EQ(_events, (std::vector<std::string>{"show scene 23", "show debug page 14"}));

    _debugPages = false;
    EXPECT_EQ(play("show debug page 14\nwait 1s"), 0);
    EXPECT_EQ(_player->failure(), "line 1: show debug page 14: the build has no debug scene");
    EXPECT_EQ(_player->stepsDone(), 0u);
}

TEST_F(HostScriptPlayerTest, WithoutTheProgramsHookAShowStepFails)
{
    std::string error;
    auto steps = host::parseHostScript("show scene 3", error);
    ASSERT_TRUE(steps.has_value()) << error;
    host::HostScriptHooks none;
    HostScriptPlayer player(std::move(*steps), none);
    player.update(0.0);
    EXPECT_TRUE(player.hasFailed());
    EXPECT_EQ(player.failure(),
              "line 1: show scene 3: the program around the player shows no scene on a script's asking");
}

// An expectation holds as soon as the scene or node is there, and fails after its bound otherwise.
TEST_F(HostScriptPlayerTest, ExpectationsWaitForTheirSceneOrNode)
{
    long long frames = play("expect scene 3\nexpect scene 4 within 2s\nexpect node class=Label text=Start", [this] {
        if (_driver.frameCount() == 61) {
            _sceneId = 4;
        }
    });
    EXPECT_FALSE(_player->hasFailed()) << _player->failure();
    EXPECT_EQ(frames, 60);

    _button->setVisible(false);
    play("expect node text=Start within 0s");
    EXPECT_FALSE(_player->hasFailed()) << "a hidden node is still in the tree";

    play("# comment\nexpect scene 9 within 1.5s");
    EXPECT_EQ(_player->failure(), "line 2: expect scene 9 within 1.5s: scene 4 is shown (waited 1.5s)");
    _sceneId = -1;
    play("expect scene 9 within 0s");
    EXPECT_EQ(_player->failure(), "line 1: expect scene 9 within 0s: no scene is shown (waited 0s)");
    play("expect node tag=99 within 0.25s");
    EXPECT_EQ(_player->failure(), "line 1: expect node tag=99 within 0.25s: the running scene has no such node (waited "
                                  "0.25s)");
}

// A layout's timeline is matched whole against the one running: a script waits for the loop that
// follows an intro, then taps; neither the intro's name nor a part of the loop's matches meanwhile.
TEST_F(HostScriptPlayerTest, ANodeIsFoundByItsRunningTimeline)
{
    std::vector<engine::AnimationSequence> sequences;
    sequences.emplace_back("step_1_intro", 0, 0.5f, 1);
    sequences.emplace_back("step_1_loop", 1, 1.0f, 1);
    engine::RefPtr<engine::AnimationManager> timelines(
        new engine::AnimationManager(_button, std::move(sequences), engine::AnimationSequence::NO_SEQUENCE));
    timelines->release();
    _button->addComponent(timelines.get());

    play("expect node timeline=step_1_intro within 0s");
    EXPECT_TRUE(_player->hasFailed()) << "no timeline runs yet";
    timelines->runAnimationsForSequenceNamed("step_1_intro");
    play("expect node tag=7 timeline=step_1_intro within 0s");
    EXPECT_FALSE(_player->hasFailed()) << _player->failure();

    long long frames = play("expect node class=Node timeline=step_1_loop within 2s\ntap timeline=step_1_loop");
    EXPECT_FALSE(_player->hasFailed()) << _player->failure();
    // The intro's half second at 1/60 s, then the tap's two frames.
    EXPECT_EQ(frames, 30 + 2);
    EXPECT_EQ(_events, (std::vector<std::string>{"began 250,320", "ended 250,320"}));

    for (const char* other : {"step_1_intro", "step_1", "step_1_loop_2"}) {
        play(std::string("expect node timeline=") + other + " within 0.25s");
        EXPECT_EQ(_player->failure(), std::string("line 1: expect node timeline=") + other +
                                          " within 0.25s: the running scene has no such node (waited 0.25s)");
    }
}

// The check names each field that is missing, differs or did not decode, never a value.
TEST_F(HostScriptPlayerTest, ExpectPostNamesEachFaultyField)
{
    _posted = host::HostScriptHooks::Fields{{"result", "1"}, {"damage", std::nullopt}, {"key", "s3cret"}};
    play("expect post battleend/start result=1 key=s3cret within 0s");
    EXPECT_FALSE(_player->hasFailed()) << _player->failure();
    EXPECT_EQ(_printed.back(), "post battleend/start: 2 fields as expected");

    play("expect post battleend/start result=2 damage=0 comb=0 key=s3cret within 0s");
    EXPECT_EQ(_player->failure(), "line 1: expect post battleend/start result=2 damage=0 comb=0 key=s3cret within 0s: "
                                  "the last request on battleend/start: result differs, damage does not decode, comb "
                                  "is not posted");
}

// During a transition the scene coming in is where nodes are looked for.
TEST_F(HostScriptPlayerTest, DuringATransitionTheIncomingSceneIsSearched)
{
    engine::Scene* next = engine::Scene::create();
    engine::Label* label = engine::Label::createWithSystemFont("Next", "Arial", 20.0f);
    next->addChild(label);
    engine::Director::getInstance()->replaceScene(engine::TransitionFade::create(1.0f, next));
    _driver.stepFrames(2);
    play("expect node text=Next within 0s");
    EXPECT_FALSE(_player->hasFailed()) << _player->failure();
    play("expect node text=Start within 0s");
    EXPECT_TRUE(_player->hasFailed());
}

TEST_F(HostScriptPlayerTest, ARunThatEndsEarlyFailsTheStepItWasAt)
{
    std::string error;
    HostScriptPlayer player(*host::parseHostScript("wait 1s\nwait 5s", error), hooks());
    player.update(0.0);
    player.update(1.0);
    player.runEnded("--seconds");
    EXPECT_TRUE(player.hasFailed());
    EXPECT_EQ(player.failure(), "line 2: wait 5s: the run ended (--seconds) before the step was done");
    EXPECT_EQ(player.stepsDone(), 1u);
}

} // namespace
