/*
 * Puts the tower's confirmation layer on a running page and checks where its scroll view sits, how
 * content of different heights is placed in it, and which presses reach its observer. The fixture
 * builds the layer from its layout, fixes the content height if asked, attaches a recording
 * observer and then adds the layer to the page, so the placement is read after it has entered.
 * Button presses travel from the content through the confirmation to the recorder, which keeps
 * them as text in the order they came.
 */
#include "Classes/ManyBattle/MBUITestFixture.h"

#include "Core/Widget/KWScrollView.h"
#include "ManyBattle/MBConfContainerLayer.h"
#include "ManyBattle/MBConfUILayer.h"
#include "ManyBattle/MBConfUILayerObserver.h"
#include "QOX/PageMenu/QOXBaseScene.h"

#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/ui/ControlButton.h"
#include "support/NodeSearch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Writes down what the confirmation tells its observer, and whether the calls named it.
class RecordingConfObserver : public MBConfUILayerObserver {
public:
    void onSelectBack(MBConfUILayer* layer) override { record("back", layer); }
    void onSelectBattle(MBConfUILayer* layer) override { record("battle", layer); }
    void onSelectDeck(MBConfUILayer* layer) override { record("deck", layer); }
    void onSelectUnitRanking(MBConfUILayer* layer) override { record("ranking", layer); }
    // The slot calls carry no layer, so they add to calls alone.
    void tappedDeckSelectionNumber(int number) override { calls.push_back("tap " + std::to_string(number)); }
    void longTappedDeckSelectionNumber(int number) override { calls.push_back("long " + std::to_string(number)); }

    void record(const std::string& call, MBConfUILayer* layer)
    {
        calls.push_back(call);
        layers.push_back(layer);
    }

    std::vector<std::string> calls;
    // Shorter than calls once a slot has been pressed, so the two lists can't be paired by index.
    std::vector<MBConfUILayer*> layers;
};

// The confirmation read from its layout (its content nested in the scroll view) and put on the
// page, as the tower page shows it. The space above the footer of the 640 x 960 screen is 840
// high from y 120; the view takes 10 more, 850.
class MBConfUILayerTest : public MBUITestFixture {
protected:
    static constexpr float kViewHeight = 850.0f;

    // With the content made that high first, when a height is given.
    MBConfUILayer* showConfirmation(float contentHeight = 0.0f)
    {
        _conf = MBConfUILayer::createFromCcbi();
        EXPECT_NE(_conf.get(), nullptr);
        // EXPECT_NE does not leave the function, and ASSERT_NE can't be used in one that returns a
        // value. The null goes back to the caller, which asserts on it.
        if (!_conf) {
            return nullptr;
        }
        EXPECT_NE(_conf->getContainerLayer(), nullptr);
        if (contentHeight > 0.0f && _conf->getContainerLayer() != nullptr) {
            // Must come before addChild: the tests expect the lower block to be in its final place
            // after the first frame.
            _conf->getContainerLayer()->setContentSize(engine::Size(640.0f, contentHeight));
        }
        _conf->setObserver(&_observer);
        _page->addChild(_conf.get());
        _driver.stepFrames(1);
        return _conf.get();
    }

    void TearDown() override
    {
        // Members are destroyed in reverse order, so _observer would go before _conf. Resetting
        // here gives up the fixture's hold on the layer while the observer it points to still
        // exists.
        _conf.reset();
        MBUITestFixture::TearDown();
    }

    // The control button of that title under the node.
    static engine::ControlButton* buttonTitled(engine::Node* root, const std::string& title)
    {
        return dynamic_cast<engine::ControlButton*>(testsupport::findNode(root, [&](engine::Node* node) {
            auto* button = dynamic_cast<engine::ControlButton*>(node);
            return button != nullptr && button->getTitleForState(engine::Control::State::NORMAL) == title;
        }));
    }

    engine::RefPtr<MBConfUILayer> _conf;
    RecordingConfObserver _observer;
};

