#include "Classes/EquipMenu/Make/Direction/DirectionSceneTestFixture.h"

#include "Core/Json/KWJSON.h"
#include "Core/Scene/KWLayer.h"
#include "Debug/DebugEventSummarySelectScene.h"
#include "Debug/DebugIdSelectScene.h"
#include "Debug/DebugSpeakIdEditBoxTest.h"
#include "Debug/DebugSpeakSelectScene.h"
#include "Debug/TestEventSummaryLayer.h"
#include "Debug/TestEventSummaryScene.h"
#include "Debug/TestSpeakLayer.h"
#include "Debug/TestSpeakScene.h"
#include "Speak/Direction/EventSummaryData.h"
#include "Speak/Direction/EventSummaryScene.h"
#include "Speak/Direction/SpeakData.h"
#include "Speak/Direction/SpeakScene.h"
#include "Web/WebScene.h"

#include "engine/base/Array.h"
#include "engine/platform/UserDefault.h"
#include "engine/text/Label.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/EditBox.h"
#include "support/AudioRecording.h"
#include "support/LogCapture.h"
#include "support/NodeSearch.h"
#include "support/TouchInjector.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

// The event of the road's opening layout, "ccbi/eventsummary/EventSummaryLayer1.ccbi".
constexpr int kRoadEvent = 1;
constexpr const char* kTestStoryTitle = "Test Story";
// Far more frames than any timeline of the opening layout takes.
constexpr int kTimelineFrames = 600;

// The two pickers and their test scenes against the loopback server answering with the
// repository's fixture set, on the 640 x 960 design.
class DebugIdSelectSceneTest : public DirectionSceneTestFixture {
protected:
    void SetUp() override
    {
        DirectionSceneTestFixture::SetUp();
        director()->setFrameSize(engine::Size(640.0f, 960.0f));
        director()->setDesignResolutionSize(640.0f, 960.0f, engine::ResolutionPolicy::ShowAll);
        std::string error;
        ASSERT_TRUE(_server.loadFixtures(DH_SOURCE_DIR "/server/fixtures/routes.txt", error)) << error;
    }

    void TearDown() override
    {
        DirectionSceneTestFixture::TearDown();
        SpeakScene::_accessUrl.clear();
        EventSummaryScene::_accessUrl.clear();
        WebScene::_accessUrl.clear();
    }

    static void store(const std::string& id)
    {
        engine::UserDefault::getInstance()->setStringForKey(DebugIdSelectScene::kStoredIdKey, id);
    }
    // What the store holds on disk, read back by a fresh store.
    static std::string storedOnDisk()
    {
        engine::UserDefault::destroyInstance();
        return engine::UserDefault::getInstance()->getStringForKey(DebugIdSelectScene::kStoredIdKey, "(none)");
    }

    // The scene of the id running, after its first frames. It is told apart before it runs: it may
    // replace itself at once, and the pointer is then only compared, never followed.
    template <typename Scene> Scene* open(scene_def::SceneId id)
    {
        auto* scene = dynamic_cast<Scene*>(SceneManager::sharedManager()->create(id));
        if (scene == nullptr) {
            return nullptr;
        }
        if (director()->getRunningScene() == nullptr) {
            director()->runWithScene(scene);
        } else {
            director()->replaceScene(scene);
        }
        _driver.stepFrames(2);
        return scene;
    }

    static engine::ControlButton* button(engine::Node* root, const std::string& title)
    {
        return dynamic_cast<engine::ControlButton*>(testsupport::findNode(root, [&](engine::Node* node) {
            auto* control = dynamic_cast<engine::ControlButton*>(node);
            return control != nullptr && control->getTitleForState(engine::Control::State::NORMAL) == title;
        }));
    }
    bool press(engine::Node* root, const std::string& title)
    {
        engine::ControlButton* control = button(root, title);
        EXPECT_NE(control, nullptr) << "no button \"" << title << "\"";
        if (control == nullptr) {
            return false;
        }
        const bool tapped = _touches.tap(control);
        _driver.stepFrames(2);
        return tapped;
    }

