/*
 * Shows units on the detail panel and checks what its widgets then display, how its tabs and
 * timelines change, and which touches it claims. Most tests follow one path: the fixture makes a
 * plain unit, the test shapes it, showDetail brings the panel on stage, and the widgets are read
 * back through the panel's getters. Shaping comes before showDetail or update because those calls
 * copy the unit's state into the widgets. Two parameterised suites run tables of shaped units
 * against the expected buttons and equipment slots. The later tests keep the panel open and call
 * update on it, which is how a change from one unit to the next is checked.
 */
#include "Classes/UnitMenu/List/UnitDetailPanelFixture.h"

#include "Core/Widget/CCBLabelTTFSharpShadowLoader.h"
#include "QOX/Unit/QOXEvoMateDivListBoard.h"
#include "QOX/Unit/QOXEvoMateListLayer.h"
#include "QOX/Unit/QOXEvoMateNormalListLayer.h"
#include "UnitMenu/List/QOXUnitListDetailLayerLoader.h"

#include "engine/base/Color.h"
#include "engine/input/Touch.h"
#include "engine/layout/AnimationManager.h"
#include "engine/platform/FileUtils.h"
#include "engine/text/Label.h"
#include "support/LogCapture.h"

#include <functional>

namespace {

using State = engine::Control::State;

// Adds nothing to the fixture. It gives the suite its own name and is the base of the two
// parameterised classes below.
class QOXUnitListDetailLayerTest : public UnitDetailPanelFixture {};

// ---- the layout -------------------------------------------------------------------------------

TEST_F(QOXUnitListDetailLayerTest, TheLayoutBindsEveryMemberAndTheButtonsGetTheirTagsOnEntry)
{
    // The panel exists before any unit is shown, so its bindings can be checked here first and its
    // tags after showDetail, all through the same pointer.
    QOXUnitListDetailLayer* shown = panel();
    const std::vector<std::pair<engine::ControlButton*, int>> buttons = {
        {shown->getCloseButton(), 100},     {shown->getLockButton(), 101},     {shown->getEquipmentButton(), 102},
        {shown->getWeaponButton(), 103},    {shown->getArmorButton(), 104},    {shown->getAccessoryButton(), 105},
        {shown->getMixButton(), 106},       {shown->getEvoButton(), 107},      {shown->getLeaderButton(), 108},
        {shown->getCollectionButton(), 109}, {shown->getStatusButton(), 110},  {shown->getDescButton(), 111},
        {shown->getEvoMateButton(), 112},   {shown->getPrevButton(), 113},     {shown->getNextButton(), 114},
    };
    // The tags run from 100 to 114, one for each button, so a tag that fails also names the button
    // in the message.
    for (const auto& [button, tag] : buttons) {
        // A null button ends the test here, because the next line dereferences it.
        ASSERT_NE(button, nullptr) << tag;
        // If the layout already carried the tags, the check after showDetail would prove nothing
        // about entry setting them.
        EXPECT_NE(button->getTag(), tag) << "tags come with the stage";
    }
    // Labels, sprites and plain nodes are all held as Node pointers, so one loop can check members
    // of different kinds.
    for (engine::Node* member : std::vector<engine::Node*>{
             shown->getStatusTab(), shown->getDescTab(), shown->getEvoMateTab(), shown->getUnitExpGauge(),
             shown->getUnitLevel(), shown->getUnitRestExp(), shown->getUnitHp(), shown->getUnitCost(),
             shown->getUnitAtk(), shown->getUnitDef(), shown->getUnitRe(), shown->getUnitSpd(), shown->getUnitHpEq(),
             shown->getUnitAtkEq(), shown->getUnitDefEq(), shown->getUnitReEq(), shown->getUnitSpdEq(),
             shown->getUnitDesc(), shown->getUnitEqNum(), shown->getStatusNode(), shown->getDescNode(),
             shown->getEvoMateNode(), shown->getBackGround(), shown->getCenterNode(), shown->getUnitName(),
             shown->getCommandSelectorNode()}) {
        EXPECT_NE(member, nullptr);
    }
    // The status tab is the starting value even before a unit has been shown.
    EXPECT_EQ(shown->getTabType(), QOXUnitListDetailLayer::kTabStatus);

    // Going on stage is what sets the tags; the loop below rereads the same button pointers.
    showDetail(plainUnit());
    for (const auto& [button, tag] : buttons) {
        EXPECT_EQ(button->getTag(), tag);
    }
}

// A member whose node has another type than the panel expects must not stop the load: it stays
// null, one error is logged for it, and its siblings are still bound.
TEST_F(QOXUnitListDetailLayerTest, AMemberOfTheWrongKindIsLeftNullWithAnErrorLineAndTheRestLoads)
{
    // The layout is written into the test's own directory, so the packaged layout is left alone.
    const std::string file = _dir.file("pack/ccbi/wrong_kinds.ccbi");
    // The first three children have the wrong type for their member: a sprite as a button, and
    // plain nodes as a label and a gauge. The last two fit, and they come after the bad ones to
    // show that loading goes on.
    const std::string text = R"({"root": {"class": "QOXUnitListDetailLayer", "children": [
        {"class": "Sprite", "member": {"name": "LockButton"}},
        {"class": "Node", "member": {"name": "UnitHp"}},
        {"class": "Node", "member": {"name": "UnitExpGauge"}},
        {"class": "CCBLabelTTFSharpShadow", "font": "x.ttf", "fontSize": 20, "text": "9", "member": {"name": "UnitAtk"}},
        {"class": "ControlButton", "member": {"name": "MixButton"}}]}})";
    ASSERT_TRUE(engine::FileUtils::getInstance()->writeStringToFile(text, file));
    // The capture has to exist before the layout is read, and it takes error lines only, so the
    // count below is not disturbed by lesser messages.
    testsupport::LogCapture log(testsupport::LogCapture::Format::TagAndMessage, engine::LogLevel::Error);
    // The keys are the class names that the layout text uses for its root and its label. The plain
    // engine classes in it need no entry here.
    std::map<std::string, engine::NodeLoader*> loaders = {
        {QOXUnitListDetailLayer::kLoaderName, QOXUnitListDetailLayerLoader::create()},
        {QOXUnitListDetailLayer::kLabelLoaderName, CCBLabelTTFSharpShadowLoader::create()},
    };
    // The cast gives null if the root was built as another class, which the assertion below turns
    // into a clear failure.
    auto* read = dynamic_cast<QOXUnitListDetailLayer*>(
        CCBCustomLayer::createFromCcbi(file, loaders, nullptr, engine::Size::ZERO));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->getLockButton(), nullptr);
    EXPECT_EQ(read->getUnitHp(), nullptr);
    EXPECT_EQ(read->getUnitExpGauge(), nullptr);
    // The label in the layout is of the custom shadow class, so this also shows that the second
    // loader was used.
    EXPECT_NE(read->getUnitAtk(), nullptr);
    EXPECT_NE(read->getMixButton(), nullptr);
    // One line each for LockButton, UnitHp and UnitExpGauge; the two members that fit add none.
    EXPECT_EQ(log.count(), 3u);
    EXPECT_TRUE(log.contains("\"LockButton\""));
}

