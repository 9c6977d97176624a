/*
 * Checks the detail dialog of a ground: how break marks in the description become new lines, where
 * the labels sit with and without a period, and how the dialog closes. show() creates the dialog
 * from the item's own layout path, puts it in a modal layer that closes on a tap, centres it and
 * only then fills it with update(). The tests read the labels and the picture, or tap and ask
 * whether a modal layer is still shown.
 */
#include "Garden/Edit/GardenEditDetailDialog.h"

#include "Classes/Garden/Edit/GardenEditDialogFixture.h"

#include "Core/Scene/ModalCloseInTapLayer.h"

#include "engine/input/Touch.h"

#include <string>

class GardenEditDetailDialogTest : public GardenEditDialogFixture {
protected:
    // The ground's detail dialog in a close-on-tap modal layer, as the editor shows it.
    GardenEditDetailDialog* show(GardenEditData* ground)
    {
        GardenEditDetailDialog* dialog =
            ground != nullptr ? GardenEditDetailDialog::createFromCcbi(ground->getDetailCcbiPath()) : nullptr;
        if (dialog == nullptr) {
            ADD_FAILURE() << "no dialog";
            return nullptr;
        }
        // Keeps the dialog alive to the end of this method, even if showInModal() fails and no
        // layer takes hold of it.
        engine::RefPtr<GardenEditDetailDialog> keep(dialog);
        _modal = showInModal(dialog);
        const engine::Size area = _modal != nullptr ? _modal->getContentSize() : engine::Size::ZERO;
        const engine::Size size = dialog->getContentSize();
        // This is the lower left corner of a centred box: a dialog 540 wide in an area 640 wide
        // gets x = 50.
        dialog->setPosition(engine::Vec2((area.width - size.width) / 2, (area.height - size.height) / 2));
        dialog->update(ground);
        _driver.stepFrames(1);
        return dialog;
    }

    // The layer of the latest show(). It is a plain pointer, so it may be used only while that
    // layer is still on the scene.
    ModalCloseInTapLayer* _modal = nullptr;
};

TEST_F(GardenEditDetailDialogTest, EveryLineBreakMarkOfTheDescriptionStartsANewLine)
{
    // The mark counts in three spellings: plain, with a slash, and with a space before the slash.
    // Two marks in a row give two newlines, and other marks, such as bold, stay as text.
    EXPECT_EQ(GardenEditDetailDialog::toLines("still<br>water<br/>deep"), "still\nwater\ndeep");
    EXPECT_EQ(GardenEditDetailDialog::toLines("a<br />b<br/>c<br>d"), "a\nb\nc\nd");
    EXPECT_EQ(GardenEditDetailDialog::toLines("<br><br>"), "\n\n");
    EXPECT_EQ(GardenEditDetailDialog::toLines("no marks <b>here</b>"), "no marks <b>here</b>");

    GardenEditDetailDialog* dialog = show(item(GardenObjectTypes::Ground, R"({"item_id": 12, "name": "Moonlit Lake",
        "mes": "still<br>water<br/>deep", "t_path": "phtml/sp/image/com/star.png"})"));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getNameLabel()->getString(), "Moonlit Lake");
    EXPECT_EQ(dialog->getMessageLabel()->getString(), "still\nwater\ndeep");
    EXPECT_EQ(pictureOf(dialog->getIconSprite()), "phtml/sp/image/com/star.png");
}

// One row of the period table: the name ends the test's name, period is the text the label must
// show, and moved tells whether the two labels below it shift.
struct PeriodCase {
    const char* name;
    const char* json;
    const char* period;
    bool moved;
};

class GardenEditDetailPeriodTest : public GardenEditDetailDialogTest,
                                   public ::testing::WithParamInterface<PeriodCase> {};

TEST_P(GardenEditDetailPeriodTest, AShownPeriodPutsTheNameAndTheDescriptionUnderIt)
{
    const PeriodCase& c = GetParam();
    // A second dialog that is never updated gives the heights set by the layout, so the expected
    // positions need no fixed numbers here.
    GardenEditDetailDialog* layout =
        GardenEditDetailDialog::createFromCcbi("ccbi/garden/edit/GardenEditDetailGroundDialog.ccbi");
    ASSERT_NE(layout, nullptr);
    const float periodY = layout->getPeriodLabel()->getPositionY();
    const float nameY = layout->getNameLabel()->getPositionY();
    const float messageY = layout->getMessageLabel()->getPositionY();

    GardenEditDetailDialog* dialog = show(item(GardenObjectTypes::Ground, c.json));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getPeriodLabel()->getString(), c.period);
    EXPECT_EQ(dialog->getPeriodLabel()->getPositionY(), periodY);
    if (c.moved) {
        // Heights grow upwards, so subtracting moves a label down. With the period at 300 and a
        // step of 30, the name would sit at 270 and the description at 240.
        EXPECT_EQ(dialog->getNameLabel()->getPositionY(), periodY - GardenEditDetailDialog::kLineStep);
        EXPECT_EQ(dialog->getMessageLabel()->getPositionY(), periodY - 2 * GardenEditDetailDialog::kLineStep);
    } else {
        EXPECT_EQ(dialog->getNameLabel()->getPositionY(), nameY);
        EXPECT_EQ(dialog->getMessageLabel()->getPositionY(), messageY);
    }
}

// The first row moves the labels because its flag is set and it has a text. NotLimited carries the
// same text with the flag at 0, so the text must not appear and the labels keep their places.
INSTANTIATE_TEST_SUITE_P(
    Table, GardenEditDetailPeriodTest,
    ::testing::Values(
        PeriodCase{"Limited", R"({"item_id": 1, "limited_period": 1, "date_mes": "Until 31 January"})",
                   "Until 31 January", true},
        PeriodCase{"NotLimited", R"({"item_id": 2, "limited_period": 0, "date_mes": "Until 31 January"})", "", false},
        PeriodCase{"LimitedWithoutText", R"({"item_id": 3, "limited_period": 1, "date_mes": ""})", "", false}),
    [](const ::testing::TestParamInfo<PeriodCase>& info) { return std::string(info.param.name); });

TEST_F(GardenEditDetailDialogTest, ATapAnywhereClosesThroughTheLayerBehindAndTheCloseButtonClicks)
{
    GardenEditDetailDialog* dialog = show(item(GardenObjectTypes::Ground, R"({"item_id": 12, "name": "Lake"})"));
    ASSERT_NE(dialog, nullptr);
    engine::Touch touch;
    touch.setTouchInfo(0, dialog->convertToWorldSpace(engine::Vec2(10, 10)));
    // Returning false leaves the touch unclaimed, so it can reach the layer behind; that is how a
    // tap inside the dialog closes it.
    EXPECT_FALSE(dialog->onTouchBegan(&touch, nullptr));
    const engine::Size size = dialog->getContentSize();
    tapAt(dialog, size.width / 2, size.height / 2);
    EXPECT_EQ(shownModal(), nullptr);

    dialog = show(item(GardenObjectTypes::Ground, R"({"item_id": 12, "name": "Lake"})"));
    ASSERT_NE(dialog, nullptr);
    // Drops the sounds played so far, so that clicks() counts the close button alone.
    _audio->clearCalls();
    ASSERT_TRUE(tapOn(button(dialog, 1)));
    EXPECT_EQ(shownModal(), nullptr);
    EXPECT_EQ(clicks(), 1);
}