    static engine::EditBox* idBox(DebugIdSelectScene* picker)
    {
        DebugSpeakIdEditBoxTest* editor = picker != nullptr ? picker->getIdEditor() : nullptr;
        return editor != nullptr ? editor->getEditBox() : nullptr;
    }

    static std::vector<std::string> stackOf(KWScene* scene)
    {
        std::vector<std::string> classes;
        engine::Array* layers = scene != nullptr ? scene->getContentsLayerStack() : nullptr;
        for (std::size_t i = 0; layers != nullptr && i < layers->count(); ++i) {
            classes.push_back(static_cast<KWLayer*>(layers->getObjectAtIndex(i))->getDumpClassName());
        }
        return classes;
    }

    // Frames, bounded by wall time, until the scene on screen has the id.
    bool until(scene_def::SceneId id)
    {
        return _driver.stepUntil([&] { return shownScene() != nullptr && shownScene()->getSceneId() == id; }, 6000,
                                 std::chrono::milliseconds(10000));
    }

    testsupport::TouchInjector _touches{_driver};
};

// ---- the stored id ------------------------------------------------------------------------------

struct NumberCase {
    const char* text;
    std::optional<int> number;
};

TEST_F(DebugIdSelectSceneTest, OnlyWholeDecimalNumbersInIntsRangeAreIds)
{
    const NumberCase cases[] = {
        {"12", 12},
        {"-7", -7},
        {"+3", 3},
        {"0", 0},
        {"2147483647", 2147483647},
        {"", std::nullopt},
        {"abc", std::nullopt},
        {"12abc", std::nullopt},
        {" 12", std::nullopt},
        {"5/../../mypage", std::nullopt},
        {"1, \"RESULT_URL\":\"x\"", std::nullopt},
        {"2147483648", std::nullopt},
        {"+-1", std::nullopt},
        {"-", std::nullopt},
    };
    for (const NumberCase& c : cases) {
        EXPECT_EQ(DebugIdSelectScene::idNumberOf(c.text), c.number) << '"' << c.text << '"';
    }
}

struct StepCase {
    const char* stored;
    const char* title;
    const char* result;
};

void PrintTo(const StepCase& c, std::ostream* out)
{
    *out << '"' << c.stored << "\" " << c.title;
}

class PickerStepTest : public DebugIdSelectSceneTest, public ::testing::WithParamInterface<StepCase> {};

// Each picker: the sum shown in the box and stored (and written out) under the shared key.
TEST_P(PickerStepTest, TheStepIsAddedToTheStoredIdShownAndWrittenOut)
{
    for (const scene_def::SceneId id :
         {scene_def::SCENE_DEBUG_SPEAK_SELECT, scene_def::SCENE_DEBUG_EVENT_SUMMARY_SELECT}) {
        SCOPED_TRACE(static_cast<int>(id));
        store(GetParam().stored);
        auto* picker = open<DebugIdSelectScene>(id);
        ASSERT_NE(picker, nullptr);
        ASSERT_NE(idBox(picker), nullptr);
        ASSERT_TRUE(press(picker, GetParam().title));
        EXPECT_EQ(idBox(picker)->getText(), GetParam().result);
        EXPECT_EQ(storedOnDisk(), GetParam().result);
    }
}

const StepCase kSteps[] = {
    {"", "＋１", "1"},
    {"12", "＋10", "22"},
    {"22", "ー10", "12"},
    {"12", "ー10", "2"},
    {"2", "ー１", "1"},
    {"3", "ー10", "-7"},
    {"abc", "＋１", "1"},
    {"12abc", "＋10", "10"},
    {"2147483647", "＋10", "2147483647"},
    {"-2147483648", "ー10", "-2147483648"},
};
INSTANTIATE_TEST_SUITE_P(Steps, PickerStepTest, ::testing::ValuesIn(kSteps));

