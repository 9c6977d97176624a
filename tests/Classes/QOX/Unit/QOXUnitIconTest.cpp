/*
 * Draws unit icons on a test page and checks the nodes they end up with: the picture, the tagged
 * marks around it, grey-out covers, the party text and the row cell that holds several icons. Most
 * tests change fields of a unit, pass it to update() and then look children up by tag. Icons are
 * redrawn rather than made anew, so many checks are about what an earlier drawing must not leave
 * visible. The order of the cases in a table can therefore matter.
 */
#include "Classes/QOX/MenuFrameFixture.h"

#include "Collection/Unit/QOXCollectionUnit.h"
#include "QOX/Common/QOXBadgeCircle.h"
#include "QOX/Equipment/QOXEquipment.h"
#include "QOX/Unit/QOXUnit.h"
#include "QOX/Unit/QOXUnitIcon.h"
#include "QOX/Unit/QOXUnitIconForPictureInfo.h"
#include "QOX/Unit/QOXUnitIconObserver.h"
#include "QOX/Unit/QOXUnitIconTableCell.h"

#include "engine/base/Array.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TextureCache.h"
#include "engine/text/Label.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

namespace {

// Has to be a picture that can be loaded: with an id such as 999999 the icon falls back to
// undefined.png, and the picture checks fail.
constexpr int kUnitPicture = 100002;

// An owned unit showing the pack's picture 100002, as the unit list reply gives one.
QOXUnit* ownedUnit(int id)
{
    // The id is passed through unchanged, so a caller can ask for -1 to get the entry of an empty
    // slot. Setting has to 1 matters too, since an unowned unit is drawn with the undefined
    // picture and no material mark.
    QOXUnit* unit = QOXUnit::create(id);
    unit->getMaster().m_card_id = kUnitPicture;
    unit->getParameter().has = 1;
    return unit;
}

// The tags of the icon's visible marks and covers (the picture itself left out).
std::set<int> visibleMarks(const QOXUnitIcon* icon)
{
    std::set<int> tags;
    // Walks the whole tag range, so a mark that should not be there is caught as well as one that
    // is absent. A tag with no child counts the same as a hidden child, because marks are made
    // only when first needed.
    for (int tag = QOXUnitIcon::kTagLeaderFrame; tag <= QOXUnitIcon::kTagGrayOut; ++tag) {
        const engine::Node* child = icon->getChildByTag(tag);
        if (child != nullptr && child->isVisible()) {
            tags.insert(tag);
        }
    }
    return tags;
}

// Compares textures by pointer, which works because the cache returns one texture for one path. A
// null sprite shows nothing, so callers need no check of their own.
bool shows(const engine::Sprite* sprite, const std::string& file)
{
    return sprite != nullptr && sprite->getTexture() == engine::TextureCache::getInstance()->addImage(file);
}

class QOXUnitIconTest : public MenuFrameFixture {
protected:
    // The icon is made and put on the page at the first call; later calls in the same test return
    // that same one. This is what lets a test redraw a single icon through many units.
    QOXUnitIcon* icon()
    {
        if (_icon == nullptr) {
            _icon = onPage(QOXUnitIcon::create());
        }
        return _icon;
    }
    QOXUnitIcon* _icon = nullptr;
};

// One drawing: setUp changes a plain owned unit, and marks is the exact set of tags that may be
// visible afterwards, so an extra mark fails the case too.
struct MarkCase {
    const char* name;
    std::function<void(QOXUnit*)> setUp;
    std::set<int> marks;
};

TEST_F(QOXUnitIconTest, DrawsEachMarkOnItsTagOnlyWhileItsConditionHolds)
{
    // Some conditions outrank others. Filled equipment slots 1 and 3 show 104 and 106 and suppress
    // the single equipment mark 103, though m_eq_id is set. An equip target that is also a
    // dedicated target shows 111 alone. A unit that is not owned shows no material mark.
    const MarkCase cases[] = {
        {"plain", [](QOXUnit*) {}, {}},
        {"leader", [](QOXUnit* u) { u->getParameter().leader = 1; }, {101}},
        {"single equipment", [](QOXUnit* u) { u->getParameter().m_eq_id = 7; }, {103}},
        {"material kind 2", [](QOXUnit* u) { u->getMaster().mate_type = 2; }, {107}},
        {"material kind 4 has no mark", [](QOXUnit* u) { u->getMaster().mate_type = 4; }, {}},
        {"locked", [](QOXUnit* u) { u->getParameter().lock = 1; }, {108}},
        {"selection number", [](QOXUnit* u) { u->getParameter().selection_number = 3; }, {109}},
        {"evolution shortfall", [](QOXUnit* u) { u->getParameter().evo.evo_lack_mate = 1; }, {110}},
        {"equip target", [](QOXUnit* u) { u->getParameter().equip_target = true; }, {111}},
        {"dedicated target", [](QOXUnit* u) { u->getParameter().dedicated_target = true; }, {112}},
        {"equip and dedicated target",
         [](QOXUnit* u) {
             u->getParameter().equip_target = true;
             u->getParameter().dedicated_target = true;
         },
         {111}},
        {"leader locked with slots 1 and 3",
         [](QOXUnit* u) {
             u->getParameter().leader = 1;
             u->getParameter().lock = 1;
             u->getParameter().m_eq_id = 7;
             u->getParameter().equipments[1] = QOXEquipment::create(11);
             u->getParameter().equipments[3] = QOXEquipment::create(13);
         },
         {101, 104, 106, 108}},
        {"not owned material", [](QOXUnit* u) {
             u->getParameter().has = 0;
             u->getMaster().mate_type = 1;
         }, {}},
    };
    // One icon redrawn through every case: marks from earlier cases must be hidden again.
    for (const MarkCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The unit is new for each case while the icon is shared, so a leftover mark can only come
        // from the icon.
        QOXUnit* unit = ownedUnit(5);
        c.setUp(unit);
        icon()->update(unit);
        EXPECT_EQ(visibleMarks(icon()), c.marks);
        EXPECT_EQ(icon()->getUnitId(), 5);
        // The display id is the picture's number from the master, not the unit's own id 5.
        EXPECT_EQ(icon()->getDisplayUnitId(), kUnitPicture);
        EXPECT_TRUE(icon()->getIcon()->isVisible());
    }
    // The last case shows no mark, yet this one is still a child of the icon: marks are hidden,
    // not taken off.
    EXPECT_EQ(icon()->getChildByTag(QOXUnitIcon::kTagEquipMark)->getParent(), icon());
}

TEST_F(QOXUnitIconTest, PlacesTheMarksAroundThePicture)
{
    QOXUnit* unit = ownedUnit(5);
    unit->getParameter().leader = 1;
    unit->getParameter().lock = 1;
    unit->getParameter().equipments[1] = QOXEquipment::create(11);
    unit->getParameter().equipments[3] = QOXEquipment::create(13);
    unit->getParameter().selection_number = 3;
    icon()->update(unit, "Lv 12");

    EXPECT_TRUE(shows(icon()->getIcon(), "phtml/sp/image/card/ss/100002.png"));
    const engine::Size size = icon()->getContentSize();
    // The positions below follow from this 80 x 80 size with the origin at the bottom left. Slot 1
    // sits on the top right corner (80, 80), slot 3 halfway down the right edge (80, 40) and the
    // lock near its foot (80, 24).
    EXPECT_EQ(size, engine::Size(80, 80));
    EXPECT_EQ(icon()->getChildByTag(104)->getPosition(), engine::Vec2(80, 80));
    EXPECT_EQ(icon()->getChildByTag(106)->getPosition(), engine::Vec2(80, 40));
    EXPECT_FLOAT_EQ(icon()->getChildByTag(104)->getScaleX(), 0.8f);
    EXPECT_EQ(icon()->getChildByTag(108)->getPosition(), engine::Vec2(80, 24));
    // This mark hangs under the leader frame, not under the icon, so it takes two look-ups and its
    // position is in the frame's space.
    EXPECT_EQ(icon()->getChildByTag(101)->getChildByTag(102)->getPosition(), engine::Vec2(-7, 86));

    auto* badge = icon()->getChildByTag<QOXBadgeCircle>(QOXUnitIcon::kTagSelectionMark);
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->getLabel()->getString(), "3");
    EXPECT_EQ(badge->getPosition(), engine::Vec2(65, 65));

