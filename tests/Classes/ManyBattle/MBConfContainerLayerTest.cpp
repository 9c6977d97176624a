/*
 * Checks the content of the battle confirmation: floor details, party icons, the battle and
 * ranking buttons, and the stamina copied from the header. Tests adjust a prepared server reply,
 * select a floor, and only then show the content, which fills itself from that data when updated.
 * What is shown is read back through the content's getters, while taps are followed through a
 * recording observer. Party tests also look at the units afterwards, because the content shares
 * the reply's data and must leave it unchanged.
 */
#include "Classes/ManyBattle/MBUITestFixture.h"

#include "ManyBattle/MBConfContainerLayer.h"
#include "ManyBattle/MBConfContainerLayerObserver.h"
#include "ManyBattle/MBFloorEnemiesData.h"
#include "ManyBattle/MBFloorEnemyData.h"
#include "QOX/Unit/QOXUnit.h"
#include "QOX/Unit/QOXUnitIcon.h"
#include "UnitMenu/Deck/QOXDeck.h"

#include "engine/scene/Scale9Sprite.h"
#include "engine/ui/ControlButton.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Writes down what the content tells its observer.
class RecordingContainerObserver : public MBConfContainerLayerObserver {
public:
    // Calls are stored as short texts in the order they arrive, with the slot number where there
    // is one, so a test can compare a whole sequence at once.
    void onSelectBack() override { calls.push_back("back"); }
    void onSelectBattle() override { calls.push_back("battle"); }
    void onSelectDeck() override { calls.push_back("deck"); }
    void onSelectUnitRanking() override { calls.push_back("ranking"); }
    void tappedDeckSelectionNumber(int number) override { calls.push_back("tap " + std::to_string(number)); }
    void longTappedDeckSelectionNumber(int number) override { calls.push_back("long " + std::to_string(number)); }

    std::vector<std::string> calls;
};

// The content read from its own layout and put on the page, as the confirmation shows it.
class MBConfContainerLayerTest : public MBUITestFixture {
protected:
    MBConfContainerLayer* showContent(ManyBattleDataSource* dataSource)
    {
        _content = MBConfContainerLayer::createFromCcbi();
        // A fatal assertion cannot be used in a function that returns a value, so the failure is
        // recorded here and null is returned for the test to stop on.
        EXPECT_NE(_content.get(), nullptr);
        if (!_content) {
            return nullptr;
        }
        // The observer is set before the content goes on the page, so it is there for the first
        // touch.
        _content->setObserver(&_observer);
        _page->addChild(_content.get());
        _content->update(dataSource);
        _driver.stepFrames(1);
        return _content.get();
    }

    void TearDown() override
    {
        // Members are destroyed after TearDown, and the observer before the content. Releasing
        // this reference now keeps it from holding the content past the base fixture's teardown.
        _content.reset();
        MBUITestFixture::TearDown();
    }

    static bool markShown(const QOXUnitIcon* icon, int tag)
    {
        const engine::Node* mark = icon->getChildByTag(tag);
        // A mark that was never created counts the same as a hidden one.
        return mark != nullptr && mark->isVisible();
    }

    engine::RefPtr<MBConfContainerLayer> _content;
    RecordingContainerObserver _observer;
};