// ---- the buttons of a unit ----------------------------------------------------------------------

struct ButtonsCase {
    // Becomes the last part of the test's name, so it must be unique in the table and hold only
    // characters that GoogleTest accepts.
    const char* name;
    // Changes the plain unit before it is shown, so a row states only how it differs from a plain
    // unit.
    std::function<void(QOXUnit*)> shape;
    // The picture expected in both the normal and the highlighted state, as for mix and evo below.
    const char* lock;
    const char* mix;
    // Whether the button takes touches. It is kept apart from the picture because a greyed button
    // stays visible.
    bool mixTouch;
    const char* evo;
    bool evoTouch;
    const char* leader; // nullptr: hidden and disabled
    // Has no effect when leader is null, since the test then checks only that the button is hidden
    // and disabled.
    bool leaderTouch;
    // Whether the collection button is visible.
    bool collection;
};

// Joins the panel fixture to the table rows, so each row runs on a freshly set up panel.
class PanelButtonsTest : public QOXUnitListDetailLayerTest, public ::testing::WithParamInterface<ButtonsCase> {};

TEST_P(PanelButtonsTest, TheButtonsShowTheUnitsState)
{
    QOXUnit* unit = plainUnit();
    // Must run before showDetail, which fills the buttons from the unit.
    GetParam().shape(unit);
    showDetail(unit);
    QOXUnitListDetailLayer* shown = panel();
    // Both states are checked because a picture set for the normal state alone would flip back to
    // the old one while the button is held down.
    for (State state : {State::NORMAL, State::HIGH_LIGHTED}) {
        EXPECT_EQ(pictureOf(shown->getLockButton(), state), GetParam().lock);
        EXPECT_EQ(pictureOf(shown->getMixButton(), state), GetParam().mix);
        EXPECT_EQ(pictureOf(shown->getEvoButton(), state), GetParam().evo);
    }
    EXPECT_EQ(shown->getMixButton()->isTouchEnabled(), GetParam().mixTouch);
    EXPECT_EQ(shown->getEvoButton()->isTouchEnabled(), GetParam().evoTouch);
    engine::ControlButton* leader = shown->getLeaderButton();
    // A null picture stands for a button that is not offered at all, so its picture and touch flag
    // are not looked at.
    if (GetParam().leader == nullptr) {
        EXPECT_FALSE(leader->isVisible());
        EXPECT_FALSE(leader->isEnabled());
    } else {
        EXPECT_TRUE(leader->isVisible());
        // Enabled and touchable are separate flags. The current leader's button stays enabled, and
        // so keeps its normal picture, but takes no touches.
        EXPECT_TRUE(leader->isEnabled());
        EXPECT_EQ(pictureOf(leader), GetParam().leader);
        EXPECT_EQ(leader->isTouchEnabled(), GetParam().leaderTouch);
    }
    EXPECT_EQ(shown->getCollectionButton()->isVisible(), GetParam().collection);
    // The panel must remember the very unit it was given, not merely an equal one.
    EXPECT_EQ(shown->getShownUnit(), unit);
}

