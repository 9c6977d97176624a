/*
 * Checks how the reward pages for a unit and for an equipment fill their layouts from one entry. A
 * test makes an item from the installed masters, may edit its master record, wraps it with config
 * and passes the entry to showUnit or showEquipment, which put a new page on the stage and call
 * update. It then reads the result back through the page's getters: visibility, label texts, blend
 * functions, sizes and, through a tree dump, picture paths. Master edits come before the show call
 * whose page should reflect them.
 */
#include "Classes/QOX/UnitCardStage.h"

#include "Battle/PartyStatus/CommandButton.h"
#include "QOX/Common/QOXEquipmentIncentiveNode.h"
#include "QOX/Common/QOXIncentiveNode.h"
#include "QOX/Common/QOXUnitIncentiveNode.h"
#include "QOX/Equipment/QOXEquipment.h"
#include "QOX/Unit/QOXUnit.h"
#include "QOX/Unit/QOXUnitHelper.h"

#include "engine/layout/AnimationManager.h"
#include "engine/render/TreeDump.h"
#include "engine/scene/BlendFunc.h"
#include "engine/scene/Texture2D.h"
#include "engine/scene/TextureCache.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// The picture a sprite was last made from, as its dump line gives it.
std::string imageOf(const engine::Node* sprite)
{
    // The sprite is the root of its own dump, so its fields are in the first node. The null check
    // comes first because a tree can only be dumped from a real node.
    return sprite != nullptr ? testsupport::DumpTree(engine::dumpTree(sprite)).nodes().front().field("image") : "";
}

// Measures the picture itself, so a size check needs no hard-coded numbers and follows the picture
// when it is replaced. A file that gives no texture yields a zero size.
engine::Size pictureSize(const std::string& file)
{
    engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(file);
    return texture != nullptr ? texture->getContentSize() : engine::Size::ZERO;
}

// Source factor ONE, destination factor DST_COLOR: the result is the frame's colour plus the
// square of what lies beneath it. A frame value of 0.2 over a background of 0.5 gives 0.2 + 0.25 =
// 0.45, so the background stays visible through the frame.
const engine::BlendFunc kThroughBackground{engine::BlendFunc::ONE, engine::BlendFunc::DST_COLOR};

class QOXIncentiveShowcaseTest : public UnitCardStage {
protected:
    void SetUp() override
    {
        // The masters go in before any test body runs, because fixtureUnit and fixtureEquipment
        // look their records up by id.
        UnitCardStage::SetUp();
        installMasters();
    }

    // A fixture unit of the master table (mst_unit.plist), as a reward's data source makes one.
    static QOXUnit* fixtureUnit(int mCardId) { return QOXUnitHelper::createUnitByMateId(mCardId, 1); }
    // Unlike a unit, which the helper makes from its id in one call, an equipment is created first
    // and gets its master record afterwards. The page's name, rarity, category and dedicated units
    // come from that record.
    static QOXEquipment* fixtureEquipment(int mEqId)
    {
        QOXEquipment* equipment = QOXEquipment::create(1);
        equipment->setMaster(QOXStaticDataCollection::sharedInstance()->getEquipmentMaster()->getRecordByMasterId(
            static_cast<long>(mEqId)));
        return equipment;
    }
    // Builds an entry with optional paths. For a unit page, contents alone are the gacha case,
    // while a bg path makes it the event case with a story background under a frame.
    static QOXIncentiveNode::Config config(QOXContents* contents, const std::string& bg = "",
                                           const std::string& belt = "", const std::string& desc = "")
    {
        return QOXIncentiveNode::Config{contents, bg, belt, desc};
    }

    // The page read from its layout, on the stage, filled from the entry.
    QOXUnitIncentiveNode* showUnit(const QOXIncentiveNode::Config& entry)
    {
        // The page goes on the stage before update, so that the command selector, which is made on
        // enter, is there when the entry's commands are filled in. A null page is passed back
        // without an update, which is why callers assert on the result before they use it.
        QOXUnitIncentiveNode* node = onStage(QOXUnitIncentiveNode::createFromCcbi());
        if (node != nullptr) {
            node->update(entry);
        }
        return node;
    }
    // Works in the same order as showUnit. No frame is stepped after update, so a caller sees the
    // timeline that update has just started.
    QOXEquipmentIncentiveNode* showEquipment(const QOXIncentiveNode::Config& entry)
    {
        QOXEquipmentIncentiveNode* node = onStage(QOXEquipmentIncentiveNode::createFromCcbi());
        if (node != nullptr) {
            node->update(entry);
        }
        return node;
    }
    // Collects label texts in the order given, so one comparison covers a whole stat block. A null
    // label gives a marker instead of a crash, and its place in the list tells which label is not
    // bound.
    static std::vector<std::string> texts(std::initializer_list<engine::Label*> labels)
    {
        std::vector<std::string> shown;
        for (engine::Label* label : labels) {
            shown.push_back(label != nullptr ? label->getString() : "<unbound>");
        }
        return shown;
    }
};

