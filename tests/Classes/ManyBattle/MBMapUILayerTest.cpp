/*
 * Checks the map around the tower: the members bound from its layout, the difficulty button, the
 * reset banner, the bar buttons, the swallowing of touches during the opening show, and the
 * background with its aurora. The showMap helpers build the map, attach a recording observer and
 * put it on the page; the one taking a data source then updates the map from it and steps frames
 * so that it settles. Buttons are tapped through simulated fingers, and what reaches the observer
 * is compared as a list of words, which checks the order of the calls too.
 */
#include "Classes/ManyBattle/MBUITestFixture.h"

#include "ManyBattle/MBFloor.h"
#include "ManyBattle/MBMapUILayer.h"
#include "ManyBattle/MBMapUILayerObserver.h"
#include "ManyBattle/MBTower.h"

#include "engine/ui/ControlButton.h"
#include "engine/ui/TableView.h"
#include "support/NodeSearch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Writes down what the map tells its observer.
class RecordingMapObserver : public MBMapUILayerObserver {
public:
    void onSelectBack(MBMapUILayer* /*layer*/) override { calls.push_back("back"); }
    void onSelectReward(MBMapUILayer* /*layer*/) override { calls.push_back("reward"); }
    void onSelectHowto(MBMapUILayer* /*layer*/) override { calls.push_back("howto"); }
    void onSelectExchange(MBMapUILayer* /*layer*/) override { calls.push_back("exchange"); }
    void onSelectDifficulty(MBMapUILayer* /*layer*/) override { calls.push_back("difficulty"); }
    void onTappedFloor(MBFloorData* floor) override
    {
        // A null floor is written as -1, so it shows up in the list of calls instead of crashing
        // the test.
        calls.push_back("floor " + std::to_string(floor != nullptr ? floor->getFloorNumber() : -1));
    }

    std::vector<std::string> calls;
};

// The map read from its layout and put on the page, as the tower page shows it.
class MBMapUILayerTest : public MBUITestFixture {
protected:
    // The gradient's place in the layout, which the background's movement is measured from.
    static constexpr float kGradientStart = -40.0f;

    MBMapUILayer* showMap()
    {
        _map = MBMapUILayer::createFromCcbi();
        EXPECT_NE(_map.get(), nullptr);
        if (!_map) {
            return nullptr;
        }
        _map->setObserver(&_observer);
        _page->addChild(_map.get());
        _driver.stepFrames(1);
        return _map.get();
    }
    MBMapUILayer* showMap(ManyBattleDataSource* dataSource)
    {
        MBMapUILayer* map = showMap();
        // A map that could not be built is passed on as null, and the caller's ASSERT then ends
        // the test.
        if (map != nullptr) {
            map->update(dataSource);
            _driver.stepFrames(2);
        }
        return map;
    }

    void TearDown() override
    {
        // The map is let go before the base fixture takes its things down. Left to the member's
        // destructor, this would happen only afterwards.
        _map.reset();
        MBUITestFixture::TearDown();
    }

    // A data source holding the reply's floors of difficulty 1 under each of the difficulties.
    ManyBattleDataSource* withDifficulties(const std::vector<int>& difficulties, int selected)
    {
        ManyBattleDataSource* reply = towerReply();
        ManyBattleDataSource* made = ManyBattleDataSource::create();
        _replies.emplace_back(made);
        for (int difficulty : difficulties) {
            for (const engine::RefPtr<MBFloorData>& floor : reply->getFloors(1)->getFloors()) {
                // The same floors are handed in under each difficulty, since the tests using this
                // look only at which difficulties exist and which one is selected.
                made->addFloor(floor.get(), difficulty);
            }
        }
        made->setSelectedDifficulty(selected);
        return made;
    }

    engine::ControlButton* buttonTitled(const std::string& title) const
    {
        return dynamic_cast<engine::ControlButton*>(testsupport::findNode(_map.get(), [&](engine::Node* node) {
            auto* button = dynamic_cast<engine::ControlButton*>(node);
            return button != nullptr && button->getTitleForState(engine::Control::State::NORMAL) == title;
        }));
    }

    int auroraCount() const
    {
        // Counting the children, where a search by name would stop at one, lets a second aurora
        // show up as a failure.
        int count = 0;
        for (engine::Node* child : _map->getBGLayerGradient()->getChildren()) {
            count += child->getName() == MBMapUILayer::kAuroraName;
        }
        return count;
    }

