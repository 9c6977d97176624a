/*
 * Checks which stamps, item pictures and layout timeline the login sheet shows for a given item
 * list and day. The helper turns item text into a parsed array, puts a new sheet on the running
 * scene, updates it and steps one frame; the tests then read the result back from the sheet's
 * children by tag and from its timeline name.
 */
#include "Login/QOXLoginSheetLayer.h"

#include "Classes/Login/LoginBonusFixture.h"

#include "engine/base/ValueObjects.h"

#include <string>
#include <vector>

namespace {

class QOXLoginSheetLayerTest : public LoginBonusFixture {
protected:
    // A sheet on the menu scene, filled with the items of the array text for the day.
    QOXLoginSheetLayer* sheetFor(const std::string& items, int day)
    {
        QOXLoginSheetLayer* sheet = QOXLoginSheetLayer::createFromCcbi();
        if (sheet == nullptr) {
            ADD_FAILURE() << "no sheet layout";
            return nullptr;
        }
        shownScene()->addChild(sheet);
        // The items are wrapped in an object so that the fixture's parser yields a dictionary and
        // the inner array can be fetched by key; the text must therefore be a complete JSON array.
        engine::Dictionary* read = bonus(R"({"sheets": [)" + items + "]}");
        auto* sheets = static_cast<engine::Array*>(read->objectForKey("sheets"));
        sheet->update(static_cast<engine::Array*>(sheets->getObjectAtIndex(0)), day);
        _driver.stepFrames(1);
        return sheet;
    }
};

// One row of the stamp table, with one character per item: P is a past stamp, T today's and -
// none. Seven items on day 4 read PPPT---.
struct StampCase {
    int items;
    int day;
    std::string stamps;
};

TEST_F(QOXLoginSheetLayerTest, DaysBeforeTheCurrentCarryThePastStampAndTheCurrentTodays)
{
    // Day 8 of 7 leaves past stamps alone, while day 0 and negative days stamp nothing.
    const std::vector<StampCase> cases = {
        {7, 1, "T------"}, {7, 4, "PPPT---"},  {7, 7, "PPPPPPT"}, {7, 8, "PPPPPPP"},
        {7, 0, "-------"}, {7, -6, "-------"}, {5, 2, "PT---"},   {1, 1, "T"},
    };
    for (const StampCase& test : cases) {
        QOXLoginSheetLayer* sheet = sheetFor(sheetOf(test.items), test.day);
        ASSERT_NE(sheet, nullptr);
        EXPECT_EQ(stamps(sheet, test.items), test.stamps) << test.items << " items, day " << test.day;
        // The layout lays the sheet out for its number of items.
        EXPECT_EQ(timelineOf(sheet), "item" + std::to_string(test.items));
        sheet->removeFromParent();
    }
}

TEST_F(QOXLoginSheetLayerTest, OnlyUsablePictureNamesReplaceTheLayoutsItemPicture)
{
    // Items 1 and 5 resolve under phtml/ once the query or the leading slash is dropped. The empty
    // name, the one climbing with ../ and the absent file keep the layout's picture.
    QOXLoginSheetLayer* sheet = sheetFor(
        R"(["img/qox/login/item_stone.png?v=3", "", "../img/qox/login/item_coin.png", "img/qox/login/absent.png",
            "/img/qox/login/item_coin.png"])",
        0);
    ASSERT_NE(sheet, nullptr);
    const std::vector<std::string> expected = {"phtml/img/qox/login/item_stone.png", kDefaultItem, kDefaultItem,
                                               kDefaultItem, "phtml/img/qox/login/item_coin.png"};
    for (int item = 1; item <= 5; ++item) {
        EXPECT_EQ(shownPicture(sheet->getChildByTag<engine::Sprite>(QOXLoginSheetLayer::kItemTagBase + item)),
                  expected[static_cast<std::size_t>(item - 1)])
            << "item " << item;
    }
    // Items past the sheet's size are not shown.
    EXPECT_EQ(shownPicture(sheet->getChildByTag<engine::Sprite>(QOXLoginSheetLayer::kItemTagBase + 6)), "(hidden)");
    EXPECT_EQ(timelineOf(sheet), "item5");
}

TEST_F(QOXLoginSheetLayerTest, NoItemsRunTheEmptySheetsTimeline)
{
    QOXLoginSheetLayer* sheet = QOXLoginSheetLayer::createFromCcbi();
    ASSERT_NE(sheet, nullptr);
    shownScene()->addChild(sheet);
    // A null list counts as zero items, whatever the day.
    sheet->update(nullptr, 3);
    _driver.stepFrames(1);
    EXPECT_EQ(timelineOf(sheet), "item0");
    EXPECT_EQ(shownPicture(sheet->getChildByTag<engine::Sprite>(QOXLoginSheetLayer::kItemTagBase + 1)), "(hidden)");
}

} // namespace