// Caps of 10 and 20 leave room for a limit break, which selects the "_limit" frame and font. At
// rarity 5 the stats also move to the Sp block and the normal block is hidden; the rarity 3 unit
// with a range, further down, keeps the normal block.
TEST_F(QOXIncentiveShowcaseTest, ARarityFiveGachaUnitWithALimitBreakRangeShowsItsLimitBreakBest)
{
    // Wind Mage: caps 10 and 20, cost table "60#20,70#25,80#30" (none applies at 20: the master cost 8).
    QOXUnit* mage = fixtureUnit(103);
    // The rarity is raised before the page is shown, since the frame, font and rarity pictures are
    // all chosen from it.
    mage->getMaster().rare = 5;
    QOXUnitIncentiveNode* node = showUnit(config(mage));
    ASSERT_NE(node, nullptr);

    EXPECT_TRUE(node->getGachaBg()->isVisible());
    EXPECT_EQ(imageOf(node->getGachaBg()), "phtml/img/qox/incentive/bg/bg5_limit.png");
    EXPECT_FALSE(node->getStoryBg()->isVisible());
    EXPECT_FALSE(node->getEventBg()->isVisible());
    EXPECT_EQ(node->getUnitName()->getBMFontFilePath(), "fonts/i-name-rare5-limit.fnt");
    EXPECT_EQ(node->getUnitName()->getString(), "Wind Mage");
    EXPECT_TRUE(node->getSpParamNode()->isVisible());
    EXPECT_FALSE(node->getParamNode()->isVisible());
    EXPECT_EQ(texts({node->getSpHp(), node->getSpCost(), node->getSpAtk(), node->getSpDef(), node->getSpRe(),
                     node->getSpSpd()}),
              (std::vector<std::string>{"2000", "8", "1600", "400", "1000", "1200"}));
    EXPECT_EQ(texts({node->getHp()}), std::vector<std::string>{"0"}) << "the normal block is left alone";
    EXPECT_EQ(imageOf(node->getStatusMax()), "phtml/img/qox/incentive/status_max_thr.png");
    // A new picture must bring its own size along. Comparing with the file catches a sprite that
    // changes its texture but keeps the size it had in the layout.
    EXPECT_EQ(node->getStatusMax()->getContentSize(), pictureSize("phtml/img/qox/incentive/status_max_thr.png"));
    EXPECT_EQ(imageOf(node->getRarity()), "images/battle_loading/rarity_5.png");
    EXPECT_EQ(node->getRarity()->getContentSize(), pictureSize("images/battle_loading/rarity_5.png"));
    EXPECT_EQ(imageOf(node->getAttribute()), "phtml/img/qox/incentive/attribute3.png");
    // The size expected here is a fixed 64 x 64, not one measured from the picture file.
    EXPECT_EQ(node->getAttribute()->getContentSize(), engine::Size(64, 64));
    EXPECT_EQ(imageOf(node->getStand()), "images/battle_loading/stand3.png");
    EXPECT_EQ(node->getSkillName()->getString(), "Gale");
    EXPECT_EQ(node->getSkillDesc()->getString(), "Strikes every foe once");
    // Wind Mage has no picture in the pack: the layout's picture stays.
    EXPECT_EQ(imageOf(node->getUnit()), "phtml/sp/image/card/char/undefined.png");
}

