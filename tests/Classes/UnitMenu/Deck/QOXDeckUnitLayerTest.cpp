/*
 * Drives a party card through its update call and checks what it then shows, fades and reports.
 * The fixture builds the card from its layout file, puts it into the stage's scene and hands it an
 * observer that writes each callback down as text. The tests then draw a unit or an empty slot
 * with a display type from 0 to 4, and read the card's nodes back. Fades are sampled by stepping
 * the driver frame by frame, at 60 frames to the second. Many tests draw the same card twice,
 * because a card is reused and must drop what its earlier draw left behind.
 */
#include "UnitMenu/Deck/QOXDeckUnitLayer.h"

#include "Classes/UnitMenu/Deck/PartySheetStage.h"

#include "QOX/Equipment/QOXEquipmentIcon.h"
#include "QOX/Unit/QOXUnitHelper.h"
#include "QOX/Unit/QOXUnitIcon.h"
#include "UnitMenu/Deck/QOXDeckUnitLayerObserver.h"

#include "engine/scene/TextureCache.h"
#include "engine/text/Label.h"
#include "engine/ui/ControlButton.h"
#include "support/TouchInjector.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// Turns each callback into one line of text, such as "tap 2 3 none", so a single comparison of the
// list checks the kind, the numbers, the order and the absence of extra calls.
class RecordingCardObserver : public QOXDeckUnitLayerObserver {
public:
    void tappedOfUnit(int deck, int slot, QOXUnit* unit) override { record("tap", deck, slot, unit); }
    void doubleTappedOfUnit(int deck, int slot, QOXUnit* unit) override { record("double", deck, slot, unit); }
    void longTappedOfUnit(int deck, int slot, QOXUnit* unit) override { record("long", deck, slot, unit); }
    // The parameters come in another order here: the card id follows the unit but is recorded as
    // the second number, so choosing form 102 in party 3 gives "form 3 102 unit".
    void changeDisplayUnit(int deck, QOXUnit* unit, int mCardId) override { record("form", deck, mCardId, unit); }
    // The equipment callbacks carry no party number, so the first number is a fixed 0 and the
    // second is the category: "equip 0 2 unit" is category 2.
    void tappedOfEquipment(int category, QOXUnit* unit) override { record("equip", 0, category, unit); }
    void longTappedOfEquipment(int category, QOXUnit* unit) override { record("equip-long", 0, category, unit); }

    // Grows until a test clears it, so a test that checks a second action has to empty it first.
    std::vector<std::string> calls;

private:
    // Records only whether a unit came along, not which one; a test that cares about the identity
    // has to compare getUnit() itself.
    void record(const char* what, int a, int b, QOXUnit* unit)
    {
        calls.push_back(std::string(what) + " " + std::to_string(a) + " " + std::to_string(b) +
                        (unit != nullptr ? " unit" : " none"));
    }
};

// The stat labels' opacity t seconds into their turn, and the bonus labels'.
float statOpacity(double t)
{
    // Folds the time into one ten-second cycle, so 14.25 s is judged like 4.25 s.
    const double s = std::fmod(t, 10.0);
    if (s < 4.0) {
        return 255.0f;
    }
    // Linear fade-out over half a second: at 4.25 s half of it is done, which gives 127.5.
    if (s < 4.5) {
        return static_cast<float>(255.0 * (1.0 - (s - 4.0) / 0.5));
    }
    if (s < 9.5) {
        return 0.0f;
    }
    // Fade-in over the last half second: 9.75 s gives 127.5, and the value nears 255 just as the
    // cycle starts again at full opacity, so there is no jump at the wrap.
    return static_cast<float>(255.0 * (s - 9.5) / 0.5);
}

// The counterpart of statOpacity. Its ramps start at 4.5 s, when the stats have reached 0, and end
// at 9.5 s, when the stats start to return, so the two curves are never above 0 at the same
// moment.
float bonusOpacity(double t)
{
    const double s = std::fmod(t, 10.0);
    if (s < 4.5) {
        return 0.0f;
    }
    if (s < 5.0) {
        return static_cast<float>(255.0 * (s - 4.5) / 0.5);
    }
    if (s < 9.0) {
        return 255.0f;
    }
    // Leaves half a second before the stats begin to come back: 9.25 s gives 127.5 here while the
    // stats are still at 0.
    if (s < 9.5) {
        return static_cast<float>(255.0 * (1.0 - (s - 9.0) / 0.5));
    }
    return 0.0f;
}

// Adds a card factory, two kinds of equipped unit and the recording observer to the stage. The
// observer is a member, so the pointer given to the cards stays valid for the whole test body.
class QOXDeckUnitLayerTest : public PartySheetStage {
protected:
    // Uses EXPECT because a fatal ASSERT can't be used in a function that returns a value. On
    // failure the caller gets null, which is why each test asserts the result before using it.
    QOXDeckUnitLayer* card()
    {
        QOXDeckUnitLayer* made = QOXDeckUnitLayer::createFromCcbi();
        EXPECT_NE(made, nullptr);
        if (made != nullptr) {
            made->setPosition(engine::Vec2(20.0f, 400.0f));
            made->setObserver(&observer);
            scene->addChild(made);
        }
        return made;
    }