    auto* top = icon()->getChildByTag<engine::Label>(QOXUnitIcon::kTagTopText);
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->getString(), "Lv 12");
    // Centred across the picture, 80 / 2 = 40, and 6 points above its top edge, 80 + 6 = 86.
    EXPECT_EQ(top->getPosition(), engine::Vec2(40, 86));

    // Marks are reused, not made again, and a number back to 0 hides the badge.
    unit->getParameter().selection_number = 0;
    // An empty string hides the top text just as the number 0 hides the badge; both nodes stay for
    // the next drawing.
    icon()->update(unit, "");
    EXPECT_EQ(icon()->getChildByTag(QOXUnitIcon::kTagSelectionMark), badge);
    EXPECT_FALSE(badge->isVisible());
    EXPECT_FALSE(top->isVisible());
}

TEST_F(QOXUnitIconTest, PicturesForEachKindOfEntry)
{
    // The placeholder has to stay the last row, because the check after the loop looks at the
    // marks of the final drawing only.
    const struct {
        const char* name;
        std::function<void(QOXUnit*)> setUp;
        bool category;
        const char* picture;
    } cases[] = {
        {"not owned", [](QOXUnit* u) { u->getParameter().has = 0; }, false, "phtml/sp/image/com/undefined.png"},
        {"missing picture", [](QOXUnit* u) { u->getMaster().m_card_id = 999999; }, false,
         "phtml/sp/image/com/undefined.png"},
        {"placeholder", [](QOXUnit* u) { u->getMaster().m_card_id = QOXUnit::PLACEHOLDER_M_CARD_ID; }, false,
         "phtml/sp/image/com/unset.png"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QOXUnit* unit = ownedUnit(5);
        // Locked in each case, so the placeholder drawing has a mark to suppress.
        unit->getParameter().lock = 1;
        c.setUp(unit);
        icon()->setDisplayCategory(c.category);
        icon()->update(unit);
        EXPECT_TRUE(shows(icon()->getIcon(), c.picture));
        EXPECT_TRUE(icon()->getIcon()->isVisible());
    }
    // The placeholder hides every mark an earlier drawing left.
    EXPECT_EQ(visibleMarks(icon()), std::set<int>{});
}

TEST_F(QOXUnitIconTest, AnEmptySlotHidesThePictureAndEveryMark)
{
    QOXUnit* unit = ownedUnit(5);
    unit->getParameter().lock = 1;
    unit->getParameter().in_deck = 1;
    // A full drawing comes first so that the empty slot has a picture and a lock mark to hide.
    icon()->update(unit);
    // The id -1 is what makes the slot empty. The unit is otherwise owned and locked, so the
    // hidden lock mark is due to the id alone.
    QOXUnit* empty = ownedUnit(-1);
    empty->getParameter().lock = 1;
    icon()->update(empty);
    EXPECT_FALSE(icon()->isEnabled());
    EXPECT_FALSE(icon()->getIcon()->isVisible());
    EXPECT_EQ(visibleMarks(icon()), std::set<int>{});
    // The unit passed in is in a deck and would get the party text on a filled icon. The icon
    // still shows the empty slot, and that decides: no text is made.
    icon()->updateAtMatchedTiming(unit);
    EXPECT_EQ(icon()->getChildByTag(QOXUnitIcon::kTagBottomText), nullptr);
}

TEST_F(QOXUnitIconTest, GrayOutCoversShowTheirOneReason)
{
    QOXUnit* unit = ownedUnit(5);
    icon()->update(unit);
    // The reason is the tag of the label that may show on the cover. 0 matches none of 117 to 119,
    // so the plain cover must show no label.
    const struct {
        const char* name;
        void (QOXUnitIcon::*play)();
        int reason;
    } cases[] = {
        {"plain", &QOXUnitIcon::playGrayOut, 0},
        {"cost over", &QOXUnitIcon::playGrayOutWithCostOver, 117},
        {"same unit", &QOXUnitIcon::playGrayOutWithSameUnit, 118},
        {"selected", &QOXUnitIcon::playGrayOutWithSelected, 119},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        (icon()->*c.play)();
        EXPECT_TRUE(icon()->isGrayout());
        engine::Node* cover = icon()->getChildByTag(QOXUnitIcon::kTagGrayOut);
        EXPECT_EQ(cover->getLocalZOrder(), 114);
        EXPECT_EQ(cover->getOpacity(), 170);
        // All three labels are checked each time, because the cover is reused and the label of the
        // case before must be hidden again.
        for (int tag = 117; tag <= 119; ++tag) {
            EXPECT_EQ(cover->getChildByTag(tag)->isVisible(), tag == c.reason) << tag;
        }
        icon()->stopGrayOut();
        EXPECT_FALSE(icon()->isGrayout());
    }
    // The cover outlives stopGrayOut(), so its labels can still be read here.
    auto* cover = icon()->getChildByTag(QOXUnitIcon::kTagGrayOut);
    EXPECT_EQ(cover->getChildByTag<engine::Label>(117)->getString(), "Over Cost");
    EXPECT_EQ(cover->getChildByTag<engine::Label>(118)->getString(), "Selected\nUnit(s)");

    // The first cover wins: asking for the selected cover while the evolution one is up leaves
    // order 108 and opacity 90, not the 114 and 170 seen in the loop.
    icon()->playGrayOutWithEvoImpossible();
    icon()->playGrayOutWithSelected();
    EXPECT_EQ(cover->getLocalZOrder(), 108);
    EXPECT_EQ(cover->getOpacity(), 90);
}

TEST_F(QOXUnitIconTest, CustomInfoReplacesTheOldNode)
{
    icon()->update(ownedUnit(5));
    engine::Node* first = engine::Node::create();
    engine::Node* second = engine::Node::create();
    icon()->setCustomInfo(first);
    icon()->setCustomInfo(second);
    // Setting a second node detaches the first, so the icon carries one custom node at a time.
    EXPECT_EQ(first->getParent(), nullptr);
    EXPECT_EQ(icon()->getCustomInfo(), second);
    // Order 112 lies between the two cover orders, 108 and 114: the evolution cover is drawn
    // beneath the custom node, the other covers above it.
    EXPECT_EQ(second->getLocalZOrder(), 112);
    icon()->removeCustomInfo();
    EXPECT_EQ(icon()->getCustomInfo(), nullptr);
}

TEST_F(QOXUnitIconTest, PartyFlashFadesInAndRemovesItself)
{
    // The deck value picks the text colour: 1 gives cyan and 2 gives yellow. Red alone tells them
    // apart, 0 against 255.
    const struct {
        int inDeck;
        engine::Color3B colour;
    } cases[] = {{1, engine::Color3B(0, 255, 255)}, {2, engine::Color3B(255, 255, 0)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.inDeck);
        QOXUnit* unit = ownedUnit(5);
        unit->getParameter().in_deck = c.inDeck;
        icon()->update(unit);
        icon()->updateAtMatchedTiming(unit);
        auto* label = icon()->getChildByTag<engine::Label>(QOXUnitIcon::kTagBottomText);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getString(), "PARTY");
        EXPECT_EQ(label->getTextColor().r, c.colour.r);
        EXPECT_EQ(label->getTextColor().g, c.colour.g);
        EXPECT_EQ(label->getOpacity(), 0);
        // The text starts fully clear, is opaque by 1.2 seconds and gone by 3.2 seconds in total.
        // It must be gone before the next case, which expects a label starting at opacity 0 again.
        _driver.stepSeconds(1.2);
        EXPECT_EQ(label->getOpacity(), 255);
        _driver.stepSeconds(2.0);
        EXPECT_EQ(icon()->getChildByTag(QOXUnitIcon::kTagBottomText), nullptr);
    }
}

} // namespace

