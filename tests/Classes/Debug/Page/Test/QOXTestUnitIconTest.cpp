// The unit icon test page: its made-up unit, the toggles against the unit and the icon they
// change, the picture type swapping the icon, the sort panel's choice against its cancelling and
// the word a tap floats.
#include "Classes/Debug/Page/Test/UnitTestPageFixture.h"

#include "Core/MasterData/UnitMasterData.h"
#include "Core/Scene/ModalCloseInTapLayer.h"
#include "Debug/Page/Test/QOXTestUnitIcon.h"
#include "QOX/Unit/QOXUnit.h"
#include "QOX/Unit/QOXUnitIcon.h"
#include "QOX/Unit/QOXUnitIconForPictureInfo.h"

#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"
#include "engine/platform/Random.h"
#include "engine/text/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemToggle.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <typeinfo>
#include <vector>

namespace {

// The icon refreshes its "PARTY" flash every 3 + 1 seconds.
constexpr double kRefreshSeconds = 4.0;

// Each test that opens the page uses the fixture's seeded draws, finds items by tag, taps them and
// then compares the page's unit with what its icon shows. The icon has to be fetched from the page
// again after a change of picture type, because the page then holds another object.
class QOXTestUnitIconTest : public UnitTestPageFixture {
public:
    QOXTestUnitIcon* openIconPage() { return openSeeded<QOXTestUnitIcon>(QOXTestUnitIcon::kPageId); }

    // Type and tag must both match, so a node of another kind with the same tag is passed over.
    static engine::MenuItem* menuItem(QOXTestUnitIcon* page, int tag)
    {
        return dynamic_cast<engine::MenuItem*>(testsupport::findNode(page, [tag](engine::Node* node) {
            return dynamic_cast<engine::MenuItem*>(node) != nullptr && node->getTag() == tag;
        }));
    }
    // Null both when the tag is missing and when its item is no toggle, since dynamic_cast hands a
    // null on.
    static engine::MenuItemToggle* toggle(QOXTestUnitIcon* page, int tag)
    {
        return dynamic_cast<engine::MenuItemToggle*>(menuItem(page, tag));
    }
    // Taps the toggle until it shows the entry; false when it never does.
    bool choose(QOXTestUnitIcon* page, int tag, int entry)
    {
        engine::MenuItemToggle* item = toggle(page, tag);
        EXPECT_NE(item, nullptr) << "no toggle " << tag;
        if (item == nullptr) {
            return false;
        }
        // A tap moves the toggle one entry on and wraps after the last, so the entries in between
        // are applied to the unit on the way: going from 0 to 3 also passes 1 and 2. The bound
        // allows one tap more than there are entries, which ends the loop if the wanted index
        // never comes. When the entry is already shown, no tap is made.
        for (std::size_t taps = 0; taps <= item->getSubItems().size() && item->getSelectedIndex() != entry; ++taps) {
            if (!_touches.tap(item)) {
                return false;
            }
        }
        return item->getSelectedIndex() == entry;
    }