    // The names of the card's views that are visible.
    static std::set<std::string> shownViews(QOXDeckUnitLayer* c)
    {
        // The keys are the words used in the expected sets of the display type test, so a view
        // renamed here must be renamed there too.
        const std::map<std::string, engine::Node*> views = {
            {"Name", c->getCcbNameLabel()},
            {"Param", c->getCcbParamNode()},
            {"EqParam", c->getCcbEqParamNode()},
            {"Command", c->getCcbCommandNode()},
            {"LSkill", c->getCcbLSkillNode()},
            {"RareList", c->getCcbRareListNode()},
            {"EquipmentList", c->getCcbEquipmentListNode()},
        };
        std::set<std::string> shown;
        // A missing node fails under its own name and then counts as not shown, so the loop goes
        // on to the remaining views without dereferencing it.
        for (const auto& [name, node] : views) {
            EXPECT_NE(node, nullptr) << name;
            if (node != nullptr && node->isVisible()) {
                shown.insert(name);
            }
        }
        return shown;
    }

    // A missing label reads "(none)" rather than "", so it can't pass for a label that is there
    // but empty.
    static std::string textOf(engine::Label* label) { return label != nullptr ? label->getString() : "(none)"; }

    // Flame Knight with a weapon of +2 (HP +50, ATK +20, REC -3) out of three open slots.
    static engine::RefPtr<QOXUnit> equippedUnit()
    {
        engine::RefPtr<QOXUnit> unit = unitOf(101, "Flame Knight");
        // The trailing 1 is the category. It later serves as the icon's tag in the equipment row
        // and as the number in "equip 0 1 unit".
        unit->setEquipmentByCategory(equipmentOf(1, 2, 50, 20, 0, -3, 0).get(), 1);
        // The open slots are the second number of the count, "1 / 3". The equipment view test
        // lowers this to 1 to get covered slots.
        unit->getParameter().eq_open_num = 3;
        return unit;
    }
    // Water Archer with the single equipment "Iron Sword" +3 (HP +30, ATK +12, SPD +5).
    static engine::RefPtr<QOXUnit> singleEquipmentUnit()
    {
        engine::RefPtr<QOXUnit> unit = unitOf(102, "Water Archer", 9002);
        // This equipment lives in the eq_ parameters and not under a category. Defence and
        // recovery are left alone, and the tests expect them to read 0 and stay white.
        QOXUnit::Parameter& owned = unit->getParameter();
        owned.eq_name = "Iron Sword";
        owned.eq_lv = 3;
        owned.eq_hp = 30;
        owned.eq_atk = 12;
        owned.eq_spd = 5;
        return unit;
    }

    RecordingCardObserver observer;
};

// Checks the drawn mark and the static isBenchSlot side by side, so the two can't drift apart.
TEST_F(QOXDeckUnitLayerTest, TheBenchMarkStandsOnTheOrdinaryPartysFifthSlotWithoutBenchAndTheTowersLaterSlots)
{
    struct Case {
        int deck, maxUnit, benchFlag, slot;
        bool shown;
    };
    // Party 1 is marked at slot 5 with flag 0 but not with flag 1. Party 0 is marked at slot 6
    // with flag 0 and at slot 8 with flag 1, so the flag doesn't decide there, while its slots 1
    // and 5 stay unmarked.
    const Case cases[] = {
        {1, 5, 0, 5, true},  {1, 5, 1, 5, false}, {1, 5, 0, 4, false}, {1, 6, 0, 6, false}, {2, 5, 0, 1, false},
        {0, 8, 0, 5, false}, {0, 8, 0, 6, true},  {0, 8, 1, 8, true},  {0, 8, 0, 1, false},
    };
    QOXDeckUnitLayer* c = card();
    ASSERT_NE(c, nullptr);
    for (const Case& k : cases) {
        engine::RefPtr<QOXDeck> deck = partyOf(k.deck, k.maxUnit, k.benchFlag);
        // One card serves the whole table, so the mark has to be taken away as well as set: the
        // second row must clear what the first one showed. The unit is null throughout, so the
        // mark doesn't depend on the slot being filled.
        c->update(deck.get(), k.slot, nullptr, 0);
        EXPECT_EQ(c->getCcbBenchMarkSprite()->isVisible(), k.shown)
            << "party " << k.deck << " bench " << k.benchFlag << " slot " << k.slot;
        EXPECT_EQ(QOXDeckUnitLayer::isBenchSlot(deck.get(), k.slot), k.shown);
    }
    // A null party is a permitted argument and means no bench slot.
    EXPECT_FALSE(QOXDeckUnitLayer::isBenchSlot(nullptr, 5));
}

