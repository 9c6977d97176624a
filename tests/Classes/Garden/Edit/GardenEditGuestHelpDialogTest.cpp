/*
 * Checks the guest help page as a modal dialog: it opens centred over a dark backdrop, closes by
 * its own button or the back key, and stays away when the running scene is not one of the game's
 * own. The dialog puts itself on the scene through showAsModal(), so the tests look at the scene's
 * modal layer to learn the result.
 */
#include "Garden/Edit/GardenEditGuestHelpDialog.h"

#include "Classes/Garden/Edit/GardenEditDialogFixture.h"

#include "engine/scene/LayerColor.h"

class GardenEditGuestHelpDialogTest : public GardenEditDialogFixture {
protected:
    GardenEditGuestHelpDialog* show()
    {
        GardenEditGuestHelpDialog* dialog = GardenEditGuestHelpDialog::createFromCcbi();
        if (dialog == nullptr) {
            ADD_FAILURE() << "no dialog";
            return nullptr;
        }
        dialog->showAsModal();
        _driver.stepFrames(1);
        return dialog;
    }
};

TEST_F(GardenEditGuestHelpDialogTest, OpensCentredOverBlackAndTheCloseButtonClosesWithAClick)
{
    GardenEditGuestHelpDialog* dialog = show();
    ASSERT_NE(dialog, nullptr);
    ModalLayer* modal = shownModal();
    ASSERT_NE(modal, nullptr);
    // Either way of lacking the modal layer's own close button is accepted: none made, or one that
    // is hidden.
    EXPECT_FALSE(modal->getCloseButton() != nullptr && modal->getCloseButton()->isVisible());
    ASSERT_NE(modal->getBackground(), nullptr);
    EXPECT_EQ(modal->getBackground()->getOpacity(), GardenEditGuestHelpDialog::kBackdropOpacity);
    const engine::Rect box = dialog->getBoundingBox();
    const engine::Size area = modal->getContentSize();
    EXPECT_NEAR(box.getMidX(), area.width / 2, 0.5f);
    EXPECT_NEAR(box.getMidY(), area.height / 2, 0.5f);

    // A tap on the page off its button keeps it.
    tapAt(dialog, 20, dialog->getContentSize().height - 20);
    EXPECT_EQ(shownModal(), modal);

    _audio->clearCalls();
    ASSERT_TRUE(tapOn(button(dialog, 1)));
    EXPECT_EQ(shownModal(), nullptr);
    EXPECT_EQ(clicks(), 1);
}

TEST_F(GardenEditGuestHelpDialogTest, TheBackKeyClosesAndOtherKeysDoNot)
{
    GardenEditGuestHelpDialog* dialog = show();
    ASSERT_NE(dialog, nullptr);
    // The back key takes the dialog off the scene from within its own keyClick(), so this
    // reference keeps it alive through the call.
    engine::RefPtr<GardenEditGuestHelpDialog> keep(dialog);
    dialog->keyClick(KeyEventHandleLayerObserver::KEY_MENU);
    EXPECT_NE(shownModal(), nullptr);
    dialog->keyClick(KeyEventHandleLayerObserver::KEY_BACK);
    EXPECT_EQ(shownModal(), nullptr);
}

TEST_F(GardenEditGuestHelpDialogTest, OutsideOurOwnScenesItDoesNotShow)
{
    GardenEditGuestHelpDialog* dialog = GardenEditGuestHelpDialog::createFromCcbi();
    ASSERT_NE(dialog, nullptr);
    engine::RefPtr<GardenEditGuestHelpDialog> keep(dialog);
    engine::Director::getInstance()->replaceScene(engine::Scene::create());
    // The new scene takes over as frames pass, so it must be running before showAsModal() looks
    // for a place.
    _driver.stepFrames(2);
    dialog->showAsModal();
    EXPECT_EQ(dialog->getParent(), nullptr);
}