// The trailing underscore does not mean the same for each picture: it is the closed lock here, but
// the greyed or inactive form of the training, evolution and leader pictures.
constexpr const char* kLock = "phtml/img/qox/unit/lock.png";
constexpr const char* kLocked = "phtml/img/qox/unit/lock_.png";
constexpr const char* kMix = "phtml/img/qox/unit/mix_btn.png";
constexpr const char* kMixOff = "phtml/img/qox/unit/mix_btn_.png";
constexpr const char* kEvo = "phtml/img/qox/unit/evo_btn.png";
constexpr const char* kEvoOff = "phtml/img/qox/unit/evo_btn_.png";
constexpr const char* kLeader = "phtml/img/qox/unit/icon_leader.png";
constexpr const char* kNotLeader = "phtml/img/qox/unit/icon_leader_.png";

// The Plain row is the baseline: training is open, evolution is greyed because evo_flg is not set,
// and the leader button can be pressed. The other rows change one or two properties of it, so any
// other difference in the expected values comes from that change.
INSTANTIATE_TEST_SUITE_P(
    Units, PanelButtonsTest,
    ::testing::Values(
        ButtonsCase{"Plain", [](QOXUnit*) {}, kLock, kMix, true, kEvoOff, false, kNotLeader, true, true},
        ButtonsCase{"Locked", [](QOXUnit* u) { u->setLockStatus(true); }, kLocked, kMix, true, kEvoOff, false,
                    kNotLeader, true, true},
        ButtonsCase{"Material", [](QOXUnit* u) { u->getMaster().mate_type = 1; }, kLock, kMixOff, false, kEvoOff,
                    false, nullptr, false, true},
        ButtonsCase{"Leader", [](QOXUnit* u) { u->setLeaderStatus(true); }, kLock, kMix, true, kEvoOff, false, kLeader,
                    false, true},
        ButtonsCase{"MaterialLeader",
                    [](QOXUnit* u) {
                        // Leader status wins over being a material. The Material row hides the
                        // leader button, but here it is shown with the leader picture and without
                        // touch, while training stays greyed.
                        u->setLeaderStatus(true);
                        u->getMaster().mate_type = 2;
                    },
                    kLock, kMixOff, false, kEvoOff, false, kLeader, false, true},
        ButtonsCase{"Evolvable", [](QOXUnit* u) { u->getMaster().evo_flg = 1; }, kLock, kMix, true, kEvo, true,
                    kNotLeader, true, true},
        ButtonsCase{"Hidden", [](QOXUnit* u) { u->getMaster().hide_flg = 1; }, kLock, kMix, true, kEvoOff, false,
                    kNotLeader, true, false}),
    [](const auto& row) { return std::string(row.param.name); });

// ---- equipment ----------------------------------------------------------------------------------

struct SlotLook {
    const char* picture; // nullptr: the button is hidden
    // Whether the dedicated mark is visible, which happens when the worn item is dedicated to
    // other units and not to this one.
    bool mark;
    // Whether the dark cover is visible. It lies on an empty slot once the worn items have used up
    // the open slots.
    bool cover;
};

struct EquipmentCase {
    const char* name;
    // Run on the plain unit before it is shown, as in the button table.
    std::function<void(QOXUnit*)> shape;
    const char* single; // the single equipment button's picture when the unit has no slot equipment
    // In slot order: index 0 is slot 1 (weapon), then 2 (armor) and 3 (accessory).
    std::vector<SlotLook> slots;
    // Worn items, then open slots: "1 / 3" is one item worn with three slots open.
    const char* slotCount;
};

// The same join as for the button table, with the equipment rows as parameters.
class PanelEquipmentTest : public QOXUnitListDetailLayerTest, public ::testing::WithParamInterface<EquipmentCase> {};

TEST_P(PanelEquipmentTest, TheEquipmentButtonsShowWhatTheUnitWears)
{
    QOXUnit* unit = plainUnit();
    GetParam().shape(unit);
    showDetail(unit);
    QOXUnitListDetailLayer* shown = panel();
    // Rows with slot equipment leave this null, and the single equipment button is then not
    // checked.
    if (GetParam().single != nullptr) {
        for (State state : {State::NORMAL, State::HIGH_LIGHTED}) {
            EXPECT_EQ(pictureOf(shown->getEquipmentButton(), state), GetParam().single);
        }
        EXPECT_TRUE(shown->getEquipmentButton()->isVisible());
        // This holds for a material too: its single button shows the greyed picture but still
        // takes touches, so refusing the press is left to the controller.
        EXPECT_TRUE(shown->getEquipmentButton()->isTouchEnabled());
        EXPECT_FALSE(shown->getEquipmentButton()->getZoomOnTouchDown());
    }
    for (std::size_t i = 0; i < GetParam().slots.size(); ++i) {
        const SlotLook& look = GetParam().slots[i];
        // Slots are counted from 1 and the table from 0, so index 0 asks for slot 1.
        engine::ControlButton* button = shown->getSlotButton(static_cast<int>(i) + 1);
        ASSERT_NE(button, nullptr);
        // Names the slot in each failure of this pass, since the checks below are the same for all
        // slots.
        SCOPED_TRACE("slot " + std::to_string(i + 1));
        // On a hidden button the mark and the cover are not checked, so their flags in such a row
        // mean nothing.
        if (look.picture == nullptr) {
            EXPECT_FALSE(button->isVisible());
            continue;
        }
        EXPECT_TRUE(button->isVisible());
        EXPECT_EQ(pictureOf(button, State::NORMAL), look.picture);
        EXPECT_EQ(pictureOf(button, State::HIGH_LIGHTED), look.picture);
        EXPECT_FALSE(button->getZoomOnTouchDown());
        engine::Node* mark = button->getChildByTag(QOXUnitListDetailLayer::kTagDedicatedMark);
        engine::Node* cover = button->getChildByTag(QOXUnitListDetailLayer::kTagFullCover);
        // Both children must exist even when neither shows. The panel switches their visibility
        // instead of adding and removing them.
        ASSERT_NE(mark, nullptr);
        ASSERT_NE(cover, nullptr);
        EXPECT_EQ(mark->isVisible(), look.mark);
        EXPECT_EQ(cover->isVisible(), look.cover);
        // The picture number is the slot number, so slot 2 uses dedicated2_.png. It is set even
        // while the mark is hidden.
        EXPECT_EQ(pictureOf(static_cast<engine::Sprite*>(mark)),
                  "phtml/img/qox/equipment/dedicated" + std::to_string(i + 1) + "_.png");
        // With its anchor at its own top right corner and its position at the button's width and
        // height, the mark sits flush in the button's top right corner.
        EXPECT_EQ(mark->getAnchorPoint(), engine::Vec2(1, 1));
        EXPECT_EQ(mark->getPosition(), engine::Vec2(button->getContentSize().width, button->getContentSize().height));
        EXPECT_EQ(mark->getLocalZOrder(), button->getLocalZOrder() + 1);
        // The cover is one shared picture for all slots, made see-through by its opacity and
        // enlarged by its scale.
        EXPECT_EQ(pictureOf(static_cast<engine::Sprite*>(cover)), "phtml/img/qox/common/unit_icon_black.png");
        EXPECT_EQ(cover->getOpacity(), 170);
        EXPECT_FLOAT_EQ(cover->getScaleX(), 2.2f);
    }
    if (GetParam().slotCount != nullptr) {
        EXPECT_EQ(shown->getUnitEqNum()->getString(), GetParam().slotCount);
    }
}