TEST_F(MBConfContainerLayerTest, TheSelectedFloorFillsTheFloorBossRewardAndStaminaBlocks)
{
    ManyBattleDataSource* reply = towerReply();
    // The floor is selected before the content is shown, because the update reads the selection
    // from the reply.
    MBFloorData* floor = selectFloor(reply, 3);
    ASSERT_NE(floor, nullptr);
    MBConfContainerLayer* content = showContent(reply);
    ASSERT_NE(content, nullptr);

    engine::Label* name = content->getFloorNumberLabel();
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->getString(), floor->getFloorName());
    ASSERT_NE(content->getBossTextSprite(), nullptr);
    // The boss text follows the drawn width of the floor name, scale included, with a gap of 8. A
    // name at x 20 that is 100 wide and scaled to 0.5 puts it at 20 + 50 + 8 = 78.
    EXPECT_FLOAT_EQ(content->getBossTextSprite()->getPositionX(),
                    name->getPositionX() + name->getContentSize().width * name->getScaleX() + 8.0f);
    ASSERT_NE(content->getBossNameLabel(), nullptr);
    MBFloorEnemyData* boss = floor->getEnemiesData()->getBoss();
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(content->getBossNameLabel()->getString(), boss->getNickname());
    EXPECT_EQ(content->getRewardLabel()->getString(), floor->getRewardName());
    EXPECT_EQ(content->getClearLayer()->isVisible(), floor->isCleared());
    // The two reward pictures are opposites, so exactly one of them is visible for any floor.
    EXPECT_EQ(content->getRewardClear()->isVisible(), floor->isCleared());
    EXPECT_EQ(content->getRewardNotClear()->isVisible(), !floor->isCleared());
    // The stamina the battle uses rides on the battle button.
    ASSERT_NE(content->getActLabel(), nullptr);
    EXPECT_EQ(content->getActLabel()->getString(), "STAM Use: " + std::to_string(floor->getAct()));
    // As a child of the button the label moves and hides with it.
    EXPECT_EQ(content->getActLabel()->getParent(), content->getBattleButton());
    EXPECT_FALSE(logged("not found")) << "a picture the content names is missing";
}

struct BattleButtonCase {
    const char* label;
    bool withLeader;
    // The highest party cost allowed, written into the reply; the party's own cost stays the same.
    int costMax;
    bool enabled;
    bool costOverShown;
    bool noLeaderShown;
};

class MBConfBattleButtonTest : public MBConfContainerLayerTest,
                               public ::testing::WithParamInterface<BattleButtonCase> {};

// The party of the reply costs 35 (10 + 15 + 10), its leader the unit in slot 1.
TEST_P(MBConfBattleButtonTest, TheBattleButtonAndItsReasonMarksFollowTheLeaderAndTheCost)
{
    const BattleButtonCase& c = GetParam();
    ManyBattleDataSource* reply = towerReply({{"cost", std::to_string(c.costMax)}});
    selectFloor(reply, 3);
    ASSERT_NE(reply->getDeck(), nullptr);
    // Guards the premise of the table: if the prepared party changed its cost, the limits of 34
    // and 35 would no longer sit on the boundary.
    ASSERT_EQ(reply->getDeck()->getTotalCost(), 35);
    if (!c.withLeader) {
        // Emptying the leader slot also takes its cost of 10 out of the party.
        reply->getDeck()->setUnit(QOXDeck::kLeaderSlot, nullptr);
    }
    MBConfContainerLayer* content = showContent(reply);
    ASSERT_NE(content, nullptr);
    engine::ControlButton* battle = content->getBattleButton();
    ASSERT_NE(battle, nullptr);

    EXPECT_EQ(battle->isEnabled(), c.enabled);
    EXPECT_EQ(content->getCostoverSprite()->isVisible(), c.costOverShown);
    EXPECT_EQ(content->getLeaderAbsenceSprite()->isVisible(), c.noLeaderShown);
    // The stamina-use label stays on the button whatever its look.
    EXPECT_EQ(content->getActLabel()->getParent(), battle);
    if (!c.enabled) {
        EXPECT_NE(battle->getBackgroundSpriteForState(engine::Control::State::DISABLED), nullptr);
    }
    // A tap on the battle button reaches the observer only while it is enabled.
    _fingers.tap(battle);
    // The empty check comes first because back() on an empty vector is undefined.
    const bool heard = !_observer.calls.empty() && _observer.calls.back() == "battle";
    EXPECT_EQ(heard, c.enabled);
}

// The limit is inclusive: 35 of 35 may fight, 35 of 34 may not. A missing leader blocks the battle
// at any cost and takes precedence over the cost mark, so at most one reason is shown.
INSTANTIATE_TEST_SUITE_P(
    Cases, MBConfBattleButtonTest,
    ::testing::Values(BattleButtonCase{"WithinCost", true, 100, true, false, false},
                      BattleButtonCase{"CostExactlyTheMaximum", true, 35, true, false, false},
                      BattleButtonCase{"OneOverTheMaximum", true, 34, false, true, false},
                      BattleButtonCase{"NoLeader", false, 100, false, false, true},
                      // The rest of the party costs 25: over 10, yet only the missing leader is marked.
                      BattleButtonCase{"NoLeaderAndOverTheMaximum", false, 10, false, false, true}),
    [](const ::testing::TestParamInfo<BattleButtonCase>& info) { return std::string(info.param.label); });

