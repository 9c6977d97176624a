/*
 * Checks how the unit status card turns a unit into label texts, label colours and a running
 * timeline, and how touches on its icon get to an observer. SetUp puts one card on a running stage
 * and registers the recorder; lancer() builds units with chosen equipment, update() feeds them to
 * the card, and small readers turn the outcome into comparable values. Frames have to be stepped
 * between an update and a check of visibility, because the layout's timelines show and hide the
 * bonus labels.
 */
#include "Profile/QOXProfileStatusNode.h"

#include "Classes/QOX/Equipment/EquipmentPanelRecords.h"
#include "Classes/QOX/UnitCardStage.h"

#include "Profile/QOXProfileStatusNodeObserver.h"
#include "QOX/Unit/QOXUnit.h"
#include "QOX/Unit/QOXUnitIcon.h"

#include "engine/base/Color.h"
#include "engine/layout/AnimationManager.h"
#include "engine/text/Label.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Both callbacks append to one list, so a test can check the order of short and long touches as
// well as their number.
class StatusRecorder : public QOXProfileStatusNodeObserver {
public:
    void selectedUnit() override { heard.push_back("tap"); }
    void selectedUnitWithLongTouch() override { heard.push_back("long"); }
    std::vector<std::string> heard;
};

// Text and colour travel together so that one comparison covers both. A missing label becomes the
// text "(no label)" instead of a null pointer.
struct Shown {
    std::string text;
    engine::Color3B colour;
};

bool operator==(const Shown& a, const Shown& b)
{
    return a.text == b.text && a.colour == b.colour;
}

// GoogleTest finds this operator through the type's namespace and prints mismatches with it. The
// int casts make the colour channels come out as numbers, since a byte-sized channel would stream
// as a character.
std::ostream& operator<<(std::ostream& out, const Shown& shown)
{
    return out << '"' << shown.text << "\" (" << int(shown.colour.r) << "," << int(shown.colour.g) << ","
               << int(shown.colour.b) << ")";
}

const engine::Color3B kWhite = engine::Color3B::WHITE;
const engine::Color3B kYellow = engine::Color3B::YELLOW;
const engine::Color3B kRed = engine::Color3B::RED;

// The status card read from its layout on a running scene.
class QOXProfileStatusNodeTest : public UnitCardStage {
protected:
    void SetUp() override
    {
        UnitCardStage::SetUp();
        _node = onStage(QOXProfileStatusNode::createFromCcbi());
        ASSERT_NE(_node, nullptr);
        _node->setObserver(&_recorder);
        // One frame lets the card enter the scene; the tests expect its icon to exist from then
        // on.
        _driver.stepFrames(1);
    }

    // Ember Lancer at level 24 with its stats (equipment included) and the pieces it wears, each
    // adding the stats given (hp, atk, def, re, spd).
    static engine::RefPtr<QOXUnit> lancer(const std::vector<std::vector<int>>& pieces)
    {
        engine::RefPtr<QOXUnit> made(unit(3, 4, 40, 50));
        // p refers into the unit, so the assignments change it in place. The five stats are final
        // values: with a weapon adding 12, attack still reads 300 and not 312.
        QOXUnit::Parameter& p = made->getParameter();
        p.lv = 24;
        p.cost = 12;
        p.has = 1;
        p.hp = 900;
        p.atk = 300;
        p.def = 200;
        p.re = 100;
        p.spd = 50;
        int category = 1;
        // Pieces fill categories 1, 2 and so on by their place in the list. An inner list must not
        // be longer than record.stats, as std::copy checks no bounds.
        for (const std::vector<int>& stats : pieces) {
            equipmentpanels::Record record;
            record.id = category;
            record.category = category;
            std::copy(stats.begin(), stats.end(), record.stats);
            made->setEquipmentByCategory(equipmentpanels::makeEquipment(record).get(), category);
            ++category;
        }
        return made;
    }