TEST_F(MBConfUILayerTest, TheScrollViewTakesTheSpaceAboveTheFooterAndScrollsOnlyVertically)
{
    MBConfUILayer* conf = showConfirmation();
    ASSERT_NE(conf, nullptr);
    KWScrollView* view = conf->getMainScrollView();
    ASSERT_NE(view, nullptr);
    ASSERT_NE(conf->getTitleLabel(), nullptr);
    EXPECT_EQ(view->getDirection(), engine::ScrollView::Direction::VERTICAL);
    EXPECT_FALSE(view->isBounceable());
    EXPECT_FLOAT_EQ(view->getPositionY(), QOXBaseScene::getSpaceExceptForFooter().origin.y);
    EXPECT_FLOAT_EQ(view->getViewSize().height, kViewHeight);
    EXPECT_FLOAT_EQ(view->getViewSize().width, 640.0f);
    // The content hears through the confirmation.
    EXPECT_EQ(conf->getContainerLayer()->getObserver(), conf);
    EXPECT_FALSE(logged("not found")) << "a picture the confirmation names is missing";
}

struct SpareCase {
    // Becomes the suffix of the test's name, so it must be unique and free of spaces and
    // punctuation.
    const char* label;
    // 0 keeps the height the layout gives.
    float contentHeight;
    // The smaller of 850 - contentHeight and 140: a height of 800 gives 50, while 700 leaves 150
    // and gives 140.
    float moved;
};

class MBConfSpareSpaceTest : public MBConfUILayerTest, public ::testing::WithParamInterface<SpareCase> {};

TEST_P(MBConfSpareSpaceTest, AShortContentMovesItsLowerBlockDownByTheSpareHeightAtMost140)
{
    // A second content layer, never put on the page, shows where the layout itself places the
    // lower block. Its position is copied out before any frame runs, as the probe is not kept.
    MBConfContainerLayer* probe = MBConfContainerLayer::createFromCcbi();
    ASSERT_NE(probe, nullptr);
    ASSERT_NE(probe->getCcbBottomContent(), nullptr);
    const float laidOut = probe->getCcbBottomContent()->getPositionY();

    MBConfUILayer* conf = showConfirmation(GetParam().contentHeight);
    ASSERT_NE(conf, nullptr);
    engine::Node* bottom = conf->getContainerLayer()->getCcbBottomContent();
    ASSERT_NE(bottom, nullptr);
    // Y grows upwards, so moving down subtracts.
    EXPECT_FLOAT_EQ(bottom->getPositionY(), laidOut - GetParam().moved);

    // Entering again does not move it twice.
    engine::RefPtr<MBConfUILayer> kept = conf;
    conf->removeFromParent();
    _page->addChild(conf);
    _driver.stepFrames(1);
    EXPECT_FLOAT_EQ(bottom->getPositionY(), laidOut - GetParam().moved);
}

// AsLaidOut passes no height; its move of 90, below the limit, means that the layout's content is
// 850 - 90 = 760 high.
INSTANTIATE_TEST_SUITE_P(Cases, MBConfSpareSpaceTest,
                         ::testing::Values(SpareCase{"AsLaidOut", 0.0f, 90.0f}, SpareCase{"Spare50", 800.0f, 50.0f},
                                           SpareCase{"Spare140", 710.0f, 140.0f},
                                           SpareCase{"Spare150CappedAt140", 700.0f, 140.0f},
                                           SpareCase{"ExactlyTheView", 850.0f, 0.0f}),
                         [](const ::testing::TestParamInfo<SpareCase>& info) { return std::string(info.param.label); });