struct RankingCase {
    const char* label;
    int floorNumber;
    bool shown;
};

class MBConfRankingButtonTest : public MBConfContainerLayerTest, public ::testing::WithParamInterface<RankingCase> {};

// Difficulty 1 of the reply ranks floors 1 to 4.
TEST_P(MBConfRankingButtonTest, TheRankingButtonShowsOnlyForARankedFloor)
{
    ManyBattleDataSource* reply = towerReply();
    selectFloor(reply, GetParam().floorNumber);
    MBConfContainerLayer* content = showContent(reply);
    ASSERT_NE(content, nullptr);
    ASSERT_NE(content->getRankingButton(), nullptr);
    // The button is hidden for an unranked floor, not merely disabled.
    EXPECT_EQ(content->getRankingButton()->isVisible(), GetParam().shown);
}

// Floors 4 and 5 lie on either side of the end of the ranked range.
INSTANTIATE_TEST_SUITE_P(Cases, MBConfRankingButtonTest,
                         ::testing::Values(RankingCase{"FirstRanked", 1, true}, RankingCase{"LastRanked", 4, true},
                                           RankingCase{"NotRanked", 5, false}),
                         [](const ::testing::TestParamInfo<RankingCase>& info) {
                             return std::string(info.param.label);
                         });

TEST_F(MBConfContainerLayerTest, PartyIconsShowNoPartyMarksAndTheUnitsKeepTheirValues)
{
    ManyBattleDataSource* reply = towerReply();
    selectFloor(reply, 3);
    QOXDeck* deck = reply->getDeck();
    ASSERT_NE(deck, nullptr);
    ASSERT_EQ(deck->getUnits().size(), 3u);
    // The units get the very values that would normally turn the marks on; otherwise hidden marks
    // would prove nothing.
    for (const auto& [slot, unit] : deck->getUnits()) {
        unit->setSelectionNumber(slot);
        unit->setLeaderStatus(slot == QOXDeck::kLeaderSlot);
        unit->setLockStatus(true);
    }
    MBConfContainerLayer* content = showContent(reply);
    ASSERT_NE(content, nullptr);

    for (int slot = 1; slot <= MBConfContainerLayer::kSlotCount; ++slot) {
        QOXUnit* unit = deck->getUnit(slot);
        QOXUnitIcon* icon = content->getIconFromMenuItem(slot);
        // Three units leave some slots free, and a free slot must give no icon at all rather than
        // an empty one.
        if (unit == nullptr) {
            EXPECT_EQ(icon, nullptr) << "slot " << slot;
            continue;
        }
        ASSERT_NE(icon, nullptr) << "slot " << slot;
        EXPECT_EQ(icon->getUnitId(), unit->getId());
        EXPECT_FALSE(markShown(icon, QOXUnitIcon::kTagSelectionMark)) << "slot " << slot;
        EXPECT_FALSE(markShown(icon, QOXUnitIcon::kTagLeaderIcon)) << "slot " << slot;
        EXPECT_FALSE(markShown(icon, QOXUnitIcon::kTagLockMark)) << "slot " << slot;
        // Looking up the slot from the icon has to reverse the lookup of the icon from the slot,
        // as taps are reported by slot number.
        EXPECT_EQ(content->findNumberInDeck(icon), slot);
        // The marks must be hidden on the icons alone. Clearing these values on the units, and
        // leaving them cleared, would hide the marks as well but change the party's data.
        EXPECT_EQ(unit->getSelectionNumber(), slot);
        EXPECT_EQ(unit->isLeader(), slot == QOXDeck::kLeaderSlot);
        EXPECT_TRUE(unit->isLocked());
    }
    // The leader's skill, or the fallback text for a leader without one.
    EXPECT_FALSE(content->getLSkillNameLabel()->getString().empty());
    EXPECT_FALSE(content->getLSkillDetailLabel()->getString().empty());
}

