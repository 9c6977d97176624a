#include "engine/actions/Animate.h"
#include "engine/actions/Animation.h"
#include "engine/actions/Blink.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/EaseSineInOut.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/director/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SpriteFrame.h"
#include "support/FrameDriver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

using engine::Director;
using engine::FiniteTimeAction;
using engine::Node;
using engine::Vec2;

namespace {

// Frame steps whose float is a hair above (1/60 s) and a hair below (1/50 s) the true step.
struct Rate {
    const char* label;
    float step;
    int framesPerTenth;
};

const Rate kRates[] = {{"At60", 1.0f / 60.0f, 6}, {"At50", 1.0f / 50.0f, 5}};

// On the frame loop: however a span of time is put together (one action, the parts of a
// sequence, the rounds of a repeat, a timer), it ends in the frame in which that much frame time
// has passed, so at 60 frames a second 0.1 s is frame 6 and 1 s is frame 60.
class FrameTimingTest : public ::testing::Test {
protected:
    void startFrames(float step)
    {
        Director::resetForTests();
        scene = engine::Scene::create();
        Director::getInstance()->runWithScene(scene);
        driver.emplace(step);
        driver->stepFrames(1);
        start = driver->frameCount();
    }
    void TearDown() override { Director::resetForTests(); }

    // The number of the frame running now (or the last one run, between frames), counting the
    // first frame after startFrames as frame 1.
    long long frame() const { return driver->frameCount() - start + 1; }

    Node* addNode()
    {
        Node* node = Node::create();
        scene->addChild(node);
        return node;
    }

    std::optional<testsupport::FrameDriver> driver;
    engine::Scene* scene = nullptr;
    long long start = 0;
};

// A sequence of `count` delays of a tenth of a second, each followed by a call of `mark` if given.
FiniteTimeAction* tenths(int count, const std::function<void()>& mark = {})
{
    std::vector<FiniteTimeAction*> parts;
    for (int i = 0; i < count; ++i) {
        parts.push_back(engine::DelayTime::create(0.1f));
        if (mark) {
            parts.push_back(engine::CallFunc::create(mark));
        }
    }
    return engine::Sequence::create(parts);
}

struct SecondCase {
    const char* label;
    std::function<FiniteTimeAction*()> make;
};

void PrintTo(const SecondCase& c, std::ostream* out)
{
    *out << c.label;
}

void PrintTo(const Rate& rate, std::ostream* out)
{
    *out << rate.label;
}

class OneSecondTest : public FrameTimingTest, public ::testing::WithParamInterface<std::tuple<SecondCase, Rate>> {};

TEST_P(OneSecondTest, EndsInTheFrameASecondHasPassed)
{
    const auto& [action, rate] = GetParam();
    startFrames(rate.step);
    Node* node = addNode();
    node->runAction(action.make());
    long long endedIn = 0;
    while (endedIn == 0 && frame() < 200) {
        driver->stepFrames(1);
        if (node->getNumberOfRunningActions() == 0) {
            endedIn = driver->frameCount() - start;
        }
    }
    EXPECT_EQ(endedIn, 10 * rate.framesPerTenth);
}

std::vector<SecondCase> oneSecondActions()
{
    return {
        {"MoveBy", [] { return engine::MoveBy::create(1.0f, Vec2(60, 0)); }},
        {"SequenceOfTenTenths", [] { return tenths(10); }},
        {"SequenceOfThirds",
         [] {
             return engine::Sequence::create(engine::DelayTime::create(1.0f / 3.0f),
                                             engine::DelayTime::create(1.0f / 3.0f),
                                             engine::DelayTime::create(1.0f / 3.0f));
         }},
        {"RepeatOfATenth", [] { return engine::Repeat::create(engine::DelayTime::create(0.1f), 10); }},
        {"SpawnOfTenTenthsAndAHalf", [] { return engine::Spawn::create(tenths(10), engine::DelayTime::create(0.5f)); }},
        {"SequenceOfSpawns",
         [] {
             return engine::Sequence::create(engine::Spawn::create(tenths(3), engine::DelayTime::create(0.2f)),
                                             engine::Spawn::create(tenths(7), engine::MoveBy::create(0.7f, Vec2())));
         }},
        {"EasedSequence",
         [] { return engine::EaseSineInOut::create(static_cast<engine::ActionInterval*>(tenths(10))); }},
    };
}

INSTANTIATE_TEST_SUITE_P(Actions, OneSecondTest,
                         ::testing::Combine(::testing::ValuesIn(oneSecondActions()), ::testing::ValuesIn(kRates)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).label) + std::get<1>(info.param).label;
                         });