    // A mark that was never made and one that is hidden both give false. The node's own flag is
    // read, not that of its parents.
    static bool shows(const QOXUnitIcon* icon, int tag)
    {
        engine::Node* mark = icon != nullptr ? icon->getChildByTag(tag) : nullptr;
        return mark != nullptr && mark->isVisible();
    }
    // A missing or hidden label gives "(no text)", so comparing with an expected text also checks
    // that the label is visible.
    static std::string topText(const QOXUnitIcon* icon)
    {
        auto* label = icon != nullptr ? icon->getChildByTag<engine::Label>(QOXUnitIcon::kTagTopText) : nullptr;
        return label != nullptr && label->isVisible() ? label->getString() : "(no text)";
    }
    // The icons the page holds as children.
    static int iconsOn(QOXTestUnitIcon* page)
    {
        int count = 0;
        for (engine::Node* child : page->getChildren()) {
            // The comparison adds 1 or 0. The picture icon passes this cast as well, so an old
            // icon left behind by a swap would make the count 2.
            count += dynamic_cast<QOXUnitIcon*>(child) != nullptr;
        }
        return count;
    }
};

TEST_F(QOXTestUnitIconTest, TheMadeUpUnitIsDrawnAsItsTableGives)
{
    // The generator is seeded, the expected values are drawn, and it is seeded alike again before
    // the page draws. Both sides then see the same numbers, so the calls below must follow the
    // page's own order of draws: level, hp, atk, def, re, spd, member.
    engine::Random::srand48(77);
    // Cuts base + r * span to a whole number, then caps it. For r below 1 the level is at most
    // trunc(100.99) = 100, so its cap changes nothing. The member id needs the cap: r = 2147483647
    // / 2147483648 gives 1 + 2147483647 = 2147483648, one above the largest 32-bit int, and the
    // cap brings it back to 2147483647.
    auto expected = [](double base, double span, double limit) {
        return std::min(std::trunc(base + engine::Random::lrand48Fraction() * span), limit);
    };
    // Each draw has a statement of its own, which fixes the order. As arguments of one function
    // call the draws would come in an unspecified order.
    const double lv = expected(1, 100, 100);
    const double hp = expected(100, 8900, 8999);
    const double atk = expected(100, 8900, 8999);
    const double def = expected(100, 8900, 8999);
    const double re = expected(100, 800, 899);
    const double spd = expected(100, 800, 899);
    const double member = expected(1, 2147483648.0, 2147483647.0);

    // Without this second seeding the page would go on from the eighth draw and no value would be
    // expected to match.
    engine::Random::srand48(77);
    engine::Dictionary* data = QOXTestUnitIcon::createDummyUnitData();
    auto* owned = dynamic_cast<engine::Dictionary*>(data->objectForKey("parameter"));
    auto* master = dynamic_cast<engine::Dictionary*>(data->objectForKey("MASTER"));
    ASSERT_NE(owned, nullptr);
    ASSERT_NE(master, nullptr);
    // The data must hold its numbers as strings; a value of another type gives "(not text)" and
    // fails.
    auto textOf = [](engine::Dictionary* dictionary, const char* key) {
        auto* value = dynamic_cast<engine::String*>(dictionary->objectForKey(key));
        return value != nullptr ? value->getString() : "(not text)";
    };
    // The double goes through long long so that to_string prints 899 and not 899.000000.
    auto number = [](double value) { return std::to_string(static_cast<long long>(value)); };
    // The eq_ values take no draw of their own. They are the drawn value plus 100, or plus 10 for
    // re and spd, so an hp of 4000 goes with an eq_hp of 4100.
    const std::vector<std::pair<const char*, std::string>> ownedValues = {
        {"m_card_id", "50615"},
        {"lv", number(lv)},
        {"hp", number(hp)},
        {"atk", number(atk)},
        {"def", number(def)},
        {"re", number(re)},
        {"spd", number(spd)},
        {"eq_hp", number(hp + 100)},
        {"eq_atk", number(atk + 100)},
        {"eq_def", number(def + 100)},
        {"eq_re", number(re + 10)},
        {"eq_spd", number(spd + 10)},
        {"m_eq_id", "0"},
        {"t_member_card_id", number(member)},
    };
    for (const auto& [key, value] : ownedValues) {
        EXPECT_EQ(textOf(owned, key), value) << key;
    }
    const std::vector<std::pair<const char*, std::string>> masterValues = {
        {UnitMasterData::KEY_M_CARD_ID, "50615"}, {UnitMasterData::KEY_ATTRIBUTE, "5"},
        {UnitMasterData::KEY_RARE, "4"},          {UnitMasterData::KEY_COST, "20"},
        {UnitMasterData::KEY_MATE_TYPE, "0"},     {UnitMasterData::KEY_PIC_ID, "0"},
    };
    for (const auto& [key, value] : masterValues) {
        EXPECT_EQ(textOf(master, key), value) << "column " << key;
    }
    // The loop above would not notice an extra column; the count does.
    EXPECT_EQ(master->count(), masterValues.size());
}

TEST_F(QOXTestUnitIconTest, EnteringShowsTheOwnedUnitHighOnThePageWithTheLevelText)
{
    QOXTestUnitIcon* page = openIconPage();
    ASSERT_NE(page, nullptr);
    QOXUnit* unit = page->getUnit();
    QOXUnitIcon* icon = page->getUnitIcon();
    ASSERT_NE(unit, nullptr);
    ASSERT_NE(icon, nullptr);
    // typeid asks for the exact class, while a dynamic_cast would accept the picture icon as well.
    EXPECT_EQ(typeid(*icon), typeid(QOXUnitIcon));
    EXPECT_EQ(icon->getParent(), page);
    EXPECT_EQ(icon->getObserver(), page);
    const engine::Size size = page->getContentSize();
    // The place is a share of the page's size: on a page 1000 high the icon stands at 800.
    EXPECT_FLOAT_EQ(icon->getPositionX(), size.width * 0.5f);
    EXPECT_FLOAT_EQ(icon->getPositionY(), size.height * 0.8f);

    EXPECT_EQ(unit->getId(), 1);
    EXPECT_TRUE(unit->isHas());
    EXPECT_EQ(unit->getMaster().m_card_id, QOXTestUnitIcon::kSampleCardId);
    EXPECT_EQ(unit->getMaster().attribute, 5);
    EXPECT_EQ(unit->getMaster().rare, 4);
    EXPECT_EQ(icon->getUnitId(), 1);
    EXPECT_EQ(icon->getDisplayUnitId(), QOXTestUnitIcon::kSampleCardId);
    // Under priority 1 the icon carries the level text checked below; under priority 5 it carries
    // the hp instead.
    EXPECT_EQ(page->getSortCondition().getSortPriority(), 1);
    EXPECT_TRUE(page->getSortCondition().isDescOrder());
    EXPECT_EQ(topText(icon), "Lv" + std::to_string(unit->getParameter().lv));

    // Fifteen items: seven captions that cannot be pressed, seven toggles, the sort and back items.
    auto* menu = dynamic_cast<engine::Menu*>(
        testsupport::findNode(page, [](engine::Node* node) { return dynamic_cast<engine::Menu*>(node) != nullptr; }));
    ASSERT_NE(menu, nullptr);
    // The sum is 7 disabled captions, 6 toggles and the 2 plain items for sort and back.
    EXPECT_EQ(menu->getChildrenCount(), 15u);
    int captions = 0;
    int toggles = 0;
    for (engine::Node* child : menu->getChildren()) {
        auto* item = dynamic_cast<engine::MenuItem*>(child);
        ASSERT_NE(item, nullptr);
        // Captions are told from the other items by being disabled, so a toggle or button that was
        // disabled too would raise this count to 8.
        captions += !item->isEnabled();
        toggles += dynamic_cast<engine::MenuItemToggle*>(item) != nullptr;
    }
    EXPECT_EQ(captions, 7);
    EXPECT_EQ(toggles, 6);
    engine::MenuItem* back = menuItem(page, QOXTestUnitIcon::kTagBack);
    ASSERT_NE(back, nullptr);
    // An item's position is relative to its menu, so the menu's own y is added first. Taking off
    // half the height then leads from the item's centre to its lower edge: an item 40 high in a
    // menu at y 0 has to stand at y 20.
    EXPECT_NEAR(back->getPositionY() + menu->getPositionY() - back->getContentSize().height / 2.0f, 0.0f, 0.01f)
        << "the back item stands on the page's lower edge";
}

// One row of the table: the toggle to work, how to read the result back from the unit, and the
// mark on the icon that has to follow it.
struct ToggleCase {
    const char* name;
    int tag;
    // The entries chosen one after the other.
    std::vector<int> entries;
    // A function and not a value, because the unit does not exist until the test has opened its
    // page.
    std::function<int(const QOXUnit&)> read;
    int expected;
    // The icon's mark of the toggle, and whether it shows.
    int mark;
    bool markShown;
};

// GoogleTest prints a parameter through this operator; without it a failure would show the bytes
// of the struct.
std::ostream& operator<<(std::ostream& out, const ToggleCase& c)
{
    return out << c.name;
}

// The rows that end at entry 0 first choose an entry that turns the mark on. They thus check that
// a shown mark goes away again, and not merely that none was there at the start. The entries are
// positions in the toggle, while expected is what the unit then holds: equip entry 1 gives the
// equip id 1234.
const std::vector<ToggleCase> kToggleCases = {
    {"LockOn",
     QOXTestUnitIcon::kTagLock,
     {1},
     [](const QOXUnit& u) { return int(u.isLocked()); },
     1,
     QOXUnitIcon::kTagLockMark,
     true},
    {"LockOff",
     QOXTestUnitIcon::kTagLock,
     {1, 0},
     [](const QOXUnit& u) { return int(u.isLocked()); },
     0,
     QOXUnitIcon::kTagLockMark,
     false},
    {"EquipOn",
     QOXTestUnitIcon::kTagEquip,
     {1},
     [](const QOXUnit& u) { return u.getEquipId(); },
     1234,
     QOXUnitIcon::kTagEquipMark,
     true},
    {"EquipOff",
     QOXTestUnitIcon::kTagEquip,
     {1, 0},
     [](const QOXUnit& u) { return u.getEquipId(); },
     0,
     QOXUnitIcon::kTagEquipMark,
     false},
    {"LeaderOn",
     QOXTestUnitIcon::kTagLeader,
     {1},
     [](const QOXUnit& u) { return int(u.isLeader()); },
     1,
     QOXUnitIcon::kTagLeaderFrame,
     true},
    {"LeaderOff",
     QOXTestUnitIcon::kTagLeader,
     {1, 0},
     [](const QOXUnit& u) { return int(u.isLeader()); },
     0,
     QOXUnitIcon::kTagLeaderFrame,
     false},
    {"SelectionOne",
     QOXTestUnitIcon::kTagSelection,
     {1},
     [](const QOXUnit& u) { return u.getSelectionNumber(); },
     1,
     QOXUnitIcon::kTagSelectionMark,
     true},
    {"SelectionTwo",
     QOXTestUnitIcon::kTagSelection,
     {2},
     [](const QOXUnit& u) { return u.getSelectionNumber(); },
     2,
     QOXUnitIcon::kTagSelectionMark,
     true},
    {"SelectionNone",
     QOXTestUnitIcon::kTagSelection,
     {2, 0},
     [](const QOXUnit& u) { return u.getSelectionNumber(); },
     0,
     QOXUnitIcon::kTagSelectionMark,
     false},
    {"Enhancement",
     QOXTestUnitIcon::kTagType,
     {1},
     [](const QOXUnit& u) { return u.getMaster().mate_type; },
     1,
     QOXUnitIcon::kTagTypeMark,
     true},
    {"Evolution",
     QOXTestUnitIcon::kTagType,
     {2},
     [](const QOXUnit& u) { return u.getMaster().mate_type; },
     2,
     QOXUnitIcon::kTagTypeMark,
     true},
    {"Sale",
     QOXTestUnitIcon::kTagType,
     {3},
     [](const QOXUnit& u) { return u.getMaster().mate_type; },
     3,
     QOXUnitIcon::kTagTypeMark,
     true},
    {"TypeOff",
     QOXTestUnitIcon::kTagType,
     {3, 0},
     [](const QOXUnit& u) { return u.getMaster().mate_type; },
     0,
     QOXUnitIcon::kTagTypeMark,
     false},
};

class QOXTestUnitIconToggleTest : public QOXTestUnitIconTest, public ::testing::WithParamInterface<ToggleCase> {};

TEST_P(QOXTestUnitIconToggleTest, TheToggleSetsTheUnitAndTheIconShowsIt)
{
    const ToggleCase& c = GetParam();
    QOXTestUnitIcon* page = openIconPage();
    ASSERT_NE(page, nullptr);
    QOXUnit* unit = page->getUnit();
    ASSERT_NE(unit, nullptr);
    // Read before any tap, so the text at the end is compared with the level the unit had at the
    // start.
    const int level = unit->getParameter().lv;
    // For {3, 0} the first pass taps through 1 and 2 to reach 3, and the second goes on past the
    // end of the list to 0. An entry that cannot be reached ends the test here.
    for (int entry : c.entries) {
        ASSERT_TRUE(choose(page, c.tag, entry)) << "entry " << entry;
    }
    EXPECT_EQ(page->getUnit(), unit) << "only the unit's values change";
    EXPECT_EQ(c.read(*unit), c.expected);
    QOXUnitIcon* icon = page->getUnitIcon();
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(shows(icon, c.mark), c.markShown);
    // The refresh keeps the sort text.
    EXPECT_EQ(topText(icon), "Lv" + std::to_string(level));
    // Guards against a refresh that adds a new icon and leaves the old one on the page.
    EXPECT_EQ(iconsOn(page), 1);
}

// The row names become part of the test names, so they must be unique and made of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Toggles, QOXTestUnitIconToggleTest, ::testing::ValuesIn(kToggleCases),
                         [](const ::testing::TestParamInfo<ToggleCase>& info) { return info.param.name; });

