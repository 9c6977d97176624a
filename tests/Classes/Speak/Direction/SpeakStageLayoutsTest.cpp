/*
 * Checks the stage's layouts from two sources. The pack's layouts must load as their own class,
 * carry exactly the listed timelines and enter a running scene without a warning. The layouts in
 * the test data are broken on purpose, and there a bad member must end up null, or the whole layer
 * must, with a line in the log. Which set is read depends on the search paths the fixture returns.
 */
#include "Classes/Speak/Direction/SpeakStageTestFixture.h"

#include "Speak/Direction/SpeakBackgroundLayer.h"
#include "Speak/Direction/SpeakCharactorLayer.h"
#include "Speak/Direction/SpeakEffectLayer.h"
#include "Speak/Direction/SpeakMaskLayer.h"

#include "engine/render/TreeDump.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

// A node without an animation manager gives an empty list, just like one whose manager has no
// sequences.
std::vector<std::string> timelineNames(const engine::Node* root)
{
    std::vector<std::string> names;
    if (const engine::AnimationManager* manager = engine::AnimationManager::getFromNode(root)) {
        for (const engine::AnimationSequence& sequence : manager->getSequences()) {
            names.push_back(sequence.getName());
        }
    }
    std::sort(names.begin(), names.end());
    return names;
}

// Takes a copy, so the shared table row stays as written. Names sort as text, which puts "10" to
// "16" between "1" and "2"; both sides of the comparison go through the same sort, so that does no
// harm.
std::vector<std::string> sorted(std::vector<std::string> names)
{
    std::sort(names.begin(), names.end());
    return names;
}

struct LayoutCase {
    const char* name;
    // A function and not a layer, because the table is built before any test has started the
    // engine.
    std::function<KWLayer*()> create;
    std::vector<std::string> timelines;
};

std::vector<std::string> characterEffects()
{
    std::vector<std::string> names;
    for (int effect = 1; effect <= 16; ++effect) {
        names.push_back(std::to_string(effect));
    }
    return names;
}

// An empty list is a claim of its own: that layout must have no timelines.
const LayoutCase kLayouts[] = {
    {"SpeakBackgroundLayer", [] { return SpeakBackgroundLayer::createFromCcbi(); }, {}},
    {"SpeakCharactorLayer", [] { return SpeakCharactorLayer::createFromCcbi(); }, characterEffects()},
    {"SpeakEffectLayer", [] { return SpeakEffectLayer::createFromCcbi(); }, {"1", "2", "1_back", "2_back", "Default"}},
    {"SpeakMaskLayer", [] { return SpeakMaskLayer::createFromCcbi(); }, {}},
};

// Warnings and errors only, with their tags: a layout of the pack reads and plays without any.
class SpeakStageLayoutTest : public SpeakStageTestFixture, public ::testing::WithParamInterface<LayoutCase> {
protected:
    // Raising the minimum to warnings lets the test demand an empty log; ordinary debug lines
    // would otherwise fail it.
    SpeakStageLayoutTest()
        : SpeakStageTestFixture(testsupport::LogCapture::Format::TagAndMessage, engine::LogLevel::Warning)
    {
    }
};