TEST_F(QOXDeckUnitLayerTest, AnEmptySlotShowsOnlyItsSelectButtonWhichPressesForAShortTouchOnly)
{
    QOXDeckUnitLayer* c = card();
    ASSERT_NE(c, nullptr);
    engine::RefPtr<QOXDeck> deck = partyOf(2, 5);
    engine::RefPtr<QOXUnit> unit = equippedUnit();
    // Fills the card first, so that the empty draw after it has an icon and an equipment row to
    // clear away. Without this step the checks for empty nodes would pass on a card that had never
    // drawn anything.
    c->update(deck.get(), 3, unit.get(), 3);
    c->update(deck.get(), 3, nullptr, 3);
    driver.stepFrames(1);

    for (engine::Node* hidden :
         {c->getCcbUnitNode(), c->getCcbTextNode(), c->getCcbRareListNode(), c->getCcbEquipmentListNode()}) {
        EXPECT_FALSE(hidden->isVisible());
    }
    // Hiding is not enough: the old icons must be gone from their nodes as well.
    EXPECT_TRUE(c->getCcbUnitNode()->getChildren().empty());
    EXPECT_TRUE(c->getCcbEquipmentListNode()->getChildren().empty());
    EXPECT_TRUE(c->getCcbSelectButton()->isVisible());
    EXPECT_TRUE(c->getCcbSelectButton()->isEnabled());
    // The unit is forgotten, but the party and the slot are kept, because the Select button
    // reports them: "tap 2 3 none".
    EXPECT_EQ(c->getUnit(), nullptr);
    EXPECT_EQ(c->getDeckNumber(), 2);
    EXPECT_EQ(c->getDeckInNumber(), 3);

    testsupport::TouchInjector touches(driver);
    ASSERT_TRUE(touches.tap(c->getCcbSelectButton()));
    driver.stepFrames(1);
    EXPECT_EQ(observer.calls, std::vector<std::string>({"tap 2 3 none"}));

    // A finger that slides 40 points is scrolling the sheet, not pressing the button.
    observer.calls.clear();
    const engine::Rect box = c->getCcbSelectButton()->getBoundingBox();
    // The bounding box is in the coordinates of the button's parent, so its centre is converted to
    // world space before it is used as a touch point.
    const engine::Vec2 centre = c->convertToWorldSpace(engine::Vec2(box.getMidX(), box.getMidY()));
    // Each phase of the touch gets a frame of its own, and the end comes where the move stopped,
    // so it is the slide that has to cancel the press.
    touches.began(centre);
    driver.stepFrames(1);
    touches.moved(centre + engine::Vec2(0.0f, 40.0f));
    driver.stepFrames(1);
    touches.ended(centre + engine::Vec2(0.0f, 40.0f));
    driver.stepFrames(1);
    EXPECT_TRUE(observer.calls.empty());

    // A filled slot has no Select button.
    c->update(deck.get(), 3, unit.get(), 0);
    // The button is both hidden and disabled, and the two are checked separately.
    EXPECT_FALSE(c->getCcbSelectButton()->isVisible());
    EXPECT_FALSE(c->getCcbSelectButton()->isEnabled());
}

// Runs each display type on units with category equipment, single equipment or none, and compares
// the whole set of visible views, so a view that wrongly stays on fails just like one that is
// missing.
TEST_F(QOXDeckUnitLayerTest, EachDisplayTypeShowsItsViewForEquippedAndUnequippedUnits)
{
    struct Case {
        const char* what;
        int type;
        engine::RefPtr<QOXUnit> unit;
        std::set<std::string> views;
        std::string name;
    };
    engine::RefPtr<QOXUnit> plain = unitOf(103, "Wind Mage", 9003);
    // Has an HP bonus of 40 but no equipment name. In the equipment view the name decides, so this
    // unit is treated as wearing nothing and the bonus isn't shown.
    engine::RefPtr<QOXUnit> noName = unitOf(103, "Wind Mage", 9004);
    noName->getParameter().eq_hp = 40;
    // An empty name in the last column means that the name label is not part of that view, and its
    // text is then not compared.
    const Case cases[] = {
        {"stats, no equipment", 0, plain, {"Name", "Param"}, "Wind Mage"},
        {"stats, single equipment", 0, singleEquipmentUnit(), {"Name", "Param"}, "Water Archer"},
        {"stats, category equipment", 0, equippedUnit(), {"Name", "Param", "EqParam"}, "Flame Knight"},
        {"forms", 1, equippedUnit(), {"RareList"}, ""},
        {"commands", 2, plain, {"Command"}, ""},
        {"equipment, category equipment", 3, equippedUnit(), {"EquipmentList"}, ""},
        {"equipment, single equipment", 3, singleEquipmentUnit(), {"Name", "Param"}, "Iron Sword+3"},
        {"equipment, none", 3, plain, {"Name"}, "No Equipment"},
        {"equipment, unnamed bonus", 3, noName, {"Name"}, "No Equipment"},
    };
    engine::RefPtr<QOXDeck> deck = partyOf(1, 5);
    for (const Case& k : cases) {
        // A fresh card for each case, removed at the end of the loop, so that no view left over
        // from another type can influence the result.
        QOXDeckUnitLayer* c = card();
        ASSERT_NE(c, nullptr);
        c->update(deck.get(), 2, k.unit.get(), k.type);
        EXPECT_EQ(shownViews(c), k.views) << k.what;
        EXPECT_TRUE(c->getCcbUnitNode()->isVisible()) << k.what;
        EXPECT_TRUE(c->getCcbTextNode()->isVisible()) << k.what;
        EXPECT_FALSE(c->getCcbSelectButton()->isVisible()) << k.what;
        if (!k.name.empty()) {
            EXPECT_EQ(textOf(c->getCcbNameLabel()), k.name) << k.what;
        }
        auto* icon = dynamic_cast<QOXUnitIcon*>(c->getCcbUnitNode()->getChildByTag(QOXDeckUnitLayer::kTagUnitIcon));
        ASSERT_NE(icon, nullptr) << k.what;
        // The card itself listens to its icon, which is how a tap on the icon can reach the card's
        // observer with the party and slot added.
        EXPECT_EQ(icon->getObserver(), c) << k.what;
        c->removeFromParent();
    }
}

