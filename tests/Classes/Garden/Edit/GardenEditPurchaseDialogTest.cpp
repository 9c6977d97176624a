/*
 * Shows the purchase dialog of a garden item in a modal layer and checks what it displays, which
 * buttons it offers and what it reports. show() builds the dialog from the item's layout, puts it
 * up, fills it with update() and connects the recording observer; tests then tap buttons or press
 * keys and read the recorded calls. Buttons are fetched by number: 1 cancels, 2 purchases and 3
 * leads to the shop. Purchase and cancel are reported first and close the modal layer afterwards,
 * whereas the shop choice leaves it standing.
 */
#include "Garden/Edit/GardenEditPurchaseDialog.h"

#include "Classes/Garden/Edit/GardenEditDialogFixture.h"

#include "Garden/Edit/GardenEditPurchaseDialogObserver.h"
#include "Maintenance/KeyEventHandleLayer.h"

#include "engine/input/Touch.h"

#include "support/LogCapture.h"

#include <string>
#include <vector>

namespace {

// Writes down each call with the item's id and whether the dialog's modal layer was still shown.
class RecordingPurchaseObserver : public GardenEditPurchaseDialogObserver {
public:
    void onPurchasedGardenItem(GardenEditData* item) override { note("purchase", item); }
    void onCanceledPurchasingGardenItem(GardenEditData* item) override { note("cancel", item); }
    void onSelectedShopTransition(GardenEditData* item) override { note("shop", item); }

    std::vector<std::string> calls;
    // Runs parallel to calls: entry i tells the state of the modal layer during calls[i].
    std::vector<bool> modalShownWhenTold;

private:
    void note(const std::string& call, GardenEditData* item)
    {
        // Gives texts such as "purchase 12"; a missing item is written as "null" so that it shows
        // up in the comparison instead of crashing.
        calls.push_back(call + " " + (item != nullptr ? std::to_string(item->getItemID()) : "null"));
        // Looked up during the call itself, so true proves that the dialog told its observer
        // before it closed.
        modalShownWhenTold.push_back(MenuDialogTestFixture::shownModal() != nullptr);
    }
};

// An unbought item at 300, so the balances of 300 and 299 used below lie exactly on and just under
// its price.
constexpr const char* kGround =
    R"({"garden_id": 101, "item_id": 12, "name": "Moonlit Lake", "price": 300, "purchased": 0,
        "t_path": "phtml/sp/image/com/star.png"})";

} // namespace

class GardenEditPurchaseDialogTest : public GardenEditDialogFixture {
protected:
    // The dialog of the item's purchase layout shown as the editor shows it; null (and a failure)
    // when it does not show.
    GardenEditPurchaseDialog* show(GardenEditData* item, int balance, bool canBuy)
    {
        // A null item takes the same way out as a layout that fails to load.
        GardenEditPurchaseDialog* dialog =
            item != nullptr ? GardenEditPurchaseDialog::createFromCcbi(item->getPurchaceCcbiPath()) : nullptr;
        if (dialog == nullptr) {
            // ASSERT macros work only in functions that return void, so the failure is added by
            // hand and null returned; callers have to check the result before using it.
            ADD_FAILURE() << "no dialog";
            return nullptr;
        }
        _modal = showCentred(dialog, 150);
        dialog->update(item, balance, canBuy);
        dialog->setObserver(&_observer);
        _driver.stepFrames(1);
        return dialog;
    }

    RecordingPurchaseObserver _observer;
    // The layer put up by the latest show(), used to check that the same layer is still up. It is
    // not reset when that layer closes.
    ModalLayer* _modal = nullptr;
};