TEST_F(MBConfContainerLayerTest, TapsAndLongTapsOnPartyIconsReachTheObserverByTheirSlot)
{
    ManyBattleDataSource* reply = towerReply();
    selectFloor(reply, 3);
    MBConfContainerLayer* content = showContent(reply);
    ASSERT_NE(content, nullptr);
    QOXUnitIcon* second = content->getIconFromMenuItem(2);
    ASSERT_NE(second, nullptr);

    _fingers.tap(second);
    // Leaves a pause so that the tap is over before the next touch begins.
    _driver.stepFrames(30);
    // A node's position is given in its parent's space, so the parent does the conversion to world
    // space.
    _fingers.longPress(second->getParent()->convertToWorldSpace(second->getPosition()), 1.5);
    _driver.stepFrames(2);

    // The exact list also shows that the long press is not reported as a second tap.
    const std::vector<std::string> expected = {"tap 2", "long 2"};
    EXPECT_EQ(_observer.calls, expected);
}

TEST_F(MBConfContainerLayerTest, AnEmptyPartyEmptiesEverySlotAndShowsTheFallbackSkillTexts)
{
    ManyBattleDataSource* reply = towerReply();
    selectFloor(reply, 3);
    MBConfContainerLayer* content = showContent(reply);
    ASSERT_NE(content, nullptr);
    // An icon has to be there first; otherwise the empty slots below could come from a party that
    // was never shown.
    ASSERT_NE(content->getIconFromMenuItem(1), nullptr);

    QOXDeck* empty = QOXDeck::create();
    // Updates the party on content that is already filled, so old icons and skill texts have to be
    // replaced and not just left unset.
    content->updateDeck(empty);

    for (int slot = 1; slot <= MBConfContainerLayer::kSlotCount; ++slot) {
        EXPECT_EQ(content->getIconFromMenuItem(slot), nullptr) << "slot " << slot;
    }
    EXPECT_EQ(content->getLSkillNameLabel()->getString(), "None");
    EXPECT_EQ(content->getLSkillDetailLabel()->getString(), "None");
}

TEST_F(MBConfContainerLayerTest, TheStaminaIsCopiedFromTheHeaderAtOnceAndThenEveryHalfSecond)
{
    QOXHeader* bar = header();
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(bar->getAct(), nullptr);
    ASSERT_NE(bar->getActRest(), nullptr);
    ASSERT_NE(bar->getActBar(), nullptr);
    // The header gets recognisable values before the content is shown, since the first copy is
    // taken during that step.
    bar->getAct()->setString("3/50");
    bar->getActRest()->setString("04:59");
    bar->getActBar()->setScaleX(0.25f);

    ManyBattleDataSource* reply = towerReply();
    selectFloor(reply, 3);
    MBConfContainerLayer* content = showContent(reply);
    ASSERT_NE(content, nullptr);
    ASSERT_NE(content->getAct(), nullptr);
    EXPECT_EQ(content->getAct()->getString(), "3/50");
    EXPECT_EQ(content->getActRest()->getString(), "04:59");
    EXPECT_FLOAT_EQ(content->getActBar()->getScaleX(), 0.25f);

    // The header counts on; the copy follows at the next half second, not before.
    bar->getAct()->setString("4/50");
    bar->getActRest()->setString("04:58");
    bar->getActBar()->setScaleX(0.5f);
    // Together with the one frame already run this stays below half a second, so the old values
    // must still show.
    _driver.stepSeconds(0.4);
    EXPECT_EQ(content->getAct()->getString(), "3/50");
    // The total is now at least 0.55 seconds, just past the first interval, so one copy has been
    // made.
    _driver.stepSeconds(0.15);
    EXPECT_EQ(content->getAct()->getString(), "4/50");
    EXPECT_EQ(content->getActRest()->getString(), "04:58");
    EXPECT_FLOAT_EQ(content->getActBar()->getScaleX(), 0.5f);
}

} // namespace