TEST_F(QOXDeckUnitLayerTest, TheStatusViewShowsTheStatsAndTheEquipmentBonusesInTheirColours)
{
    engine::RefPtr<QOXDeck> deck = partyOf(1, 5);
    QOXDeckUnitLayer* c = card();
    ASSERT_NE(c, nullptr);
    engine::RefPtr<QOXUnit> unit = equippedUnit();
    c->update(deck.get(), 1, unit.get(), 0);

    // The stats are shown without the bonus added: HP reads 1500 here with +50, and also in the
    // reuse test with +30. A bonus of zero is written "+0", and a negative one keeps its own sign.
    const std::vector<std::pair<engine::Label*, std::string>> texts = {
        {c->getCcbHpLabel(), "1500"},  {c->getCcbCostLabel(), "14"},   {c->getCcbAtkLabel(), "420"},
        {c->getCcbReLabel(), "95"},    {c->getCcbDefLabel(), "380"},   {c->getCcbSpdLabel(), "61"},
        {c->getCcbEqHpLabel(), "+50"}, {c->getCcbEqAtkLabel(), "+20"}, {c->getCcbEqDefLabel(), "+0"},
        {c->getCcbEqReLabel(), "-3"},  {c->getCcbEqSpdLabel(), "+0"},
    };
    for (const auto& [label, text] : texts) {
        EXPECT_EQ(textOf(label), text);
    }
    const engine::Color3B yellow = engine::Color3B::YELLOW, white = engine::Color3B::WHITE;
    // A stat turns yellow only for a positive bonus. Recovery has -3 and so stays white, while its
    // bonus label shows the loss in red.
    EXPECT_EQ(c->getCcbHpLabel()->getColor(), yellow);
    EXPECT_EQ(c->getCcbAtkLabel()->getColor(), yellow);
    EXPECT_EQ(c->getCcbDefLabel()->getColor(), white);
    EXPECT_EQ(c->getCcbReLabel()->getColor(), white);
    EXPECT_EQ(c->getCcbEqHpLabel()->getColor(), engine::Color3B::GREEN);
    EXPECT_EQ(c->getCcbEqDefLabel()->getColor(), white);
    EXPECT_EQ(c->getCcbEqReLabel()->getColor(), engine::Color3B::RED);
    EXPECT_TRUE(c->getCcbCostTitleLabel()->isVisible());
    EXPECT_TRUE(c->getCcbCostLabel()->isVisible());

    // Without category equipment the single equipment's bonuses colour the stats.
    engine::RefPtr<QOXUnit> single = singleEquipmentUnit();
    // Same card, other unit: speed was white for a bonus of 0 and must now turn yellow for +5.
    c->update(deck.get(), 1, single.get(), 0);
    EXPECT_EQ(c->getCcbHpLabel()->getColor(), yellow);
    EXPECT_EQ(c->getCcbAtkLabel()->getColor(), yellow);
    EXPECT_EQ(c->getCcbDefLabel()->getColor(), white);
    EXPECT_EQ(c->getCcbReLabel()->getColor(), white);
    EXPECT_EQ(c->getCcbSpdLabel()->getColor(), yellow);

    // The colour rules are also checked directly, around the border at zero: 1 is green, 0 white
    // and -1 red.
    EXPECT_EQ(QOXDeckUnitLayer::getStatusColor(true), yellow);
    EXPECT_EQ(QOXDeckUnitLayer::getStatusColor(false), white);
    EXPECT_EQ(QOXDeckUnitLayer::getEqParamColor(1), engine::Color3B::GREEN);
    EXPECT_EQ(QOXDeckUnitLayer::getEqParamColor(0), white);
    EXPECT_EQ(QOXDeckUnitLayer::getEqParamColor(-1), engine::Color3B::RED);
}

TEST_F(QOXDeckUnitLayerTest, TheStatsAndTheBonusesTakeTurnsEveryTenSeconds)
{
    engine::RefPtr<QOXDeck> deck = partyOf(1, 5);
    QOXDeckUnitLayer* c = card();
    ASSERT_NE(c, nullptr);
    engine::RefPtr<QOXUnit> unit = equippedUnit();
    c->update(deck.get(), 1, unit.get(), 0);

    // The cost and its title have no bonus label, yet they fade in and out together with the other
    // stats.
    const std::vector<engine::Node*> stats = {c->getCcbHpLabel(),  c->getCcbCostTitleLabel(), c->getCcbCostLabel(),
                                              c->getCcbAtkLabel(), c->getCcbDefLabel(),       c->getCcbReLabel(),
                                              c->getCcbSpdLabel()};
    const std::vector<engine::Node*> bonuses = {c->getCcbEqHpLabel(), c->getCcbEqAtkLabel(), c->getCcbEqDefLabel(),
                                                c->getCcbEqReLabel(), c->getCcbEqSpdLabel()};
    // One frame's fade is 255 / 30 of opacity: a sample may lag or lead by that much.
    const float tolerance = 9.0f;
    // Covers two full cycles, 1200 frames in steps of 5, so that a drift or a jump at the wrap
    // would show. Frame 255 is 4.25 s: the stats should be near 127.5 and the bonuses at 0. Frame
    // 855 is the same point in the second cycle.
    for (int frame = 0; frame <= 20 * 60; frame += 5) {
        const double t = frame / 60.0;
        for (engine::Node* stat : stats) {
            ASSERT_NEAR(stat->getOpacity(), statOpacity(t), tolerance) << "stat at " << t << " s";
            // The turns are made with opacity alone; the labels stay visible even while they are
            // at 0.
            ASSERT_TRUE(stat->isVisible());
        }
        for (engine::Node* bonus : bonuses) {
            ASSERT_NEAR(bonus->getOpacity(), bonusOpacity(t), tolerance) << "bonus at " << t << " s";
            ASSERT_TRUE(bonus->isVisible());
        }
        driver.stepFrames(5);
    }
}