TEST_F(GardenEditPurchaseDialogTest, EveryKindsLayoutBindsTheDialogsMembersAndButtons)
{
    // Starts before the first dialog is built, so a warning from any of the five layouts is
    // counted.
    testsupport::LogCapture log(testsupport::LogCapture::Format::TagAndMessage, engine::LogLevel::Warning);
    for (GardenObjectType kind : {GardenObjectTypes::Ground, GardenObjectTypes::Action, GardenObjectTypes::GuestFrame,
                                  GardenObjectTypes::Guest, GardenObjectTypes::Effect}) {
        engine::RefPtr<GardenEditData> made(GardenEditorDataSource::createEditData(kind));
        ASSERT_TRUE(made) << kind;
        GardenEditPurchaseDialog* dialog = GardenEditPurchaseDialog::createFromCcbi(made->getPurchaceCcbiPath());
        ASSERT_NE(dialog, nullptr) << made->getPurchaceCcbiPath();
        EXPECT_NE(dialog->getIconSprite(), nullptr) << kind;
        EXPECT_NE(dialog->getTitleLabel(), nullptr) << kind;
        EXPECT_NE(dialog->getPriceLabel(), nullptr) << kind;
        EXPECT_NE(dialog->getMoneyLabel(), nullptr) << kind;
        // The bound member and the button found by number must be the same object, or taps and the
        // enabled state would concern different buttons.
        EXPECT_EQ(dialog->getPurchaseButton(), button(dialog, 2)) << kind;
        EXPECT_NE(button(dialog, 1), nullptr) << kind;
        EXPECT_NE(button(dialog, 3), nullptr) << kind;
    }
    // Read before the failing loads below, which are expected to log.
    EXPECT_EQ(log.count(), 0u);

    EXPECT_EQ(GardenEditPurchaseDialog::createFromCcbi("ccbi/garden/edit/NoSuchDialog.ccbi"), nullptr);
    EXPECT_EQ(GardenEditPurchaseDialog::createFromCcbi(""), nullptr);
    EXPECT_GE(log.count(), 1u);
}

// The name also becomes the gtest suffix, so it has to stay alphanumeric. balance and canBuy are
// passed to the dialog separately: the balance is displayed, while canBuy decides which buttons
// and timeline are used.
struct AffordCase {
    const char* name;
    int balance;
    bool canBuy;
    const char* timeline;
};

class GardenEditPurchaseAffordTest : public GardenEditPurchaseDialogTest,
                                     public ::testing::WithParamInterface<AffordCase> {};

TEST_P(GardenEditPurchaseAffordTest, ShowsTheItemPriceAndBalanceAndOffersWhatTheBalanceAllows)
{
    const AffordCase& c = GetParam();
    GardenEditPurchaseDialog* dialog = show(item(GardenObjectTypes::Ground, kGround), c.balance, c.canBuy);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getTitleLabel()->getString(), "Exchange with [Moonlit Lake]?");
    EXPECT_EQ(dialog->getPriceLabel()->getString(), "300");
    EXPECT_EQ(dialog->getMoneyLabel()->getString(), std::to_string(c.balance));
    EXPECT_EQ(pictureOf(dialog->getIconSprite()), "phtml/sp/image/com/star.png");
    EXPECT_EQ(timelineOf(dialog), c.timeline);
    EXPECT_EQ(dialog->getPurchaseButton()->isEnabled(), c.canBuy);
    // The shop button is the counterpart of the purchase button: it is visible exactly when buying
    // is not possible.
    EXPECT_EQ(button(dialog, 3)->isVisible(), !c.canBuy);
    EXPECT_TRUE(button(dialog, 1)->isVisible());

    // A purchase the balance cannot pay goes nowhere and leaves the dialog up.
    _audio->clearCalls();
    // tapOn() is expected to succeed for the disabled button too, so its result says that the tap
    // was made, not that the button reacted.
    ASSERT_TRUE(tapOn(dialog->getPurchaseButton()));
    if (c.canBuy) {
        EXPECT_EQ(_observer.calls, std::vector<std::string>{"purchase 12"});
        EXPECT_EQ(_observer.modalShownWhenTold, std::vector<bool>{true});
        EXPECT_EQ(shownModal(), nullptr);
        // A purchase makes one click sound; the refused tap and the shop choice further down make
        // none.
        EXPECT_EQ(clicks(), 1);
    } else {
        EXPECT_TRUE(_observer.calls.empty());
        EXPECT_EQ(shownModal(), _modal);
        EXPECT_EQ(clicks(), 0);
        // The shop is offered instead, and the dialog stays for the player's return.
        ASSERT_TRUE(tapOn(button(dialog, 3)));
        EXPECT_EQ(_observer.calls, std::vector<std::string>{"shop 12"});
        EXPECT_EQ(shownModal(), _modal);
        EXPECT_EQ(clicks(), 0);
    }
}

// A balance equal to the price is enough, and one coin less is not.
INSTANTIATE_TEST_SUITE_P(Table, GardenEditPurchaseAffordTest,
                         ::testing::Values(AffordCase{"Affordable", 300, true, "canBuy"},
                                           AffordCase{"Unaffordable", 299, false, "canNotBuy"},
                                           AffordCase{"NothingLeft", 0, false, "canNotBuy"}),
                         [](const ::testing::TestParamInfo<AffordCase>& info) { return std::string(info.param.name); });