TEST_F(QOXTestUnitIconTest, ThePartyEntriesAreCrossedAndTheirFlashComesWithTheRefresh)
{
    QOXTestUnitIcon* page = openIconPage();
    ASSERT_NE(page, nullptr);
    QOXUnit* unit = page->getUnit();
    ASSERT_NE(unit, nullptr);

    // "未使用デッキ", the party not in use, is status 2: the flash in yellow.
    ASSERT_TRUE(choose(page, QOXTestUnitIcon::kTagParty, 1));
    EXPECT_EQ(unit->getInDeckStatus(), 2);
    EXPECT_FALSE(shows(page->getUnitIcon(), QOXUnitIcon::kTagBottomText)) << "the redraw hides the flash";
    // The wait is limited to 4 * 60 + 10 = 250 frames, one refresh period at 60 frames a second
    // and a little over. It ends as soon as the flash shows, so the next refresh is then about a
    // whole period away.
    ASSERT_TRUE(_driver.stepUntil([&] { return shows(page->getUnitIcon(), QOXUnitIcon::kTagBottomText); },
                                  static_cast<int>(kRefreshSeconds * 60) + 10));
    auto* flash = page->getUnitIcon()->getChildByTag<engine::Label>(QOXUnitIcon::kTagBottomText);
    ASSERT_NE(flash, nullptr);
    EXPECT_EQ(flash->getString(), "PARTY");
    // The colour is copied now because this label is replaced at the next refresh.
    const engine::Color4B notInUse = flash->getTextColor();

    // "使用中デッキ", the party in use, is status 1: the flash in cyan, again only at the next refresh.
    ASSERT_TRUE(choose(page, QOXTestUnitIcon::kTagParty, 2));
    EXPECT_EQ(unit->getInDeckStatus(), 1);
    EXPECT_FALSE(shows(page->getUnitIcon(), QOXUnitIcon::kTagBottomText));
    // The refresh is caught between two looks: 3.5 s on there must be no flash yet, and after 0.6
    // s more, 4.1 s in all, it must be there.
    _driver.stepSeconds(kRefreshSeconds - 0.5);
    EXPECT_FALSE(shows(page->getUnitIcon(), QOXUnitIcon::kTagBottomText)) << "no refresh within 3.5 s";
    _driver.stepSeconds(0.6);
    ASSERT_TRUE(shows(page->getUnitIcon(), QOXUnitIcon::kTagBottomText));
    // Each refresh makes the text anew: the first flash's label is gone.
    flash = page->getUnitIcon()->getChildByTag<engine::Label>(QOXUnitIcon::kTagBottomText);
    ASSERT_NE(flash, nullptr);
    EXPECT_EQ(flash->getTextColor(), engine::Color4B(0, 255, 255, 255));
    EXPECT_NE(flash->getTextColor(), notInUse);

    // "除外": out of every party, and the refresh shows no flash.
    ASSERT_TRUE(choose(page, QOXTestUnitIcon::kTagParty, 0));
    EXPECT_EQ(unit->getInDeckStatus(), 0);
    // 4.1 s covers a whole refresh period, so a missing flash comes from the unit's status and not
    // from a refresh still to come.
    _driver.stepSeconds(kRefreshSeconds + 0.1);
    EXPECT_FALSE(shows(page->getUnitIcon(), QOXUnitIcon::kTagBottomText));
}