namespace {

TEST_F(QOXUnitIconTest, PictureInfoIconMarksUnitsWithAPicture)
{
    auto* info = onPage(QOXUnitIconForPictureInfo::create());
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->getDumpClassName(), "QOXUnitIconForPictureInfo");
    const struct {
        const char* name;
        int picId;
        bool collection;
        int usable;
        const char* mark;
    } cases[] = {
        {"no picture", 0, false, 0, nullptr},
        {"picture", 3, false, 1, "phtml/sp/image/com/img_icon.png"},
        {"collection picture not usable", 3, true, 0, "phtml/sp/image/com/img_icon.png"},
        {"collection picture usable", 3, true, 1, "phtml/sp/image/com/img_icon_.png"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QOXUnit* unit = ownedUnit(5);
        if (c.collection) {
            // A collection unit is a separate object, so its picture and ownership are set again
            // here before it replaces the plain unit.
            auto* collected = QOXCollectionUnit::create(5);
            collected->getMaster().m_card_id = kUnitPicture;
            collected->getParameter().has = 1;
            collected->setPictureUsableStatus(c.usable);
            unit = collected;
        }
        unit->getMaster().pic_id = c.picId;
        // The unit is a material too, which shows that this icon does not use the type mark's tag
        // for the material kind: without a picture id there is no node there.
        unit->getMaster().mate_type = 1;
        info->update(unit);
        auto* mark = info->getChildByTag<engine::Sprite>(QOXUnitIcon::kTagTypeMark);
        if (c.mark == nullptr) {
            EXPECT_EQ(mark, nullptr);
        } else {
            EXPECT_TRUE(shows(mark, c.mark));
            EXPECT_EQ(mark->getPosition(), engine::Vec2(80, 80));
        }
    }
}

} // namespace