    static Shown shown(const engine::Label* label)
    {
        return label != nullptr ? Shown{label->getString(), label->getColor()} : Shown{"(no label)", kWhite};
    }
    std::vector<Shown> stats() const
    {
        return {shown(_node->getHp()), shown(_node->getAtk()), shown(_node->getDef()), shown(_node->getRe()),
                shown(_node->getSpd())};
    }
    std::vector<engine::Label*> bonusLabels() const
    {
        return {_node->getHpEQ(), _node->getAtkEQ(), _node->getDefEQ(), _node->getReEQ(), _node->getSpdEQ()};
    }
    std::vector<Shown> bonuses() const
    {
        std::vector<Shown> all;
        for (engine::Label* label : bonusLabels()) {
            all.push_back(shown(label));
        }
        return all;
    }
    std::string timeline() const
    {
        engine::AnimationManager* manager = _node->getCCBAnimationManager();
        if (manager == nullptr) {
            return "(no manager)";
        }
        // A timeline that ended within the stepped frames is no longer running, so the last
        // completed one stands in for it.
        const std::string running = manager->getRunningSequenceName();
        return running.empty() ? manager->getLastCompletedSequenceName() : running;
    }

    QOXProfileStatusNode* _node = nullptr;
    StatusRecorder _recorder;
};

TEST_F(QOXProfileStatusNodeTest, EnteringMakesTheIconAndEveryMemberIsBound)
{
    EXPECT_NE(_node->getUnitName(), nullptr);
    EXPECT_NE(_node->getCost(), nullptr);
    EXPECT_NE(_node->getIconNode(), nullptr);
    for (const Shown& stat : stats()) {
        EXPECT_NE(stat.text, "(no label)");
    }
    for (engine::Label* label : bonusLabels()) {
        EXPECT_NE(label, nullptr);
    }
    ASSERT_NE(_node->getIcon(), nullptr);
    // The touch test relies on the icon being a direct child of the card when it converts the
    // icon's box to a world point.
    EXPECT_EQ(_node->getIcon()->getParent(), _node);
    EXPECT_EQ(_node->getIcon()->getObserver(), _node);
    ASSERT_NE(_node->getCCBAnimationManager(), nullptr);
    EXPECT_EQ(_node->getCCBAnimationManager()->getDelegate(), nullptr);
}

TEST_F(QOXProfileStatusNodeTest, TheUnitsNameCostLevelAndPlaceAreShown)
{
    engine::RefPtr<QOXUnit> unit = lancer({});
    _node->update(unit.get());
    EXPECT_EQ(_node->getUnitName()->getString(), "Ember Lancer");
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(shown(_node->getCost()), (Shown{"12", kWhite}));
    QOXUnitIcon* icon = _node->getIcon();
    EXPECT_EQ(icon->getPosition(), _node->getIconNode()->getPosition());
    auto* level = icon->getChildByTag<engine::Label>(QOXUnitIcon::kTagTopText);
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->getString(), "Lv24");
    engine::Node* leader = icon->getChildByTag(QOXUnitIcon::kTagLeaderFrame);
    EXPECT_TRUE(leader == nullptr || !leader->isVisible());

    // A null unit leaves everything as it was.
    _node->update(nullptr);
    EXPECT_EQ(_node->getUnitName()->getString(), "Ember Lancer");
}