// The number in the path is the equipment id that the rows use: 7001 for the sword and 7002 for
// the shield.
constexpr const char* kSword = "phtml/sp/image/eq/ss/7001.png";
constexpr const char* kShield = "phtml/sp/image/eq/ss/7002.png";
constexpr const char* kSetWeapon = "phtml/img/qox/unit/set_weapon.png";
constexpr const char* kSetArmor = "phtml/img/qox/unit/set_armor.png";
constexpr const char* kSetAccessory = "phtml/img/qox/unit/set_accessory.png";

// An empty slot is covered when the worn items have reached the open slots. With 0 of 0 all three
// are covered; with 2 of 2 only the empty third is; with 1 of 2 neither empty slot is, although
// just one more item fits.
INSTANTIATE_TEST_SUITE_P(
    Units, PanelEquipmentTest,
    ::testing::Values(
        EquipmentCase{"NoEquipment",
                      [](QOXUnit*) {},
                      "phtml/img/qox/unit/set_eq.png",
                      {{kSetWeapon, false, false}, {kSetArmor, false, false}, {kSetAccessory, false, false}},
                      "0 / 3"},
        EquipmentCase{"SingleEquipment",
                      [](QOXUnit* u) { u->getParameter().m_eq_id = 7001; },
                      kSword,
                      {{kSetWeapon, false, false}, {kSetArmor, false, false}, {kSetAccessory, false, false}},
                      "0 / 3"},
        EquipmentCase{"NoOpenSlot",
                      [](QOXUnit* u) { u->getParameter().eq_open_num = 0; },
                      "phtml/img/qox/unit/set_eq.png",
                      {{kSetWeapon, false, true}, {kSetArmor, false, true}, {kSetAccessory, false, true}},
                      "0 / 0"},
        EquipmentCase{"MaterialSingle",
                      [](QOXUnit* u) {
                          // Being a material wins over wearing something: the greyed picture is
                          // shown instead of item 7001 and the slot buttons are hidden. The count
                          // is still written.
                          u->getMaster().mate_type = 3;
                          u->getParameter().m_eq_id = 7001;
                      },
                      "phtml/img/qox/unit/set_eq_.png",
                      {{nullptr, false, false}, {nullptr, false, false}, {nullptr, false, false}},
                      "0 / 3"},
        EquipmentCase{"OneSlotFilled",
                      [](QOXUnit* u) { u->setEquipmentByCategory(UnitDetailPanelFixture::slotEquipment(7001, 1), 1); },
                      nullptr,
                      {{kSword, false, false}, {kSetArmor, false, false}, {kSetAccessory, false, false}},
                      "1 / 3"},
        EquipmentCase{"SlotDedicatedToAnother",
                      [](QOXUnit* u) {
                          // The item is dedicated to unit 20055 only, which is not the plain unit,
                          // so the mark appears on the weapon slot.
                          u->setEquipmentByCategory(UnitDetailPanelFixture::slotEquipment(7001, 1, {20055}), 1);
                      },
                      nullptr,
                      {{kSword, true, false}, {kSetArmor, false, false}, {kSetAccessory, false, false}},
                      "1 / 3"},
        EquipmentCase{"SlotDedicatedToItself",
                      [](QOXUnit* u) {
                          // This time the list holds 10011, the plain unit's own id, so the mark
                          // stays hidden.
                          u->setEquipmentByCategory(UnitDetailPanelFixture::slotEquipment(7001, 1, {10011}), 1);
                      },
                      nullptr,
                      {{kSword, false, false}, {kSetArmor, false, false}, {kSetAccessory, false, false}},
                      "1 / 3"},
        EquipmentCase{"AllOpenSlotsFilled",
                      [](QOXUnit* u) {
                          // Two open slots and two items give "2 / 2". The empty accessory slot is
                          // covered, while the filled ones stay clear.
                          u->getParameter().eq_open_num = 2;
                          u->setEquipmentByCategory(UnitDetailPanelFixture::slotEquipment(7001, 1), 1);
                          u->setEquipmentByCategory(UnitDetailPanelFixture::slotEquipment(7002, 2), 2);
                      },
                      nullptr,
                      {{kSword, false, false}, {kShield, false, false}, {kSetAccessory, false, true}},
                      "2 / 2"},
        EquipmentCase{"OpenSlotLeft",
                      [](QOXUnit* u) {
                          // The one item sits in slot 2, which shows that open slots are a number
                          // and not fixed places: the weapon slot before it and the accessory slot
                          // after it both stay uncovered.
                          u->getParameter().eq_open_num = 2;
                          u->setEquipmentByCategory(UnitDetailPanelFixture::slotEquipment(7002, 2), 2);
                      },
                      nullptr,
                      {{kSetWeapon, false, false}, {kShield, false, false}, {kSetAccessory, false, false}},
                      "1 / 2"},
        EquipmentCase{"MaterialWithSlotEquipment",
                      [](QOXUnit* u) {
                          // The slot item still counts in "1 / 3", although a material hides the
                          // three slot buttons.
                          u->getMaster().mate_type = 1;
                          u->setEquipmentByCategory(UnitDetailPanelFixture::slotEquipment(7001, 1), 1);
                      },
                      nullptr, {{nullptr, false, false}, {nullptr, false, false}, {nullptr, false, false}}, "1 / 3"}),
    [](const auto& row) { return std::string(row.param.name); });