TEST_F(DebugIdSelectSceneTest, TheStoryPickerShowsItsButtonsWhereTheyBelong)
{
    store("12");
    auto* picker = open<DebugSpeakSelectScene>(scene_def::SCENE_DEBUG_SPEAK_SELECT);
    ASSERT_NE(picker, nullptr);
    struct Place {
        const char* title;
        float x;
        float y;
    };
    const float stepY = 960.0f / 2.0f - 100.0f;
    for (const Place& place :
         {Place{"シナリオ再生", 320.0f, 700.0f}, Place{"Back", 320.0f, 60.0f}, Place{"＋１", 400.0f, stepY},
          Place{"＋10", 560.0f, stepY}, Place{"ー１", 240.0f, stepY}, Place{"ー10", 80.0f, stepY}}) {
        SCOPED_TRACE(place.title);
        engine::ControlButton* control = button(picker, place.title);
        ASSERT_NE(control, nullptr);
        EXPECT_FLOAT_EQ(control->getPosition().x, place.x);
        EXPECT_FLOAT_EQ(control->getPosition().y, place.y);
        EXPECT_FLOAT_EQ(control->getAnchorPoint().y, 0.0f);
    }
    EXPECT_NE(button(picker, "シナリオ再生"), nullptr);
    auto* events = open<DebugEventSummarySelectScene>(scene_def::SCENE_DEBUG_EVENT_SUMMARY_SELECT);
    ASSERT_NE(events, nullptr);
    EXPECT_NE(button(events, "イベントOP再生"), nullptr);
    EXPECT_EQ(events->getIdEditor()->getDumpClassName(), "DebugEventSummaryIdEditBoxTest");
}

TEST_F(DebugIdSelectSceneTest, TheEditorHoldsTheStoredIdAndStoresWhatIsTyped)
{
    store("");
    auto* picker = open<DebugSpeakSelectScene>(scene_def::SCENE_DEBUG_SPEAK_SELECT);
    ASSERT_NE(picker, nullptr);
    engine::EditBox* box = idBox(picker);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getText(), "");
    EXPECT_EQ(box->getInputMode(), engine::EditBox::InputMode::NUMERIC);
    EXPECT_EQ(box->getMaxLength(), 255);
    EXPECT_EQ(box->getDelegate(), static_cast<engine::EditBoxDelegate*>(picker->getIdEditor()));
    EXPECT_EQ(picker->getIdEditor()->getLabel()->getString(), "No edit control return!");

    box->simulateTyping("34");
    box->simulateEnd();
    EXPECT_EQ(storedOnDisk(), "34");
    EXPECT_EQ(picker->getIdEditor()->getLabel()->getString(), "No edit control return!");
    box->simulateTyping("5");
    box->simulateReturn();
    EXPECT_EQ(storedOnDisk(), "345");
    EXPECT_EQ(picker->getIdEditor()->getLabel()->getString(), "EditBox return !");

    // A picker opened later shows the stored id as text and placeholder.
    auto* again = open<DebugEventSummarySelectScene>(scene_def::SCENE_DEBUG_EVENT_SUMMARY_SELECT);
    ASSERT_NE(idBox(again), nullptr);
    EXPECT_EQ(idBox(again)->getText(), "345");
    EXPECT_EQ(idBox(again)->getPlaceHolder(), "345");
}

// ---- the story ----------------------------------------------------------------------------------

TEST_F(DebugIdSelectSceneTest, TheStoryPathIsBuiltFromTheNumber)
{
    EXPECT_EQ(DebugSpeakSelectScene::storyPathOf(5), "storyj/story/5/9/9");
    EXPECT_EQ(DebugSpeakSelectScene::storyPathOf(-3), "storyj/story/-3/9/9");
}