TEST_F(QOXDeckUnitLayerTest, ACardReusedForAnUnequippedUnitShowsItsStatsSteadily)
{
    engine::RefPtr<QOXDeck> deck = partyOf(1, 5);
    QOXDeckUnitLayer* c = card();
    ASSERT_NE(c, nullptr);
    engine::RefPtr<QOXUnit> first = equippedUnit();
    engine::RefPtr<QOXUnit> second = singleEquipmentUnit();
    c->update(deck.get(), 4, first.get(), 0);
    // Half-way through the stats' fade-out.
    driver.stepSeconds(4.25);
    // Makes sure the fade really is under way, at about 128, before the card is reused. Otherwise
    // the rest of the test would prove nothing.
    ASSERT_LT(c->getCcbHpLabel()->getOpacity(), 200);

    // This draw has to stop the running fades and put the opacity back to 255, since the new unit
    // has no category equipment and so no bonuses to take turns with.
    c->update(deck.get(), 4, second.get(), 0);
    EXPECT_EQ(c->getUnit(), second.get());
    EXPECT_FALSE(c->getCcbEqParamNode()->isVisible());
    EXPECT_EQ(textOf(c->getCcbHpLabel()), "1500");
    EXPECT_EQ(textOf(c->getCcbNameLabel()), "Water Archer");
    // Twelve seconds is longer than a whole cycle, so a turn still running would reach its faded
    // part within the samples.
    for (int frame = 0; frame < 12 * 60; frame += 30) {
        for (engine::Node* stat :
             {static_cast<engine::Node*>(c->getCcbHpLabel()), static_cast<engine::Node*>(c->getCcbCostLabel()),
              static_cast<engine::Node*>(c->getCcbSpdLabel())}) {
            ASSERT_EQ(stat->getOpacity(), 255) << frame;
            // Full opacity alone could be a lucky sample; having no running action shows that
            // nothing is left to change it.
            ASSERT_EQ(stat->getNumberOfRunningActions(), 0u) << frame;
        }
        driver.stepFrames(30);
    }
}

TEST_F(QOXDeckUnitLayerTest, TheReorderViewFadesTheLeaderSkillInOverTheOtherViews)
{
    engine::RefPtr<QOXDeck> deck = partyOf(1, 5);
    QOXDeckUnitLayer* c = card();
    ASSERT_NE(c, nullptr);
    engine::RefPtr<QOXUnit> unit = unitOf(101, "Flame Knight");
    // The same id as the first command in the command view test, where it reads "Fire"; as a
    // leader skill it is shown with its level, "Lv.1 Fire".
    unit->getMaster().leader_skill_id = 3001;
    c->update(deck.get(), 1, unit.get(), 0);
    driver.stepFrames(1);

    c->update(deck.get(), 1, unit.get(), 4);
    EXPECT_EQ(textOf(c->getCcbNameLabel()), "Flame Knight");
    // Compared with the helper and then with the literal text, so a change in the helper can't go
    // unnoticed by changing both sides at once.
    EXPECT_EQ(textOf(c->getCcbLSkillNameLabel()), QOXUnitHelper::generateSkillName(unit.get(), "None"));
    EXPECT_EQ(textOf(c->getCcbLSkillNameLabel()), "Lv.1 Fire");
    EXPECT_EQ(textOf(c->getCcbLSkillDetailLabel()), QOXUnitHelper::generateSkillDesc(unit.get(), ""));
    EXPECT_TRUE(c->getCcbLSkillNode()->isVisible());
    EXPECT_TRUE(c->getCcbNameLabel()->isVisible());
    EXPECT_FALSE(c->getCcbRareListNode()->isVisible());
    EXPECT_FALSE(c->getCcbEquipmentListNode()->isVisible());

    // Sampled at 1/60 s: the stats go in 0.1 s, the skill comes in 0.2 s.
    engine::Node* skillName = c->getCcbLSkillNameLabel();
    engine::Node* hp = c->getCcbHpLabel();
    EXPECT_EQ(skillName->getOpacity(), 0);
    driver.stepFrames(3);
    // Three frames are 0.05 s: half of the stats' 0.1 s gives about 128, and a quarter of the
    // skill's 0.2 s about 64.
    EXPECT_NEAR(hp->getOpacity(), 128, 9);
    EXPECT_NEAR(skillName->getOpacity(), 64, 9);
    driver.stepFrames(3);
    EXPECT_EQ(hp->getOpacity(), 0);
    EXPECT_NEAR(skillName->getOpacity(), 128, 9);
    // Twelve frames in all make 0.2 s, the full length of the skill's fade.
    driver.stepFrames(6);
    EXPECT_EQ(skillName->getOpacity(), 255);
    EXPECT_EQ(c->getCcbLSkillDetailLabel()->getOpacity(), 255);

    // Back to the stats: they fade in again over 0.2 s.
    c->update(deck.get(), 1, unit.get(), 0);
    EXPECT_FALSE(c->getCcbLSkillNode()->isVisible());
    EXPECT_EQ(hp->getOpacity(), 255);
    driver.stepFrames(12);
    // Goes through all children of the stats node, so labels not named in this test must be back
    // at full opacity too.
    for (engine::Node* child : c->getCcbParamNode()->getChildren()) {
        EXPECT_EQ(child->getOpacity(), 255);
    }

    // A unit without a leader skill.
    engine::RefPtr<QOXUnit> plain = unitOf(102, "Water Archer", 9002);
    // The second argument of generateSkillName, "None", is what appears when there is no skill,
    // and the detail text stays empty.
    c->update(deck.get(), 1, plain.get(), 4);
    EXPECT_EQ(textOf(c->getCcbLSkillNameLabel()), "None");
    EXPECT_EQ(textOf(c->getCcbLSkillDetailLabel()), "");
}

