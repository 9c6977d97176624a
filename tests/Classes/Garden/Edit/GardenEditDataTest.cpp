/*
 * Fills the shared kind of garden editor record from JSON and reads it back through its getters.
 * Actions and guest frames stand in for the other kinds, as both take the common fields through
 * setup(). The cases cover a full reply, flags with odd values, a null document and picture names
 * that are refused. The fixture gives each test a fresh key-value store.
 */
#include "Garden/Edit/GardenEditData.h"

#include "Garden/Edit/GardenEditActionData.h"
#include "Garden/Edit/GardenEditGuestFrameData.h"

#include "Classes/Garden/Edit/GardenEditDataStage.h"

#include <gtest/gtest.h>

namespace {

using GardenEditDataTest = GardenEditDataStage;

TEST_F(GardenEditDataTest, AnActionReadsEverySharedFieldAndItsOwn)
{
    auto* action = GardenEditActionData::create();
    action->setup(jsonOf(R"({"garden_id": 401, "item_id": 3, "name": "Jump", "mes": "Up", "date": "d", "date_mes": "dm",
        "i_path": "phtml/a.png", "title": "T", "price": 50, "purchased": 1, "selected": 1, "limited_period": 1,
        "action_id": 4})"));

    EXPECT_EQ(action->getType(), GardenObjectTypes::Action);
    EXPECT_EQ(action->getGardenID(), 401);
    EXPECT_EQ(action->getItemID(), 3);
    EXPECT_EQ(action->getGardenName(), "Jump");
    EXPECT_EQ(action->getGardenMessage(), "Up");
    EXPECT_EQ(action->getPeriod(), "d");
    EXPECT_EQ(action->getPeriodMessage(), "dm");
    EXPECT_EQ(action->getIconPath(), "phtml/a.png");
    // The reply gives no t_path, so the thumbnail falls back to the icon's path.
    EXPECT_EQ(action->getThumbnailPath(), "phtml/a.png");
    EXPECT_EQ(action->getTitle(), "T");
    EXPECT_EQ(action->getPrice(), 50);
    EXPECT_TRUE(action->isPurchased());
    EXPECT_TRUE(action->isSelected());
    EXPECT_TRUE(action->isLimitedPeriod());
    EXPECT_EQ(action->getActionID(), 4);
    EXPECT_EQ(action->getActionType(), 1);
    EXPECT_EQ(action->getPurchaceCcbiPath(), "ccbi/garden/edit/GardenEditPurchaseActionDialog.ccbi");
    EXPECT_EQ(action->getDetailCcbiPath(), "");
}

TEST_F(GardenEditDataTest, TheActionDocumentMarksTheGatherAction)
{
    auto* gather = GardenEditActionData::create();
    gather->setup(element("actions.json", "actions", 1));
    EXPECT_EQ(gather->getItemID(), 9);
    EXPECT_EQ(gather->getActionType(), GardenEditActionData::kGatherActionType);
}

TEST_F(GardenEditDataTest, FlagsCountOnlyForTheValueOne)
{
    auto* frame = GardenEditGuestFrameData::create();
    // Three ways to miss the one value that sets a flag: another number, a string and zero. The
    // raw number of purchased is still kept, so getPurchased() gives 2 while isPurchased() is
    // false.
    frame->setup(jsonOf(R"({"purchased": 2, "selected": "true", "limited_period": 0})"));
    EXPECT_EQ(frame->getPurchased(), 2);
    EXPECT_FALSE(frame->isPurchased());
    EXPECT_FALSE(frame->isSelected());
    EXPECT_FALSE(frame->isLimitedPeriod());
    EXPECT_EQ(frame->getType(), GardenObjectTypes::GuestFrame);
    EXPECT_EQ(frame->getPurchaceCcbiPath(), "ccbi/garden/edit/GardenEditPurchaseGuestFrameDialog.ccbi");
}

TEST_F(GardenEditDataTest, ANullDocumentLeavesTheItemAsItWas)
{
    auto* frame = GardenEditGuestFrameData::create();
    frame->setup(element("guest_frames.json", "guest_frames", 0));
    // A null document must leave the fields alone rather than reset them, so the id and price of
    // the first reading remain.
    frame->setup(nullptr);
    EXPECT_EQ(frame->getItemID(), 3);
    EXPECT_EQ(frame->getPrice(), 200);
}

TEST_F(GardenEditDataTest, PictureNamesThatCouldLeaveTheResourceFoldersReadAsEmpty)
{
    struct Case {
        const char* iconPath;
        const char* thumbnailPath;
        const char* icon;
        const char* thumbnail;
        // True when setup() must log that it dropped at least one of the two names.
        bool refused;
    };
    // Each name is judged by itself. In the third row only the icon is refused and the good
    // thumbnail stands; in the fourth the absolute thumbnail path is refused and the icon's path
    // takes its place. The last row's icon reaches the item with one backslash, after the C++ and
    // the JSON escapes are undone.
    const Case cases[] = {
        {"phtml/i.png", "phtml/t.png", "phtml/i.png", "phtml/t.png", false},
        {"phtml/i.png", "", "phtml/i.png", "phtml/i.png", false},
        {"../i.png", "phtml/t.png", "", "phtml/t.png", true},
        {"phtml/i.png", "/etc/t.png", "phtml/i.png", "phtml/i.png", true},
        {"phtml\\\\i.png", "a/../../t.png", "", "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.iconPath) + " " + c.thumbnailPath);
        // Without this a later refused row could pass on the log line of an earlier one.
        clearLog();
        const std::string text = std::string(R"({"i_path": ")") + c.iconPath + R"(", "t_path": ")" + c.thumbnailPath + R"("})";
        auto* item = GardenEditActionData::create();
        item->setup(KWJSON::createWithJSONString(text.c_str()));
        EXPECT_EQ(item->getIconPath(), c.icon);
        EXPECT_EQ(item->getThumbnailPath(), c.thumbnail);
        EXPECT_EQ(logged("dropped a resource name"), c.refused);
    }
}

} // namespace
