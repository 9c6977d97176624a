/*
 * Builds the scrolling part of the gacha detail page from its layout file, without the page around
 * it, and checks how its update methods fill and measure it. Added-unit blocks stack downwards
 * from the foot of the top block, and the information text starts below them, so updateAddlist
 * comes before updateInfoText in these tests. getContainerSize then adds margin, top block, lists
 * and text. Other tests cover the header picture, the featured contents and the back button, which
 * reports to an observer.
 */
#include "QOX/Gacha/QOXGachaDetailScrollLayer.h"

#include "Classes/QOX/UnitCardStage.h"

#include "QOX/Common/QOXInfoTextNode.h"
#include "QOX/Common/QOXUnitAddListNode.h"
#include "QOX/Gacha/QOXGachaDetailScrollLayerObserver.h"
#include "QOX/Unit/QOXUnitHelper.h"

#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/Texture2D.h"
#include "engine/ui/ControlButton.h"
#include "support/NodeSearch.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using AddLists = std::vector<std::pair<int, std::vector<int>>>;

// Keeps the layer it was called with besides the count, so a test can see that the layer passed
// itself.
class BackCounter : public QOXGachaDetailScrollLayerObserver {
public:
    void selectedBackButton(QOXGachaDetailScrollLayer* layer) override
    {
        ++count;
        last = layer;
    }
    int count = 0;
    QOXGachaDetailScrollLayer* last = nullptr;
};

class QOXGachaDetailScrollLayerTest : public UnitCardStage {
protected:
    // The first test compares this with the layout; the content heights expected later are built
    // on it.
    static constexpr float kTopHeight = 1060.0f;

    void SetUp() override
    {
        UnitCardStage::SetUp();
        // The records have to be there before a test builds cards for units such as 101.
        installMasters();
        _layer = onStage(QOXGachaDetailScrollLayer::createFromCcbi());
        ASSERT_NE(_layer, nullptr);
        _driver.stepFrames(1);
    }

    // The path of the picture a state of the header button shows; "" without one.
    std::string headerPicture(engine::Control::State state) const
    {
        engine::Scale9Sprite* sprite = _layer->getHeaderButton()->getBackgroundSpriteForState(state);
        engine::SpriteFrame* frame = sprite != nullptr ? sprite->getSpriteFrame() : nullptr;
        return frame != nullptr && frame->getTexture() != nullptr ? frame->getTexture()->getPath() : "";
    }
    // The three states are read together, so a test notices when a new header reaches some of them
    // but not the others.
    std::vector<std::string> headerPictures() const
    {
        return {headerPicture(engine::Control::State::NORMAL), headerPicture(engine::Control::State::SELECTED),
                headerPicture(engine::Control::State::HIGH_LIGHTED)};
    }
    // The added-unit blocks in the holder: their position and background height.
    std::vector<std::pair<engine::Vec2, float>> blocks() const
    {
        std::vector<std::pair<engine::Vec2, float>> shown;
        for (engine::Node* child : _layer->getUnitAddListsNode()->getChildren()) {
            auto* block = dynamic_cast<QOXUnitAddListNode*>(child);
            // A child that is no block, or has no background, gives -1, a height that no expected
            // block has, so the comparison fails instead of the test crashing.
            shown.emplace_back(child->getPosition(), block != nullptr && block->getBg() != nullptr
                                                         ? block->getBg()->getContentSize().height
                                                         : -1.0f);
        }
        return shown;
    }
    // The unit does not matter to the layout, only how many there are, so one id is repeated.
    static std::vector<int> units(int count) { return std::vector<int>(static_cast<std::size_t>(count), 101); }

    QOXGachaDetailScrollLayer* _layer = nullptr;
};