class TenthsTest : public FrameTimingTest, public ::testing::WithParamInterface<Rate> {};

TEST_P(TenthsTest, ChainedDelaysFireWithLoneDelaysRepeatsAndTimersOfTheSameTotals)
{
    constexpr int kTenths = 30;
    const Rate& rate = GetParam();
    startFrames(rate.step);
    // Per way of counting, the frames in which its calls ran.
    std::map<std::string, std::vector<long long>> firedIn;
    auto marker = [this, &firedIn](const std::string& way) {
        return std::function<void()>([this, &firedIn, way] { firedIn[way].push_back(frame()); });
    };
    addNode()->runAction(tenths(kTenths, marker("chain")));
    for (int k = 1; k <= kTenths; ++k) {
        addNode()->runAction(engine::Sequence::create(engine::DelayTime::create(static_cast<float>(k) / 10.0f),
                                                      engine::CallFunc::create(marker("lone"))));
    }
    addNode()->runAction(engine::Repeat::create(
        engine::Sequence::create(engine::DelayTime::create(0.1f), engine::CallFunc::create(marker("repeat"))),
        kTenths));
    addNode()->schedule([timerMark = marker("timer")](float) { timerMark(); }, 0.1f, kTenths - 1, 0.0f, "tenths");

    driver->stepFrames(rate.framesPerTenth * kTenths + 10);
    std::vector<long long> expected;
    for (int k = 1; k <= kTenths; ++k) {
        expected.push_back(rate.framesPerTenth * k);
    }
    for (const char* way : {"chain", "lone", "repeat", "timer"}) {
        std::vector<long long> frames = firedIn[way];
        std::sort(frames.begin(), frames.end());
        EXPECT_EQ(frames, expected) << way;
    }
}

INSTANTIATE_TEST_SUITE_P(Rates, TenthsTest, ::testing::ValuesIn(kRates),
                         [](const auto& info) { return std::string(info.param.label); });

// Notes the frames in which the picture or the visibility changed.
class LookRecorder : public Node {
public:
    void setSpriteFrame(engine::SpriteFrame*) override { changed = true; }
    void setVisible(bool visible) override
    {
        changed = changed || visible != isVisible();
        Node::setVisible(visible);
    }
    bool changed = false;
};

struct LookCase {
    const char* label;
    std::function<FiniteTimeAction*()> make;
    // The look changes in the first frame and then every tenth of a second up to this many.
    int lastTenth;
};

void PrintTo(const LookCase& c, std::ostream* out)
{
    *out << c.label;
}

class LookTimingTest : public FrameTimingTest, public ::testing::WithParamInterface<std::tuple<LookCase, Rate>> {};

TEST_P(LookTimingTest, ChangesWhenItsTimeHasPassed)
{
    const auto& [look, rate] = GetParam();
    startFrames(rate.step);
    auto* recorder = new LookRecorder();
    recorder->autorelease();
    scene->addChild(recorder);
    recorder->runAction(look.make());
    std::vector<long long> changedIn;
    for (int i = 0; i < (look.lastTenth + 3) * rate.framesPerTenth; ++i) {
        recorder->changed = false;
        driver->stepFrames(1);
        if (recorder->changed) {
            changedIn.push_back(driver->frameCount() - start);
        }
    }
    std::vector<long long> expected = {1};
    for (int k = 1; k <= look.lastTenth; ++k) {
        expected.push_back(rate.framesPerTenth * k);
    }
    EXPECT_EQ(changedIn, expected);
}

std::vector<LookCase> lookCases()
{
    return {
        // Ten pictures a second, twice over; the last one stays at the end.
        {"Animate",
         [] {
             std::vector<engine::SpriteFrame*> pictures;
             for (int i = 0; i < 10; ++i) {
                 auto* picture = new engine::SpriteFrame();
                 picture->autorelease();
                 pictures.push_back(picture);
             }
             return engine::Animate::create(engine::Animation::createWithSpriteFrames(pictures, 0.1f, 2));
         },
         19},
        // Hidden and shown by turns for a tenth each; shown again (as it was) at the end.
        {"Blink", [] { return engine::Blink::create(1.0f, 5); }, 9},
    };
}

INSTANTIATE_TEST_SUITE_P(Actions, LookTimingTest,
                         ::testing::Combine(::testing::ValuesIn(lookCases()), ::testing::ValuesIn(kRates)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).label) + std::get<1>(info.param).label;
                         });

} // namespace