// The frame number does not go below 3 for this unit: rarity 2 uses ev_bg3, while rarity 4 has
// ev_bg4. The name font still follows the true rarity, hence i-name-rare2.
TEST_F(QOXIncentiveShowcaseTest, ALowRarityEventUnitShowsItsBackgroundUnderTheRarityThreeFrame)
{
    // Water Archer: rarity 2, caps 10 and 10 (no range), skill 3002 without a name.
    QOXUnit* archer = fixtureUnit(102);
    // The picture path is built from m_card_id, so 10012 leads to char/10012.png. Both the unit
    // sprite and the larger one behind it are expected to take that picture.
    archer->getMaster().m_card_id = 10012;
    QOXUnitIncentiveNode* node =
        showUnit(config(archer, "phtml/img/qox/incentive/event_bg.png", "phtml/img/qox/incentive/belt.png"));
    ASSERT_NE(node, nullptr);

    EXPECT_TRUE(node->getEventBg()->isVisible());
    EXPECT_EQ(imageOf(node->getEventBg()), "phtml/img/qox/incentive/bg/ev_bg3.png");
    EXPECT_EQ(node->getEventBg()->getBlendFunc(), kThroughBackground);
    EXPECT_TRUE(node->getStoryBg()->isVisible());
    EXPECT_EQ(imageOf(node->getStoryBg()), "phtml/img/qox/incentive/event_bg.png");
    EXPECT_FALSE(node->getGachaBg()->isVisible());
    EXPECT_TRUE(node->getBelt()->isVisible());
    EXPECT_EQ(imageOf(node->getBelt()), "phtml/img/qox/incentive/belt.png");
    EXPECT_EQ(node->getUnitName()->getBMFontFilePath(), "fonts/i-name-rare2.fnt");
    EXPECT_TRUE(node->getParamNode()->isVisible());
    EXPECT_FALSE(node->getSpParamNode()->isVisible());
    // With both caps at 10 there is no limit-break range, so the plain stats go to the normal
    // block, under the plain status_max picture.
    EXPECT_EQ(texts({node->getHp(), node->getCost(), node->getAtk(), node->getDef(), node->getRe(), node->getSpd()}),
              (std::vector<std::string>{"1000", "4", "600", "300", "200", "400"}));
    EXPECT_EQ(imageOf(node->getStatusMax()), "phtml/img/qox/incentive/status_max.png");
    EXPECT_EQ(imageOf(node->getUnit()), "phtml/sp/image/card/char/10012.png");
    EXPECT_EQ(imageOf(node->getUnitBg()), "phtml/sp/image/card/char/10012.png");
    EXPECT_EQ(node->getSkillName()->getString(), "");
    EXPECT_EQ(node->getSkillDesc()->getString(), "Raises attack by 30% for 0 turns");
}

// Shows the same unit twice with different rarities and entries. The first page is an event reward
// of rarity 4, whose frame keeps premultiplied alpha blending instead of the additive mix used for
// ev_bg3.
TEST_F(QOXIncentiveShowcaseTest, AHighRarityEventFrameKeepsItsOwnBlendingAndAGachaRewardHidesTheBelt)
{
    QOXUnit* knight = fixtureUnit(101);
    knight->getMaster().rare = 4;
    QOXUnitIncentiveNode* node = showUnit(config(knight, "phtml/img/qox/incentive/event_bg.png"));
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(imageOf(node->getEventBg()), "phtml/img/qox/incentive/bg/ev_bg4.png");
    EXPECT_EQ(node->getEventBg()->getBlendFunc(), engine::BlendFunc::ALPHA_PREMULTIPLIED);
    // A background was given but no belt path, so the belt is hidden even though the rest of the
    // event block shows.
    EXPECT_FALSE(node->getBelt()->isVisible());

    // Flame Knight's limit-break stats at 15 with its cost table "12#7,15#9".
    knight->getMaster().rare = 3;
    // A second page is made instead of updating the first, so nothing left from the event entry
    // can affect the gacha checks.
    QOXUnitIncentiveNode* gacha = showUnit(config(knight));
    ASSERT_NE(gacha, nullptr);
    EXPECT_EQ(imageOf(gacha->getGachaBg()), "phtml/img/qox/incentive/bg/bg3_limit.png");
    // The cost is that of the last threshold reached: at 15 both 12 and 15 count, equality
    // included, so 9 replaces 7. For Wind Mage at 20 even the first threshold, 60, is out of reach
    // and the master cost stands. Rarity 3 puts these limit-break stats in the normal block.
    EXPECT_EQ(
        texts({gacha->getHp(), gacha->getCost(), gacha->getAtk(), gacha->getDef(), gacha->getRe(), gacha->getSpd()}),
        (std::vector<std::string>{"1500", "9", "750", "600", "450", "300"}));
    EXPECT_EQ(gacha->getSkillDesc()->getString(), "Heals 100 HP and 20 MP");
}

