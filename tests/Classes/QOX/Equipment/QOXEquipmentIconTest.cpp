#include "Classes/QOX/PackWidgetStage.h"
#include "Classes/QOX/PressGestureCases.h"

#include "QOX/Equipment/QOXEquipment.h"
#include "QOX/Equipment/QOXEquipmentIcon.h"
#include "QOX/Equipment/QOXEquipmentIconObserver.h"
#include "QOX/Equipment/QOXEquipmentIconTableCell.h"

#include "engine/base/Array.h"
#include "engine/director/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TextureCache.h"
#include "engine/text/Label.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::Vec2;
using Events = std::vector<std::string>;

constexpr int kPicture = 7001;
constexpr int kOtherPicture = 7002;
constexpr int kWearer = 100002;
constexpr const char* kUndefined = "phtml/sp/image/com/undefined.png";

struct Record {
    int id = 5;
    int picture = kPicture;
    int equippedStatus = 0;
    int dedicatedStatus = 0;
    int wearer = 0;
    int category = 1;
};

QOXEquipment* record(const Record& r)
{
    QOXEquipment* equipment = QOXEquipment::create(r.id);
    equipment->getMaster().m_eq_id = r.picture;
    equipment->getMaster().category = r.category;
    equipment->setEquippedStatus(r.equippedStatus);
    equipment->setDedicatedStatus(r.dedicatedStatus);
    equipment->getParameter().m_card_id = r.wearer;
    return equipment;
}

// The file a sprite draws, "" when it is hidden or has no picture.
std::string shownFile(const engine::Node* node)
{
    const auto* sprite = dynamic_cast<const engine::Sprite*>(node);
    if (sprite == nullptr || !sprite->isVisible() || sprite->getTexture() == nullptr) {
        return "";
    }
    return sprite->getTexture()->getPath();
}