TEST_F(QOXGachaDetailScrollLayerTest, TheLayoutBindsEveryPartAndTheBackControlTellsTheObserver)
{
    ASSERT_NE(_layer->getTopContainerNode(), nullptr);
    ASSERT_NE(_layer->getUnitAddListsNode(), nullptr);
    ASSERT_NE(_layer->getInfoTextNode(), nullptr);
    ASSERT_NE(_layer->getIncentiveNode(), nullptr);
    ASSERT_NE(_layer->getHeaderButton(), nullptr);
    EXPECT_EQ(_layer->getTopContainerNode()->getContentSize().height, kTopHeight);
    // The top block hangs 130 below the layer's top, the holders start at its foot.
    const float top = _layer->getContentSize().height;
    // World coordinates make the heights comparable although the nodes are placed in different
    // parents. The point at kTopHeight is the block's upper edge, the one at zero its foot.
    EXPECT_EQ(_layer->getTopContainerNode()->convertToWorldSpace(engine::Vec2(0, kTopHeight)).y,
              _layer->convertToWorldSpace(engine::Vec2(0, top - 130.0f)).y);
    const float foot = _layer->getTopContainerNode()->convertToWorldSpace(engine::Vec2::ZERO).y;
    EXPECT_EQ(_layer->getUnitAddListsNode()->convertToWorldSpace(engine::Vec2::ZERO).y, foot);
    EXPECT_EQ(_layer->getInfoTextNode()->convertToWorldSpace(engine::Vec2::ZERO).y, foot);
    EXPECT_EQ(_layer->getInfoTextNode()->getPosition(), engine::Vec2::ZERO);

    // The button is found by its caption, so a changed title in the layout makes this null.
    auto* back = dynamic_cast<engine::ControlButton*>(testsupport::findNode(_layer, [](engine::Node* node) {
        auto* button = dynamic_cast<engine::ControlButton*>(node);
        return button != nullptr && button->getCurrentTitle() == "Back";
    }));
    ASSERT_NE(back, nullptr);
    // No observer has been set yet, so this tap shows that the layer copes without one.
    ASSERT_TRUE(_fingers.tap(back)) << "without an observer nothing happens";
    BackCounter observer;
    _layer->setObserver(&observer);
    EXPECT_EQ(_layer->getObserver(), &observer);
    ASSERT_TRUE(_fingers.tap(back));
    EXPECT_EQ(observer.count, 1);
    EXPECT_EQ(observer.last, _layer);
    // Both lookups are refused although the name is right: the first asks for a menu item handler
    // where the button is a control, the second gives a target other than the layer.
    EXPECT_FALSE(_layer->onResolveMenuItemSelector(_layer, "actionOfBackButton"));
    EXPECT_FALSE(_layer->onResolveControlSelector(nullptr, "actionOfBackButton"));
    // The observer is a local variable and ends with this test, while the layer may outlive it, so
    // its address is taken back.
    _layer->setObserver(nullptr);
}

TEST_F(QOXGachaDetailScrollLayerTest, WithoutListsAndTextTheContentsAreTheMarginAndTheTopBlock)
{
    _layer->updateAddlist({});
    _layer->updateInfoText("");
    // The margin counts as contents: 130 + 1060 = 1190. Empty lists and an empty text add neither
    // height nor gap.
    EXPECT_EQ(_layer->getContainerSize(), engine::Size(_layer->getContentSize().width, 130.0f + kTopHeight));
    EXPECT_EQ(_layer->getUnitAddListsNode()->getChildrenCount(), 0u);
}