// Updates an open panel with units that differ in their slots, to catch marks added twice and
// looks left over from the unit before.
TEST_F(QOXUnitListDetailLayerTest, TheMarksAreMadeOnceAndFollowTheNextUnit)
{
    QOXUnit* first = plainUnit(1);
    // Dedicated to another unit, so the first showing turns the mark on and the second has
    // something to clear.
    first->setEquipmentByCategory(slotEquipment(7001, 1, {20055}), 1);
    showDetail(first);
    engine::ControlButton* weapon = panel()->getWeaponButton();
    // Counted after the first showing, when the mark and the cover have already been added.
    const std::size_t children = weapon->getChildrenCount();
    EXPECT_TRUE(weapon->getChildByTag(QOXUnitListDetailLayer::kTagDedicatedMark)->isVisible());

    QOXUnit* second = plainUnit(2);
    // The single open slot is taken by the armor item, so the empty weapon slot gets the cover: 1
    // worn of 1 open.
    second->getParameter().eq_open_num = 1;
    second->setEquipmentByCategory(slotEquipment(7002, 2), 2);
    // Called straight on the open panel, without leaving the stage, as the page does when it steps
    // to another unit.
    panel()->update(second, nullptr);
    // An unchanged count means the update reused the mark and the cover instead of adding new
    // ones.
    EXPECT_EQ(weapon->getChildrenCount(), children);
    EXPECT_FALSE(weapon->getChildByTag(QOXUnitListDetailLayer::kTagDedicatedMark)->isVisible());
    EXPECT_TRUE(weapon->getChildByTag(QOXUnitListDetailLayer::kTagFullCover)->isVisible());
    EXPECT_EQ(pictureOf(weapon), kSetWeapon);

    // A unit that wears nothing in its slots shows its own empty slots, not the last unit's.
    panel()->update(plainUnit(3), nullptr);
    EXPECT_EQ(pictureOf(panel()->getArmorButton()), kSetArmor);
    EXPECT_FALSE(weapon->getChildByTag(QOXUnitListDetailLayer::kTagFullCover)->isVisible());
    EXPECT_EQ(panel()->getUnitEqNum()->getString(), "0 / 3");
}

// ---- status -------------------------------------------------------------------------------------

