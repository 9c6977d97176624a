/*
 * Drives a material icon, and the table row that holds up to four of them, through setup,
 * simulated touches and stepped frames, then reads the outcome back from the node tree. Observer
 * calls land as strings in one log, so a gesture is judged by comparing that log with an expected
 * list. The row's fixture derives from the icon's fixture and shares its hearer and its two
 * registered materials. Several tests redraw one widget through a table of cases, so state left
 * behind by an earlier case would show up as a failure in a later one.
 */
#include "Classes/QOX/Unit/MateWidgetFixture.h"

#include "QOX/Common/QOXBadgeCircle.h"
#include "QOX/Unit/QOXUnitMateIcon.h"
#include "QOX/Unit/QOXUnitMateIconObserver.h"
#include "QOX/Unit/QOXUnitMateIconTableCell.h"

#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TextureCache.h"
#include "engine/text/Label.h"
#include "support/NodeSearch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Both ids get a master record in SetUp; the row tests rely on that to read an attribute from
// them, while 7777 is used as an id without a record.
constexpr int kStone = 501;   // attribute 1
constexpr int kCrystal = 502; // attribute 2

// Writes every callback down as a verb and the card id, in order of arrival. Comparing the whole
// list catches a wrong kind, a wrong material, a doubled call and an unexpected extra one with a
// single check.
class Hearer : public QOXUnitMateIconObserver {
public:
    void tappedIcon(QOXUnitMateIcon* icon) override { heard.push_back("tap " + std::to_string(icon->getCardID())); }
    void longTappedIcon(QOXUnitMateIcon* icon) override
    {
        heard.push_back("long " + std::to_string(icon->getCardID()));
    }
    // Grows until a test clears it, so a loop over gestures has to empty it before each one.
    std::vector<std::string> heard;
};

// Compares texture pointers, not pixels: the cache hands back the texture it already holds for a
// path, so a sprite drawn from the same file has the same pointer. A null sprite counts as not
// showing the file.
bool shows(const engine::Sprite* sprite, const std::string& file)
{
    return sprite != nullptr && sprite->getTexture() == engine::TextureCache::getInstance()->addImage(file);
}

class QOXUnitMateIconTest : public MateWidgetFixture {
protected:
    void SetUp() override
    {
        MateWidgetFixture::SetUp();
        addUnitMaster(kStone, 1);
        addUnitMaster(kCrystal, 2);
    }
    // A material icon on the page at (200, 300), observed by the hearer.
    QOXUnitMateIcon* placedIcon(int possession)
    {
        QOXUnitMateIcon* icon = onPage(QOXUnitMateIcon::create());
        icon->setObserver(&_hearer);
        icon->setup(kStone, possession);
        icon->setPosition(engine::Vec2(200.0f, 300.0f));
        // The frame is stepped after the icon is placed, so a touch that follows meets an icon
        // that has already been through one frame.
        _driver.stepFrames(1);
        return icon;
    }
    static engine::Sprite* picture(QOXUnitMateIcon* icon)
    {
        return icon->getChildByTag<engine::Sprite>(QOXUnitMateIcon::kTagPicture);
    }
    // The cover is a child of the picture, not of the icon, so the lookup goes through the picture
    // and needs an icon that already has one.
    static engine::Node* cover(QOXUnitMateIcon* icon)
    {
        return picture(icon)->getChildByTag(QOXUnitMateIcon::kTagCover);
    }

    // Handed over by address to the icons here and to the rows of the derived fixture, so the
    // calls of four icons in a row would end up in one log.
    Hearer _hearer;
};