TEST_F(QOXTestUnitIconTest, ThePictureTypeSwapsTheIconAndOffBringsThePlainOneBack)
{
    QOXTestUnitIcon* page = openIconPage();
    ASSERT_NE(page, nullptr);
    QOXUnit* unit = page->getUnit();
    // The reference keeps the old icon alive after the page has dropped it. Its parent can then
    // still be read, and its address cannot be reused by a new icon, which the later check for a
    // fresh icon depends on.
    engine::RefPtr<QOXUnitIcon> plain = page->getUnitIcon();
    ASSERT_NE(plain, nullptr);
    // Locking first gives the unit a state that differs from its start, so the checks after the
    // swap can tell whether the new icon was drawn from the unit as it is now.
    ASSERT_TRUE(choose(page, QOXTestUnitIcon::kTagLock, 1));
    const engine::Size size = page->getContentSize();

    // "たち絵": the picture-info icon for picture 1234 and no material type.
    ASSERT_TRUE(choose(page, QOXTestUnitIcon::kTagType, QOXTestUnitIcon::kPictureTypeIndex));
    QOXUnitIcon* picture = page->getUnitIcon();
    ASSERT_NE(picture, nullptr);
    EXPECT_NE(dynamic_cast<QOXUnitIconForPictureInfo*>(picture), nullptr);
    EXPECT_EQ(page->getCurrentTypeIndex(), QOXTestUnitIcon::kPictureTypeIndex);
    EXPECT_EQ(unit->getMaster().pic_id, QOXTestUnitIcon::kSamplePictureId);
    // The toggle passed the material types 1 to 3 on its way to this entry, so 0 means that the
    // type was cleared again and not just left alone.
    EXPECT_EQ(unit->getMaster().mate_type, 0);
    EXPECT_EQ(plain->getParent(), nullptr) << "the old icon left the page";
    EXPECT_EQ(picture->getParent(), page);
    EXPECT_EQ(picture->getObserver(), page);
    EXPECT_EQ(iconsOn(page), 1);
    EXPECT_FLOAT_EQ(picture->getPositionY(), size.height * 0.8f);
    EXPECT_EQ(page->getUnit(), unit) << "the unit keeps its owned part";
    EXPECT_TRUE(unit->isLocked());
    EXPECT_TRUE(shows(picture, QOXUnitIcon::kTagLockMark)) << "the new icon shows the unit as it is";
    EXPECT_EQ(topText(picture), "Lv" + std::to_string(unit->getParameter().lv));

    // The next entry after the last is "OFF": a plain icon again, type and picture cleared.
    engine::RefPtr<QOXUnitIcon> pictureKept = picture;
    ASSERT_TRUE(choose(page, QOXTestUnitIcon::kTagType, 0));
    QOXUnitIcon* back = page->getUnitIcon();
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(typeid(*back), typeid(QOXUnitIcon));
    EXPECT_NE(back, plain.get()) << "a fresh icon";
    // This icon too is held by a reference of the test, so asking for its parent after the swap is
    // valid.
    EXPECT_EQ(pictureKept->getParent(), nullptr);
    EXPECT_EQ(unit->getMaster().pic_id, 0);
    EXPECT_EQ(unit->getMaster().mate_type, 0);
    EXPECT_EQ(page->getCurrentTypeIndex(), 0);
    EXPECT_EQ(iconsOn(page), 1);
}