TEST_F(QOXGachaDetailScrollLayerTest, ListsStackDownwardsAndTheTextStartsBelowThem)
{
    // Five units fit in one row, 180 high; the sixth opens a second row and adds 120, which makes
    // 300. A gap of 20 follows each block, so the second starts at -200 and the lists take 200 +
    // 300 + 20 = 520.
    _layer->updateAddlist({{5, units(5)}, {4, units(6)}});
    EXPECT_EQ(blocks(), (std::vector<std::pair<engine::Vec2, float>>{{engine::Vec2(0, 0), 180.0f},
                                                                      {engine::Vec2(0, -200), 300.0f}}));
    EXPECT_EQ(_layer->getAddListHeight(), 520.0f);
    _layer->updateInfoText("<font>Featured units appear more often.</font>");
    EXPECT_EQ(_layer->getInfoTextNode()->getPosition(), engine::Vec2(0, -520));
    ASSERT_EQ(_layer->getInfoTextNode()->getChildrenCount(), 1u);
    auto* frame = dynamic_cast<QOXInfoTextNode*>(_layer->getInfoTextNode()->getChildren().front());
    ASSERT_NE(frame, nullptr);
    const float textHeight = frame->getContentSize().height;
    EXPECT_GT(textHeight, 0.0f);
    EXPECT_EQ(_layer->getInfoTextHeight(), textHeight);
    // Here 130 + 1060 + 520 = 1710, to which the text adds its own height.
    EXPECT_EQ(_layer->getContainerSize().height, 130.0f + kTopHeight + 520.0f + textHeight);

    // Shown again: the old blocks and frame go, one list of one row is 200 with its gap.
    _layer->updateAddlist({{3, units(1)}});
    EXPECT_EQ(blocks(), (std::vector<std::pair<engine::Vec2, float>>{{engine::Vec2(0, 0), 180.0f}}));
    _layer->updateInfoText("Again");
    EXPECT_EQ(_layer->getInfoTextNode()->getPosition(), engine::Vec2(0, -200));
    EXPECT_EQ(_layer->getInfoTextNode()->getChildrenCount(), 1u);
    // Mark-up that does not read still gets its frame below the lists.
    _layer->updateInfoText("<font color='#ff0000'>unclosed");
    EXPECT_EQ(_layer->getInfoTextNode()->getPosition(), engine::Vec2(0, -200));
    // A count of one also shows that the frame of the previous text was removed.
    EXPECT_EQ(_layer->getInfoTextNode()->getChildrenCount(), 1u);
    EXPECT_GT(_layer->getInfoTextHeight(), 0.0f);
}

TEST_F(QOXGachaDetailScrollLayerTest, AnEmptyTextLeavesTheHolderEmptyAtTheOrigin)
{
    _layer->updateAddlist({{5, units(5)}, {4, units(6)}});
    _layer->updateInfoText("Some text");
    // The holder has to be away from the origin first, or its return there would show nothing.
    ASSERT_EQ(_layer->getInfoTextNode()->getPosition(), engine::Vec2(0, -520));
    // Without a text the holder goes back to the origin although the lists still take 520, and the
    // contents end with the lists at 1710.
    _layer->updateInfoText("");
    EXPECT_EQ(_layer->getInfoTextNode()->getPosition(), engine::Vec2::ZERO);
    EXPECT_EQ(_layer->getInfoTextNode()->getChildrenCount(), 0u);
    EXPECT_EQ(_layer->getInfoTextHeight(), 0.0f);
    EXPECT_EQ(_layer->getContainerSize().height, 130.0f + kTopHeight + 520.0f);
    _layer->updateAddlist({});
    EXPECT_EQ(_layer->getAddListHeight(), 0.0f);
    EXPECT_EQ(_layer->getUnitAddListsNode()->getChildrenCount(), 0u);
}

TEST_F(QOXGachaDetailScrollLayerTest, AHeaderPictureThatDoesNotLoadKeepsThePreviousOne)
{
    const std::string shown = "phtml/img/qox/common/story-frame.png";
    _layer->updateHeader(shown);
    for (const std::string& path : headerPictures()) {
        // The path is searched for the name because the texture may carry a directory in front of
        // it.
        EXPECT_NE(path.find(shown), std::string::npos) << path;
    }
    const std::vector<std::string> before = headerPictures();
    // An empty name, a missing file, a path that climbs out with ".." and an absolute path all
    // leave the header as it was. The third names another picture than the one shown, so loading
    // it would change the paths compared below.
    for (const char* bad : {"", "phtml/img/qox/gacha/no_such_header.png", "../phtml/img/qox/common/dialog-frame.png",
                            "/etc/passwd"}) {
        SCOPED_TRACE(bad);
        _layer->updateHeader(bad);
        EXPECT_EQ(headerPictures(), before);
    }
}

TEST_F(QOXGachaDetailScrollLayerTest, TheFeaturedContentsGoToTheRewardScroll)
{
    std::vector<QOXIncentiveNode::Config> featured{
        {QOXUnitHelper::createUnitByMateId(101, 1), "", "", "First"},
        {QOXUnitHelper::createUnitByMateId(103, 1), "", "", "Second"},
    };
    _layer->updateIncentive(featured);
    _driver.stepFrames(1);
    // Two pages between the copies of the last and the first.
    EXPECT_EQ(_layer->getIncentiveNode()->getLastIncentiveIndex(), 3);
    EXPECT_EQ(_layer->getIncentiveNode()->getLastMenuItemIndex(), 1);
}

} // namespace