TEST_F(QOXUnitMateIconTest, DrawsTheBarCountAndPictureAroundItsOrigin)
{
    QOXUnitMateIcon* icon = placedIcon(7);
    EXPECT_EQ(icon->getContentSize(), engine::Size(90.0f, 110.0f));
    const engine::Node* bar = icon->getChildByTag(QOXUnitMateIcon::kTagBar);
    auto* count = icon->getChildByTag<engine::Label>(QOXUnitMateIcon::kTagCount);
    engine::Sprite* sprite = picture(icon);
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(count, nullptr);
    ASSERT_NE(sprite, nullptr);
    // Bar, count and picture are siblings with local z 100, 101 and 102. The higher value draws
    // later, so the count lies over the bar and the picture over both.
    EXPECT_EQ(bar->getPosition(), engine::Vec2(0.0f, -48.0f));
    EXPECT_EQ(bar->getLocalZOrder(), 100);
    EXPECT_EQ(count->getString(), "7");
    EXPECT_EQ(count->getPosition(), engine::Vec2(0.0f, -49.0f));
    EXPECT_EQ(count->getLocalZOrder(), 101);
    EXPECT_EQ(sprite->getPosition().y, 10.0f);
    // 0.84 is the scale an icon has before setOriginalScale is called on it.
    EXPECT_FLOAT_EQ(sprite->getScaleX(), 0.84f);
    EXPECT_EQ(sprite->getLocalZOrder(), 102);
    // The sample pack has no picture of this material.
    EXPECT_TRUE(shows(sprite, "phtml/sp/image/com/undefined.png"));
    icon->setOriginalScale(1.0f);
    // Setup runs a second time on the same icon, after the scale was changed. The picture has to
    // take the new file and scale 1 in place of 0.84, while the sprite fetched before the redraw
    // stays valid.
    icon->setup(100002, 7);
    EXPECT_TRUE(shows(sprite, "phtml/sp/image/card/ss/100002.png"));
    EXPECT_FLOAT_EQ(sprite->getScaleX(), 1.0f);
    EXPECT_EQ(picture(icon), sprite) << "redrawing keeps the one picture";
}

// The opacity is compared only when `shown` is true, so the 0 in the last row is a filler. The
// page opacity is narrowed to eight bits when it is passed on and has to stay within 0 to 255.
struct CoverCase {
    const char* name;
    int possession;
    int pageOpacity;
    bool shown;
    int opacity;
};

TEST_F(QOXUnitMateIconTest, TheCoverTellsNoneOwnedFirstAndThePageOpacityOtherwise)
{
    // Owning none wins over the page: with 0 owned and a page opacity of 100 the cover is 170, not
    // 100. With 2 owned the page's 100 is used as it is, and a page opacity of 0 means no cover.
    const CoverCase cases[] = {
        {"none owned", 0, 0, true, 170},
        {"none owned, page opacity", 0, 100, true, 170},
        {"owned, page opacity", 2, 100, true, 100},
        {"owned, no page opacity", 2, 0, false, 0},
    };
    // One icon goes through all the cases. The last one therefore proves that a cover shown by the
    // three before it is hidden again, and not merely that none was made.
    QOXUnitMateIcon* icon = placedIcon(0);
    for (const CoverCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Set ahead of setup, so that the redraw already works with this case's opacity.
        icon->setGrayoutOpacity(static_cast<std::uint8_t>(c.pageOpacity));
        icon->setup(kStone, c.possession);
        EXPECT_EQ(icon->getChildByTag<engine::Label>(QOXUnitMateIcon::kTagCount)->getString(),
                  std::to_string(c.possession));
        engine::Node* shade = cover(icon);
        ASSERT_NE(shade, nullptr) << "made once and then only hidden";
        EXPECT_EQ(shade->isVisible(), c.shown);
        if (c.shown) {
            EXPECT_EQ(shade->getOpacity(), c.opacity);
            // The expected place is the middle of the picture in the picture's own units. Content
            // size leaves the scale out, and so do child positions, so 0.84 does not enter the
            // sum.
            const engine::Size size = picture(icon)->getContentSize();
            EXPECT_EQ(shade->getPosition(), engine::Vec2(size.width / 2, size.height / 2));
        }
    }
    // A count from the page covers an owned material until it is owned again.
    icon->setGrayoutOpacity(0);
    icon->setup(kStone, 2);
    // The count passed here decides the cover without touching the 2 owned: 0 brings the opacity
    // of 170 back, and 1 falls through to the page opacity, which is 0 and hides the cover.
    icon->updateGrayout(0);
    EXPECT_TRUE(cover(icon)->isVisible());
    EXPECT_EQ(cover(icon)->getOpacity(), 170);
    icon->updateGrayout(1);
    EXPECT_FALSE(cover(icon)->isVisible());
}

