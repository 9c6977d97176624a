/*
 * Opens the unit card of the garden over the menu scene and checks what it shows and how it
 * answers touches. Each case shapes a plain unit, opens the card for the own garden or for another
 * player's, and reads the layout's members or the calls noted by the recording observer. The own
 * garden shows buttons, another player's shows icons in their place, and both follow the same unit
 * fields. Equipment comes either from the older single field or from the slots, and once slots are
 * in use the older field no longer counts. The unit must be shaped before the card opens, because
 * opening fills the card and picks the timeline.
 */
#include "Garden/View/GardenUnitDetailLayer.h"

#include "GardenUnitCardFixture.h"

#include "Core/Widget/MenuItemAnimationImage.h"

#include "engine/base/Color.h"
#include "engine/input/Touch.h"
#include "engine/layout/AnimationManager.h"
#include "engine/platform/FileUtils.h"
#include "engine/text/Label.h"
#include "support/LogCapture.h"

#include <functional>
#include <map>

using gardencardtest::GardenUnitCardFixture;

namespace {

class GardenUnitDetailLayerTest : public GardenUnitCardFixture {};

// The file names carry the equipment ids used by the shapes below, so a changed id there needs a
// changed path here.
constexpr const char* kSword = "phtml/sp/image/eq/ss/7001.png";
constexpr const char* kShield = "phtml/sp/image/eq/ss/7002.png";

// The unit shapes of the fill tables.
void leaderUnit(QOXUnit* unit)
{
    unit->setLeaderStatus(true);
}
void materialUnit(QOXUnit* unit)
{
    unit->getMaster().mate_type = 1;
}
// Sets the older single-equipment field and leaves the slots unused, so the picture belongs on the
// equipment button and not on the weapon slot.
void singleEquipped(QOXUnit* unit)
{
    unit->getParameter().m_eq_id = 7001;
}
// Two open slots, both filled, the accessory slot left empty.
void fullyEquipped(QOXUnit* unit)
{
    // Two open slots with two pieces worn make the count "2 / 2". That is what puts the cover on
    // the empty accessory button, as no slot is left for it.
    unit->getParameter().eq_open_num = 2;
    unit->setEquipmentByCategory(GardenUnitCardFixture::slotEquipment(7001, 1), 1);
    unit->setEquipmentByCategory(GardenUnitCardFixture::slotEquipment(7002, 2), 2);
}

// ---- the layout -------------------------------------------------------------------------------

TEST_F(GardenUnitDetailLayerTest, TheLayoutBindsEveryMemberAndKnowsTheFourTimelines)
{
    GardenUnitDetailLayer* card = open(plainUnit(), true);
    ASSERT_NE(card, nullptr);
    // Each entry is a member filled in from the layout by name. A name that differs between the
    // layout and the class leaves its member null, and that shows up here and not later as a crash
    // in a fill.
    for (engine::Node* member : std::vector<engine::Node*>{
             card->getBackGround(),    card->getUnitFrame(),       card->getUnit(),
             card->getRare1(),         card->getRare2(),           card->getRare3(),
             card->getRare4(),         card->getRare5(),           card->getLimitBreak(),
             card->getSkillTitle(),    card->getLeaderIcon(),      card->getSexIcon(),
             card->getEqIcon(),        card->getWeaponIcon(),      card->getArmorIcon(),
             card->getAccessoryIcon(), card->getMaterial(),        card->getUnitExpGauge(),
             card->getUnitName(),      card->getSkillDesc(),       card->getSkillName(),
             card->getCommandDesc(),   card->getUnitSex(),         card->getUnitLevel(),
             card->getUnitRestExp(),   card->getUnitHp(),          card->getUnitCost(),
             card->getUnitAtk(),       card->getUnitDef(),         card->getUnitRe(),
             card->getUnitSpd(),       card->getUnitHpEq(),        card->getUnitAtkEq(),
             card->getUnitDefEq(),     card->getUnitReEq(),        card->getUnitSpdEq(),
             card->getUnitEqNum(),     card->getCloseButton(),     card->getCommandSelectorNode(),
             card->getCenterNode(),    card->getUnderMenu(),       card->getLeaderButton(),
             card->getLockButton(),    card->getEquipmentButton(), card->getWeaponButton(),
             card->getArmorButton(),   card->getAccessoryButton(), card->getCollectionButton(),
             card->getMixButton(),     card->getEvoButton(),       card->getPrevUnitButton(),
             card->getNextUnitButton()}) {
        EXPECT_NE(member, nullptr);
    }
    engine::AnimationManager* timelines = card->getCCBAnimationManager();
    ASSERT_NE(timelines, nullptr);
    // The timelines are looked up by these names when the card opens or changes its unit, so
    // renaming one in the layout breaks the choice checked further down.
    for (const char* name : {"scaling", "scaling_fade", "fade", "Default Timeline"}) {
        EXPECT_NE(timelines->getSequenceNamed(name), nullptr) << name;
    }
    // The base's parts are filled too.
    EXPECT_EQ(card->getUnitName()->getString(), "Ember Lancer");
    EXPECT_EQ(card->getUnitSex()->getString(), "M");
    EXPECT_EQ(card->getUnitLevel()->getString(), "12 / 30");
    EXPECT_EQ(card->getUnitRestExp()->getString(), "120");
    EXPECT_EQ(card->getUnitCost()->getString(), "7");
    EXPECT_FLOAT_EQ(card->getUnitExpGauge()->getScaleX(), 0.4f);
    EXPECT_EQ(card->getCommandDesc()->getString(), "Cuts one foe");
}

TEST_F(GardenUnitDetailLayerTest, ALayoutOfAnotherRootClassGivesNoCardAndALogLine)
{
    const std::string folder = _dir.file("front/");
    const std::string file = folder + GardenUnitDetailLayer::kLayoutFile;
    // Cuts the path at its last slash, so the folder is made together with any subfolder named in
    // the layout file's own path.
    ASSERT_TRUE(engine::FileUtils::getInstance()->createDirectory(file.substr(0, file.rfind('/'))));
    ASSERT_TRUE(engine::FileUtils::getInstance()->writeStringToFile(R"({"root": {"class": "Layer"}})", file));
    // The second argument puts the folder at the front of the search order, so the small layout
    // written above is found before the regular one.
    engine::FileUtils::getInstance()->addSearchPath(folder, true);
    testsupport::LogCapture log(testsupport::LogCapture::Format::TagAndMessage, engine::LogLevel::Warning);
    EXPECT_EQ(GardenUnitDetailLayer::createFromCcbi(), nullptr);
    // Asks for at least one line, as the loader may log more than one message for the same
    // failure.
    EXPECT_GE(log.count(), 1u);
}

// ---- the own garden: buttons ------------------------------------------------------------------

// How an item looks: its picture (nullptr: hidden) and whether it can be pressed.
struct ItemLook {
    const char* picture;
    bool enabled;
};

// One row of the own-garden table: the shape is applied to a plain unit, and the rest says how
// each button must then look. An empty slotCount stands for a label without text, as for a unit
// that has no slot equipment.
struct OwnCase {
    const char* name;
    std::function<void(QOXUnit*)> shape;
    ItemLook leader, equipment, weapon, armor, accessory, mix;
    bool accessoryCover;
    const char* slotCount;
};

class OwnGardenFillTest : public GardenUnitDetailLayerTest, public ::testing::WithParamInterface<OwnCase> {};

// The trace names the button in a failure message. The ASSERT leaves this helper and not the
// calling test, so the remaining buttons are still checked.
void expectItem(MenuItemAnimationImage* item, const ItemLook& look, const char* what)
{
    SCOPED_TRACE(what);
    ASSERT_NE(item, nullptr);
    // A hidden item must be disabled too. The return is needed because the comparison below would
    // build a string comparison from a null pointer.
    if (look.picture == nullptr) {
        EXPECT_FALSE(item->isVisible());
        EXPECT_FALSE(item->isEnabled());
        return;
    }
    EXPECT_TRUE(item->isVisible());
    // Reads the normal, selected and disabled pictures together. If one of them was not changed
    // with the others, the result is "(mixed)" and the check fails.
    EXPECT_EQ(GardenUnitCardFixture::pictureOf(item), look.picture);
    EXPECT_EQ(item->isEnabled(), look.enabled);
}

TEST_P(OwnGardenFillTest, TheButtonsShowTheUnitAndTheIconsAreHidden)
{
    QOXUnit* unit = plainUnit();
    GetParam().shape(unit);
    GardenUnitDetailLayer* card = open(unit, true);
    ASSERT_NE(card, nullptr);
    const OwnCase& c = GetParam();
    expectItem(card->getLeaderButton(), c.leader, "leader");
    expectItem(card->getEquipmentButton(), c.equipment, "equipment");
    expectItem(card->getWeaponButton(), c.weapon, "weapon");
    expectItem(card->getArmorButton(), c.armor, "armour");
    expectItem(card->getAccessoryButton(), c.accessory, "accessory");
    expectItem(card->getMixButton(), c.mix, "mix");
    // Lock and evolution look the same in each row, because none of the shapes touches the lock
    // status or evo_flg. They have a test of their own below.
    expectItem(card->getLockButton(), {"phtml/img/qox/unit/lock.png", true}, "lock");
    expectItem(card->getEvoButton(), {"phtml/img/qox/unit/evo_btn_.png", false}, "evolution");
    EXPECT_TRUE(card->getCollectionButton()->isVisible());
    // The cover must exist in each row, even where it is not wanted; the fill shows or hides it
    // and does not add or remove it.
    engine::Node* cover = card->getAccessoryButton()->getChildByTag(GardenUnitDetailLayer::kTagFullCover);
    ASSERT_NE(cover, nullptr);
    EXPECT_EQ(cover->isVisible(), c.accessoryCover);
    // The casts bring sprites of the layout to one common type, which a braced list in a range
    // loop requires.
    for (engine::Node* icon :
         {static_cast<engine::Node*>(card->getEqIcon()), static_cast<engine::Node*>(card->getWeaponIcon()),
          static_cast<engine::Node*>(card->getArmorIcon()), static_cast<engine::Node*>(card->getAccessoryIcon()),
          static_cast<engine::Node*>(card->getLeaderIcon())}) {
        EXPECT_FALSE(icon->isVisible());
    }
    // The count appears only with slot equipment: the row with the older single field expects an
    // empty label, the fully equipped one "2 / 2".
    EXPECT_EQ(card->getUnitEqNum()->getString(), c.slotCount);
}

constexpr const char* kSetWeapon = "phtml/img/qox/unit/set_weapon.png";
constexpr const char* kSetArmor = "phtml/img/qox/unit/set_armor.png";
constexpr const char* kSetAccessory = "phtml/img/qox/unit/set_accessory.png";
// Here the picture with the trailing underscore belongs to a button that can be pressed. A unit
// that already leads gets the plain picture and a disabled button, the reverse of how the other
// buttons pair the two.
constexpr ItemLook kNotLeader{"phtml/img/qox/unit/icon_leader_.png", true};
constexpr ItemLook kSetEq{"phtml/img/qox/unit/set_eq.png", true};
constexpr ItemLook kMix{"phtml/img/qox/unit/mix_btn.png", true};

// The material unit loses the leader button altogether, while its other buttons stay visible but
// greyed. The single piece replaces the picture of the equipment button; with slot equipment that
// button goes back to its set picture and the weapon and armour buttons show the pieces.
INSTANTIATE_TEST_SUITE_P(Units, OwnGardenFillTest,
                         ::testing::Values(OwnCase{"Leader",
                                                   leaderUnit,
                                                   {"phtml/img/qox/unit/icon_leader.png", false},
                                                   kSetEq,
                                                   {kSetWeapon, true},
                                                   {kSetArmor, true},
                                                   {kSetAccessory, true},
                                                   kMix,
                                                   false,
                                                   ""},
                                           OwnCase{"Material",
                                                   materialUnit,
                                                   {nullptr, false},
                                                   {"phtml/img/qox/unit/set_eq_.png", false},
                                                   {"phtml/img/qox/unit/set_weapon_.png", false},
                                                   {"phtml/img/qox/unit/set_armor_.png", false},
                                                   {"phtml/img/qox/unit/set_accessory_.png", false},
                                                   {"phtml/img/qox/unit/mix_btn_.png", false},
                                                   false,
                                                   ""},
                                           OwnCase{"SingleEquipped",
                                                   singleEquipped,
                                                   kNotLeader,
                                                   {kSword, true},
                                                   {kSetWeapon, true},
                                                   {kSetArmor, true},
                                                   {kSetAccessory, true},
                                                   kMix,
                                                   false,
                                                   ""},
                                           OwnCase{"FullyEquipped",
                                                   fullyEquipped,
                                                   kNotLeader,
                                                   kSetEq,
                                                   {kSword, true},
                                                   {kShield, true},
                                                   {kSetAccessory, true},
                                                   kMix,
                                                   true,
                                                   "2 / 2"}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(GardenUnitDetailLayerTest, TheLockEvolutionAndCollectionButtonsFollowTheUnit)
{
    QOXUnit* unit = plainUnit();
    // Sets all three switches away from their plain state at once: locked, able to evolve, and
    // hidden from the collection. Each one affects a different button.
    unit->setLockStatus(true);
    unit->getMaster().evo_flg = 1;
    unit->getMaster().hide_flg = 1;
    GardenUnitDetailLayer* card = open(unit, true);
    ASSERT_NE(card, nullptr);
    expectItem(card->getLockButton(), {"phtml/img/qox/unit/lock_.png", true}, "lock");
    expectItem(card->getEvoButton(), {"phtml/img/qox/unit/evo_btn.png", true}, "evolution");
    EXPECT_FALSE(card->getCollectionButton()->isVisible());
    // The picture follows the argument and not the unit, whose lock status is still true here. A
    // caller has to pass the new state itself.
    card->updateLockButton(false);
    EXPECT_EQ(pictureOf(card->getLockButton()), "phtml/img/qox/unit/lock.png");
}

TEST_F(GardenUnitDetailLayerTest, TheMarksOfASlotButtonAreMadeOnceAndPlacedOnIt)
{
    QOXUnit* unit = plainUnit();
    fullyEquipped(unit);
    GardenUnitDetailLayer* card = open(unit, true);
    ASSERT_NE(card, nullptr);
    // The accessory button is the one to watch, as its slot is empty while both open slots are in
    // use, so its cover is showing.
    MenuItemAnimationImage* accessory = card->getAccessoryButton();
    engine::Node* cover = accessory->getChildByTag(GardenUnitDetailLayer::kTagFullCover);
    engine::Node* mark = accessory->getChildByTag(GardenUnitDetailLayer::kTagDedicatedMark);
    ASSERT_NE(cover, nullptr);
    ASSERT_NE(mark, nullptr);
    const engine::Size size = accessory->getContentSize();
    EXPECT_EQ(pictureOf(cover), "phtml/img/qox/common/unit_icon_black.png");
    // The cover sits at the middle of the button, and its z order is one above the button's, so
    // that it darkens the picture below it.
    EXPECT_EQ(cover->getPosition(), engine::Vec2(size.width / 2.0f, size.height / 2.0f));
    EXPECT_EQ(cover->getOpacity(), 170);
    EXPECT_FLOAT_EQ(cover->getScaleX(), 2.2f);
    EXPECT_EQ(cover->getLocalZOrder(), accessory->getLocalZOrder() + 1);
    EXPECT_EQ(pictureOf(mark), "phtml/img/qox/equipment/dedicated3_.png");
    // An anchor of (1, 1) placed at (width, height) puts the mark's own top right corner on that
    // of the button.
    EXPECT_EQ(mark->getAnchorPoint(), engine::Vec2(1, 1));
    EXPECT_EQ(mark->getPosition(), engine::Vec2(size.width, size.height));
    // The mark is made although nothing is worn in this slot; it merely stays hidden.
    EXPECT_FALSE(mark->isVisible());
    // The filled slots carry no cover.
    EXPECT_FALSE(card->getWeaponButton()->getChildByTag(GardenUnitDetailLayer::kTagFullCover)->isVisible());
    EXPECT_FALSE(card->getArmorButton()->getChildByTag(GardenUnitDetailLayer::kTagFullCover)->isVisible());

    // Another unit: the same marks, shown for it.
    const std::size_t children = accessory->getChildrenCount();
    card->update(plainUnit(2), true);
    // An equal child count shows that the second fill found the marks by their tags. Adding new
    // ones each time would pile them up as the player steps through units.
    EXPECT_EQ(accessory->getChildrenCount(), children);
    // The second unit has no slot equipment, so the fill must also take back what the first one
    // had switched on: the cover and the count.
    EXPECT_FALSE(cover->isVisible());
    EXPECT_EQ(card->getUnitEqNum()->getString(), "");
}

TEST_F(GardenUnitDetailLayerTest, EquipmentDedicatedToOtherUnitsIsMarkedOnTheButtonAndTheIcon)
{
    QOXUnit* unit = plainUnit();
    // The weapon is dedicated to 20055, which is not this unit, so it gets the mark. The armour is
    // dedicated to 10011, the unit's own master id, and gets none.
    unit->setEquipmentByCategory(slotEquipment(7001, 1, {20055}), 1);
    unit->setEquipmentByCategory(slotEquipment(7002, 2, {10011}), 2);
    // The unit is shown by two cards in turn. This reference keeps it alive while the first card
    // is dropped and the second one opens.
    engine::RefPtr<QOXUnit> keep(unit);
    GardenUnitDetailLayer* card = open(unit, true);
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(card->getWeaponButton()->getChildByTag(GardenUnitDetailLayer::kTagDedicatedMark)->isVisible());
    EXPECT_FALSE(card->getArmorButton()->getChildByTag(GardenUnitDetailLayer::kTagDedicatedMark)->isVisible());

    // Opening again replaces the first card, so the pointer has to be taken anew; the old one must
    // not be used after this line.
    card = open(unit, false);
    ASSERT_NE(card, nullptr);
    engine::Node* weaponMark = card->getWeaponIcon()->getChildByTag(GardenUnitDetailLayer::kTagDedicatedMark);
    ASSERT_NE(weaponMark, nullptr);
    EXPECT_TRUE(weaponMark->isVisible());
    // The icons use another mark picture than the buttons, dedicated1_ here against dedicated3_
    // there, though both stand in the top right corner.
    EXPECT_EQ(pictureOf(weaponMark), "phtml/img/qox/equipment/dedicated1_.png");
    EXPECT_EQ(weaponMark->getAnchorPoint(), engine::Vec2(1, 1));
    EXPECT_FALSE(card->getArmorIcon()->getChildByTag(GardenUnitDetailLayer::kTagDedicatedMark)->isVisible());
    // The single-equipment icon carries no dedicated mark at all, so a lookup by tag gives null
    // there and not a hidden node.
    EXPECT_EQ(card->getEqIcon()->getChildByTag(GardenUnitDetailLayer::kTagDedicatedMark), nullptr);
}

// ---- another player's garden: icons -------------------------------------------------------------

struct OtherCase {
    const char* name;
    std::function<void(QOXUnit*)> shape;
    const char* eq;
    const char* weapon;
    const char* armor;
    const char* accessory;
    bool leaderIcon;
};

class OtherGardenFillTest : public GardenUnitDetailLayerTest, public ::testing::WithParamInterface<OtherCase> {};

TEST_P(OtherGardenFillTest, TheIconsShowTheUnitAndTheButtonsAreHidden)
{
    QOXUnit* unit = plainUnit();
    GetParam().shape(unit);
    GardenUnitDetailLayer* card = open(unit, false);
    ASSERT_NE(card, nullptr);
    const OtherCase& c = GetParam();
    const std::vector<std::pair<engine::Sprite*, const char*>> icons = {
        {card->getEqIcon(), c.eq},
        {card->getWeaponIcon(), c.weapon},
        {card->getArmorIcon(), c.armor},
        {card->getAccessoryIcon(), c.accessory},
    };
    for (const auto& [icon, picture] : icons) {
        EXPECT_TRUE(icon->isVisible()) << picture;
        EXPECT_EQ(pictureOf(icon), picture);
    }
    // In this garden the leader icon takes over from the leader button, so it must follow the
    // unit's leader status.
    EXPECT_EQ(card->getLeaderIcon()->isVisible(), c.leaderIcon);
    // These buttons would change the unit or open the player's own screens, so they are hidden
    // whatever the unit wears.
    for (MenuItemAnimationImage* item : {card->getEquipmentButton(), card->getWeaponButton(), card->getArmorButton(),
                                         card->getAccessoryButton(), card->getLeaderButton(), card->getLockButton(),
                                         card->getCollectionButton(), card->getMixButton(), card->getEvoButton()}) {
        EXPECT_FALSE(item->isVisible());
    }
    // Stepping stays: the home garden steps through another player's units too.
    EXPECT_TRUE(card->getPrevUnitButton()->isVisible());
    EXPECT_TRUE(card->getNextUnitButton()->isVisible());
}

constexpr const char* kNoEq = "phtml/sp/image/com/no_eq.png";
constexpr const char* kNoWeapon = "phtml/img/qox/unit/no_weapon.png";
constexpr const char* kNoArmor = "phtml/img/qox/unit/no_armor.png";
constexpr const char* kNoAccessory = "phtml/img/qox/unit/no_accessory.png";

// The same four shapes as in the own garden. The single piece appears on the first icon alone, and
// the two slot pieces on the weapon and armour icons, with the first icon back to its empty
// picture. Being a material makes no difference here.
INSTANTIATE_TEST_SUITE_P(
    Units, OtherGardenFillTest,
    ::testing::Values(OtherCase{"Leader", leaderUnit, kNoEq, kNoWeapon, kNoArmor, kNoAccessory, true},
                      OtherCase{"Material", materialUnit, kNoEq, kNoWeapon, kNoArmor, kNoAccessory, false},
                      OtherCase{"SingleEquipped", singleEquipped, kSword, kNoWeapon, kNoArmor, kNoAccessory, false},
                      OtherCase{"FullyEquipped", fullyEquipped, kNoEq, kSword, kShield, kNoAccessory, false}),
    [](const auto& row) { return std::string(row.param.name); });

// ---- stats --------------------------------------------------------------------------------------

TEST_F(GardenUnitDetailLayerTest, TheStatsShowTheirBonusesInTheirColours)
{
    QOXUnit* unit = plainUnit();
    QOXUnit::Parameter& owned = unit->getParameter();
    owned.hp = 1200;
    // No slot equipment is set, so the older eq_ fields supply the bonuses. The values cover a
    // plain gain and loss, zero, and the edges 1 and -1.
    owned.eq_hp = 150;
    owned.eq_atk = -20;
    owned.eq_def = 0;
    owned.eq_re = 1;
    owned.eq_spd = -1;
    GardenUnitDetailLayer* card = open(unit, true);
    ASSERT_NE(card, nullptr);
    const engine::Color3B white = engine::Color3B::WHITE, yellow = engine::Color3B::YELLOW, red = engine::Color3B::RED;
    // A stat turns yellow when its bonus is not zero, even for a loss, and stays white at zero.
    // The bonus has a plus sign when positive and is red when negative. HP shows 1200 and not
    // 1350, so the bonus is not added to the number beside it.
    const struct {
        engine::Label* stat;
        engine::Label* bonus;
        const char* statText;
        engine::Color3B statColour;
        const char* bonusText;
        engine::Color3B bonusColour;
    } rows[] = {
        {card->getUnitHp(), card->getUnitHpEq(), "1200", yellow, "+150", white},
        {card->getUnitAtk(), card->getUnitAtkEq(), "120", yellow, "-20", red},
        {card->getUnitDef(), card->getUnitDefEq(), "80", white, "0", white},
        {card->getUnitRe(), card->getUnitReEq(), "60", yellow, "+1", white},
        {card->getUnitSpd(), card->getUnitSpdEq(), "40", yellow, "-1", red},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.statText);
        EXPECT_EQ(row.stat->getString(), row.statText);
        EXPECT_EQ(row.stat->getColor(), row.statColour);
        EXPECT_EQ(row.bonus->getString(), row.bonusText);
        EXPECT_EQ(row.bonus->getColor(), row.bonusColour);
    }
}

TEST_F(GardenUnitDetailLayerTest, SlotEquipmentGivesTheSummedBonusesAndTheOlderFieldsDoNotCount)
{
    QOXUnit* unit = plainUnit();
    // A value that would stand out: if the older field were still counted, HP would show +99 or
    // +119 and not +20.
    unit->getParameter().eq_hp = 99;
    QOXEquipment* sword = slotEquipment(7001, 1);
    sword->getParameter().atk = 12;
    QOXEquipment* shield = slotEquipment(7002, 2);
    shield->getParameter().atk = -20;
    shield->getParameter().def = 30;
    unit->setEquipmentByCategory(sword, 1);
    unit->setEquipmentByCategory(shield, 2);
    GardenUnitDetailLayer* card = open(unit, false);
    ASSERT_NE(card, nullptr);
    // Both pieces give 10 HP, so 10 + 10 = 20. Attack sums to 12 - 20 = -8, which is red, and
    // defence has the shield's 30 alone.
    EXPECT_EQ(card->getUnitHpEq()->getString(), "+20");
    EXPECT_EQ(card->getUnitSpdEq()->getString(), "0");
    EXPECT_EQ(card->getUnitSpd()->getColor(), engine::Color3B::WHITE);
    EXPECT_EQ(card->getUnitAtkEq()->getString(), "-8");
    EXPECT_EQ(card->getUnitAtkEq()->getColor(), engine::Color3B::RED);
    EXPECT_EQ(card->getUnitDefEq()->getString(), "+30");
    EXPECT_EQ(card->getUnitDef()->getColor(), engine::Color3B::YELLOW);
    // Two slots are filled, and the plain unit, whose open-slot number was not changed here, has
    // three.
    EXPECT_EQ(card->getUnitEqNum()->getString(), "2 / 3");
}

// ---- buttons ------------------------------------------------------------------------------------

TEST_F(GardenUnitDetailLayerTest, EachButtonCallsTheObserverWithTheCard)
{
    QOXUnit* unit = plainUnit();
    // Enables the evolution button, which is greyed for a plain unit and would then make no call
    // when tapped.
    unit->getMaster().evo_flg = 1;
    GardenUnitDetailLayer* card = open(unit, true);
    ASSERT_NE(card, nullptr);
    // Slot buttons report their category, 1 for weapon, 2 for armour and 3 for accessory, and the
    // stepping buttons report -1 or 1.
    const std::vector<std::pair<engine::Node*, std::string>> presses = {
        {card->getPrevUnitButton(), "change -1"},
        {card->getNextUnitButton(), "change 1"},
        {card->getLeaderButton(), "leader"},
        {card->getLockButton(), "lock"},
        {card->getEquipmentButton(), "equipment"},
        {card->getWeaponButton(), "slot 1"},
        {card->getArmorButton(), "slot 2"},
        {card->getAccessoryButton(), "slot 3"},
        {card->getCollectionButton(), "collection"},
        {card->getMixButton(), "mix"},
        {card->getEvoButton(), "evo"},
        {card->getCloseButton(), "close"},
    };
    std::vector<std::string> expected;
    for (const auto& [button, call] : presses) {
        ASSERT_TRUE(_touch.tap(button)) << call;
        expected.push_back(call);
        // Compares the whole list after each press, so a doubled call or one from a neighbouring
        // button is caught at the press that caused it.
        ASSERT_EQ(_observer.calls, expected);
        // Holds even after the close button: the card only passes the wish on, and this observer
        // does nothing but write it down.
        EXPECT_TRUE(cardShown()) << "the card closes only by its observer";
    }
    // Slot and close calls carry no card, so this list is shorter than the list of calls.
    for (GardenUnitDetailLayer* sent : _observer.cards) {
        EXPECT_EQ(sent, card);
    }
}

TEST_F(GardenUnitDetailLayerTest, WithoutAnObserverTheButtonsDoNothing)
{
    GardenUnitDetailLayer* card = open(plainUnit(), true);
    ASSERT_NE(card, nullptr);
    // Has to come after open, which sets the test's observer on the card.
    card->setObserver(nullptr);
    for (engine::Node* button :
         std::vector<engine::Node*>{card->getNextUnitButton(), card->getLockButton(), card->getCloseButton()}) {
        // The taps must still land on the buttons. The card therefore has to check for a missing
        // observer on each press, and even the close button leaves it open.
        ASSERT_TRUE(_touch.tap(button));
    }
    EXPECT_TRUE(_observer.calls.empty());
    EXPECT_TRUE(cardShown());
}

TEST_F(GardenUnitDetailLayerTest, WithExchangeOffTheSteppingButtonsAreGoneAndTheirPlaceClosesTheCard)
{
    GardenUnitDetailLayer* card = open(plainUnit(), true);
    ASSERT_NE(card, nullptr);
    // Taken while the button is in place, and in world coordinates, so the same spot can be tapped
    // once the button is gone.
    const engine::Vec2 previous = card->getPrevUnitButton()->convertToWorldSpace(engine::Vec2(20, 40));
    card->setExchangeButtonEnabled(false);
    for (MenuItemAnimationImage* item : {card->getPrevUnitButton(), card->getNextUnitButton()}) {
        EXPECT_FALSE(item->isVisible());
        EXPECT_FALSE(item->isEnabled());
    }
    // Switching back on must restore both visibility and enabling, since switching off takes away
    // both.
    card->setExchangeButtonEnabled(true);
    EXPECT_TRUE(card->getNextUnitButton()->isVisible());
    EXPECT_TRUE(card->getNextUnitButton()->isEnabled());

    card->setExchangeButtonEnabled(false);
    _touch.tap(previous);
    EXPECT_TRUE(_observer.calls.empty());
    // A hidden stepping button no longer claims its area, so the tap falls through to the modal
    // layer, which closes the card without calling the observer.
    EXPECT_FALSE(cardShown());
    EXPECT_EQ(shownModal(), nullptr);
}

// ---- timelines ----------------------------------------------------------------------------------

TEST_F(GardenUnitDetailLayerTest, TheTimelinesDependOnWhetherTheUnitWearsEquipment)
{
    // Wearing something decides both names: the opening timeline changes from "scaling" to
    // "scaling_fade", and the one used when stepping to another unit from "Default Timeline" to
    // "fade".
    const struct {
        const char* name;
        std::function<void(QOXUnit*)> shape;
        const char* opening;
        const char* exchange;
    } rows[] = {
        {"bare", [](QOXUnit*) {}, "scaling", "Default Timeline"},
        {"single", singleEquipped, "scaling_fade", "fade"},
        {"slots", fullyEquipped, "scaling_fade", "fade"},
        // Slot rules without anything in the slots: the older field no longer counts.
        {"empty slots",
         [](QOXUnit* u) {
             u->getParameter().m_eq_id = 7001;
             u->setEquipmentByCategory(nullptr, 1);
         },
         "scaling", "Default Timeline"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        QOXUnit* unit = plainUnit();
        engine::RefPtr<QOXUnit> keep(unit);
        row.shape(unit);
        EXPECT_EQ(GardenUnitDetailLayer::getTimelineName(unit), row.opening);
        EXPECT_EQ(GardenUnitDetailLayer::getTimelineNameForExchangeUnit(unit), row.exchange);
        GardenUnitDetailLayer* card = open(unit, true);
        ASSERT_NE(card, nullptr);
        // Reads the sequence that ended last, so it also shows that the opening finished within
        // the frames stepped by open.
        EXPECT_EQ(card->getCCBAnimationManager()->getLastCompletedSequenceName(), row.opening);
    }
    // A missing unit counts as one without equipment and does not crash the lookup.
    EXPECT_EQ(GardenUnitDetailLayer::getTimelineName(nullptr), "scaling");
}

TEST_F(GardenUnitDetailLayerTest, ANullUnitChangesNothing)
{
    GardenUnitDetailLayer* card = open(plainUnit(), true);
    ASSERT_NE(card, nullptr);
    // Passes false for the garden as well. The lock button checked below would be hidden if that
    // flag were applied before the null unit is noticed.
    card->update(nullptr, false);
    EXPECT_EQ(card->getUnitName()->getString(), "Ember Lancer");
    EXPECT_TRUE(card->getLockButton()->isVisible());
}

// ---- touches ------------------------------------------------------------------------------------

TEST_F(GardenUnitDetailLayerTest, ATapOnTheCardKeepsItOpenAndATapBesideItClosesIt)
{
    GardenUnitDetailLayer* card = open(plainUnit(), true);
    ASSERT_NE(card, nullptr);
    // The card's middle in world coordinates, from which the tap points are measured; they thus
    // follow the card if the layout is moved.
    const engine::Vec2 middle = card->getCenterNode()->convertToWorldSpace(engine::Vec2::ZERO);
    // The background away from every button, and the greyed evolution button.
    _touch.tap(middle + engine::Vec2(150, 100));
    EXPECT_TRUE(cardShown());
    ASSERT_FALSE(card->getEvoButton()->isEnabled());
    // The tap is delivered although the button is disabled. The card must swallow it, or the modal
    // layer below would take it as a tap beside the card and close.
    ASSERT_TRUE(_touch.tap(card->getEvoButton()));
    EXPECT_TRUE(cardShown());
    EXPECT_TRUE(_observer.calls.empty());

    // Above the card: the modal layer below closes.
    _touch.tap(middle + engine::Vec2(0, 420));
    EXPECT_FALSE(cardShown());
    EXPECT_EQ(shownModal(), nullptr);
}

TEST_F(GardenUnitDetailLayerTest, TheTouchClaimAnswersByTheAreasAndNeedsThemAll)
{
    GardenUnitDetailLayer* card = open(plainUnit(), true);
    ASSERT_NE(card, nullptr);
    engine::Node* centre = card->getCenterNode();
    // Makes a touch from a point given relative to the centre node. The touch is autoreleased, so
    // the rows need not free it.
    auto touchAt = [&](const engine::Vec2& local) {
        auto* touch = new engine::Touch();
        touch->autorelease();
        touch->setTouchInfo(0, centre->convertToWorldSpace(local));
        return touch;
    };
    // Points on the card, on the two buttons beneath it and on the stepping buttons are claimed.
    // The gaps are left to the layer below: 420 is above the card, and (0, -400) lies between the
    // two lower buttons. Button positions are used as they stand, which works while they share the
    // centre node's coordinates.
    const struct {
        const char* where;
        engine::Vec2 local;
        bool claimed;
    } rows[] = {
        {"card middle", {0, 0}, true},
        {"card corner", {255, 355}, true},
        {"training", card->getMixButton()->getPosition(), true},
        {"evolution", card->getEvoButton()->getPosition(), true},
        {"previous", card->getPrevUnitButton()->getPosition(), true},
        {"next", card->getNextUnitButton()->getPosition(), true},
        {"above", {0, 420}, false},
        {"below", {0, -460}, false},
        {"between training and evolution", {0, -400}, false},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(card->onTouchBegan(touchAt(row.local), nullptr), row.claimed) << row.where;
    }
    // Hidden stepping buttons claim nothing; hidden training and evolution still do.
    card->getNextUnitButton()->setVisible(false);
    card->getMixButton()->setVisible(false);
    // Visibility is part of the test for the stepping buttons, but the training and evolution
    // areas count by position alone.
    EXPECT_FALSE(card->onTouchBegan(touchAt(card->getNextUnitButton()->getPosition()), nullptr));
    EXPECT_TRUE(card->onTouchBegan(touchAt(card->getMixButton()->getPosition()), nullptr));
    // Without the evolution button nothing is claimed.
    card->setEvoButton(nullptr);
    // The card's middle was claimed in the first row above. With one of the needed nodes missing,
    // the check gives up before looking at any area, so even this point is refused.
    EXPECT_FALSE(card->onTouchBegan(touchAt({0, 0}), nullptr));
}

} // namespace