TEST_F(QOXProfileStatusNodeTest, EquipmentLightsTheStatsItRaisesAndShowsItsSignedTotals)
{
    struct Case {
        const char* name;
        std::vector<std::vector<int>> pieces;
        std::vector<Shown> stats;
        std::vector<Shown> bonuses;
    };
    // A stat turns yellow when its summed bonus is not zero, even if the sum is negative: -5 speed
    // gives a yellow 50 and a red -5. The sum decides, not the single pieces: in the last case hp
    // gets 10 - 10 = 0 and stays white, while speed gets 2 - 3 = -1 and is lit.
    const std::vector<Case> cases = {
        {"a weapon adding 12 attack",
         {{0, 12, 0, 0, 0}},
         {{"900", kWhite}, {"300", kYellow}, {"200", kWhite}, {"100", kWhite}, {"50", kWhite}},
         {{"0", kWhite}, {"+12", kWhite}, {"0", kWhite}, {"0", kWhite}, {"0", kWhite}}},
        {"a heavy armour taking 5 speed",
         {{40, 0, 25, 0, -5}},
         {{"900", kYellow}, {"300", kWhite}, {"200", kYellow}, {"100", kWhite}, {"50", kYellow}},
         {{"+40", kWhite}, {"0", kWhite}, {"+25", kWhite}, {"0", kWhite}, {"-5", kRed}}},
        {"two pieces summed per stat",
         {{10, 5, 0, 3, 2}, {-10, 0, 4, 0, -3}},
         {{"900", kWhite}, {"300", kYellow}, {"200", kYellow}, {"100", kYellow}, {"50", kYellow}},
         {{"0", kWhite}, {"+5", kWhite}, {"+4", kWhite}, {"+3", kWhite}, {"-1", kRed}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One card takes the cases in turn, so each update also has to undo the one before: in the
        // second case attack goes from yellow with "+12" back to white with "0".
        engine::RefPtr<QOXUnit> unit = lancer(c.pieces);
        _node->update(unit.get());
        EXPECT_EQ(stats(), c.stats);
        EXPECT_EQ(bonuses(), c.bonuses);
        EXPECT_EQ(timeline(), "fade");
        _driver.stepFrames(6);
        EXPECT_TRUE(_node->getAtkEQ()->isVisible()) << "the totals show under the equipped timeline";
    }
}

TEST_F(QOXProfileStatusNodeTest, AnUnequippedUnitRunsTheDefaultTimelineAndLeavesTheTotalsAlone)
{
    // A red -7 is set first so that a reset of the totals by the next update would be noticed.
    engine::RefPtr<QOXUnit> equipped = lancer({{0, 0, 0, 0, -7}});
    _node->update(equipped.get());
    _driver.stepFrames(3);
    ASSERT_EQ(timeline(), "fade");

    engine::RefPtr<QOXUnit> bare = lancer({});
    _node->update(bare.get());
    _driver.stepFrames(1);
    EXPECT_EQ(timeline(), "Default Timeline");
    EXPECT_EQ(stats(), (std::vector<Shown>{{"900", kWhite}, {"300", kWhite}, {"200", kWhite}, {"100", kWhite},
                                          {"50", kWhite}}));
    EXPECT_EQ(bonuses(), (std::vector<Shown>{{"0", kWhite}, {"0", kWhite}, {"0", kWhite}, {"0", kWhite},
                                            {"-7", kRed}}))
        << "the last equipped unit's totals stay";
    // The kept -7 is not seen, since the default timeline hides its label. Code that shows these
    // labels by other means would have to refresh them first.
    EXPECT_FALSE(_node->getSpdEQ()->isVisible());
}

TEST_F(QOXProfileStatusNodeTest, SignedTextsOfTotals)
{
    EXPECT_EQ(QOXProfileStatusNode::signedText(12), "+12");
    EXPECT_EQ(QOXProfileStatusNode::signedText(0), "0");
    EXPECT_EQ(QOXProfileStatusNode::signedText(-5), "-5");
    // The smallest int is written as a subtraction because 2147483648 does not fit a 32-bit int.
    // Negating it to build the text would overflow.
    EXPECT_EQ(QOXProfileStatusNode::signedText(-2147483647 - 1), "-2147483648");
}

TEST_F(QOXProfileStatusNodeTest, TapsOnTheIconReachTheObserver)
{
    engine::RefPtr<QOXUnit> unit = lancer({});
    _node->update(unit.get());
    _driver.stepFrames(1);
    QOXUnitIcon* icon = _node->getIcon();
    ASSERT_TRUE(_fingers.tap(icon));
    _driver.stepSeconds(0.1);
    const engine::Rect box = icon->getBoundingBox();
    // getBoundingBox() is in the parent's coordinates, so the card and not the icon converts the
    // point.
    const engine::Vec2 middle = _node->convertToWorldSpace(engine::Vec2(box.getMidX(), box.getMidY()));
    // The held press must add one "long" and no second "tap" when it is let go.
    _fingers.longPress(middle, 0.8);
    _driver.stepSeconds(0.1);
    EXPECT_EQ(_recorder.heard, (std::vector<std::string>{"tap", "long"}));
}

} // namespace