TEST_F(QOXUnitMateIconTest, TheBadgeShowsTheNumberChosenOnThePictureCorner)
{
    QOXUnitMateIcon* icon = placedIcon(4);
    EXPECT_EQ(picture(icon)->getChildByTag(QOXUnitMateIcon::kTagBadge), nullptr) << "made on first need";
    icon->setSelectNum(3);
    auto* badge = picture(icon)->getChildByTag<QOXBadgeCircle>(QOXUnitMateIcon::kTagBadge);
    ASSERT_NE(badge, nullptr);
    EXPECT_TRUE(badge->isVisible());
    EXPECT_EQ(badge->getLabel()->getString(), "3");
    const engine::Size size = picture(icon)->getContentSize();
    // The badge sits 15 points in from the right and top edges, in the picture's own coordinates
    // because it is a child of the picture.
    EXPECT_EQ(badge->getPosition(), engine::Vec2(size.width - 15.0f, size.height - 15.0f));
    EXPECT_EQ(icon->getNumOfSelection(), 3);
    // Zero hides the badge but keeps the node, so the pointer fetched above must still be the one
    // found under the tag.
    icon->setSelectNum(0);
    EXPECT_FALSE(badge->isVisible());
    EXPECT_EQ(picture(icon)->getChildByTag(QOXUnitMateIcon::kTagBadge), badge);
}

// `play` performs one whole gesture and `heard` is the full log it may leave; an empty list
// demands silence.
struct TouchCase {
    const char* name;
    std::function<void(testsupport::TouchInjector&)> play;
    std::vector<std::string> heard;
};

TEST_F(QOXUnitMateIconTest, TouchesBecomeTapsAndLongTapsOnlyAsTheirRulesSay)
{
    const engine::Vec2 centre(200.0f, 300.0f);
    // The pairs close in on the limits from both sides. A finger 55 points off still counts and
    // one 65 off does not; 0.6 s is a long tap and 0.4 s a plain one; a drag of 30 points is still
    // a tap and one of 50 is nothing. The lambdas capture by reference because they use the centre
    // and, in one case, the fixture's driver.
    const TouchCase cases[] = {
        {"tap", [&](testsupport::TouchInjector& f) { f.tap(centre); }, {"tap 501"}},
        {"tap near the edge of the touch square",
         [&](testsupport::TouchInjector& f) { f.tap(centre + engine::Vec2(55.0f, -55.0f)); }, {"tap 501"}},
        {"down outside the touch square", [&](testsupport::TouchInjector& f) { f.tap(centre + engine::Vec2(65.0f, 0.0f)); },
         {}},
        {"held 0.6 s", [&](testsupport::TouchInjector& f) { f.longPress(centre, 0.6); }, {"long 501"}},
        {"held 0.4 s", [&](testsupport::TouchInjector& f) { f.longPress(centre, 0.4); }, {"tap 501"}},
        {"moved 30 points", [&](testsupport::TouchInjector& f) { f.drag(centre, centre + engine::Vec2(30.0f, 0.0f), 0.1); },
         {"tap 501"}},
        {"ends 50 points away", [&](testsupport::TouchInjector& f) { f.drag(centre, centre + engine::Vec2(0.0f, 50.0f), 0.1); },
         {}},
        {"moved 45 points and held", [&](testsupport::TouchInjector& f) {
             // Played step by step because the time has to pass after the move. Held for 0.7 s the
             // touch is long enough for a long tap, yet 45 points of movement rule out both kinds
             // of call.
             f.began(centre);
             f.moved(centre + engine::Vec2(45.0f, 0.0f));
             _driver.stepSeconds(0.7);
             f.ended(centre + engine::Vec2(45.0f, 0.0f));
         }, {}},
        {"left the square and came back", [&](testsupport::TouchInjector& f) {
             // The touch ends at the centre, where a tap would count. Silence here shows that
             // leaving the square spoils the touch for good, so looking at the end point alone
             // would not do.
             f.began(centre);
             f.moved(centre + engine::Vec2(80.0f, 0.0f));
             f.moved(centre);
             f.ended(centre);
         }, {}},
        {"cancelled", [&](testsupport::TouchInjector& f) {
             f.began(centre);
             f.cancelled(centre);
         }, {}},
    };
    QOXUnitMateIcon* icon = placedIcon(3);
    for (const TouchCase& c : cases) {
        SCOPED_TRACE(c.name);
        _hearer.heard.clear();
        c.play(_fingers);
        // These frames let the short press and release actions run out before the next gesture
        // starts on the same icon.
        _driver.stepFrames(3);
        EXPECT_EQ(_hearer.heard, c.heard);
        // Holds for every outcome in the table, the cancelled touch and the one that began outside
        // included: no gesture may leave the icon selected.
        EXPECT_FALSE(icon->getSelectionFlag());
    }
    // Without an observer, and with the listener off, nothing is heard.
    icon->setObserver(nullptr);
    // The log needs no clearing here, since the last case in the table expects it empty. Both
    // kinds of call are tried with a null observer, which must be put up with quietly.
    _fingers.longPress(centre, 0.6);
    _fingers.tap(centre);
    icon->setObserver(&_hearer);
    icon->setTouchListenerEnabled(false);
    _fingers.tap(centre);
    EXPECT_TRUE(_hearer.heard.empty());
    icon->setTouchListenerEnabled(true);
    // The same tap is heard once the listener is back on, so the silence before came from the two
    // switches and not from an icon stuck after a touch.
    _fingers.tap(centre);
    EXPECT_EQ(_hearer.heard, std::vector<std::string>{"tap 501"});
}

