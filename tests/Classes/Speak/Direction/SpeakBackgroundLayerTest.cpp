/*
 * Feeds the background layer one message after another and checks the picture it shows and the
 * draw order of the three anchors the characters stand on. The picture depends on the number
 * remembered from the message before, so the table rows are sequences played on one layer, while
 * the anchors' order is set afresh by each message. The remaining tests cover the lookup of an
 * anchor by position and the order of the anchors among their parent's children.
 */
#include "Classes/Speak/Direction/SpeakStageTestFixture.h"

#include "Speak/Direction/SpeakBackgroundLayer.h"

#include <string>
#include <tuple>
#include <vector>

namespace {

class SpeakBackgroundLayerTest : public SpeakStageTestFixture {
protected:
    void SetUp() override
    {
        // The base set-up comes first, since the layer is added to the fixture's scene below. If
        // the layout does not load, the ASSERT fails the set-up and gtest leaves out the test
        // body.
        SpeakStageTestFixture::SetUp();
        _layer = SpeakBackgroundLayer::createFromCcbi();
        ASSERT_NE(_layer.get(), nullptr);
        _scene->addChild(_layer.get());
    }

    engine::RefPtr<SpeakBackgroundLayer> _layer;
};

// One message's background part and what the layer shows after it.
struct Step {
    // In the order background number, then z-order of the left, centre and right anchor: {1, 30,
    // 10, 20} draws the left one last.
    SpeakData::backgroundData in;
    const char* picture;
};

struct SequenceCase {
    const char* name;
    std::vector<Step> steps;
};

class SpeakBackgroundSequenceTest : public SpeakBackgroundLayerTest,
                                    public ::testing::WithParamInterface<SequenceCase> {};

TEST_P(SpeakBackgroundSequenceTest, LoadsAPictureOnlyWhenItsNumberChangesAndOrdersTheAnchorsEveryTime)
{
    int index = 0;
    for (const Step& step : GetParam().steps) {
        SCOPED_TRACE("message " + std::to_string(index++));
        // Marked anew before each message, so a picture left alone reads as kKept and can be told
        // from the same picture loaded a second time.
        mark(_layer->getBgSprite());
        _layer->setupWithData(step.in);
        EXPECT_EQ(pictureOf(_layer->getBgSprite()), step.picture);
        EXPECT_EQ(_layer->getBackgroundNo(), step.in.backgroundNo);
        EXPECT_EQ(std::make_tuple(_layer->getCharaPositionLeft()->getLocalZOrder(),
                                  _layer->getCharaPositionCenter()->getLocalZOrder(),
                                  _layer->getCharaPositionRight()->getLocalZOrder()),
                  std::make_tuple(step.in.zOrderLeft, step.in.zOrderCenter, step.in.zOrderRight));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Messages, SpeakBackgroundSequenceTest,
    ::testing::Values(
        SequenceCase{"SameNumberTwice", {{{1, 1, 2, 3}, "phtml/sp/image/story/bg/1.png"}, {{1, 3, 2, 1}, kKept}}},
        SequenceCase{"NumberChangesAndComesBack",
                     {{{1, 0, 0, 0}, "phtml/sp/image/story/bg/1.png"},
                      {{2, 5, -1, 7}, "phtml/sp/image/story/bg/2.png"},
                      {{2, 0, 0, 0}, kKept},
                      {{1, 2, 2, 2}, "phtml/sp/image/story/bg/1.png"}}},
        // A background without a picture has no fall-back: the sprite is left without one.
        SequenceCase{"MissingPicture", {{{99, 0, 1, 0}, kNoPicture}, {{99, 1, 0, 0}, kKept}}},
        // A script without the key reads -1, which is also the number of "nothing shown yet".
        SequenceCase{"DefaultNumberFirst", {{{-1, 4, 5, 6}, kKept}, {{2, 4, 5, 6}, "phtml/sp/image/story/bg/2.png"}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SpeakBackgroundLayerTest, GivesTheAnchorOfEachSlotPosition)
{
    const std::vector<std::pair<int, engine::Node*>> cases = {
        {SpeakBackgroundLayer::kPositionLeft, _layer->getCharaPositionLeft()},
        {SpeakBackgroundLayer::kPositionRight, _layer->getCharaPositionRight()},
        {SpeakBackgroundLayer::kPositionCenter, _layer->getCharaPositionCenter()},
        {0, nullptr},
        {4, nullptr},
        {-1, nullptr}};
    for (const auto& [position, anchor] : cases) {
        EXPECT_EQ(_layer->getCharactorPositionNode(position), anchor) << "position " << position;
    }
    // Without these checks an anchor missing from the layout would pass unnoticed above, where
    // null would be compared with null.
    EXPECT_NE(_layer->getCharaPositionLeft(), nullptr);
    EXPECT_NE(_layer->getCharaPositionCenter(), nullptr);
    EXPECT_NE(_layer->getCharaPositionRight(), nullptr);
}

TEST_F(SpeakBackgroundLayerTest, TheAnchorsOrderTheSlotsStandingOnThem)
{
    // The left anchor drawn last puts its character in front of the others.
    _layer->setupWithData({1, 30, 10, 20});
    const std::vector<engine::Node*>& drawn = _layer->getCharaPositionLeft()->getParent()->getChildren();
    ASSERT_FALSE(drawn.empty());
    EXPECT_EQ(drawn.back(), _layer->getCharaPositionLeft());
    // The number is still 1, so no picture is loaded, yet the order must change: 30 now belongs to
    // the centre anchor, which moves to the end of the children and is drawn last.
    _layer->setupWithData({1, 10, 30, 20});
    EXPECT_EQ(_layer->getCharaPositionLeft()->getParent()->getChildren().back(), _layer->getCharaPositionCenter());
}

} // namespace