    engine::RefPtr<MBMapUILayer> _map;
    RecordingMapObserver _observer;
};

TEST_F(MBMapUILayerTest, TheLayoutBindsEveryMemberAndTheStageListLeavesRoomForTheBar)
{
    MBMapUILayer* map = showMap();
    ASSERT_NE(map, nullptr);
    ASSERT_NE(map->getStageList(), nullptr);
    EXPECT_NE(map->getRestSprite(), nullptr);
    EXPECT_NE(map->getResetLabel(), nullptr);
    EXPECT_NE(map->getDifficultyButtonNode(), nullptr);
    EXPECT_NE(map->getBGSprite(), nullptr);
    ASSERT_NE(map->getBGLayerGradient(), nullptr);
    // The bar takes 90 of the map's height, and the tower fills what is left to the stage list.
    EXPECT_FLOAT_EQ(map->getStageList()->getContentSize().height, map->getContentSize().height - 90.0f);
    EXPECT_FLOAT_EQ(map->getGradientStartY(), kGradientStart);

    MBTower* tower = map->getOrCreateTower();
    ASSERT_NE(tower, nullptr);
    EXPECT_EQ(tower->getTag(), 100);
    EXPECT_EQ(tower->getParent(), map->getStageList());
    EXPECT_EQ(tower->getContentSize().height, map->getStageList()->getContentSize().height);
    // The tower is made on the first call and handed back on later ones, so calling this again
    // must not add a second tower.
    EXPECT_EQ(map->getOrCreateTower(), tower);
    EXPECT_FALSE(logged("not found")) << "a picture the map names is missing";
}

struct DifficultyCase {
    const char* label;
    std::vector<int> difficulties;
    int selected;
    bool nodeShown;
};

class MBMapDifficultyTest : public MBMapUILayerTest, public ::testing::WithParamInterface<DifficultyCase> {};

TEST_P(MBMapDifficultyTest, TheDifficultyButtonShowsOnlyTheSelectedDifficultysButton)
{
    const DifficultyCase& c = GetParam();
    MBMapUILayer* map = showMap(withDifficulties(c.difficulties, c.selected));
    ASSERT_NE(map, nullptr);
    engine::Node* node = map->getDifficultyButtonNode();
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->isVisible(), c.nodeShown);
    // With a single difficulty there is nothing to switch, so the whole node is hidden and the
    // state of its buttons does not matter.
    if (!c.nodeShown) {
        return;
    }
    int shown = 0;
    for (engine::Node* child : node->getChildren()) {
        ASSERT_NE(dynamic_cast<engine::ControlButton*>(child), nullptr);
        // A button's tag is the number of its difficulty: with 2 selected out of three, only the
        // button tagged 2 may be visible.
        EXPECT_EQ(child->isVisible(), child->getTag() == c.selected) << "button " << child->getTag();
        shown += child->isVisible();
    }
    // The loop alone would pass if no button carried the selected tag and all were hidden; the
    // count rules that out.
    EXPECT_EQ(shown, 1);
}

// The label becomes part of the test's name, so it has to be unique within the suite and hold only
// letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, MBMapDifficultyTest,
    ::testing::Values(DifficultyCase{"One", {1}, 1, false}, DifficultyCase{"TwoFirstSelected", {1, 2}, 1, true},
                      DifficultyCase{"ThreeSecondSelected", {1, 2, 3}, 2, true},
                      DifficultyCase{"ThreeLastSelected", {1, 2, 3}, 3, true}),
    [](const ::testing::TestParamInfo<DifficultyCase>& info) { return std::string(info.param.label); });

struct ResetCase {
    const char* label;
    const char* sent;
    bool shown;
};

class MBMapResetTest : public MBMapUILayerTest, public ::testing::WithParamInterface<ResetCase> {};

TEST_P(MBMapResetTest, TheResetBannerShowsTheServersTextVerbatimOrHides)
{
    const ResetCase& c = GetParam();
    // The text is pasted between quotes as a JSON value, so a case must not contain a quote or a
    // backslash of its own.
    MBMapUILayer* map = showMap(towerReply({{"reset_time", std::string("\"") + c.sent + "\""}}));
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->getRestSprite()->isVisible(), c.shown);
    if (c.shown) {
        EXPECT_EQ(map->getResetLabel()->getString(), c.sent);
    }
}