TEST_F(QOXUnitMateIconTest, APressSwellsThePictureAndTheReleaseShrinksItBack)
{
    QOXUnitMateIcon* icon = placedIcon(3);
    engine::Sprite* sprite = picture(icon);
    _fingers.began(engine::Vec2(200.0f, 300.0f));
    // The flag is up as soon as the finger is down, before a frame has passed; the swelling needs
    // the frames stepped below.
    EXPECT_TRUE(icon->getSelectionFlag());
    EXPECT_NE(sprite->getActionByTag(QOXUnitMateIcon::kActionTagPress), nullptr);
    _driver.stepFrames(3);
    // The swell multiplies the icon's own scale, 0.84 times 1.1, and does not set 1.1 outright.
    EXPECT_FLOAT_EQ(sprite->getScaleX(), 0.84f * 1.1f);
    EXPECT_EQ(sprite->getActionByTag(QOXUnitMateIcon::kActionTagPress), nullptr) << "two frames long";
    _fingers.ended(engine::Vec2(200.0f, 300.0f));
    _driver.stepFrames(3);
    EXPECT_FLOAT_EQ(sprite->getScaleX(), 0.84f);
}

// ---- the row ------------------------------------------------------------------------------------

class QOXUnitMateIconTableCellTest : public QOXUnitMateIconTest {
protected:
    // Unlike placedIcon this steps no frame; the dump test steps one itself once the row is
    // filled.
    QOXUnitMateIconTableCell* placedRow()
    {
        QOXUnitMateIconTableCell* cell = onPage(QOXUnitMateIconTableCell::create(4, &_hearer));
        cell->setPosition(engine::Vec2(0.0f, 200.0f));
        return cell;
    }
    // The row keeps its icons in a collection of plain engine objects, hence the cast. `n` has to
    // be below the number of icons made.
    static QOXUnitMateIcon* iconAt(QOXUnitMateIconTableCell* cell, int n)
    {
        return dynamic_cast<QOXUnitMateIcon*>(cell->getIcons()->getObjectAtIndex(static_cast<std::size_t>(n)));
    }
    // A mark that was not made yet and one made and hidden both read as not shown, so the cases do
    // not depend on which ran first.
    static bool markShown(QOXUnitMateIconTableCell* cell, int tag)
    {
        const engine::Node* mark = cell->getChildByTag(tag);
        return mark != nullptr && mark->isVisible();
    }
    const engine::Size _size{640.0f, 120.0f};
};

TEST_F(QOXUnitMateIconTableCellTest, MakesAtMostFourObservedIconsOverTheMarks)
{
    // Asking for six yields four, the most a row holds; the smaller request of two at the end is
    // taken as it is, and with a null observer.
    QOXUnitMateIconTableCell* cell = QOXUnitMateIconTableCell::create(6, &_hearer);
    ASSERT_NE(cell, nullptr);
    ASSERT_EQ(cell->getIcons()->count(), 4u);
    for (int n = 0; n < 4; ++n) {
        EXPECT_EQ(iconAt(cell, n)->getObserver(), &_hearer);
        EXPECT_EQ(iconAt(cell, n)->getParent(), cell);
        // The background, frame and recommend mark use 1, 2 and 3, so the icons draw over all of
        // them.
        EXPECT_EQ(iconAt(cell, n)->getLocalZOrder(), 4);
    }
    EXPECT_EQ(cell->getIconPositionY(), 60.0f);
    EXPECT_EQ(QOXUnitMateIconTableCell::create(2, nullptr)->getIcons()->count(), 2u);
}