TEST_F(QOXDeckUnitLayerTest, TheFormViewListsTheEvolutionFormsAndMarksTheShownOne)
{
    engine::RefPtr<QOXDeck> deck = partyOf(3, 5);
    QOXDeckUnitLayer* c = card();
    ASSERT_NE(c, nullptr);
    engine::RefPtr<QOXUnit> unit = unitOf(101, "Flame Knight");
    // The shown form differs from the unit's own id 101, so the main icon's 103 can only come from
    // this field.
    unit->getParameter().disp_m_card_id = 103;
    unit->getParameter().evo_list = {{101, true}, {102, false}, {103, true}, {104, true}};
    c->update(deck.get(), 2, unit.get(), 1);

    auto* main = dynamic_cast<QOXUnitIcon*>(c->getCcbUnitNode()->getChildByTag(QOXDeckUnitLayer::kTagUnitIcon));
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->getDisplayUnitId(), 103);

    const std::vector<engine::Node*>& forms = c->getCcbRareListNode()->getChildren();
    ASSERT_EQ(forms.size(), 4u);
    // The icons stand 76 points apart, starting at -96: -96 + 2 * 76 = 56 for the third.
    const float xs[] = {-96.0f, -20.0f, 56.0f, 132.0f};
    const int ids[] = {101, 102, 103, 104};
    for (std::size_t i = 0; i < forms.size(); ++i) {
        auto* icon = dynamic_cast<QOXUnitIcon*>(forms[i]);
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon->getTag(), QOXDeckUnitLayer::kTagFormIcon);
        EXPECT_FLOAT_EQ(icon->getPositionX(), xs[i]);
        EXPECT_FLOAT_EQ(icon->getPositionY(), -13.0f);
        EXPECT_FLOAT_EQ(icon->getScale(), 0.65f);
        EXPECT_FLOAT_EQ(icon->getOriginalScale().x, 0.65f);
        EXPECT_EQ(icon->getDisplayUnitId(), ids[i]);
        // Only 102 has false in evo_list, so only its icon is greyed out; the mark on the shown
        // form, 103, is a separate thing.
        EXPECT_EQ(icon->isGrayout(), ids[i] == 102) << ids[i];
        EXPECT_EQ(icon->getCustomInfo() != nullptr, ids[i] == 103) << ids[i];
        EXPECT_EQ(icon->getObserver(), c);
    }

    // A form's tap is a choice of the display form; the page checks whether it was collected.
    auto* second = dynamic_cast<QOXUnitIcon*>(forms[1]);
    // The icon's handlers are called directly, without a touch. Only the plain tap gives a line;
    // the long and the double tap on a form are ignored. Form 102 is reported although it is
    // greyed out.
    second->getObserver()->tappedIcon(second);
    second->getObserver()->longTappedIcon(second);
    second->getObserver()->doubleTappedIcon(second);
    EXPECT_EQ(observer.calls, std::vector<std::string>({"form 3 102 unit"}));
}

TEST_F(QOXDeckUnitLayerTest, TheCommandViewNamesTheFourCommandsWithTheirIcons)
{
    engine::RefPtr<QOXDeck> deck = partyOf(1, 5);
    QOXDeckUnitLayer* c = card();
    ASSERT_NE(c, nullptr);
    engine::RefPtr<QOXUnit> unit = unitOf(101, "Flame Knight");
    unit->getMaster().command1_id = 3001;
    unit->getMaster().command2_id = 3003;
    // An unset command, 0, and an id that yields no name, 4999, are drawn alike: empty text and
    // the empty picture.
    unit->getMaster().command3_id = 0;
    unit->getMaster().command4_id = 4999;
    c->update(deck.get(), 1, unit.get(), 2);

    EXPECT_EQ(textOf(c->getCcbCommand1Label()), "Fire");
    EXPECT_EQ(textOf(c->getCcbCommand2Label()), "Gale");
    EXPECT_EQ(textOf(c->getCcbCommand3Label()), "");
    EXPECT_EQ(textOf(c->getCcbCommand4Label()), "");
    // The cache returns the same texture for a path it already holds, so comparing pointers tells
    // whether a sprite shows the empty picture.
    engine::Texture2D* empty = engine::TextureCache::getInstance()->addImage("images/common/empty.png");
    ASSERT_NE(empty, nullptr);
    EXPECT_NE(c->getCcbCommandIcon1Sprite()->getTexture(), empty);
    EXPECT_NE(c->getCcbCommandIcon2Sprite()->getTexture(), empty);
    EXPECT_EQ(c->getCcbCommandIcon3Sprite()->getTexture(), empty);
    EXPECT_EQ(c->getCcbCommandIcon4Sprite()->getTexture(), empty);
}