TEST_F(DebugIdSelectSceneTest, AStoryPlayedToItsEndReturnsToTheStoryPicker)
{
    store("+5");
    auto* picker = open<DebugSpeakSelectScene>(scene_def::SCENE_DEBUG_SPEAK_SELECT);
    ASSERT_NE(picker, nullptr);
    ASSERT_TRUE(press(picker, "シナリオ再生"));
    ASSERT_TRUE(until(scene_def::SCENE_TEST_SPEAK));
    EXPECT_EQ(SpeakScene::_accessUrl, "storyj/story/5/9/9");
    auto* story = dynamic_cast<TestSpeakScene*>(shownScene());
    ASSERT_NE(story, nullptr);
    ASSERT_TRUE(
        _driver.stepUntil([&] { return story->getSpeakData() != nullptr; }, 6000, std::chrono::milliseconds(10000)));
    EXPECT_EQ(requestsTo("storyj/story/5/9/9"), 1);
    EXPECT_EQ(story->getSpeakData()->getTitleText(), kTestStoryTitle);
    EXPECT_EQ(stackOf(story), std::vector<std::string>{"TestSpeakLayer"});
    EXPECT_EQ(alertOnScreen(), nullptr);
    EXPECT_NE(
        testsupport::findNode(story, [](engine::Node* node) { return node->getDumpClassName() == "SpeakTextLayer"; }),
        nullptr);

    // Two messages: a tap shows the second, the next one ends the story.
    for (int tap = 0; tap < 2; ++tap) {
        _touches.tap(engine::Vec2(320.0f, 480.0f));
        _driver.stepFrames(2);
    }
    ASSERT_TRUE(until(scene_def::SCENE_DEBUG_SPEAK_SELECT));
    EXPECT_NE(dynamic_cast<DebugSpeakSelectScene*>(shownScene()), picker) << "a new picker";
    EXPECT_EQ(requestsTo("mypage/index"), 0) << "the result URL is not followed";
}

TEST_F(DebugIdSelectSceneTest, AStoredIdThatIsNoNumberKeepsEitherPickerOnScreen)
{
    for (const char* stored : {"", "abc", "5/../../mypage/index", "1, \"BGM_NO\":9"}) {
        for (const scene_def::SceneId id :
             {scene_def::SCENE_DEBUG_SPEAK_SELECT, scene_def::SCENE_DEBUG_EVENT_SUMMARY_SELECT}) {
            SCOPED_TRACE(std::string(stored) + " on " + std::to_string(static_cast<int>(id)));
            store(stored);
            auto* picker = open<DebugIdSelectScene>(id);
            ASSERT_NE(picker, nullptr);
            testsupport::LogCapture log;
            ASSERT_TRUE(press(picker, id == scene_def::SCENE_DEBUG_SPEAK_SELECT ? "シナリオ再生" : "イベントOP再生"));
            _driver.stepFrames(4);
            EXPECT_EQ(shownScene(), picker);
            EXPECT_TRUE(log.contains("is not a number")) << "a log line tells why";
            EXPECT_EQ(SpeakScene::_accessUrl, "");
            EXPECT_EQ(EventSummaryScene::_accessUrl, "");
        }
    }
    EXPECT_TRUE(_server.requests().empty());
}

// ---- the event summary ----------------------------------------------------------------------------

TEST_F(DebugIdSelectSceneTest, TheEventDocumentIsWrittenFromTheNumber)
{
    for (const int eventId : {3, -1, 2147483647}) {
        SCOPED_TRACE(eventId);
        const std::string text = TestEventSummaryScene::documentOf(eventId);
        KWJSON* json = KWJSON::createWithJSONString(text.c_str(), text.size());
        ASSERT_NE(json, nullptr) << text;
        EventSummaryData* data = EventSummaryData::create();
        data->setup(json);
        EXPECT_EQ(data->getEventId(), eventId);
        EXPECT_EQ(data->getBgmNo(), 2);
        EXPECT_EQ(data->getResultUrl(), "mypage/index");
    }
}