TEST_F(GardenEditPurchaseDialogTest, CancelAndTheBackKeyCancelAndCloseTheModalLayer)
{
    GardenEditPurchaseDialog* dialog = show(item(GardenObjectTypes::Ground, kGround), 500, true);
    ASSERT_NE(dialog, nullptr);
    _audio->clearCalls();
    ASSERT_TRUE(tapOn(button(dialog, 1)));
    EXPECT_EQ(_observer.calls, std::vector<std::string>{"cancel 12"});
    EXPECT_EQ(_observer.modalShownWhenTold, std::vector<bool>{true});
    EXPECT_EQ(shownModal(), nullptr);
    // The cancel button clicks once. The count is not cleared again in this test, so the later
    // check of the same number shows that the back key closes the dialog silently.
    EXPECT_EQ(clicks(), 1);

    // The running scene's back key reaches the dialog while it is shown, and no longer once it is gone.
    dialog = show(item(GardenObjectTypes::Ground, kGround), 500, true);
    ASSERT_NE(dialog, nullptr);
    KeyEventHandleLayer* keys = shownScene()->getHandleLayer();
    ASSERT_NE(keys, nullptr);
    // While the dialog is up it is the target of the scene's key layer, and that is how the back
    // key finds it.
    EXPECT_EQ(keys->getTargetObserver(), dialog);
    // Another key must be ignored: the layer stays, and no call is added to the list compared
    // below.
    _touch.pressKey(engine::KeyCode::Menu);
    _driver.stepFrames(1);
    EXPECT_EQ(shownModal(), _modal);
    _touch.pressKey(engine::KeyCode::Back);
    _driver.stepFrames(1);
    // The observer collects over both halves of the test, so the second entry is the one from the
    // back key.
    EXPECT_EQ(_observer.calls, (std::vector<std::string>{"cancel 12", "cancel 12"}));
    EXPECT_EQ(shownModal(), nullptr);
    EXPECT_NE(keys->getTargetObserver(), static_cast<KeyEventHandleLayerObserver*>(dialog));
    EXPECT_EQ(clicks(), 1);
}

TEST_F(GardenEditPurchaseDialogTest, TouchesOnTheDialogAreItsOwnAndTouchesBesideItAreNotClaimed)
{
    GardenEditPurchaseDialog* dialog = show(item(GardenObjectTypes::Ground, kGround), 500, true);
    ASSERT_NE(dialog, nullptr);
    const engine::Size size = dialog->getContentSize();
    // With an empty size the points derived from it below would mean nothing.
    ASSERT_GT(size.width, 0.0f);
    engine::Touch touch;
    for (const engine::Vec2& inside : {engine::Vec2(5, 5), engine::Vec2(size.width - 5, size.height - 5),
                                       engine::Vec2(size.width / 2, size.height / 2)}) {
        // Points are chosen in the dialog's own space and converted, because a touch carries its
        // position in world space. Asking onTouchBegan() directly shows the claim itself, apart
        // from any button.
        touch.setTouchInfo(0, dialog->convertToWorldSpace(inside));
        EXPECT_TRUE(dialog->onTouchBegan(&touch, nullptr)) << inside.x << "," << inside.y;
    }
    // Five points beyond the left edge, beyond the top edge, and off the lower right corner.
    for (const engine::Vec2& outside :
         {engine::Vec2(-5, size.height / 2), engine::Vec2(size.width / 2, size.height + 5),
          engine::Vec2(size.width + 5, -5)}) {
        touch.setTouchInfo(0, dialog->convertToWorldSpace(outside));
        EXPECT_FALSE(dialog->onTouchBegan(&touch, nullptr)) << outside.x << "," << outside.y;
    }
    // Taps on the window off its buttons and beside it leave the plain modal layer and the item as they are.
    tapAt(dialog, size.width / 2, size.height - 10);
    tapAt(dialog, -20, size.height / 2);
    EXPECT_EQ(shownModal(), _modal);
    EXPECT_TRUE(_observer.calls.empty());
}

TEST_F(GardenEditPurchaseDialogTest, AThumbnailThatDoesNotLoadLeavesTheLayoutsPicture)
{
    // The picture path leads to no file, so the coin from the layout has to stay. The title is
    // still filled in, which shows that a failed picture does not stop the rest of update().
    GardenEditPurchaseDialog* dialog = show(
        item(GardenObjectTypes::Ground, R"({"item_id": 13, "name": "Fog", "price": 5, "t_path": "phtml/no/such.png"})"),
        10, true);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(pictureOf(dialog->getIconSprite()), "phtml/img/garden/edit/home_coin.png");
    EXPECT_EQ(dialog->getTitleLabel()->getString(), "Exchange with [Fog]?");
}