TEST_P(SpeakStageLayoutTest, ThePacksLayoutReadsAsItsClassWithItsTimelines)
{
    const LayoutCase& c = GetParam();
    engine::RefPtr<KWLayer> layer(c.create());
    ASSERT_NE(layer.get(), nullptr);
    EXPECT_EQ(layer->getDumpClassName(), c.name);
    // rfind with position 0 can match only at the very start, so this asks whether the dump begins
    // with the class name. The added space keeps a longer class name from passing.
    EXPECT_EQ(engine::dumpTree(layer.get()).rfind(std::string(c.name) + " ", 0), 0u);
    EXPECT_EQ(timelineNames(layer.get()), sorted(c.timelines));
    // The layer has to enter the stage and run for two frames before the log is read, so that
    // trouble in playing shows up as well as trouble in loading.
    _scene->addChild(layer.get());
    _driver.stepFrames(2);
    EXPECT_EQ(logLines(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Pack, SpeakStageLayoutTest, ::testing::ValuesIn(kLayouts),
                         [](const auto& info) { return std::string(info.param.name); });

// Runs once and has no parameter, so GetParam must not be called here although the fixture offers
// it.
TEST_F(SpeakStageLayoutTest, ThePacksLayoutsBindEveryMember)
{
    engine::RefPtr<SpeakBackgroundLayer> background(SpeakBackgroundLayer::createFromCcbi());
    ASSERT_NE(background.get(), nullptr);
    EXPECT_NE(background->getBgSprite(), nullptr);
    EXPECT_NE(background->getCharaPositionLeft(), nullptr);
    EXPECT_NE(background->getCharaPositionCenter(), nullptr);
    EXPECT_NE(background->getCharaPositionRight(), nullptr);
    engine::RefPtr<SpeakCharactorLayer> slot(SpeakCharactorLayer::createFromCcbi());
    ASSERT_NE(slot.get(), nullptr);
    EXPECT_NE(slot->getCharacterSprite(), nullptr);
    EXPECT_NE(slot->getCharacterFaceSprite(), nullptr);
}

// Layouts of tests/data/Speak/stage: members of the wrong kind or missing, and no effect or mask
// layout at all.
class SpeakStageBrokenLayoutTest : public SpeakStageTestFixture {
protected:
    // Replaces the base fixture's paths instead of adding to them; with the pack still on the
    // list, its good layouts could fill in for the missing ones.
    std::vector<std::string> searchPaths() const override { return {testData("Speak/stage/")}; }
};

TEST_F(SpeakStageBrokenLayoutTest, AMemberOfTheWrongKindIsLoggedAndLeftEmpty)
{
    engine::RefPtr<SpeakBackgroundLayer> background(SpeakBackgroundLayer::createFromCcbi());
    ASSERT_NE(background.get(), nullptr);
    EXPECT_EQ(background->getBgSprite(), nullptr);
    // The text sought includes the quotes around the member's name. On a failure the whole log is
    // printed.
    EXPECT_TRUE(logged("\"bgSprite\"")) << testing::PrintToString(logLines());
    EXPECT_NE(background->getCharaPositionCenter(), nullptr);
    EXPECT_EQ(background->getCharaPositionLeft(), nullptr);
    // The layer still takes its messages.
    background->setupWithData({1, 1, 2, 3});
    // The centre holder was bound, so the message still reaches it even though the picture and the
    // left holder are null.
    EXPECT_EQ(background->getCharaPositionCenter()->getLocalZOrder(), 2);

    engine::RefPtr<SpeakCharactorLayer> slot(SpeakCharactorLayer::createFromCcbi());
    ASSERT_NE(slot.get(), nullptr);
    EXPECT_EQ(slot->getCharacterSprite(), nullptr);
    EXPECT_TRUE(logged("\"characterSprite\"")) << testing::PrintToString(logLines());
    _scene->addChild(slot.get());
    slot->setupWithData({100, 0, 9, 2});
    EXPECT_TRUE(slot->isVisible());
    // A horizontal scale of -1 mirrors the slot, which has to work without its sprite.
    EXPECT_FLOAT_EQ(slot->getScaleX(), -1.0f);
    // Empty means that a manager exists and runs nothing; a missing manager would read "(no
    // manager)".
    EXPECT_EQ(runningTimeline(slot->getAnimationManager()), "");
}

TEST_F(SpeakStageBrokenLayoutTest, AMissingLayoutGivesNoLayer)
{
    EXPECT_EQ(SpeakEffectLayer::createFromCcbi(), nullptr);
    EXPECT_EQ(SpeakMaskLayer::createFromCcbi(), nullptr);
    EXPECT_TRUE(logged("ccbi/speak/SpeakEffectLayer.ccbi"));
    EXPECT_TRUE(logged("ccbi/speak/SpeakMaskLayer.ccbi"));
}

} // namespace