// The last row has leading spaces and something that looks like markup, to show that the text is
// neither trimmed nor interpreted. An empty text hides the banner.
INSTANTIATE_TEST_SUITE_P(Cases, MBMapResetTest,
                         ::testing::Values(ResetCase{"Empty", "", false},
                                           ResetCase{"Days", "Resets in 3 days 04:00", true},
                                           ResetCase{"AnyText", "  soon <b>", true}),
                         [](const ::testing::TestParamInfo<ResetCase>& info) { return std::string(info.param.label); });

TEST_F(MBMapUILayerTest, EachBarButtonReachesTheObserverAndFloorTapsArePassedOn)
{
    MBMapUILayer* map = showMap(towerReply());
    ASSERT_NE(map, nullptr);
    // The map swallows touches during the opening show, so the taps below would go nowhere if one
    // were running.
    ASSERT_FALSE(map->getOrCreateTower()->isRunningOpenAnimation());
    // The order of the titles gives the order of the expected calls. "Hard" is the title on the
    // difficulty button here, so it is recorded as "difficulty".
    for (const char* title : {"Back", "Rewards", "How to", "Exchange", "Hard"}) {
        engine::ControlButton* button = buttonTitled(title);
        ASSERT_NE(button, nullptr) << title;
        _fingers.tap(button);
    }
    MBFloorData* floor = towerReply()->getFloors()->getFloorByNumber(4);
    // The handler is called directly, so this checks that the map hands the floor on, not that a
    // touch on the tower finds it.
    map->onTappedFloor(floor);

    const std::vector<std::string> expected = {"back", "reward", "howto", "exchange", "difficulty", "floor 4"};
    EXPECT_EQ(_observer.calls, expected);
}

TEST_F(MBMapUILayerTest, TouchesAreSwallowedOnlyWhileTheOpeningShowRuns)
{
    ManyBattleDataSource* reply = towerReply({{"open_animation", "1"}});
    // The flag has to be set before the map is updated; otherwise finding it false afterwards
    // would not show that the update used it up.
    ASSERT_TRUE(reply->isNeedOpenAnimation());
    MBMapUILayer* map = showMap(reply);
    ASSERT_NE(map, nullptr);
    MBTower* tower = map->getOrCreateTower();
    ASSERT_TRUE(tower->isRunningOpenAnimation());
    // The show belongs to this reply alone.
    EXPECT_FALSE(reply->isNeedOpenAnimation());

    engine::ControlButton* back = buttonTitled("Back");
    ASSERT_NE(back, nullptr);
    _fingers.tap(back);
    EXPECT_TRUE(_observer.calls.empty());

    // Waiting on the tower itself keeps the test independent of how long the show lasts.
    ASSERT_TRUE(_driver.stepUntil([tower] { return !tower->isRunningOpenAnimation(); }));
    _fingers.tap(back);
    const std::vector<std::string> expected = {"back"};
    EXPECT_EQ(_observer.calls, expected);

    // A hidden map takes nothing, even during a show.
    map->update(towerReply({{"open_animation", "1"}}));
    ASSERT_TRUE(tower->isRunningOpenAnimation());
    map->setVisible(false);
    // No touch is passed in, because the answer rests only on whether the map is visible and a
    // show is running.
    EXPECT_FALSE(map->onTouchBegan(nullptr, nullptr));
    map->setVisible(true);
    EXPECT_TRUE(map->onTouchBegan(nullptr, nullptr));
}

struct BackgroundCase {
    const char* label;
    bool shortTower;
    float offsetY;
    float expectedY;
};

class MBMapBackgroundTest : public MBMapUILayerTest, public ::testing::WithParamInterface<BackgroundCase> {};