TEST_F(QOXDeckUnitLayerTest, TheEquipmentViewShowsTheWornEquipmentTheEmptySlotsAndTheCount)
{
    struct Case {
        int openSlots;
        bool covered;
        std::string count;
    };
    // The unit wears one piece in category 1. With three open slots the other two are plain
    // buttons, and with one open slot both are covered. The count is worn over open.
    const Case cases[] = {{3, false, "1 / 3"}, {1, true, "1 / 1"}};
    engine::RefPtr<QOXDeck> deck = partyOf(1, 5);
    for (const Case& k : cases) {
        QOXDeckUnitLayer* c = card();
        ASSERT_NE(c, nullptr);
        engine::RefPtr<QOXUnit> unit = equippedUnit();
        unit->getParameter().eq_open_num = k.openSlots;
        c->update(deck.get(), 1, unit.get(), 3);

        engine::Node* row = c->getCcbEquipmentListNode();
        // The row's children carry their category as tag: an icon where something is worn, a
        // button where nothing is.
        auto* weapon = dynamic_cast<QOXEquipmentIcon*>(row->getChildByTag(1));
        ASSERT_NE(weapon, nullptr);
        EXPECT_FLOAT_EQ(weapon->getPositionX(), -92.0f);
        EXPECT_FLOAT_EQ(weapon->getPositionY(), -6.0f);
        EXPECT_FLOAT_EQ(weapon->getScale(), 0.8f);
        EXPECT_EQ(weapon->getObserver(), c);
        auto* change = dynamic_cast<engine::Label*>(weapon->getChildByTag(QOXEquipmentIcon::kTagCustomInfo));
        ASSERT_NE(change, nullptr);
        EXPECT_EQ(change->getString(), "Change");

        for (int category : {2, 3}) {
            auto* button = dynamic_cast<engine::ControlButton*>(row->getChildByTag(category));
            ASSERT_NE(button, nullptr) << category;
            // The same spacing as the weapon's: 90 * 1 - 182 = -92 for category 1, then -2 and 88
            // for the two buttons.
            EXPECT_FLOAT_EQ(button->getPositionX(), 90.0f * category - 182.0f);
            EXPECT_FLOAT_EQ(button->getScale(), 0.35f);
            EXPECT_FALSE(button->getZoomOnTouchDown());
            // Looks for the cover by its opacity of 170 and scale of 2.2, since a button may have
            // other children, so counting them would not tell. The result must equal the case's
            // flag, so an unexpected cover fails too.
            EXPECT_EQ(
                button->getChildrenCount() > 0 &&
                    [&] {
                        for (engine::Node* child : button->getChildren()) {
                            if (child->getOpacity() == 170 && child->getScale() == 2.2f) {
                                return true;
                            }
                        }
                        return false;
                    }(),
                k.covered)
                << category;
        }

        std::vector<std::pair<std::string, engine::Vec2>> labels;
        // Only direct children are looked at, so the "Change" label inside the weapon icon isn't
        // counted. The title is expected before the count.
        for (engine::Node* child : row->getChildren()) {
            if (auto* label = dynamic_cast<engine::Label*>(child)) {
                labels.emplace_back(label->getString(), label->getPosition());
            }
        }
        ASSERT_EQ(labels.size(), 2u);
        EXPECT_EQ(labels[0].first, "EQP#");
        EXPECT_EQ(labels[0].second, engine::Vec2(132.0f, -38.0f));
        EXPECT_EQ(labels[1].first, k.count);
        EXPECT_EQ(labels[1].second, engine::Vec2(239.0f, -38.0f));
        c->removeFromParent();
    }
}

TEST_F(QOXDeckUnitLayerTest, TheSingleEquipmentViewShowsTheBonusesInWhiteWithoutTheCost)
{
    // The unit's small card picture, which joins the icon when it loads.
    engine::FileUtils* files = engine::FileUtils::getInstance();
    ASSERT_TRUE(files->createDirectory(_dir.file("layouts/phtml/sp/image/card/ss")));
    // The picture is stored under the unit's card id, 102, which is the name the card asks for
    // when it draws this unit.
    ASSERT_TRUE(files->copyFile(testsupport::serverResourcesPath() + "phtml/sp/image/card/ss/100002.png",
                                _dir.file("layouts/phtml/sp/image/card/ss/102.png")));

    engine::RefPtr<QOXDeck> deck = partyOf(1, 5);
    QOXDeckUnitLayer* c = card();
    ASSERT_NE(c, nullptr);
    engine::RefPtr<QOXUnit> unit = singleEquipmentUnit();
    // Set before the draw, so the checks further down can tell whether drawing altered them.
    unit->setLeaderStatus(true);
    unit->setLockStatus(true);
    c->update(deck.get(), 1, unit.get(), 3);

    EXPECT_FALSE(c->getCcbCostTitleLabel()->isVisible());
    EXPECT_FALSE(c->getCcbCostLabel()->isVisible());
    // Here the bonuses take the place of the stats, written without a plus sign, and those never
    // set read "0".
    const std::vector<std::pair<engine::Label*, std::string>> texts = {
        {c->getCcbHpLabel(), "30"}, {c->getCcbAtkLabel(), "12"}, {c->getCcbReLabel(), "0"},
        {c->getCcbDefLabel(), "0"}, {c->getCcbSpdLabel(), "5"},
    };
    for (const auto& [label, text] : texts) {
        EXPECT_EQ(textOf(label), text);
        EXPECT_EQ(label->getColor(), engine::Color3B::WHITE);
        EXPECT_EQ(label->getOpacity(), 255);
    }
    // Drawing leaves the unit's own flags as they were.
    EXPECT_TRUE(unit->isLeader());
    EXPECT_TRUE(unit->isLocked());
    // The icon comes first and the picture second; both are there right after the draw, without a
    // frame in between.
    ASSERT_EQ(c->getCcbUnitNode()->getChildrenCount(), 2u);
    engine::Node* picture = c->getCcbUnitNode()->getChildren()[1];
    EXPECT_FLOAT_EQ(picture->getScale(), 0.5f);
    // The sprite keeps the picture; the cache has let it go, so asking again loads it afresh.
    auto* sprite = dynamic_cast<engine::Sprite*>(picture);
    ASSERT_NE(sprite, nullptr);
    ASSERT_NE(sprite->getTexture(), nullptr);
    // A cached texture would come back as the same pointer. The sprite still holds the first one,
    // so a newly loaded texture can't reuse its address by chance.
    EXPECT_NE(engine::TextureCache::getInstance()->addImage("phtml/sp/image/card/ss/102.png"), sprite->getTexture());

    // Level 0 leaves the suffix out: "Iron Sword", not "Iron Sword+0".
    unit->getParameter().eq_lv = 0;
    c->update(deck.get(), 1, unit.get(), 3);
    EXPECT_EQ(textOf(c->getCcbNameLabel()), "Iron Sword");
}