bool endsWith(const std::string& text, const std::string& tail)
{
    return !tail.empty() && text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// What the pages hear from their icons, in order.
class Listener : public QOXEquipmentIconObserver {
public:
    QOXEquipmentIcon* equipmentIconToCreation() override
    {
        ++made;
        return QOXEquipmentIcon::create();
    }
    void tappedIcon(QOXEquipmentIcon* icon) override
    {
        events.push_back("tap " + std::to_string(icon->getEquipmentId()));
    }
    void longTappedIcon(QOXEquipmentIcon* icon) override
    {
        events.push_back("long " + std::to_string(icon->getEquipmentId()));
    }
    Events events;
    int made = 0;
};

// The icon's centre on screen; its 110 x 110 square spans 345..455 by 245..355.
const Vec2 kCentre(400.0f, 300.0f);

class QOXEquipmentIconTest : public PackWidgetStage {
protected:
    void SetUp() override
    {
        PackWidgetStage::SetUp();
        icon = QOXEquipmentIcon::create();
        ASSERT_NE(icon, nullptr);
        icon->setPosition(kCentre);
        icon->setObserver(&heard);
        scene->addChild(icon);
        driver.stepFrames(1);
    }
    bool wobbles() const { return icon->getActionByTag(QOXEquipmentIcon::kActionTagWobble) != nullptr; }
    std::string topText() const
    {
        auto* label = icon->getChildByTag<engine::Label>(QOXEquipmentIcon::kTagTopText);
        return label != nullptr && label->isVisible() ? label->getString() : "";
    }

    QOXEquipmentIcon* icon = nullptr;
    Listener heard;
};

TEST_F(QOXEquipmentIconTest, ANewIconHoldsNothingYetAndCountsAsEnabled)
{
    EXPECT_EQ(icon->getEquipmentId(), 0);
    EXPECT_TRUE(icon->isEnabled());
    EXPECT_EQ(icon->getIconBG()->getTag(), 100);
    EXPECT_EQ(icon->getIcon()->getTag(), 101);
    EXPECT_EQ(icon->getUnitIcon()->getTag(), 102);
    EXPECT_EQ(icon->getUnitIcon()->getLocalZOrder(), 102);
    EXPECT_EQ(icon->getAnchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_FALSE(icon->isIgnoreAnchorPointForPosition());
    EXPECT_FLOAT_EQ(icon->getTouchUtils()->getValidMoveDistanceAsTap(), 40.0f);
    EXPECT_DOUBLE_EQ(icon->getTouchUtils()->getLongTouchSeconds(), 0.5);
    EXPECT_EQ(shownFile(icon->getIcon()), "");
}

struct DrawCase {
    const char* name;
    Record record;
    std::string text;
    bool displayUnitIcon;
    // Expected: the frame's file ("" hidden), the picture's file and scale, the wearer shown, the
    // mark's file ("" hidden or absent), the top text and the wobble.
    const char* frame;
    const char* picture;
    float scale;
    bool wearer;
    const char* mark;
    const char* text_;
    bool wobble;
};

TEST_F(QOXEquipmentIconTest, EachStateDrawsItsFramePictureWearerMarkTextAndWobble)
{
    const char* green = "phtml/img/qox/common/eq_icon_green.png";
    const char* yellow = "phtml/img/qox/common/eq_icon_yellow.png";
    const char* picture = "phtml/sp/image/eq/ss/7001.png";
    const DrawCase cases[] = {
        {"status 0 shows no frame", {}, "", true, "", picture, 0.45f, false, "", "", false},
        {"status 1 is green and shows its wearer", {.equippedStatus = 1, .wearer = kWearer}, "+3", true, green,
         picture, 0.45f, true, "", "+3", false},
        {"a worn piece without the wearer asked for", {.equippedStatus = 1, .wearer = kWearer}, "", false, green,
         picture, 0.45f, false, "", "", false},
        {"status 2 is yellow and wobbles", {.equippedStatus = 2}, "", true, yellow, picture, 0.45f, false, "", "",
         true},
        {"status 3 is yellow and wobbles", {.equippedStatus = 3, .wearer = kWearer}, "12", true, yellow, picture,
         0.45f, true, "", "12", true},
        {"dedicated to other units shows its category's mark", {.dedicatedStatus = 2, .category = 2}, "", true, "",
         picture, 0.45f, false, "phtml/img/qox/equipment/dedicated2_.png", "", false},
        {"dedicated to the unit in view has no mark", {.dedicatedStatus = 1, .category = 2}, "", true, "", picture,
         0.45f, false, "", "", false},
        {"a missing picture shows the stand-in at its own size", {.picture = 9999}, "", true, "", kUndefined, 1.0f,
         false, "", "", false},
        {"the empty place hides everything",
         {.id = -1, .equippedStatus = 3, .dedicatedStatus = 2, .wearer = kWearer, .category = 3}, "+1", true, "", "",
         0.45f, false, "", "", false},
    };
    for (const DrawCase& c : cases) {
        SCOPED_TRACE(c.name);
        QOXEquipmentIcon* fresh = QOXEquipmentIcon::create();
        scene->addChild(fresh);
        fresh->update(record(c.record), c.text, QOXEquipmentIcon::DisplayControl{c.displayUnitIcon});
        EXPECT_EQ(fresh->getEquipmentId(), c.record.id);
        EXPECT_EQ(fresh->isEnabled(), c.record.id != -1);
        const std::string frame = shownFile(fresh->getIconBG());
        EXPECT_TRUE(*c.frame == '\0' ? frame.empty() : endsWith(frame, c.frame)) << frame;
        EXPECT_EQ(fresh->getIconBG()->getPosition(), Vec2(55, 55));
        const std::string shown = shownFile(fresh->getIcon());
        EXPECT_TRUE(*c.picture == '\0' ? shown.empty() : endsWith(shown, c.picture)) << shown;
        EXPECT_FLOAT_EQ(fresh->getIcon()->getScaleX(), c.scale);
        EXPECT_EQ(fresh->getIcon()->getPosition(), Vec2(55, 55));
        EXPECT_EQ(fresh->getContentSize(), engine::Size(110, 110));
        EXPECT_EQ(fresh->getUnitIcon()->isVisible(), c.wearer);
        if (c.wearer) {
            EXPECT_TRUE(endsWith(shownFile(fresh->getUnitIcon()), "phtml/sp/image/card/ss/100002.png"));
            EXPECT_EQ(fresh->getUnitIcon()->getAnchorPoint(), Vec2(0, 0));
            EXPECT_EQ(fresh->getUnitIcon()->getPosition(), Vec2(0, 0));
            EXPECT_FLOAT_EQ(fresh->getUnitIcon()->getScaleX(), 0.45f);
        }
        const std::string mark = shownFile(fresh->getChildByTag(QOXEquipmentIcon::kTagDedicatedMark));
        EXPECT_TRUE(*c.mark == '\0' ? mark.empty() : endsWith(mark, c.mark)) << mark;
        auto* label = fresh->getChildByTag<engine::Label>(QOXEquipmentIcon::kTagTopText);
        EXPECT_EQ(label != nullptr && label->isVisible() ? label->getString() : "", std::string(c.text_));
        EXPECT_EQ(fresh->getActionByTag(QOXEquipmentIcon::kActionTagWobble) != nullptr, c.wobble);
        fresh->removeFromParent();
    }
}

TEST_F(QOXEquipmentIconTest, TheMarksTextAndLabelSitOnTheSquaresCorners)
{
    icon->update(record({.dedicatedStatus = 2, .category = 3}), "+10");
    auto* mark = icon->getChildByTag<engine::Sprite>(QOXEquipmentIcon::kTagDedicatedMark);
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(mark->getLocalZOrder(), 103);
    EXPECT_EQ(mark->getAnchorPoint(), Vec2(1, 1));
    EXPECT_EQ(mark->getPosition(), Vec2(110, 110));
    EXPECT_FLOAT_EQ(mark->getScaleX(), 0.45f);
    auto* label = icon->getChildByTag<engine::Label>(QOXEquipmentIcon::kTagTopText);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getLocalZOrder(), 104);
    EXPECT_EQ(label->getSystemFontName(), "fonts/mplus-1c-bold.ttf");
    const float size = 24.0f * engine::Director::getInstance()->getDesignResolutionSize().width / 640.0f;
    EXPECT_FLOAT_EQ(label->getSystemFontSize(), size);
    EXPECT_EQ(label->getOutlineSize(), static_cast<int>(size * 0.2f));
    EXPECT_EQ(label->getOutlineColor(), engine::Color4B(0, 0, 0, 255));
    EXPECT_EQ(label->getTextColor(), engine::Color4B(255, 255, 255, 255));
    EXPECT_EQ(label->getDimensions(), engine::Size(110, 28));
    EXPECT_EQ(label->getAnchorPoint(), Vec2(0.5f, 1.0f));
    EXPECT_EQ(label->getPosition(), Vec2(55, 116));

    // Later draws reuse both nodes.
    icon->update(record({.dedicatedStatus = 2, .category = 1}), "+11");
    EXPECT_EQ(icon->getChildByTag(QOXEquipmentIcon::kTagDedicatedMark), mark);
    EXPECT_TRUE(endsWith(shownFile(mark), "dedicated1_.png"));
    EXPECT_EQ(icon->getChildByTag(QOXEquipmentIcon::kTagTopText), label);
    EXPECT_EQ(topText(), "+11");
}

TEST_F(QOXEquipmentIconTest, RedrawingStopsTheWobbleAndDropsTheMarkAndTheOldPictures)
{
    icon->update(record({.equippedStatus = 3, .dedicatedStatus = 2, .wearer = kWearer}), "+2");
    driver.stepSeconds(0.1);
    EXPECT_TRUE(wobbles());
    EXPECT_NE(icon->getRotation(), 0.0f);
    engine::Texture2D* oldPicture = icon->getIcon()->getTexture();
    ASSERT_NE(oldPicture, nullptr);
    const std::string oldPath = oldPicture->getPath();

    icon->update(record({.picture = kOtherPicture, .equippedStatus = 1}), "");
    EXPECT_FALSE(wobbles());
    EXPECT_EQ(icon->getRotation(), 0.0f);
    EXPECT_EQ(shownFile(icon->getChildByTag(QOXEquipmentIcon::kTagDedicatedMark)), "");
    EXPECT_EQ(topText(), "");
    EXPECT_FALSE(icon->getUnitIcon()->isVisible());
    // The earlier picture and wearer left the cache; only the new ones stay.
    EXPECT_EQ(engine::TextureCache::getInstance()->getTextureForKey(oldPath), nullptr);
    EXPECT_TRUE(endsWith(shownFile(icon->getIcon()), "eq/ss/7002.png"));
}

TEST_F(QOXEquipmentIconTest, ANullRecordLeavesTheIconAsItWas)
{
    icon->setOriginalScale(Vec2(0.8f, 0.8f));
    icon->update(record({.equippedStatus = 2, .wearer = kWearer}), "+4");
    icon->update(nullptr);
    icon->update(nullptr, "x");
    icon->update(nullptr, "x", QOXEquipmentIcon::DisplayControl{false});
    EXPECT_EQ(icon->getEquipmentId(), 5);
    EXPECT_TRUE(wobbles());
    EXPECT_TRUE(icon->getUnitIcon()->isVisible());
    EXPECT_EQ(topText(), "+4");
    EXPECT_FLOAT_EQ(icon->getScaleX(), 0.8f);
}

TEST_F(QOXEquipmentIconTest, TheCustomInfoNodeTakesTag105)
{
    engine::Node* first = engine::Node::create();
    engine::Node* second = engine::Node::create();
    icon->setCustomInfo(first);
    icon->setCustomInfo(second);
    EXPECT_EQ(first->getParent(), nullptr);
    EXPECT_EQ(icon->getChildByTag(QOXEquipmentIcon::kTagCustomInfo), second);
    EXPECT_EQ(second->getLocalZOrder(), 105);
    icon->removeCustomInfo();
    EXPECT_EQ(icon->getChildByTag(QOXEquipmentIcon::kTagCustomInfo), nullptr);
}

TEST_F(QOXEquipmentIconTest, TouchesBecomeTapsAndLongTaps)
{
    icon->update(record({.equippedStatus = 1}));
    presstest::expectGestures(fingers, driver, kCentre, heard.events, "tap 5", "long 5",
                              [this] { return icon->getSelectionFlag(); });
}

TEST_F(QOXEquipmentIconTest, AHeldTouchSwellsTheIconFromItsOriginalScaleAndBack)
{
    icon->setOriginalScale(Vec2(0.5f, 0.5f));
    icon->update(record({}));
    EXPECT_FLOAT_EQ(icon->getScaleX(), 0.5f);
    fingers.began(kCentre);
    driver.stepFrames(3);
    EXPECT_TRUE(icon->getSelectionFlag());
    EXPECT_FLOAT_EQ(icon->getScaleX(), 0.55f);
    fingers.ended(kCentre);
    driver.stepFrames(3);
    EXPECT_FALSE(icon->getSelectionFlag());
    EXPECT_FLOAT_EQ(icon->getScaleX(), 0.5f);
}

TEST_F(QOXEquipmentIconTest, TheEmptyPlaceTakesNoTouchAndADrawnRecordTakesThemAgain)
{
    icon->update(record({.id = -1}));
    fingers.tap(kCentre);
    fingers.longPress(kCentre, 0.6);
    EXPECT_TRUE(heard.events.empty());
    EXPECT_FALSE(icon->getSelectionFlag());

    icon->update(record({.id = 8}));
    fingers.tap(kCentre);
    EXPECT_EQ(heard.events, (Events{"tap 8"}));
}

TEST_F(QOXEquipmentIconTest, AScheduledSingleTouchTapsAfterAQuarterSecondUnlessCancelled)
{
    icon->update(record({}));
    icon->scheduleSingleTouch();
    EXPECT_TRUE(icon->isScheduledSingleTouch());
    driver.stepSeconds(0.2);
    EXPECT_TRUE(heard.events.empty());
    driver.stepSeconds(0.1);
    EXPECT_EQ(heard.events, (Events{"tap 5"}));
    EXPECT_FALSE(icon->isScheduledSingleTouch());
    driver.stepSeconds(1.0);
    EXPECT_EQ(heard.events.size(), 1u);

    icon->scheduleSingleTouch();
    icon->unscheduleSingleTouch();
    EXPECT_FALSE(icon->isScheduledSingleTouch());
    driver.stepSeconds(1.0);
    EXPECT_EQ(heard.events.size(), 1u);
}

TEST_F(QOXEquipmentIconTest, TheObserverChoosesTheIconsItsRowsMake)
{
    EXPECT_EQ(QOXEquipmentIcon::createDependingOnObserver(nullptr), nullptr);
    QOXEquipmentIcon* made = QOXEquipmentIcon::createDependingOnObserver(&heard);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->getObserver(), &heard);
    EXPECT_EQ(heard.made, 1);
}