TEST_F(QOXUnitMateIconTableCellTest, IconsShowTheirLinesAtTheirPlacesAndHideWithoutOne)
{
    QOXUnitMateIconTableCell* cell = placedRow();
    // A line reads as id, number held and number chosen: the stone is held 5 times with 2 chosen.
    // The crystal is held 0 times but has a line, so its icon shows, under a cover.
    QOXUnitMateContainer* lines = mates({{kStone, 5, 2}, {kCrystal, 0, 0}});
    cell->update({kStone, kCrystal, 0, 0}, lines, trainedUnit(101, 3), _size);
    // Icons stand 120 apart from x 208 on. At scale 1.2 an icon 90 wide takes 108 of that step.
    // The two hidden icons are placed and scaled as well.
    const float xs[] = {208.0f, 328.0f, 448.0f, 568.0f};
    for (int n = 0; n < 4; ++n) {
        SCOPED_TRACE(n);
        QOXUnitMateIcon* icon = iconAt(cell, n);
        EXPECT_EQ(icon->isVisible(), n < 2);
        EXPECT_EQ(icon->getPosition(), engine::Vec2(xs[n], 60.0f));
        EXPECT_FLOAT_EQ(icon->getScaleX(), 1.2f);
    }
    EXPECT_EQ(iconAt(cell, 0)->getCardID(), kStone);
    EXPECT_EQ(iconAt(cell, 0)->getNumOfPossession(), 5);
    EXPECT_EQ(iconAt(cell, 0)->getNumOfSelection(), 2);
    EXPECT_EQ(iconAt(cell, 1)->getNumOfPossession(), 0);
    EXPECT_TRUE(iconAt(cell, 1)->getChildByTag(QOXUnitMateIcon::kTagPicture)->getChildByTag(QOXUnitMateIcon::kTagCover)->isVisible());
    // A shorter list later hides the icons past it; an id the container lacks hides its icon.
    cell->update({9999}, lines, trainedUnit(101, 3), _size);
    for (int n = 0; n < 4; ++n) {
        EXPECT_FALSE(iconAt(cell, n)->isVisible()) << n;
    }
}

// `frameAttribute` counts only when `frame` is true. One flag serves for both the background and
// the recommend mark, as they appear and vanish together.
struct RowCase {
    const char* name;
    std::vector<int> ids;
    int unitAttribute;
    bool frame;
    int frameAttribute;
    bool sameAttributeMarks;
};

TEST_F(QOXUnitMateIconTableCellTest, BackgroundAndRecommendMarkOnlyForValidRowsOfTheUnitsAttribute)
{
    // The frame follows the ids alone, while the other two marks also need the unit's attribute to
    // match. In the third row 7777 has no record and 0 is no material, so the crystal decides and
    // gives 2, not the stone before it. Four zeros and an empty list show nothing, though the
    // attribute would read as 1.
    const RowCase cases[] = {
        {"stones for an attribute 1 unit", {kStone, kStone, 0, 0}, 1, true, 1, true},
        {"crystal for an attribute 1 unit", {kCrystal, 0, 0, 0}, 1, true, 2, false},
        {"the last id with a record decides", {kStone, kCrystal, 7777, 0}, 2, true, 2, true},
        {"no master record reads as attribute 1", {7777}, 1, true, 1, true},
        {"four zeros", {0, 0, 0, 0}, 1, false, 0, false},
        {"no ids", {}, 1, false, 0, false},
    };
    QOXUnitMateIconTableCell* cell = placedRow();
    QOXUnitMateContainer* lines = mates({{kStone, 5, 0}, {kCrystal, 1, 0}});
    // One row drawn through every case: marks from earlier cases must be hidden again.
    for (const RowCase& c : cases) {
        SCOPED_TRACE(c.name);
        cell->update(c.ids, lines, trainedUnit(101, c.unitAttribute), _size);
        EXPECT_EQ(markShown(cell, QOXUnitMateIconTableCell::kTagFrame), c.frame);
        EXPECT_EQ(markShown(cell, QOXUnitMateIconTableCell::kTagBackground), c.sameAttributeMarks);
        EXPECT_EQ(markShown(cell, QOXUnitMateIconTableCell::kTagRecommend), c.sameAttributeMarks);
        if (c.frame) {
            auto* frame = cell->getChildByTag<engine::Sprite>(QOXUnitMateIconTableCell::kTagFrame);
            EXPECT_TRUE(shows(frame, "phtml/img/qox/unit/mate_frame_" + std::to_string(c.frameAttribute) + ".png"));
            EXPECT_EQ(frame->getPosition(), engine::Vec2(80.0f, 60.0f - 14.0f));
            EXPECT_EQ(frame->getLocalZOrder(), 2);
        }
        if (c.sameAttributeMarks) {
            auto* background = cell->getChildByTag<engine::LayerColor>(QOXUnitMateIconTableCell::kTagBackground);
            ASSERT_NE(background, nullptr);
            EXPECT_EQ(background->getColor(), engine::Color3B(114, 90, 45));
            EXPECT_EQ(background->getOpacity(), 255);
            EXPECT_EQ(background->getContentSize(), _size);
            EXPECT_EQ(background->getPosition(), engine::Vec2(0.0f, -26.0f));
            EXPECT_EQ(background->getLocalZOrder(), 1);
            const engine::Node* mark = cell->getChildByTag(QOXUnitMateIconTableCell::kTagRecommend);
            EXPECT_EQ(mark->getPosition(), engine::Vec2(78.0f, -10.0f));
            EXPECT_EQ(mark->getLocalZOrder(), 3);
        }
    }
    // Before the page has its unit the row has nothing to match.
    cell->update({kStone}, lines, nullptr, _size);
    // The frame needs no unit, so it still shows for the stone. The other two marks were on in
    // some earlier cases and must be off with a null unit.
    EXPECT_TRUE(markShown(cell, QOXUnitMateIconTableCell::kTagFrame));
    EXPECT_FALSE(markShown(cell, QOXUnitMateIconTableCell::kTagBackground));
    EXPECT_FALSE(markShown(cell, QOXUnitMateIconTableCell::kTagRecommend));
}