TEST_F(QOXDeckUnitLayerTest, TheSelectedCardGreysItsIconOutUntilDeselected)
{
    engine::RefPtr<QOXDeck> deck = partyOf(1, 5);
    QOXDeckUnitLayer* c = card();
    ASSERT_NE(c, nullptr);
    engine::RefPtr<QOXUnit> unit = unitOf(101, "Flame Knight");
    unit->setLeaderStatus(true);
    c->update(deck.get(), 1, unit.get(), 0);
    EXPECT_TRUE(unit->isLeader());
    // Looks the icon up on each call, because a redraw replaces it and a kept pointer would refer
    // to the old one.
    const auto icon = [c] {
        return dynamic_cast<QOXUnitIcon*>(c->getCcbUnitNode()->getChildByTag(QOXDeckUnitLayer::kTagUnitIcon));
    };
    ASSERT_NE(icon(), nullptr);
    EXPECT_FALSE(icon()->isGrayout());

    c->selected();
    EXPECT_TRUE(c->isSelected());
    EXPECT_TRUE(icon()->isGrayout());
    // The redraw of the reorder mode keeps the cover on the new icon.
    c->update(deck.get(), 1, unit.get(), 4);
    EXPECT_TRUE(icon()->isGrayout());
    // Has to work on the icon made by the redraw, not on the one that was there when the card was
    // selected.
    c->unselected();
    EXPECT_FALSE(c->isSelected());
    EXPECT_FALSE(icon()->isGrayout());
}

TEST_F(QOXDeckUnitLayerTest, EveryTapReachesTheObserverAndADisabledCardIgnoresItsIcons)
{
    engine::RefPtr<QOXDeck> deck = partyOf(4, 5);
    QOXDeckUnitLayer* c = card();
    ASSERT_NE(c, nullptr);
    engine::RefPtr<QOXUnit> unit = equippedUnit();
    c->update(deck.get(), 2, unit.get(), 3);
    // These pointers are kept for the whole test, which works only because the card isn't drawn
    // again below.
    auto* icon = dynamic_cast<QOXUnitIcon*>(c->getCcbUnitNode()->getChildByTag(QOXDeckUnitLayer::kTagUnitIcon));
    auto* weapon = dynamic_cast<QOXEquipmentIcon*>(c->getCcbEquipmentListNode()->getChildByTag(1));
    auto* armour = dynamic_cast<engine::ControlButton*>(c->getCcbEquipmentListNode()->getChildByTag(2));
    ASSERT_NE(icon, nullptr);
    ASSERT_NE(weapon, nullptr);
    ASSERT_NE(armour, nullptr);

    // Calls the handlers and control events directly, so neither touch positions nor visibility
    // matter. The list is cleared first and returned as a copy, so each call gives only its own
    // lines.
    const auto tapAll = [&] {
        observer.calls.clear();
        icon->getObserver()->tappedIcon(icon);
        icon->getObserver()->doubleTappedIcon(icon);
        icon->getObserver()->longTappedIcon(icon);
        weapon->getObserver()->tappedIcon(weapon);
        weapon->getObserver()->longTappedIcon(weapon);
        armour->sendActionsForControlEvents(engine::Control::EventType::TOUCH_UP_INSIDE);
        c->getCcbSelectButton()->sendActionsForControlEvents(engine::Control::EventType::TOUCH_UP_INSIDE);
        return observer.calls;
    };
    // The last line comes from the Select button. Its event is sent by hand, so it is reported
    // although the button is hidden and disabled for a filled slot.
    EXPECT_EQ(tapAll(), std::vector<std::string>({"tap 4 2 unit", "double 4 2 unit", "long 4 2 unit", "equip 0 1 unit",
                                                  "equip-long 0 1 unit", "equip 0 2 unit", "tap 4 2 unit"}));
    c->setEnabled(false);
    EXPECT_FALSE(c->isEnabled());
    // Disabling the card silences what comes through its icons. The two lines left are from the
    // buttons, whose events don't pass through that check.
    EXPECT_EQ(tapAll(), std::vector<std::string>({"equip 0 2 unit", "tap 4 2 unit"}));

    // Without an observer nothing is told.
    c->setEnabled(true);
    c->setObserver(nullptr);
    // A null observer is a permitted state: the same taps must run through without a call and
    // without a crash.
    EXPECT_TRUE(tapAll().empty());
}

} // namespace