TEST_F(QOXUnitListDetailLayerTest, TheStatusShowsTheStatsWithTheirBonusesInTheirColours)
{
    QOXUnit* unit = plainUnit();
    QOXUnit::Parameter& owned = unit->getParameter();
    // The unit wears no slot items, so these single-equipment values are the bonuses shown. They
    // cover a negative, a zero and a positive bonus, with 1 and -1 as the values next to zero.
    owned.eq_hp = -5;
    owned.eq_atk = 0;
    owned.eq_def = 3;
    owned.eq_re = 1;
    owned.eq_spd = -1;
    showDetail(unit);
    QOXUnitListDetailLayer* shown = panel();
    // Pairs a stat's label with its bonus label, so both colour rules are checked side by side.
    struct Row {
        engine::Label* stat;
        engine::Label* bonus;
        const char* statText;
        engine::Color3B statColour;
        const char* bonusText;
        engine::Color3B bonusColour;
    };
    const engine::Color3B white = engine::Color3B::WHITE, yellow = engine::Color3B::YELLOW, red = engine::Color3B::RED;
    // The two colours follow different rules. The stat is yellow for any bonus other than zero,
    // even a negative one, and white for zero. The bonus is red only below zero, and only a
    // positive one gets a plus sign: 3 gives "+3" and 0 gives "0".
    for (const Row& row : std::vector<Row>{
             {shown->getUnitHp(), shown->getUnitHpEq(), "500", yellow, "-5", red},
             {shown->getUnitAtk(), shown->getUnitAtkEq(), "120", white, "0", white},
             {shown->getUnitDef(), shown->getUnitDefEq(), "80", yellow, "+3", white},
             {shown->getUnitRe(), shown->getUnitReEq(), "60", yellow, "+1", white},
             {shown->getUnitSpd(), shown->getUnitSpdEq(), "40", yellow, "-1", red},
         }) {
        // The stat texts differ from row to row, so the text is enough to tell which row failed.
        SCOPED_TRACE(row.statText);
        EXPECT_EQ(row.stat->getString(), row.statText);
        EXPECT_EQ(row.stat->getColor(), row.statColour);
        EXPECT_EQ(row.bonus->getString(), row.bonusText);
        EXPECT_EQ(row.bonus->getColor(), row.bonusColour);
    }
    EXPECT_EQ(shown->getUnitLevel()->getString(), "12 / 30");
    EXPECT_EQ(shown->getUnitRestExp()->getString(), "120");
    EXPECT_EQ(shown->getUnitCost()->getString(), "7");
    EXPECT_EQ(shown->getUnitDesc()->getString(), "A lancer of the ember guard.");
    EXPECT_EQ(shown->getUnitSex()->getString(), "M");
    EXPECT_EQ(shown->getUnitName()->getString(), "Ember Lancer");
    // The gauge is drawn by its horizontal scale, so 0.4 is a bar filled to four tenths.
    EXPECT_FLOAT_EQ(shown->getUnitExpGauge()->getScaleX(), 0.4f);
    EXPECT_EQ(shown->getCommandDesc()->getString(), "Cuts one foe");
}

// With slot items worn, the bonuses are the sums over those items, and the single-equipment values
// are left out.
TEST_F(QOXUnitListDetailLayerTest, SlotEquipmentGivesTheSummedBonuses)
{
    QOXUnit* unit = plainUnit();
    unit->getParameter().eq_hp = 99; // the single-equipment values do not count for slot equipment
    QOXEquipment* sword = slotEquipment(7001, 1);
    // Together with the -20 below this gives 12 - 20 = -8, so one sum mixes signs and ends up red.
    sword->getParameter().atk = 12;
    QOXEquipment* shield = slotEquipment(7002, 2);
    shield->getParameter().atk = -20;
    unit->setEquipmentByCategory(sword, 1);
    unit->setEquipmentByCategory(shield, 2);
    showDetail(unit);
    // The +20 comes from the two items alone; with the 99 counted as well it would be +119.
    EXPECT_EQ(panel()->getUnitHpEq()->getString(), "+20");
    EXPECT_EQ(panel()->getUnitAtkEq()->getString(), "-8");
    EXPECT_EQ(panel()->getUnitAtkEq()->getColor(), engine::Color3B::RED);
    // Neither item adds defence, so the bonus is a bare zero and the stat keeps its white colour.
    EXPECT_EQ(panel()->getUnitDefEq()->getString(), "0");
    EXPECT_EQ(panel()->getUnitDef()->getColor(), engine::Color3B::WHITE);
    EXPECT_EQ(panel()->getUnitEqNum()->getString(), "2 / 3");
}

// ---- evolution materials and tabs ---------------------------------------------------------------

TEST_F(QOXUnitListDetailLayerTest, WithoutMaterialCountsTheEvolutionTabIsHidden)
{
    // A null dictionary means no material counts were given, which hides the button, the tab
    // picture and the node.
    showDetail(plainUnit(), nullptr);
    EXPECT_FALSE(panel()->getEvoMateButton()->isVisible());
    EXPECT_FALSE(panel()->getEvoMateTab()->isVisible());
    EXPECT_FALSE(panel()->getEvoMateNode()->isVisible());
    // The list itself is not built either, so nothing lies hidden under the node.
    EXPECT_EQ(panel()->getEvoMateNode()->getChildByName(QOXUnitListDetailLayer::kMateListName), nullptr);

    auto* counts = engine::Dictionary::create();
    // The key is a unit id as text and the value is the count, also as text.
    counts->setObject(engine::String::create("2"), "10011");
    showDetail(plainUnit(), counts);
    EXPECT_TRUE(panel()->getEvoMateButton()->isVisible());
    EXPECT_TRUE(panel()->getEvoMateButton()->isEnabled());
    EXPECT_TRUE(panel()->getEvoMateTab()->isVisible());
    EXPECT_FALSE(panel()->getEvoMateNode()->isVisible()) << "the status tab is open";
    engine::Node* node = panel()->getEvoMateNode();
    // The list is found by its name under the tab's node. The cast also checks that it is the
    // evolution list and not some other child.
    auto* list = dynamic_cast<QOXEvoMateListLayer*>(node->getChildByName(QOXUnitListDetailLayer::kMateListName));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));
    // With its anchor in the middle, half the node's width and height centres the list.
    EXPECT_EQ(list->getPosition(),
              engine::Vec2(node->getContentSize().width / 2.0f, node->getContentSize().height / 2.0f));

    // Shown again, the same list is used.
    showDetail(plainUnit(2), counts);
    // The same pointer and a single child together show that the second showing neither replaced
    // the list nor added another.
    EXPECT_EQ(node->getChildByName(QOXUnitListDetailLayer::kMateListName), list);
    EXPECT_EQ(node->getChildrenCount(), 1u);
}