TEST_F(QOXTestUnitIconTest, AChosenSortChangesOnlyTheTextAndACancelledOneNothing)
{
    QOXTestUnitIcon* page = openIconPage();
    ASSERT_NE(page, nullptr);
    QOXUnit* unit = page->getUnit();
    ASSERT_NE(unit, nullptr);
    const std::string levelText = "Lv" + std::to_string(unit->getParameter().lv);

    // Opened: the panel shows the page's sort, priority 1 largest first.
    ASSERT_TRUE(_touches.tap(menuItem(page, QOXTestUnitIcon::kTagSort)));
    QOXUnitSortPanel* panel = shownSortPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getObserver(), page);
    EXPECT_NE(dynamic_cast<ModalCloseInTapLayer*>(shownModal()), nullptr);
    // The RefPtr holds the condition for the length of this expression, so the object lives while
    // it is asked.
    EXPECT_EQ(engine::RefPtr<QOXUnitSortCondition>(panel->getSortCondition())->getSortPriority(), 1);

    // A tap beside the panel after picking the hp sort: closed, and nothing changed.
    _driver.stepSeconds(kPanelSettled);
    // The hp sort is picked here but not confirmed, so a panel that passed on each pick at once
    // would fail the checks that follow.
    ASSERT_TRUE(_touches.tap(panel->getSortMenu()->getChildByTag(5)));
    tapBesidePanel();
    _driver.stepFrames(2);
    EXPECT_EQ(shownModal(), nullptr);
    EXPECT_EQ(page->getSortCondition().getSortPriority(), 1);
    EXPECT_EQ(topText(page->getUnitIcon()), levelText);

    // The cancel button too.
    ASSERT_TRUE(_touches.tap(menuItem(page, QOXTestUnitIcon::kTagSort)));
    panel = shownSortPanel();
    ASSERT_NE(panel, nullptr);
    // This is a newly opened panel, so it gets the same wait as the first one before its menu is
    // tapped.
    _driver.stepSeconds(kPanelSettled);
    ASSERT_TRUE(_touches.tap(panel->getSortMenu()->getChildByTag(5)));
    ASSERT_TRUE(_touches.tap(panel->getCancelButton()));
    EXPECT_EQ(shownModal(), nullptr);
    EXPECT_EQ(page->getSortCondition().getSortPriority(), 1);

    // Chosen: the hp sort's text, the same icon and unit, the panel closed.
    QOXUnitIcon* icon = page->getUnitIcon();
    ASSERT_TRUE(_touches.tap(menuItem(page, QOXTestUnitIcon::kTagSort)));
    ASSERT_TRUE(chooseInPanel(5));
    EXPECT_EQ(shownModal(), nullptr);
    EXPECT_EQ(page->getSortCondition().getSortPriority(), 5);
    EXPECT_TRUE(page->getSortCondition().isDescOrder());
    // A sort writes new text on the icon already there, unlike the picture type, which replaces
    // the icon.
    EXPECT_EQ(page->getUnitIcon(), icon);
    EXPECT_EQ(page->getUnit(), unit);
    // The hp text is the bare number, such as 4000, with no prefix like the level's "Lv".
    EXPECT_EQ(topText(icon), std::to_string(unit->getParameter().hp));

    // The next panel opens on the chosen sort; picking it again turns the direction round.
    ASSERT_TRUE(_touches.tap(menuItem(page, QOXTestUnitIcon::kTagSort)));
    ASSERT_NE(shownSortPanel(), nullptr);
    EXPECT_EQ(engine::RefPtr<QOXUnitSortCondition>(shownSortPanel()->getSortCondition())->getSortPriority(), 5);
    // The sort picked equals the one the panel opened with, and that turns descending into
    // ascending. The result thus depends on the condition handed to the panel as well as on the
    // pick.
    ASSERT_TRUE(chooseInPanel(5));
    EXPECT_EQ(page->getSortCondition().getSortPriority(), 5);
    EXPECT_FALSE(page->getSortCondition().isDescOrder());
}