// The short tower is the entrance and floor 1 (350 high): its range L is 350 + 50 + 50 - 960 + 40
// = -470. The tall one is the reply's difficulty 1 (3520 high): L = 2700. The background moves
// 0.04 of the offset, kept between 0 and L.
TEST_P(MBMapBackgroundTest, TheBackgroundFollowsTheScrollWithinTheTowersRange)
{
    const BackgroundCase& c = GetParam();
    ManyBattleDataSource* reply = towerReply();
    ManyBattleDataSource* shown = reply;
    if (c.shortTower) {
        shown = ManyBattleDataSource::create();
        _replies.emplace_back(shown);
        // Both floors come from the reply's difficulty 1, whose first entry is the entrance.
        shown->addFloor(reply->getFloors(1)->getFloor(0), 1);
        shown->addFloor(reply->getFloors(1)->getFloor(1), 1);
    }
    MBMapUILayer* map = showMap(shown);
    ASSERT_NE(map, nullptr);
    MBTower* tower = map->getOrCreateTower();
    ASSERT_NE(tower->getTableView(), nullptr);
    EXPECT_FLOAT_EQ(tower->getTowerHeight(), c.shortTower ? 350.0f : 3520.0f);

    // The container is moved directly, which allows offsets far beyond what a drag would reach.
    // The ASSERT below makes sure the table did not pull the offset back before the map reads it.
    tower->getTableView()->getContainer()->setPositionY(c.offsetY);
    ASSERT_FLOAT_EQ(tower->getScrollOffset().y, c.offsetY);
    // The background is moved during the frame, so its position is checked only after one step.
    _driver.stepFrames(1);

    EXPECT_FLOAT_EQ(map->getBGSprite()->getPositionY(), c.expectedY);
    // The gradient moves by the same amount but from its own starting place: a background at 1000
    // puts it at 960.
    EXPECT_FLOAT_EQ(map->getBGLayerGradient()->getPositionY(), c.expectedY + kGradientStart);
}

// For the tall tower, 25000 times 0.04 is 1000 and lies within 0 to 2700, while 100000 would give
// 4000 and stops at 2700. The short tower's range is negative, so its limits change sides: -470 is
// the lowest place and 0 the highest. There -5000 gives -200, and -100000 would give -4000 but
// stops at -470.
INSTANTIATE_TEST_SUITE_P(
    Cases, MBMapBackgroundTest,
    ::testing::Values(BackgroundCase{"ShortTowerNeverAboveZero", true, 100000.0f, 0.0f},
                      BackgroundCase{"ShortTowerNeverBelowItsRange", true, -100000.0f, -470.0f},
                      BackgroundCase{"ShortTowerInside", true, -5000.0f, -200.0f},
                      BackgroundCase{"TallTowerNeverAboveItsRange", false, 100000.0f, 2700.0f},
                      BackgroundCase{"TallTowerInside", false, 25000.0f, 1000.0f},
                      BackgroundCase{"TallTowerNeverBelowZero", false, -100000.0f, 0.0f}),
    [](const ::testing::TestParamInfo<BackgroundCase>& info) { return std::string(info.param.label); });

TEST_F(MBMapUILayerTest, TheAuroraComesOnceTheLastFloorIsOpenAndStaysOnADifficultySwitch)
{
    ManyBattleDataSource* reply = towerReply();
    MBMapUILayer* map = showMap(reply);
    ASSERT_NE(map, nullptr);
    // Difficulty 1's last floor (12) is locked.
    EXPECT_EQ(auroraCount(), 0);

    // The floor is opened in the data the map has already shown, and the aurora is expected after
    // the next update.
    reply->getFloors(1)->getFloorByNumber(12)->setLocked(0);
    map->update(reply);
    ASSERT_EQ(auroraCount(), 1);
    engine::Node* aurora = map->getBGLayerGradient()->getChildByName(MBMapUILayer::kAuroraName);
    const float stageY = map->getStageList()->getPositionY();
    const float c = 960.0f - stageY;
    const float towerHeight = map->getOrCreateTower()->getTowerHeight();
    // The aurora is a child of the gradient, so the gradient's start of -40 is taken off again,
    // which adds 40. For a tower 3520 high and a stage list at height 0, c would be 960 and the
    // result 960 + 2560 * 0.04 + 40 = 1102.4.
    EXPECT_FLOAT_EQ(aurora->getPositionY(), c + (towerHeight - c) * 0.04f - kGradientStart + stageY);

    // An update with the last floor still open must find the aurora already there and not add
    // another.
    map->update(reply);
    EXPECT_EQ(auroraCount(), 1);
    // Difficulty 2's last floor (6) is locked: the aurora stays all the same.
    reply->setSelectedDifficulty(2);
    map->update(reply);
    EXPECT_EQ(auroraCount(), 1);
    // The node must be the same one as before the switch, not one removed and made anew.
    EXPECT_EQ(map->getBGLayerGradient()->getChildByName(MBMapUILayer::kAuroraName), aurora);
    EXPECT_FALSE(logged("not found"));
}

} // namespace