TEST_F(MBConfUILayerTest, ATallContentStartsAtItsTopAndLetsTheTouchesThrough)
{
    MBConfContainerLayer* probe = MBConfContainerLayer::createFromCcbi();
    ASSERT_NE(probe, nullptr);
    const float laidOut = probe->getCcbBottomContent()->getPositionY();

    MBConfUILayer* conf = showConfirmation(1000.0f);
    ASSERT_NE(conf, nullptr);
    KWScrollView* view = conf->getMainScrollView();
    // The offset places the content's lower edge: 850 - 1000 = -150 brings the top edges together,
    // while 0 shows the bottom.
    EXPECT_FLOAT_EQ(view->getContentOffset().y, kViewHeight - 1000.0f);
    EXPECT_FLOAT_EQ(view->minContainerOffset().y, kViewHeight - 1000.0f);
    // Content higher than the view leaves no spare height, so the block stays where the layout put
    // it.
    EXPECT_FLOAT_EQ(conf->getContainerLayer()->getCcbBottomContent()->getPositionY(), laidOut);
    ASSERT_NE(view->getTouchListener(), nullptr);
    EXPECT_FALSE(view->getTouchListener()->isSwallowTouches());

    // Scrolled to the bottom and filled: back at the top.
    view->setContentOffset(engine::Vec2(0.0f, 0.0f));
    ManyBattleDataSource* reply = towerReply();
    // The floor is selected before update, which takes the title from the selected floor.
    MBFloorData* floor = selectFloor(reply, 2);
    conf->update(reply);
    EXPECT_FLOAT_EQ(view->getContentOffset().y, kViewHeight - 1000.0f);
    EXPECT_EQ(conf->getTitleLabel()->getString(), floor->getFloorName());
}

TEST_F(MBConfUILayerTest, EveryButtonAndSlotOfTheContentReachesTheObserverWithThisLayer)
{
    ManyBattleDataSource* reply = towerReply();
    selectFloor(reply, 3);
    MBConfUILayer* conf = showConfirmation();
    ASSERT_NE(conf, nullptr);
    conf->update(reply);
    _driver.stepFrames(1);
    MBConfContainerLayer* content = conf->getContainerLayer();

    ASSERT_TRUE(_fingers.tap(buttonTitled(content, "Battle")));
    ASSERT_TRUE(_fingers.tap(buttonTitled(content, "Party")));
    ASSERT_TRUE(_fingers.tap(buttonTitled(content, "Ranking")));
    ASSERT_TRUE(_fingers.tap(buttonTitled(content, "Back")));
    // The title bar's own back button.
    engine::ControlButton* titleBack = nullptr;
    // The search is run for what its predicate stores: titleBack is set from inside, and returning
    // true ends the walk. The parent test passes over the content's own "Back" button.
    testsupport::findNode(conf, [&](engine::Node* node) {
        auto* button = dynamic_cast<engine::ControlButton*>(node);
        if (button != nullptr && button->getTitleForState(engine::Control::State::NORMAL) == "Back" &&
            button->getParent() != content->getCcbBottomContent()) {
            titleBack = button;
            return true;
        }
        return false;
    });
    ASSERT_TRUE(_fingers.tap(titleBack));
    ASSERT_NE(content->getIconFromMenuItem(3), nullptr);
    ASSERT_TRUE(_fingers.tap(content->getIconFromMenuItem(3)));
    // The long press is called directly instead of being held by a finger, so this covers the
    // passing on of the slot's number, not the timing of the press.
    content->longTappedIconOfDeck(content->getIconFromMenuItem(1));

    // The first "back" comes from the content, the second from the title bar; both arrive as the
    // same call.
    const std::vector<std::string> expected = {"battle", "deck", "ranking", "back", "back", "tap 3", "long 1"};
    EXPECT_EQ(_observer.calls, expected);
    // The match above guarantees five entries here, so the loop can't pass on an empty list.
    for (MBConfUILayer* layer : _observer.layers) {
        EXPECT_EQ(layer, conf);
    }
}

TEST_F(MBConfUILayerTest, WithoutAnObserverNothingIsPassedOn)
{
    MBConfUILayer* conf = showConfirmation();
    ASSERT_NE(conf, nullptr);
    // showConfirmation attached the recorder, so an empty list at the end shows that null took its
    // place and that the calls below cope with having no observer.
    conf->setObserver(nullptr);
    conf->onSelectBack();
    conf->onSelectBattle();
    conf->tappedDeckSelectionNumber(2);
    EXPECT_TRUE(_observer.calls.empty());
}

} // namespace