// Which node shows, which tab button can be pressed, and each tab's picture.
void expectTab(QOXUnitListDetailLayer* shown, int open)
{
    const struct {
        // The number that getTabType returns for this tab: 1 status, 2 description, 3 evolution
        // materials.
        int type;
        engine::Node* node;
        engine::ControlButton* button;
        engine::Sprite* tab;
        // The picture's name without its ending: "desc_tab" becomes desc_tab.png when open and
        // desc_tab_.png when closed.
        std::string picture;
    } tabs[] = {
        {1, shown->getStatusNode(), shown->getStatusButton(), shown->getStatusTab(), "status_tab"},
        {2, shown->getDescNode(), shown->getDescButton(), shown->getDescTab(), "desc_tab"},
        {3, shown->getEvoMateNode(), shown->getEvoMateButton(), shown->getEvoMateTab(), "evo_mate_tab"},
    };
    EXPECT_EQ(shown->getTabType(), open);
    for (const auto& tab : tabs) {
        SCOPED_TRACE("tab " + std::to_string(tab.type) + " with " + std::to_string(open) + " open");
        // The three checks below all hang on this one flag, so exactly the open tab may show its
        // node.
        const bool isOpen = tab.type == open;
        EXPECT_EQ(tab.node->isVisible(), isOpen);
        // The open tab's own button is disabled, so it cannot be pressed a second time.
        EXPECT_EQ(tab.button->isEnabled(), !isOpen);
        EXPECT_EQ(UnitDetailPanelFixture::pictureOf(tab.tab),
                  "phtml/img/qox/unit/" + tab.picture + (isOpen ? ".png" : "_.png"));
    }
}

TEST_F(QOXUnitListDetailLayerTest, TheTabsSwitchByTouchAndTheChosenTabStaysWhenSteppingToAnotherUnit)
{
    // The dictionary is empty but not null, which is enough for the evolution tab to be offered
    // and tapped below.
    auto* counts = engine::Dictionary::create();
    showDetail(plainUnit(1), counts);
    expectTab(panel(), 1);

    // Showing the panel may already have played the sound, so the later checks count from here.
    const int clicks = audioCalls("playEffect", QOXPageLayer::kClickSound);
    ASSERT_TRUE(_fingers.tap(panel()->getDescButton()));
    expectTab(panel(), 2);
    ASSERT_TRUE(_fingers.tap(panel()->getEvoMateButton()));
    expectTab(panel(), 3);
    EXPECT_EQ(audioCalls("playEffect", QOXPageLayer::kClickSound), clicks + 2);

    // Stepping: the page refreshes the open panel with the next unit.
    ASSERT_TRUE(_fingers.tap(panel()->getNextButton()));
    // The button only reports the step to the page. The fixture's page just records it, so the
    // lines below do the page's part.
    ASSERT_EQ(_page->calls, std::vector<std::string>{"change 1"});
    EXPECT_EQ(audioCalls("playEffect", QOXPageLayer::kClickSound), clicks + 3);
    QOXUnit* next = plainUnit(2);
    next->getMaster().name = "Frost Archer";
    // The controller's target is set along with the panel, so that both stay on the same unit for
    // later presses.
    _detail->setTarget(next);
    panel()->update(next, counts);
    // The update refills the panel but leaves the evolution tab open, unlike a new entry, which
    // goes back to the status tab.
    expectTab(panel(), 3);
    EXPECT_EQ(panel()->getUnitName()->getString(), "Frost Archer");
    ASSERT_TRUE(_fingers.tap(panel()->getDescButton()));
    expectTab(panel(), 2);
    ASSERT_TRUE(_fingers.tap(panel()->getStatusButton()));
    expectTab(panel(), 1);

    // Reopened after the description tab, the panel shows the status tab.
    ASSERT_TRUE(_fingers.tap(panel()->getDescButton()));
    // The description tab was open before this entry, so a panel that kept its tab would fail the
    // next check.
    showDetail(next, counts);
    expectTab(panel(), 1);

    // A tab type of no tab changes nothing.
    panel()->setTabType(7);
    panel()->updateTabStatus();
    EXPECT_TRUE(panel()->getStatusNode()->isVisible());
}

// ---- timelines ----------------------------------------------------------------------------------