namespace {

// The row cell does not choose its icons itself; it asks its observer for them, and this one
// answers with plain unit icons.
class IconMaker : public QOXUnitIconObserver {
public:
    QOXUnitIcon* unitIconToCreation() override { return QOXUnitIcon::create(); }
};

TEST_F(QOXUnitIconTest, TableCellShowsOneUnitPerIconAndHidesTheRest)
{
    // Has to outlive the cell's use, since the icons keep a pointer to it, as the getObserver()
    // check shows.
    IconMaker maker;
    EXPECT_EQ(QOXUnitIcon::createDependingOnObserver(nullptr), nullptr);
    auto* cell = onPage(QOXUnitIconTableCell::create(5, &maker));
    ASSERT_NE(cell, nullptr);
    // All five icons exist before any unit is given; update() then fills and shows as many as
    // there are units.
    ASSERT_EQ(cell->getIcons()->count(), 5u);
    engine::Array* units = engine::Array::create();
    for (int id = 1; id <= 3; ++id) {
        units->addObject(ownedUnit(id));
    }
    cell->update(units);
    for (std::size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        auto* shown = static_cast<QOXUnitIcon*>(cell->getIcons()->getObjectAtIndex(i));
        EXPECT_EQ(shown->getObserver(), &maker);
        EXPECT_EQ(shown->isVisible(), i < 3);
        if (i < 3) {
            EXPECT_EQ(shown->getUnitId(), static_cast<int>(i) + 1);
            // Icons stand 120 points apart starting at 80, so the three shown are at x 80, 200 and
            // 320.
            EXPECT_EQ(shown->getPosition(), engine::Vec2(80.0f + 120.0f * static_cast<float>(i), 60.0f));
        }
    }
}

} // namespace
