/*
 * Drives the purchase prompt from layout binding to answer. The layout reader assigns the named
 * widgets and button handlers, then update() fills those widgets and keeps the item and the
 * affordability flag for later. Entering the scene registers the dialog for touches and for the
 * running scene's key events, and leaving it undoes both. Purchase, cancel and the back key report
 * the kept item to the observer before the modal layer is dismissed, while the shop button only
 * reports.
 */
#include "Garden/Edit/GardenEditPurchaseDialog.h"

#include "Core/Layout/MemberBinding.h"
#include "Core/Scene/KWScene.h"
#include "Core/Widget/NodeUtils.h"
#include "Garden/Edit/GardenEditData.h"
#include "Garden/Edit/GardenEditPurchaseDialogLoader.h"
#include "Garden/Edit/GardenEditPurchaseDialogObserver.h"
#include "Maintenance/KeyEventHandleLayer.h"
#include "QOX/Common/QOXDialogParts.h"
#include "QOX/Common/QOXWidgetFill.h"
#include "QOX/PageMenu/QOXPageLayer.h"

#include "engine/director/Director.h"

#include <map>

namespace {

// Looked up afresh on each call and not cached. Gives null when no scene runs or the running one
// is not a KWScene, so callers test the result before use.
KeyEventHandleLayer* runningSceneKeys()
{
    auto* scene = dynamic_cast<KWScene*>(engine::Director::getInstance()->getRunningScene());
    return scene != nullptr ? scene->getHandleLayer() : nullptr;
}

} // namespace

GardenEditPurchaseDialog::~GardenEditPurchaseDialog()
{
    _observer = nullptr;
}

GardenEditPurchaseDialog* GardenEditPurchaseDialog::createFromCcbi(const std::string& path)
{
    return QOXDialogParts::readLayoutAs<GardenEditPurchaseDialog>(path, kLoaderName,
                                                                  GardenEditPurchaseDialogLoader::create(), false);
}

void GardenEditPurchaseDialog::onEnter()
{
    CCBCustomLayer::onEnter();
    // Uses the same hit test as onTouchBegan, so both agree on what counts as the dialog's area.
    QOXDialogParts::listenForTouches(
        this, [this](const engine::Touch* touch) { return NodeUtils::containsTouch(this, touch); });
    if (KeyEventHandleLayer* keys = runningSceneKeys()) {
        keys->addObserver(this);
    }
}

void GardenEditPurchaseDialog::onExit()
{
    CCBCustomLayer::onExit();
    QOXDialogParts::stopListening(this);
    if (KeyEventHandleLayer* keys = runningSceneKeys()) {
        keys->removeObserver(this);
    }
}

bool GardenEditPurchaseDialog::onTouchBegan(engine::Touch* touch, engine::Event* /*event*/)
{
    return NodeUtils::containsTouch(this, touch);
}

bool GardenEditPurchaseDialog::onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node)
{
    // Names are only bound for the dialog itself; false leaves members of other targets to someone
    // else.
    if (target != this) {
        return false;
    }
    return MemberBinding::bindListed(
        memberName, node, kLoaderName,
        std::map<std::string, engine::RefPtr<engine::Sprite>*>{{"IconSprite", &_iconSprite}},
        std::map<std::string, engine::RefPtr<engine::Label>*>{
            {"TitleLabel", &_titleLabel}, {"PriceLabel", &_priceLabel}, {"MoneyLabel", &_moneyLabel}},
        std::map<std::string, engine::RefPtr<engine::ControlButton>*>{{"PurchaseButton", &_purchaseButton}});
}

engine::MenuItemHandler GardenEditPurchaseDialog::onResolveMenuItemSelector(engine::Ref* /*target*/,
                                                                            const std::string& /*selectorName*/)
{
    // The dialog's buttons are controls, so no selector resolves to a menu item handler.
    return {};
}

engine::ControlHandler GardenEditPurchaseDialog::onResolveControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName)
{
    if (target != this) {
        return {};
    }
    // The handlers capture a plain pointer to the dialog and do not keep it alive; the actions
    // that close it take their own reference. An unknown selector name gives an empty handler.
    if (selectorName == "actionOfPurchaseButton") {
        return [this](engine::Ref* sender, int) { actionOfPurchaseButton(sender); };
    }
    if (selectorName == "actionOfCancelButton") {
        return [this](engine::Ref* sender, int) { actionOfCancelButton(sender); };
    }
    if (selectorName == "actionOfShopButton") {
        return [this](engine::Ref* sender, int) { actionOfShopButton(sender); };
    }
    return {};
}

void GardenEditPurchaseDialog::keyClick(int key)
{
    if (key == KEY_BACK) {
        cancel();
    }
}

void GardenEditPurchaseDialog::update(GardenEditData* item, int balance, bool canBuy)
{
    // A null item replaces the held one too, but leaves picture, title and price as they were; the
    // balance, button state and timeline are still refreshed.
    _item = item;
    _canBuy = canBuy;
    if (item != nullptr) {
        // A thumbnail that does not load leaves the layout's picture.
        if (const std::string thumbnail = item->getThumbnailPath(); !thumbnail.empty()) {
            QOXWidgetFill::show(_iconSprite.get(), thumbnail);
        }
        if (_titleLabel) {
            // A garden name of "Pond" gives "Exchange with [Pond]?".
            _titleLabel->setString("Exchange with [" + std::string(item->getGardenName()) + "]?");
        }
        QOXWidgetFill::showNumber(_priceLabel.get(), item->getPrice());
    }
    QOXWidgetFill::showNumber(_moneyLabel.get(), balance);
    if (_purchaseButton) {
        _purchaseButton->setEnabled(canBuy);
    }
    playTimeline(canBuy ? kTimelineCanBuy : kTimelineCanNotBuy);
}

void GardenEditPurchaseDialog::actionOfPurchaseButton(engine::Ref* /*sender*/)
{
    // A layout without its purchase button bound still refuses what the balance cannot pay.
    if (!_canBuy) {
        return;
    }
    // Keeps the dialog, and with it the held item, alive through both the observer's callback and
    // close(), since either may drop the last outside reference.
    engine::RefPtr<GardenEditPurchaseDialog> self(this);
    QOXPageLayer::playSEClick();
    if (_observer != nullptr) {
        _observer->onPurchasedGardenItem(_item.get());
    }
    close();
}

void GardenEditPurchaseDialog::actionOfCancelButton(engine::Ref* /*sender*/)
{
    // The click sound belongs to the button alone: the back key goes straight to cancel() and
    // stays silent.
    QOXPageLayer::playSEClick();
    cancel();
}

void GardenEditPurchaseDialog::actionOfShopButton(engine::Ref* /*sender*/)
{
    if (_observer != nullptr) {
        _observer->onSelectedShopTransition(_item.get());
    }
}

void GardenEditPurchaseDialog::cancel()
{
    engine::RefPtr<GardenEditPurchaseDialog> self(this);
    // The observer is told before the dismissal, while the dialog still holds the item it passes
    // on.
    if (_observer != nullptr) {
        _observer->onCanceledPurchasingGardenItem(_item.get());
    }
    close();
}

void GardenEditPurchaseDialog::close()
{
    // Dismissing the modal layer may release the dialog: it stays alive until the end of this call.
    engine::RefPtr<GardenEditPurchaseDialog> self(this);
    QOXDialogParts::dismissRunningModal();
}