TEST_F(QOXUnitMateIconTableCellTest, TheAttributeValidityAndRecommendQuestions)
{
    // The list is read for its last id with a record: crystal then stone gives 1, and stone,
    // crystal, 0 gives 2 because the 0 is passed over. With nothing found the answer is 1.
    EXPECT_EQ(QOXUnitMateIconTableCell::getAttr({}), 1);
    EXPECT_EQ(QOXUnitMateIconTableCell::getAttr({kCrystal, kStone}), 1);
    EXPECT_EQ(QOXUnitMateIconTableCell::getAttr({kStone, kCrystal, 0}), 2);
    EXPECT_FALSE(QOXUnitMateIconTableCell::isValidIds({}));
    EXPECT_FALSE(QOXUnitMateIconTableCell::isValidIds({0, 0}));
    // One id other than zero makes the list valid, a negative one included; the test is not for
    // positive ids.
    EXPECT_TRUE(QOXUnitMateIconTableCell::isValidIds({0, -1}));
    // An empty list reads as attribute 1 and the unit has attribute 1, yet the answer is no: a
    // match counts only for a valid list.
    EXPECT_FALSE(QOXUnitMateIconTableCell::isRecommend({}, trainedUnit(101, 1)));
    EXPECT_FALSE(QOXUnitMateIconTableCell::isRecommend({kStone}, nullptr));
    EXPECT_TRUE(QOXUnitMateIconTableCell::isRecommend({kStone}, trainedUnit(101, 1)));
    EXPECT_FALSE(QOXUnitMateIconTableCell::isRecommend({kStone}, trainedUnit(101, 2)));
}

TEST_F(QOXUnitMateIconTableCellTest, TheRowShowsInTheDumpWithItsIconsCountsAndMarks)
{
    QOXUnitMateIconTableCell* cell = placedRow();
    cell->update({kStone, kCrystal}, mates({{kStone, 12, 1}, {kCrystal, 3, 0}}), trainedUnit(101, 2), _size);
    _driver.stepFrames(1);
    const testsupport::DumpTree tree = dumped();
    const std::vector<int> rows = tree.ofKind("QOXUnitMateIconTableCell");
    ASSERT_EQ(rows.size(), 1u);
    int shownIcons = 0;
    // The row has four icons but was given two ids, so nodes are counted by whether they are shown
    // and not by whether they exist.
    for (int index : tree.ofKind("QOXUnitMateIcon")) {
        shownIcons += tree.shown(index) ? 1 : 0;
    }
    EXPECT_EQ(shownIcons, 2);
    // The texts are searched for one by one, which keeps the test free of the order in which the
    // dump lists them.
    const std::vector<std::string> texts = tree.shownTexts(rows[0]);
    EXPECT_NE(std::find(texts.begin(), texts.end(), "12"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "3"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "1"), texts.end()) << "the badge of the chosen stone";
    // The crystal has 0 chosen and adds no badge to the count.
    EXPECT_EQ(tree.countBelow(rows[0], "QOXBadgeCircle"), 1);
}

} // namespace