TEST_F(QOXTestUnitIconTest, ATapOnTheIconFloatsItsWordFromJustAboveTheCentre)
{
    QOXTestUnitIcon* page = openIconPage();
    ASSERT_NE(page, nullptr);
    QOXUnitIcon* icon = page->getUnitIcon();
    ASSERT_NE(icon, nullptr);
    // Searches the page's direct children anew at each call. The last check can then ask for the
    // word without touching the pointer to a label that has removed itself.
    auto word = [page]() -> engine::Label* {
        for (engine::Node* child : page->getChildren()) {
            auto* label = dynamic_cast<engine::Label*>(child);
            if (label != nullptr && label->getString() == QOXTestUnitIcon::kTapWord) {
                return label;
            }
        }
        return nullptr;
    };
    EXPECT_EQ(word(), nullptr);
    // Worked out before the tap: the icon's place plus half its height. For an icon at y 800 that
    // is 100 high the start is 850, and the checks below accept a word between 850 and 950, as it
    // may already have risen by the time the tap returns.
    const engine::Vec2 start = icon->getPosition() + engine::Vec2(0.0f, icon->getContentSize().height / 2.0f);
    ASSERT_TRUE(_touches.tap(icon));
    engine::Label* floating = word();
    ASSERT_NE(floating, nullptr);
    EXPECT_FLOAT_EQ(floating->getPositionX(), start.x);
    EXPECT_GE(floating->getPositionY(), start.y - 0.01f);
    EXPECT_LE(floating->getPositionY(), start.y + 100.0f);
    EXPECT_LT(floating->getScale(), 1.0f) << "it grows from nothing";
    // By 1.2 s after the tap the animation must have ended and taken its label off the page.
    _driver.stepSeconds(1.2);
    EXPECT_EQ(word(), nullptr) << "it removed itself";
}

} // namespace
