/*
 * Draws records through a real icon and checks what its layout shows and where. The layout starts
 * empty and makes its parts on the first update that has an icon; later updates change those same
 * parts and switch their visibility, so a test has to draw before it reads a part. The fixture's
 * icon is 112 x 120, which gives the centre (56, 60) that many positions refer to. Several tests
 * draw different records on one layout in turn, so state left over from an earlier draw would show
 * up as a failure.
 */
#include "Classes/QOX/PackWidgetStage.h"

#include "Garden/Edit/GardenEditMenuIcon.h"
#include "Garden/Edit/GardenEditMenuIconLayout.h"

#include "engine/director/Director.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::Vec2;
using Parameter = GardenEditMenuIcon::Parameter;

constexpr const char* kUndefined = "phtml/sp/image/com/undefined.png";
// 80 x 80 and 320 x 400 pictures of the sample pack.
constexpr const char* kNarrowPicture = "phtml/img/qox/common/eq_icon_yellow.png";
constexpr const char* kWidePicture = "phtml/sp/image/card/char/undefined.png";

// The length check has to come first: with a 5-character text and an 8-character tail the unsigned
// subtraction would wrap round, and compare would throw for a start beyond the end.
bool endsWith(const std::string& text, const std::string& tail)
{
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// A missing sprite or texture gives an empty string, so a comparison with a real file name fails
// as an ordinary expectation instead of crashing on a null pointer.
std::string pictureOf(const engine::Sprite* sprite)
{
    return sprite != nullptr && sprite->getTexture() != nullptr ? sprite->getTexture()->getPath() : "";
}

// Font sizes are given for a design 640 wide and follow the actual design width: at 320 wide, 24
// becomes 12. Positions and plate sizes in these tests are plain points and don't go through this.
float scaled(float designSize)
{
    return designSize * engine::Director::getInstance()->getDesignResolutionSize().width / 640.0f;
}

class GardenEditMenuIconLayoutTest : public PackWidgetStage {
protected:
    // The base set-up runs first because it prepares the scene the icon is added to. A failed
    // assertion here makes the test framework skip the test body, so tests can use the icon
    // without checking it again.
    void SetUp() override
    {
        PackWidgetStage::SetUp();
        icon = GardenEditMenuIcon::create();
        ASSERT_NE(icon, nullptr);
        icon->setContentSize(engine::Size(112, 120));
        icon->setLayout(GardenEditMenuIconLayout::create());
        layout = icon->getLayout();
        scene->addChild(icon);
    }
    // Setting the record alone is not taken as a redraw; the icon's update is what brings the
    // layout in line with it. Fields a test leaves out of the record go back to their defaults and
    // don't carry over from the previous draw.
    void draw(const Parameter& parameter)
    {
        icon->setParameter(parameter);
        icon->update();
    }

    GardenEditMenuIcon* icon = nullptr;
    GardenEditMenuIconLayout* layout = nullptr;
};

TEST_F(GardenEditMenuIconLayoutTest, NothingIsMadeBeforeTheFirstUpdate)
{
    EXPECT_EQ(layout->getSelectedMark(), nullptr);
    EXPECT_EQ(layout->getPicture(), nullptr);
    EXPECT_EQ(layout->getBottomLabel(), nullptr);
    // An update without an icon has no record to draw, so it must return without making any part.
    layout->update(nullptr);
    EXPECT_EQ(layout->getPicture(), nullptr);
}

// The cases are filled by position, so the six flags must stay in this order; two swapped flags
// would still compile and check the wrong parts.
struct ShowCase {
    const char* name;
    Parameter parameter;
    // Expected visibility of: selection mark, price plate, count plate, period mark, top, bottom.
    bool mark, price, count, period, top, bottom;
};

TEST_F(GardenEditMenuIconLayoutTest, EachPartShowsOnlyWhenItsRecordAsksForIt)
{
    // The price plate needs both a price above zero and a purchased value other than 1: 300 with 0
    // shows it, 0 with 0 and 300 with 1 don't, and 5 with 2 does. The count plate needs owned
    // copies, and a text label needs a text that isn't empty.
    const ShowCase cases[] = {
        {"a default record shows none", {}, false, false, false, false, false, false},
        {"selected", {.selected = true}, true, false, false, false, false, false},
        {"not bought with a price", {.price = 300, .purchased = 0}, false, true, false, false, false, false},
        {"not bought but free", {.price = 0, .purchased = 0}, false, false, false, false, false, false},
        {"bought with a price", {.price = 300, .purchased = 1}, false, false, false, false, false, false},
        {"purchased 2 counts as not bought", {.price = 5, .purchased = 2}, false, true, false, false, false, false},
        {"owned guests", {.ownedCount = 3}, false, false, true, false, false, false},
        {"limited", {.limited = true}, false, false, false, true, false, false},
        {"top text", {.topText = "NEW"}, false, false, false, false, true, false},
        {"bottom text", {.bottomText = "Lv 3"}, false, false, false, false, false, true},
        {"everything",
         {.price = 10, .purchased = 0, .ownedCount = 1, .selected = true, .limited = true, .topText = "a",
          .bottomText = "b"},
         true, true, true, true, true, true},
    };
    // One layout drawn again and again, so every part also goes away when its record stops asking.
    for (const ShowCase& c : cases) {
        SCOPED_TRACE(c.name);
        draw(c.parameter);
        // The parts are read without null checks because the draw has made them all, hidden ones
        // included.
        EXPECT_EQ(layout->getSelectedMark()->isVisible(), c.mark);
        EXPECT_EQ(layout->getPricePlate()->isVisible(), c.price);
        EXPECT_EQ(layout->getCountPlate()->isVisible(), c.count);
        EXPECT_EQ(layout->getPeriodMark()->isVisible(), c.period);
        EXPECT_EQ(layout->getTopLabel()->isVisible(), c.top);
        EXPECT_EQ(layout->getBottomLabel()->isVisible(), c.bottom);
        EXPECT_TRUE(layout->getPicture()->isVisible());
        EXPECT_EQ(layout->getTitleLabel()->getString(), c.parameter.title);
    }
}

// The width is the room the record gives the picture, and the scale is what the sprite should end
// up with after loading the file named in shown.
struct PictureCase {
    const char* name;
    std::string path;
    float iconWidth;
    const char* shown;
    float scale;
};

TEST_F(GardenEditMenuIconLayoutTest, ThePictureFallsBackWhenMissingAndIsOnlyEverShrunk)
{
    // The scale is the icon width over the picture width, capped at 1. For the 80-wide picture,
    // 100 / 80 = 1.25 is cut to 1 and 40 / 80 gives 0.5; for the 320-wide one, 100 / 320 gives
    // 0.3125.
    const PictureCase cases[] = {
        {"a narrow picture keeps its size", kNarrowPicture, 100, kNarrowPicture, 1.0f},
        {"a wide picture fits the icon width", kWidePicture, 100, kWidePicture, 100.0f / 320.0f},
        {"a smaller icon area shrinks the narrow one", kNarrowPicture, 40, kNarrowPicture, 0.5f},
        {"a missing file shows the undefined picture", "phtml/sp/image/garden/none.png", 100, kUndefined, 1.0f},
        {"no path shows the undefined picture", "", 100, kUndefined, 1.0f},
    };
    // Remembers the sprite of the first case, so that the later ones can tell a changed texture
    // from a newly made sprite.
    engine::Sprite* first = nullptr;
    for (const PictureCase& c : cases) {
        SCOPED_TRACE(c.name);
        draw({.iconPath = c.path, .iconWidth = c.iconWidth});
        engine::Sprite* picture = layout->getPicture();
        ASSERT_NE(picture, nullptr);
        if (first == nullptr) {
            first = picture;
        }
        // Made once; later draws only change its texture.
        EXPECT_EQ(picture, first);
        EXPECT_TRUE(endsWith(pictureOf(picture), c.shown)) << pictureOf(picture);
        // Since the sprite is reused, the scale has to be worked out afresh on each draw: the
        // third case leaves 0.5 behind and the fourth expects 1 again.
        EXPECT_FLOAT_EQ(picture->getScaleX(), c.scale);
        EXPECT_EQ(picture->getPosition(), Vec2(56, 60));
    }
}

TEST_F(GardenEditMenuIconLayoutTest, AMissingPictureIsLogged)
{
    // The capture has to exist before the draw, because the message is written while the layout
    // looks for the file.
    testsupport::LogCapture log;
    draw({.iconPath = "phtml/sp/image/garden/none.png"});
    EXPECT_TRUE(log.contains("phtml/sp/image/garden/none.png"));
}

TEST_F(GardenEditMenuIconLayoutTest, ThePricePlateCarriesCoinPriceAndSaleMark)
{
    draw({.price = 1250, .purchased = 0, .iconWidth = 100, .iconHeight = 90});
    engine::LayerColor* plate = layout->getPricePlate();
    // The plate takes its size from the record's icon area, 100 x 90, and not from the 112 x 120
    // icon it is centred on.
    EXPECT_EQ(plate->getContentSize(), engine::Size(100, 90));
    EXPECT_EQ(plate->getColor(), engine::Color3B(0, 0, 0));
    EXPECT_EQ(plate->getOpacity(), 160);
    EXPECT_EQ(plate->getAnchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_EQ(plate->getPosition(), Vec2(56, 60));

    auto* coin = plate->getChildByName<engine::Sprite>("coinMark");
    ASSERT_NE(coin, nullptr);
    EXPECT_TRUE(endsWith(pictureOf(coin), "phtml/sp/image/battletower/item_homecoin.png"));
    EXPECT_FLOAT_EQ(coin->getScaleX(), 0.24f);
    EXPECT_EQ(coin->getPosition(), Vec2(34, 80));

    auto* price = plate->getChildByName<engine::Label>("priceLabel");
    ASSERT_NE(price, nullptr);
    EXPECT_EQ(price->getString(), "1250");
    EXPECT_FLOAT_EQ(price->getSystemFontSize(), scaled(22));
    EXPECT_EQ(price->getOutlineSize(), 1);
    EXPECT_EQ(price->getOutlineColor(), engine::Color4B(0, 0, 0, 255));
    // Anchored at its left edge, the price grows to the right as digits are added and never runs
    // back over the coin's centre at x = 34.
    EXPECT_EQ(price->getAnchorPoint(), Vec2(0.0f, 0.5f));
    EXPECT_EQ(price->getPosition(), Vec2(44, 80));

    auto* mark = plate->getChildByName<engine::Sprite>("priceMark");
    ASSERT_NE(mark, nullptr);
    EXPECT_TRUE(endsWith(pictureOf(mark), "phtml/img/qox/garden/edit/sell_icon2.png"));
    EXPECT_EQ(mark->getAnchorPoint(), Vec2(1.0f, 0.0f));
    // With the bottom right corner as anchor, x = 100 puts the mark flush with the plate's right
    // edge.
    EXPECT_EQ(mark->getPosition(), Vec2(100, 0));

    // A redraw updates the same children.
    draw({.price = 7, .purchased = 0});
    EXPECT_EQ(plate->getChildByName<engine::Label>("priceLabel"), price);
    EXPECT_EQ(price->getString(), "7");
    // Coin, price and sale mark make three; a redraw that added its children again would leave
    // six.
    EXPECT_EQ(plate->getChildrenCount(), 3u);
}

// The text is the expected label, with the copies not on slots before the slash and the owned
// total after it.
struct CountCase {
    int owned;
    int onSlots;
    const char* text;
};

TEST_F(GardenEditMenuIconLayoutTest, TheCountPlateShowsFreeCopiesOverOwnedOnes)
{
    // Free copies are owned minus placed: 3 - 1 gives 2/3, and 4 - 4 gives 0/4. The last case
    // keeps the plate visible with nothing free, as visibility depends on the owned count.
    const CountCase cases[] = {{3, 1, "Held: 2/3"}, {1, 0, "Held: 1/1"}, {4, 4, "Held: 0/4"}};
    for (const CountCase& c : cases) {
        SCOPED_TRACE(c.text);
        draw({.ownedCount = c.owned, .copiesOnSlots = c.onSlots, .iconHeight = 100});
        engine::LayerColor* plate = layout->getCountPlate();
        EXPECT_TRUE(plate->isVisible());
        EXPECT_EQ(plate->getContentSize(), engine::Size(100, 30));
        EXPECT_EQ(plate->getOpacity(), 180);
        EXPECT_EQ(plate->getAnchorPoint(), Vec2(0.5f, 0.0f));
        // Half the width (112), not the height (120), sets the plate's bottom.
        EXPECT_EQ(plate->getPosition(), Vec2(56, 6));
        auto* label = plate->getChildByName<engine::Label>("numLabel");
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getString(), c.text);
        EXPECT_FLOAT_EQ(label->getSystemFontSize(), scaled(17));
        // The label sits at the middle of the 100 x 30 plate.
        EXPECT_EQ(label->getPosition(), Vec2(50, 15));
    }
}

TEST_F(GardenEditMenuIconLayoutTest, MarksAndTextsSitWhereTheyBelong)
{
    draw({.title = "Grounds", .selected = true, .limited = true, .topText = "Sale", .topTextColor = {255, 0, 0},
          .bottomText = "x2", .bottomTextColor = {0, 255, 0}});
    // The layout takes over the icon's size on update, and the positions below are measured inside
    // that box.
    EXPECT_EQ(layout->getContentSize(), engine::Size(112, 120));

    engine::Sprite* mark = layout->getSelectedMark();
    EXPECT_TRUE(endsWith(pictureOf(mark), "phtml/img/qox/common/eq_icon_yellow.png"));
    EXPECT_FLOAT_EQ(mark->getScaleX(), 0.9f);
    EXPECT_EQ(mark->getPosition(), Vec2(56, 60));

    engine::Label* title = layout->getTitleLabel();
    EXPECT_EQ(title->getString(), "Grounds");
    EXPECT_EQ(title->getSystemFontName(), "fonts/mplus-1c-bold.ttf");
    EXPECT_FLOAT_EQ(title->getSystemFontSize(), scaled(24));
    EXPECT_EQ(title->getHorizontalAlignment(), engine::TextHAlignment::CENTER);
    EXPECT_EQ(title->getPosition(), Vec2(56, 60));

    engine::Sprite* period = layout->getPeriodMark();
    EXPECT_TRUE(endsWith(pictureOf(period), "phtml/img/qox/garden/edit/limit.png"));
    // Measured from the top edge, 120 - 16 = 104. The top text uses the same point, so the two
    // overlap when a record asks for both.
    EXPECT_EQ(period->getPosition(), Vec2(56, 104));

    engine::Label* top = layout->getTopLabel();
    EXPECT_EQ(top->getString(), "Sale");
    EXPECT_FLOAT_EQ(top->getSystemFontSize(), scaled(18));
    EXPECT_EQ(top->getOutlineSize(), 1);
    // The record carries three colour components; the label gets them with full opacity, 255.
    EXPECT_EQ(top->getTextColor(), engine::Color4B(255, 0, 0, 255));
    EXPECT_EQ(top->getHorizontalAlignment(), engine::TextHAlignment::CENTER);
    EXPECT_EQ(top->getPosition(), Vec2(56, 104));

    engine::Label* bottom = layout->getBottomLabel();
    EXPECT_EQ(bottom->getString(), "x2");
    EXPECT_FLOAT_EQ(bottom->getSystemFontSize(), scaled(16));
    EXPECT_EQ(bottom->getOutlineSize(), 1);
    EXPECT_EQ(bottom->getTextColor(), engine::Color4B(0, 255, 0, 255));
    EXPECT_EQ(bottom->getPosition(), Vec2(56, 18));
}

} // namespace