// Covers the command buttons in two rounds: first a unit for which no command can be found, then
// one with a mix of known and unknown commands.
TEST_F(QOXIncentiveShowcaseTest, CommandsShowInTwoColumnsWithNoneChosenAndAMissingRecordLeavesABlank)
{
    // Only 201 and 202 get a record. They are added before the page is shown, because the buttons
    // are filled from these records during update.
    addCommand(201, "Slash", "Cuts one foe");
    addCommand(202, "Guard", "Halves the damage of one turn");
    // Flame Knight's commands 11 and 12 have no record; its skill record has no command either.
    QOXUnit* knight = fixtureUnit(101);
    QOXUnitIncentiveNode* bare = showUnit(config(knight));
    ASSERT_NE(bare, nullptr);
    QOXUnitCommandSelector* selector = bare->getCommandSelector();
    ASSERT_NE(selector, nullptr) << "made on enter";
    // The selector is not part of the layout's own nodes; it is made in code and must hang under
    // the placeholder node that gives it its place.
    EXPECT_EQ(selector->getParent(), bare->getCommandSelectorNode());
    for (CommandButton* button : selector->getCommandButtons()) {
        EXPECT_EQ(button->getMode(), CommandButton::MODE_BLANK);
        EXPECT_FALSE(button->isSelected());
    }

    knight->getMaster().command1_id = 201;
    knight->getMaster().command2_id = 999;
    knight->getMaster().command3_id = 202;
    // With id 0 there is no skill at all, and both the name and the description read "None". That
    // differs from a skill whose record exists but has no name, as with Water Archer.
    knight->getMaster().leader_skill_id = 0;
    QOXUnitIncentiveNode* node = showUnit(config(knight));
    ASSERT_NE(node, nullptr);
    selector = node->getCommandSelector();
    std::vector<int> modes;
    for (CommandButton* button : selector->getCommandButtons()) {
        modes.push_back(button->getMode());
        EXPECT_FALSE(button->isSelected()) << button->getTag();
    }
    // The buttons keep their slots: 201 fills the first, 999 finds no record and leaves the second
    // blank, and 202 stays third instead of moving up. The last is blank because the unit has no
    // skill to supply a command.
    EXPECT_EQ(modes, (std::vector<int>{2, 0, 2, 0}));
    EXPECT_EQ(node->getSkillName()->getString(), "None");
    EXPECT_EQ(node->getSkillDesc()->getString(), "None");
    // Two a row in the 300 x 130 area: gaps 13.3 across and 10 down.
    EXPECT_FLOAT_EQ(selector->getCommandButtonByIndex(1)->getPositionX(), 221.66667f);
    // The numbers fit buttons of 130 x 50 placed by their centres. Across, 3 gaps of 13.33 and 2 x
    // 130 make 300, so the second centre is at 2 x 13.33 + 130 + 65 = 221.67. Down, 3 gaps of 10
    // and 2 x 50 make 130, so the lower row's centre is at 10 + 25 = 35.
    EXPECT_FLOAT_EQ(selector->getCommandButtonByIndex(2)->getPositionY(), 35.0f);
    // A few frames pass first, so that an effect added on a later frame would be caught as well.
    _driver.stepFrames(2);
    EXPECT_EQ(selector->getCommandButtonByIndex(0)->getChildByTag(CommandButton::kTagSelectingEffect), nullptr)
        << "no button glows as chosen";
}

// Gives each page the contents meant for the other one. Update must notice the wrong kind before
// it changes anything, so the page keeps the state its layout gave it, such as the bg3 picture.
TEST_F(QOXIncentiveShowcaseTest, AnEntryOfTheOtherKindChangesNothing)
{
    QOXUnitIncentiveNode* unitPage = showUnit(config(fixtureEquipment(7001)));
    ASSERT_NE(unitPage, nullptr);
    EXPECT_EQ(imageOf(unitPage->getGachaBg()), "phtml/img/qox/incentive/bg/bg3.png");
    EXPECT_EQ(unitPage->getUnitName()->getString(), "");
    QOXEquipmentIncentiveNode* equipmentPage = showEquipment(config(fixtureUnit(101)));
    ASSERT_NE(equipmentPage, nullptr);
    EXPECT_EQ(equipmentPage->getEqName()->getString(), "");
    EXPECT_EQ(equipmentPage->getCCBAnimationManager()->getRunningSequenceName(), "");
    // Null contents have no expected result to read; the call only has to return without a crash.
    showUnit(config(nullptr));
}

