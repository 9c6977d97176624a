/*
 * Checks how the event reward scroll layer lays out its parts and how its back control reports to
 * an observer. SetUp creates a layer from its layout and runs one frame before a test touches it.
 * The contents' height is a sum of the footer, the top block, the info text with its gap, and the
 * reward rows, and the tests change one part at a time to see the sum follow. Term and header are
 * checked for what an empty or unusable value leaves on screen.
 */
#include "RewardRowStage.h"

#include "QOX/Common/QOXInfoTextNode.h"
#include "QOX/Event/QOXEventPointRewardNode.h"
#include "QOX/Event/QOXEventRewardScrollLayer.h"
#include "QOX/Event/QOXEventRewardScrollLayerObserver.h"

#include "engine/scene/Scale9Sprite.h"
#include "engine/ui/Control.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The fixed part of the contents' height: even without text and rows, the container is this much
// taller than the top block.
constexpr float kFooter = 120.0f;

// Keeps the layer passed with each call, so a test sees both how often the control reported and
// for which layer.
class RecordingScrollObserver : public QOXEventRewardScrollLayerObserver {
public:
    void selectedBackButton(QOXEventRewardScrollLayer* layer) override { layers.push_back(layer); }
    std::vector<QOXEventRewardScrollLayer*> layers;
};

class QOXEventRewardScrollLayerTest : public RewardRowStage {
protected:
    void SetUp() override
    {
        RewardRowStage::SetUp();
        _layer = onStage(QOXEventRewardScrollLayer::createFromCcbi());
        ASSERT_NE(_layer, nullptr);
        _driver.stepFrames(1);
    }

    // Only the first row is complete, so rows(3) gives \"Reward 1\" as earned and two open ones. A
    // row filled with its neighbour's values would then show by its mark.
    static std::vector<QOXEventPointRewardNode::Config> rows(int count)
    {
        std::vector<QOXEventPointRewardNode::Config> made;
        for (int n = 0; n < count; ++n) {
            made.push_back({"reward_square.png", "Reward " + std::to_string(n + 1), "", "", n == 0});
        }
        return made;
    }

    // Read from the layer at each call, so the expected sums follow the layout instead of
    // repeating its height as a number.
    float topBlock() const { return _layer->getTopContainerNode()->getContentSize().height; }

    QOXEventRewardScrollLayer* _layer = nullptr;
};

TEST_F(QOXEventRewardScrollLayerTest, TheLayoutBindsEveryMemberAndTheBackControlReachesTheObserver)
{
    ASSERT_NE(_layer->getTopContainerNode(), nullptr);
    EXPECT_GT(topBlock(), 0.0f);
    EXPECT_NE(_layer->getInfoTextNode(), nullptr);
    EXPECT_NE(_layer->getRewardListNode(), nullptr);
    EXPECT_NE(_layer->getIncentiveNode(), nullptr);
    EXPECT_NE(_layer->getTermSprite(), nullptr);
    EXPECT_NE(_layer->getTerm(), nullptr);
    EXPECT_NE(_layer->getHeaderButton(), nullptr);

    // Asks for the handler by its name; a name or target the layer doesn't serve gives an empty
    // result, as the checks further down show.
    auto action = _layer->onResolveControlSelector(_layer, "actionOfBackButton");
    ASSERT_TRUE(action);
    // No observer is set yet, so this call must simply do nothing.
    action(nullptr, static_cast<int>(engine::Control::EventType::TOUCH_UP_INSIDE));
    RecordingScrollObserver observer;
    _layer->setObserver(&observer);
    EXPECT_EQ(_layer->getObserver(), &observer);
    // The action was resolved before the observer was set and still reaches it, so the observer is
    // looked up when the control fires.
    action(nullptr, static_cast<int>(engine::Control::EventType::TOUCH_UP_INSIDE));
    EXPECT_EQ(observer.layers, std::vector<QOXEventRewardScrollLayer*>{_layer});
    EXPECT_FALSE(_layer->onResolveControlSelector(_layer->getParent(),
                                                  "actionOfBackButton"))
        << "for the layer itself only";
    EXPECT_FALSE(_layer->onResolveControlSelector(_layer, "actionOfOther"));
    // The same name is refused here because the handler is offered for controls and not for menu
    // items.
    EXPECT_FALSE(_layer->onResolveMenuItemSelector(_layer, "actionOfBackButton"));
    // The observer is a local object, so the layer must not keep its address past the end of the
    // test.
    _layer->setObserver(nullptr);
}