TEST_F(QOXUnitListDetailLayerTest, TheTimelinesDependOnWhetherTheUnitWearsEquipment)
{
    QOXUnit* bare = plainUnit(1);
    QOXUnit* equipped = plainUnit(2);
    equipped->setEquipmentByCategory(slotEquipment(7001, 1), 1);
    // These are static and look only at the unit, so they can be checked before anything is shown.
    EXPECT_EQ(QOXUnitListDetailLayer::getTimelineName(bare), "intro");
    EXPECT_EQ(QOXUnitListDetailLayer::getTimelineName(equipped), "param_fade_out");
    EXPECT_EQ(QOXUnitListDetailLayer::getTimelineNameForExchangeUnit(bare), "Default Timeline");
    EXPECT_EQ(QOXUnitListDetailLayer::getTimelineNameForExchangeUnit(equipped), "param_fade_in_out");

    engine::AnimationManager* timelines = panel()->getCCBAnimationManager();
    ASSERT_NE(timelines, nullptr);
    // The code asks for timelines by name, so each name it can return has to exist in the layout.
    for (const char* name : {"intro", "param_fade_out", "param_fade_in_out", "Default Timeline"}) {
        EXPECT_NE(timelines->getSequenceNamed(name), nullptr) << name;
    }
    showDetail(equipped);
    // The entry timeline has already run to its end when showDetail returns, hence the last
    // completed name and not the running one.
    EXPECT_EQ(timelines->getLastCompletedSequenceName(), "param_fade_out");
    panel()->update(equipped, nullptr);
    // No frames pass between update and this check, so the timeline is still running. It is the
    // getTimelineName choice, not the one for exchanging units.
    EXPECT_EQ(timelines->getRunningSequenceName(), "param_fade_out");
    panel()->update(bare, nullptr);
    // The second update replaces the timeline that was still running instead of waiting for it.
    EXPECT_EQ(timelines->getRunningSequenceName(), "intro");
    // Lets the intro run to its end.
    _driver.stepFrames(30);
    EXPECT_EQ(timelines->getLastCompletedSequenceName(), "intro");

    // A null unit changes nothing.
    panel()->update(nullptr, nullptr);
    EXPECT_EQ(panel()->getShownUnit(), bare);
}

// ---- touches ------------------------------------------------------------------------------------

TEST_F(QOXUnitListDetailLayerTest, TouchesOnThePanelKeepItOpenAndATapBesideItClosesIt)
{
    showDetail(plainUnit());
    ASSERT_TRUE(panelShown());
    engine::Node* centre = panel()->getCenterNode();
    // The card's middle in world coordinates; the taps beside the buttons are given as offsets
    // from it.
    const engine::Vec2 middle = centre->convertToWorldSpace(engine::Vec2::ZERO);

    // On the card, away from its buttons, on the greyed training button and on the previous button.
    panel()->updateMixButton(1);
    // No button lies here, so the result of the tap is not checked, only that the panel stays.
    _fingers.tap(middle + engine::Vec2(150, -100));
    EXPECT_TRUE(panelShown());
    ASSERT_TRUE(_fingers.tap(panel()->getMixButton()));
    EXPECT_TRUE(panelShown());
    // The plain unit cannot evolve, so this button is greyed as well, and a press on it must not
    // fall through and close the panel.
    ASSERT_TRUE(_fingers.tap(panel()->getEvoButton()));
    EXPECT_TRUE(panelShown());
    ASSERT_TRUE(_fingers.tap(panel()->getPrevButton()));
    EXPECT_TRUE(panelShown());
    // Only the previous button reached the page. The two greyed buttons swallowed their taps
    // without a report.
    EXPECT_EQ(_page->calls, std::vector<std::string>{"change -1"});

    // Straight below the card, beside the training button: the modal layer closes.
    _fingers.tap(middle + engine::Vec2(0, -460));
    EXPECT_FALSE(panelShown());
    // The layer has left the scene itself, so the panel is not merely hidden.
    EXPECT_EQ(menuScene()->getDisplayedModalLayer(), nullptr);
}

// Calls the panel's touch handler directly, so the claimed areas are checked without any button or
// the modal layer answering first.
TEST_F(QOXUnitListDetailLayerTest, TheTouchClaimAnswersByTheAreasAndNeedsThemAll)
{
    showDetail(plainUnit());
    engine::Node* centre = panel()->getCenterNode();
    // Makes a touch at a point given relative to the centre node, so the rows do not depend on
    // where the panel stands on the screen.
    auto touchAt = [&](const engine::Vec2& local) {
        auto* touch = new engine::Touch();
        // The autorelease pool takes ownership, so the callers must not release the touch.
        touch->autorelease();
        touch->setTouchInfo(0, centre->convertToWorldSpace(local));
        return touch;
    };
    struct Row {
        const char* where;
        engine::Vec2 local;
        bool claimed;
    };
    // The claimed areas are the card and the four buttons, each on its own and not one box around
    // them all. That is why the gap at (0, -400) between two claimed buttons is refused.
    for (const Row& row : std::vector<Row>{{"card middle", {0, 0}, true},
                                           {"card corner", {255, 355}, true},
                                           {"training", panel()->getMixButton()->getPosition(), true},
                                           {"evolution", panel()->getEvoButton()->getPosition(), true},
                                           {"previous", panel()->getPrevButton()->getPosition(), true},
                                           {"next", panel()->getNextButton()->getPosition(), true},
                                           {"below", {0, -460}, false},
                                           {"above", {0, 420}, false},
                                           {"between training and evolution", {0, -400}, false}}) {
        EXPECT_EQ(panel()->onTouchBegan(touchAt(row.local), nullptr), row.claimed) << row.where;
    }

    // Without the next button the panel claims nothing.
    panel()->setNextButton(nullptr);
    // The same card middle was claimed in the first row above, so the refusal comes only from the
    // missing button.
    EXPECT_FALSE(panel()->onTouchBegan(touchAt({0, 0}), nullptr));
}

} // namespace