TEST_F(DebugIdSelectSceneTest, AnOpeningPlayedToItsEndReturnsToTheEventPicker)
{
    store(std::to_string(kRoadEvent));
    auto* picker = open<DebugEventSummarySelectScene>(scene_def::SCENE_DEBUG_EVENT_SUMMARY_SELECT);
    ASSERT_NE(picker, nullptr);
    ASSERT_TRUE(press(picker, "イベントOP再生"));
    ASSERT_TRUE(until(scene_def::SCENE_TEST_EVENT_SUMMARY));
    auto* scene = dynamic_cast<TestEventSummaryScene*>(shownScene());
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(EventSummaryScene::_accessUrl, "1");
    ASSERT_NE(scene->getData(), nullptr);
    EXPECT_EQ(scene->getData()->getEventId(), kRoadEvent);
    EXPECT_EQ(stackOf(scene), std::vector<std::string>{"TestEventSummaryLayer"});
    EXPECT_EQ(alertOnScreen(), nullptr);
    EXPECT_TRUE(_server.requests().empty()) << "the opening asks the server for nothing";
    // Music 2 as asked for, not the fall-back theme.
    EXPECT_EQ(testsupport::audioCallCount(_audio, "playBackgroundMusic", "sounds/bgm/bgm_home.mp3"), 1);
    EXPECT_EQ(testsupport::audioCallCount(_audio, "playBackgroundMusic", "sounds/bgm/bgm_event.mp3"), 0);

    auto* layer = dynamic_cast<TestEventSummaryLayer*>(scene->contentsLayer());
    ASSERT_NE(layer, nullptr);
    // The first talk to its end, a skip to the closing, then the press after it.
    ASSERT_TRUE(_driver.stepUntil([&] { return layer->getNowLoopFlg(); }, kTimelineFrames));
    ASSERT_TRUE(press(scene, "Skip"));
    ASSERT_TRUE(_driver.stepUntil([&] { return layer->getLastFlg() && layer->getNowLoopFlg(); }, kTimelineFrames));
    EXPECT_EQ(shownScene(), scene);
    ASSERT_TRUE(press(scene, "Next"));
    ASSERT_TRUE(until(scene_def::SCENE_DEBUG_EVENT_SUMMARY_SELECT));
    EXPECT_TRUE(_server.requests().empty()) << "the result URL is not followed";
}

struct BadEventCase {
    const char* name;
    const char* accessUrl;
};

class TestEventSummarySceneBackTest : public DebugIdSelectSceneTest,
                                      public ::testing::WithParamInterface<BadEventCase> {};

// An id that gives no opening (not a number, no event, no layout) returns to the picker.
TEST_P(TestEventSummarySceneBackTest, ReturnsToThePickerWithoutAnAlert)
{
    EventSummaryScene::_accessUrl = GetParam().accessUrl;
    testsupport::LogCapture log;
    auto* scene = open<TestEventSummaryScene>(scene_def::SCENE_TEST_EVENT_SUMMARY);
    ASSERT_NE(scene, nullptr);
    ASSERT_TRUE(until(scene_def::SCENE_DEBUG_EVENT_SUMMARY_SELECT));
    EXPECT_EQ(alertOnScreen(), nullptr);
    EXPECT_TRUE(_server.requests().empty());
    if (std::string(GetParam().name) != "NoEvent") {
        EXPECT_GT(log.count(), 0u) << "a log line tells why";
    }
}

const BadEventCase kBadEvents[] = {
    {"NotANumber", "1, \"RESULT_URL\":\"https://evil.example/\""},
    {"Empty", ""},
    {"NoEvent", "-1"},
    {"NoLayout", "999"},
};
INSTANTIATE_TEST_SUITE_P(Ids, TestEventSummarySceneBackTest, ::testing::ValuesIn(kBadEvents),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