// An equipment with dedicated units fills two stat blocks, the ordinary one and the Sp one with
// the higher dedicated values: 210 HP against 110, and 100 attack against 50.
TEST_F(QOXIncentiveShowcaseTest, ADedicatedEquipmentRunsItsTimelineAndShowsItsDedicatedBlock)
{
    // Iron Sword: rarity 2, category 1, dedicated to units 101 and 205.
    QOXEquipmentIncentiveNode* node = showEquipment(
        config(fixtureEquipment(7001), "phtml/img/qox/incentive/event_bg.png", "", "Forged for knights."));
    ASSERT_NE(node, nullptr);
    ASSERT_NE(node->getCCBAnimationManager(), nullptr);
    // Read before any time passes, because the timeline is over by the end of the half second
    // stepped below.
    EXPECT_EQ(node->getCCBAnimationManager()->getRunningSequenceName(), "Dedicated");
    // The number in the path is the category, and the prefix tells whether the equipment is
    // dedicated: dedicated1 here, category2 for Leather Armour.
    EXPECT_EQ(imageOf(node->getCategory()), "phtml/img/qox/equipment/dedicated1.png");
    EXPECT_TRUE(node->getSpStatusNode()->isVisible());
    EXPECT_EQ(imageOf(node->getStatusBg()), "phtml/img/qox/incentive/eq_sp_status_bg.png");
    EXPECT_EQ(texts({node->getHp(), node->getAtk(), node->getDef(), node->getRe(), node->getSpd()}),
              (std::vector<std::string>{"110", "50", "0", "0", "0"}));
    EXPECT_EQ(texts({node->getSpHp(), node->getSpAtk(), node->getSpDef()}),
              (std::vector<std::string>{"210", "100", "0"}));
    EXPECT_EQ(imageOf(node->getEventBg()), "phtml/img/qox/incentive/bg/ev_bg3.png");
    EXPECT_EQ(node->getEventBg()->getBlendFunc(), kThroughBackground);
    EXPECT_EQ(imageOf(node->getStoryBg()), "phtml/img/qox/incentive/event_bg.png");
    EXPECT_EQ(node->getEqName()->getString(), "Iron Sword");
    EXPECT_EQ(node->getEqName()->getBMFontFilePath(), "fonts/i-name-rare2.fnt");
    EXPECT_EQ(imageOf(node->getEqIcon()), "phtml/sp/image/eq/origin/7001.png");
    EXPECT_TRUE(node->getEqDesc()->isVisible());
    EXPECT_EQ(node->getEqDesc()->getString(), "Forged for knights.");
    // The rarity picture moves 18 to the right for each step above rarity 1: (2 - 1) x 18 = 18
    // here, 0 for rarity 1 and 4 x 18 = 72 for rarity 5.
    EXPECT_EQ(node->getRarity()->getPositionX(), 18.0f);

    // The layout's timelines report to no one once the page is on the stage.
    _driver.stepSeconds(0.5);
    // Reaching the end shows that the timeline really ran on the stage and was not merely
    // selected.
    EXPECT_EQ(node->getCCBAnimationManager()->getLastCompletedSequenceName(), "Dedicated");
    EXPECT_EQ(node->getCCBAnimationManager()->getDelegate(), nullptr);
}

// The counterpart of the dedicated case: with no dedicated units, the timeline, category picture,
// status background and Sp block all switch to their ordinary form.
TEST_F(QOXIncentiveShowcaseTest, AnOrdinaryEquipmentRunsTheDefaultTimelineAndHidesTheDedicatedBlock)
{
    // Leather Armour: rarity 1, category 2, no dedicated units, and no description given.
    QOXEquipmentIncentiveNode* node = showEquipment(config(fixtureEquipment(7002)));
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->getCCBAnimationManager()->getRunningSequenceName(), "Default Timeline");
    EXPECT_EQ(imageOf(node->getCategory()), "phtml/img/qox/equipment/category2.png");
    EXPECT_FALSE(node->getSpStatusNode()->isVisible());
    EXPECT_EQ(imageOf(node->getStatusBg()), "phtml/img/qox/incentive/eq_status_bg.png");
    // No description was passed in the entry, so the label is hidden instead of standing empty on
    // the page.
    EXPECT_FALSE(node->getEqDesc()->isVisible());
    EXPECT_EQ(imageOf(node->getStoryBg()), "phtml/img/qox/incentive/event_bg.png") << "no path leaves the layout's";
    EXPECT_EQ(node->getRarity()->getPositionX(), 0.0f);
    EXPECT_EQ(imageOf(node->getRarity()), "images/battle_loading/rarity_1.png");

    // Dragon Blade: rarity 5, its own frame with its own blending.
    QOXEquipmentIncentiveNode* blade = showEquipment(config(fixtureEquipment(7004)));
    ASSERT_NE(blade, nullptr);
    EXPECT_EQ(blade->getRarity()->getPositionX(), 72.0f);
    EXPECT_EQ(imageOf(blade->getEventBg()), "phtml/img/qox/incentive/bg/ev_bg5.png");
    // The blending goes with the frame as on the unit page: ev_bg4 and ev_bg5 use premultiplied
    // alpha, and ev_bg3 lets the background through.
    EXPECT_EQ(blade->getEventBg()->getBlendFunc(), engine::BlendFunc::ALPHA_PREMULTIPLIED);
}

} // namespace