TEST_F(QOXEquipmentIconTest, ARowOfThreeRecordsInFiveIconsShowsThreeInTheirPlaces)
{
    // The row alone on the stage: a new icon spans the whole screen until its first draw.
    icon->removeFromParent();
    QOXEquipmentIconTableCell* cell = QOXEquipmentIconTableCell::create(5, &heard);
    ASSERT_NE(cell, nullptr);
    scene->addChild(cell);
    ASSERT_EQ(cell->getIcons()->count(), 5u);
    EXPECT_FLOAT_EQ(cell->getIconPositionY(), 60.0f);
    // Held across the frames the fingers take, as a page holds its rows.
    engine::RefPtr<engine::Array> row(engine::Array::create());
    for (int i = 0; i < 3; ++i) {
        QOXEquipment* equipment = record({.id = 10 + i, .equippedStatus = 1});
        equipment->getParameter().level = i;
        row->addObject(equipment);
    }
    cell->update(row.get(), 4);
    const float xs[] = {80, 200, 320};
    for (std::size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        auto* shown = dynamic_cast<QOXEquipmentIcon*>(cell->getIcons()->getObjectAtIndex(i));
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->getParent(), cell);
        EXPECT_EQ(shown->isVisible(), i < 3);
        if (i < 3) {
            EXPECT_EQ(shown->getEquipmentId(), static_cast<int>(10 + i));
            EXPECT_EQ(shown->getPosition(), Vec2(xs[i], 60));
            auto* label = shown->getChildByTag<engine::Label>(QOXEquipmentIcon::kTagTopText);
            ASSERT_NE(label, nullptr);
            EXPECT_EQ(label->getString(), i == 0 ? "0" : "+" + std::to_string(i));
        }
    }

    // The hidden places take no touches, though their icons are still in the row and the two
    // never drawn still span the screen.
    fingers.tap(Vec2(440, 60));
    fingers.tap(Vec2(560, 60));
    EXPECT_TRUE(heard.events.empty());
    fingers.tap(Vec2(200, 60));
    EXPECT_EQ(heard.events, (Events{"tap 11"}));

    // Something other than a record in the row hides its icon; without a sort there is no text.
    row->replaceObjectAtIndex(1, engine::Node::create());
    cell->update(row.get());
    auto* second = dynamic_cast<QOXEquipmentIcon*>(cell->getIcons()->getObjectAtIndex(1));
    EXPECT_FALSE(second->isVisible());
    auto* first = dynamic_cast<QOXEquipmentIcon*>(cell->getIcons()->getObjectAtIndex(0));
    EXPECT_FALSE(first->getChildByTag(QOXEquipmentIcon::kTagTopText)->isVisible());
    cell->update(nullptr);
    EXPECT_FALSE(first->isVisible());
}

TEST_F(QOXEquipmentIconTest, ARowMakesFiveIconsAtTheMostAndNoneWithoutAnObserver)
{
    QOXEquipmentIconTableCell* wide = QOXEquipmentIconTableCell::create(7, &heard);
    ASSERT_NE(wide, nullptr);
    EXPECT_EQ(wide->getIcons()->count(), 5u);
    QOXEquipmentIconTableCell* bare = QOXEquipmentIconTableCell::create(3, nullptr);
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(bare->getIcons()->count(), 0u);
}

} // namespace
