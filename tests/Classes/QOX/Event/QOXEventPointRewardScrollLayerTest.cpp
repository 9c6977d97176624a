/*
 * Drives the point reward screen's scroll layer through its update methods and its back control.
 * SetUp creates the layer from its layout, checks that its two sprites and two labels are bound,
 * and runs one frame. The tests then compare texts and textures before and after an update, since
 * an unusable value has to leave the shown one in place. The last test swaps in a layout without
 * those members and calls the same updates on a second layer.
 */
#include "RewardRowStage.h"

#include "Classes/QOX/Common/ScrollPageProbe.h"

#include "QOX/Event/QOXEventPointRewardScrollLayer.h"
#include "QOX/Event/QOXEventPointRewardScrollLayerObserver.h"

#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/ControlButton.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// The two overloads differ only in the layer type and record into separate fields, so a test can
// tell which of them a tap reached.
class RecordingPointScreenObserver : public QOXEventPointRewardScrollLayerObserver {
public:
    void selectedBackButton(QOXEventRewardScrollLayer* /*layer*/) override { ++baseBacks; }
    void selectedBackButton(QOXEventPointRewardScrollLayer* layer) override { backs.push_back(layer); }

    int baseBacks = 0;
    std::vector<QOXEventPointRewardScrollLayer*> backs;
};

class QOXEventPointRewardScrollLayerTest : public RewardRowStage {
protected:
    void SetUp() override
    {
        RewardRowStage::SetUp();
        _layer = onStage(QOXEventPointRewardScrollLayer::createFromCcbi());
        ASSERT_NE(_layer, nullptr);
        ASSERT_NE(_layer->getLine(), nullptr);
        ASSERT_NE(_layer->getPointFrame(), nullptr);
        ASSERT_NE(_layer->getPointTitle(), nullptr);
        ASSERT_NE(_layer->getPointNum(), nullptr);
        _driver.stepFrames(1);
    }

    QOXEventPointRewardScrollLayer* _layer = nullptr;
};

TEST_F(QOXEventPointRewardScrollLayerTest, TheLabelsTakeOnlyNonEmptyTextsAndTheNumberAsWritten)
{
    // What the layout itself shows is read first, so the check for empty texts doesn't depend on
    // the layout's wording.
    const std::string title = _layer->getPointTitle()->getString();
    const std::string number = _layer->getPointNum()->getString();
    _layer->updatePointTitle("");
    _layer->updatePointNum("");
    EXPECT_EQ(_layer->getPointTitle()->getString(), title);
    EXPECT_EQ(_layer->getPointNum()->getString(), number);
    _layer->updatePointTitle("Points gathered");
    _layer->updatePointNum("1234567");
    EXPECT_EQ(_layer->getPointTitle()->getString(), "Points gathered");
    EXPECT_EQ(_layer->getPointNum()->getString(), "1234567") << "no digit grouping";
}

TEST_F(QOXEventPointRewardScrollLayerTest, TheSpritesTakeOnlyPicturesThatLoad)
{
    struct Member {
        const char* name;
        engine::Sprite* sprite;
        std::function<void(const std::string&)> update;
    };
    // A lambda can't capture a data member by name, so the pointer is copied into a local that the
    // update functions below hold by value.
    QOXEventPointRewardScrollLayer* layer = _layer;
    const Member members[] = {
        {"Line", layer->getLine(), [layer](const std::string& path) { layer->updateLine(path); }},
        {"PointFrame", layer->getPointFrame(), [layer](const std::string& path) { layer->updatePointFrame(path); }}};
    for (const Member& member : members) {
        SCOPED_TRACE(member.name);
        engine::Texture2D* shown = member.sprite->getTexture();
        // Without a texture from the layout, the checks that it stays would compare null with null
        // and prove nothing.
        ASSERT_NE(shown, nullptr);
        member.update("");
        EXPECT_EQ(member.sprite->getTexture(), shown);
        for (const std::string& path : unusablePictures()) {
            SCOPED_TRACE(path);
            // A new capture for each path, so that a warning about one picture can't count for the
            // next.
            const testsupport::LogCapture warnings(testsupport::LogCapture::Format::Message, engine::LogLevel::Warning);
            member.update(path);
            EXPECT_EQ(member.sprite->getTexture(), shown);
            EXPECT_GE(warnings.count(), 1u);
        }
        // A usable picture is still taken after all the refusals.
        member.update("reward_square.png");
        EXPECT_EQ(member.sprite->getTexture(), textureOf("reward_square.png"));
    }
}

TEST_F(QOXEventPointRewardScrollLayerTest, TheBackControlGoesToThePointObserverOnly)
{
    RecordingPointScreenObserver observer;
    _layer->setObserver(&observer);
    EXPECT_EQ(_layer->getObserver(), &observer);
    engine::ControlButton* back = scrollpage::backControl(_layer);
    ASSERT_TRUE(_fingers.tap(back));
    EXPECT_EQ(observer.backs, std::vector<QOXEventPointRewardScrollLayer*>{_layer});
    EXPECT_EQ(observer.baseBacks, 0);
    // The cast gives the null a definite type, so the call selects the setter for the point
    // observer. It also takes the local observer out of the layer before the test ends.
    _layer->setObserver(static_cast<QOXEventPointRewardScrollLayerObserver*>(nullptr));
    ASSERT_TRUE(_fingers.tap(back));
    EXPECT_EQ(observer.backs.size(), 1u) << "nothing without an observer";
}

TEST_F(QOXEventPointRewardScrollLayerTest, ALayoutWithoutItsOwnMembersSkipsTheirSteps)
{
    // Only the top container is named here, so the sprites and labels stay null. The layout has to
    // be in front before the second layer is created, because SetUp has already built _layer from
    // the usual one.
    const char* bare = R"({"root": {"class": "QOXEventPointRewardScrollLayer", "children": [
        {"class": "Node", "size": [640, 300], "member": {"name": "TopContainerNode"}}]}})";
    ASSERT_TRUE(layoutInFront(QOXEventPointRewardScrollLayer::kLayoutFile, bare));
    QOXEventPointRewardScrollLayer* layer = onStage(QOXEventPointRewardScrollLayer::createFromCcbi());
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getLine(), nullptr);
    EXPECT_EQ(layer->getPointNum(), nullptr);
    layer->updateLine("reward_wide.png");
    layer->updatePointFrame("reward_wide.png");
    layer->updatePointTitle("Title");
    layer->updatePointNum("12");
    // The four updates above must pass over their null members; the height is still the 300 given
    // in the layout.
    EXPECT_EQ(layer->getTopContainerNode()->getContentSize().height, 300.0f);
}

} // namespace