TEST_F(QOXEventRewardScrollLayerTest, RowsStack160ApartBelowTheInfoTextAndLengthenTheContents)
{
    struct Case {
        const char* name;
        std::string info;
        int rows;
    };
    // The cases share one layer. Going from three rows to three and then to one shows that a new
    // list replaces the old; appending would give six rows in the second case.
    for (const Case& c : {Case{"three rows, no text", "", 3}, Case{"three rows under a text", "Collect <b>points</b>", 3},
                          Case{"one row under a text", "Collect", 1}}) {
        SCOPED_TRACE(c.name);
        _layer->updateInfoText(c.info);
        _layer->updateRewardList(rows(c.rows));
        engine::Node* holder = _layer->getRewardListNode();
        ASSERT_EQ(holder->getChildrenCount(), static_cast<size_t>(c.rows));
        for (int n = 0; n < c.rows; ++n) {
            auto* row = dynamic_cast<QOXEventPointRewardNode*>(holder->getChildren()[static_cast<size_t>(n)]);
            ASSERT_NE(row, nullptr);
            // Rows hang from their top edge, so row 0 is at 0, row 1 at -160 and row 2 at -320,
            // each starting where the one above ends.
            EXPECT_EQ(row->getPosition(), engine::Vec2(0.0f, -160.0f * static_cast<float>(n)));
            EXPECT_EQ(row->getAnchorPoint(), engine::Vec2(0.5f, 1.0f));
            EXPECT_EQ(row->getComplete()->isVisible(), n == 0) << "each row filled";
        }
        EXPECT_EQ(_layer->getRewardListHeight(), 160.0f * static_cast<float>(c.rows));
        const float info = _layer->getInfoTextHeight();
        if (c.info.empty()) {
            EXPECT_EQ(info, 0.0f) << "no gap for an empty text";
            EXPECT_EQ(_layer->getInfoTextNode()->getChildrenCount(), 0u);
        } else {
            ASSERT_EQ(_layer->getInfoTextNode()->getChildrenCount(), 1u);
            auto* frame = dynamic_cast<QOXInfoTextNode*>(_layer->getInfoTextNode()->getChildren().front());
            ASSERT_NE(frame, nullptr);
            EXPECT_GT(frame->getContentSize().height, 0.0f);
            // The height counts the text's frame plus a gap of 10 below it; the gap goes away
            // together with the text.
            EXPECT_EQ(info, frame->getContentSize().height + 10.0f);
        }
        EXPECT_EQ(holder->getPosition(), engine::Vec2(0.0f, -info)) << "the rows start right below the text";
        // Three rows without a text give 120 + top block + 0 + 480. The width stays that of the
        // layer.
        EXPECT_EQ(_layer->getContainerSize(),
                  engine::Size(_layer->getContentSize().width, kFooter + topBlock() + info + 160.0f * c.rows));
    }
}

TEST_F(QOXEventRewardScrollLayerTest, NoRowsLeaveTheHolderEmptyAtItsOriginAndAddNothing)
{
    _layer->updateInfoText("Collect");
    _layer->updateRewardList(rows(2));
    // The holder has to be moved down first, otherwise finding it at the origin afterwards would
    // prove nothing.
    ASSERT_LT(_layer->getRewardListNode()->getPositionY(), 0.0f);
    _layer->updateRewardList({});
    EXPECT_EQ(_layer->getRewardListNode()->getChildrenCount(), 0u);
    EXPECT_EQ(_layer->getRewardListNode()->getPosition(), engine::Vec2::ZERO);
    EXPECT_EQ(_layer->getRewardListHeight(), 0.0f);
    // The text still counts towards the height after the rows are gone, so it is cleared too
    // before the bare sum is checked.
    _layer->updateInfoText("");
    EXPECT_EQ(_layer->getContainerSize().height, kFooter + topBlock());
}

TEST_F(QOXEventRewardScrollLayerTest, AnEmptyTermHidesItsFrameAndKeepsTheText)
{
    _layer->updateTerm("Until 12/31 23:59");
    EXPECT_EQ(_layer->getTerm()->getString(), "Until 12/31 23:59");
    EXPECT_TRUE(_layer->getTermSprite()->isVisible());
    _layer->updateTerm("");
    // The label keeps its old text, because an empty term only hides the frame; the next term that
    // isn't empty has to show the frame again.
    EXPECT_EQ(_layer->getTerm()->getString(), "Until 12/31 23:59");
    EXPECT_FALSE(_layer->getTermSprite()->isVisible());
    _layer->updateTerm("Ended");
    EXPECT_EQ(_layer->getTerm()->getString(), "Ended");
    EXPECT_TRUE(_layer->getTermSprite()->isVisible());
}

TEST_F(QOXEventRewardScrollLayerTest, TheHeaderTakesAPictureOnlyWhenItLoads)
{
    engine::ControlButton* button = _layer->getHeaderButton();
    _layer->updateHeader("reward_wide.png");
    // The sprite itself is kept for the loop below. Comparing pointers there also catches a
    // background that was rebuilt, even if it looked the same.
    engine::Scale9Sprite* normal = button->getBackgroundSpriteForState(engine::Control::State::NORMAL);
    EXPECT_EQ(textureOf(normal), textureOf("reward_wide.png"));
    // One picture has to reach the pressed and highlighted states as well, or the header would
    // change its look under a finger.
    EXPECT_EQ(textureOf(button->getBackgroundSpriteForState(engine::Control::State::SELECTED)),
              textureOf("reward_wide.png"));
    EXPECT_EQ(textureOf(button->getBackgroundSpriteForState(engine::Control::State::HIGH_LIGHTED)),
              textureOf("reward_wide.png"));
    std::vector<std::string> paths = unusablePictures();
    paths.emplace_back("");
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        _layer->updateHeader(path);
        EXPECT_EQ(button->getBackgroundSpriteForState(engine::Control::State::NORMAL), normal);
    }
}

} // namespace
