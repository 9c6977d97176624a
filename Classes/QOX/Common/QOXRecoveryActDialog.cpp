/*
 * Lets the player choose how to recover, and reports that choice without spending anything itself.
 * The counts are stored at creation and reach the labels when the dialog enters the stage, where
 * they also select the opening timeline. Two buttons switch the view by playing another timeline;
 * the others, like the back key, end in close with an action. There the observer is told first and
 * the modal layer is dismissed after it.
 */
#include "QOX/Common/QOXRecoveryActDialog.h"

#include "Core/Audio/KWAudioEngine.h"
#include "Core/Layout/MemberBinding.h"
#include "QOX/Common/QOXDialogParts.h"
#include "QOX/Common/QOXRecoveryActDialogLoader.h"

#include "engine/scene/Scale9Sprite.h"
#include "engine/text/Label.h"

QOXRecoveryActDialog::~QOXRecoveryActDialog() = default;

QOXRecoveryActDialog* QOXRecoveryActDialog::createFromCcbi(int itemCount, int coinCount)
{
    QOXRecoveryActDialog* dialog = QOXDialogParts::readLayoutAs<QOXRecoveryActDialog>(
        kLayoutFile, kLoaderName, QOXRecoveryActDialogLoader::create(), true);
    // The counts are only stored here, since onEnter is what shows them; a count changed after
    // that would not reach the labels.
    if (dialog != nullptr) {
        dialog->_itemCount = itemCount;
        dialog->_coinCount = coinCount;
    }
    return dialog;
}

// Coins come first here but second in createFromCcbi; both are plain ints, so a swapped call still
// compiles. With 100 coins and no item the result is "appear_gold1_item0", with 99 coins and 3
// items "appear_gold0_item1".
const char* QOXRecoveryActDialog::appearanceTimeline(int coinCount, int itemCount)
{
    const bool gold = coinCount >= kGoldForRecovery;
    const bool item = itemCount >= 1;
    if (gold) {
        return item ? "appear_gold1_item1" : "appear_gold1_item0";
    }
    return item ? "appear_gold0_item1" : "appear_gold0_item0";
}

bool QOXRecoveryActDialog::onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node)
{
    if (target != this) {
        return false;
    }
    // A known name counts as handled whatever the binding came to, which is why onEnter checks the
    // labels before it uses them.
    if (memberName == "WindowScaleSprite") {
        MemberBinding::bindAs(_window, node, kLoaderName, memberName);
        return true;
    }
    if (memberName == "GoldLabel") {
        MemberBinding::bindAs(_goldLabel, node, kLoaderName, memberName);
        return true;
    }
    if (memberName == "ItemLabel") {
        MemberBinding::bindAs(_itemLabel, node, kLoaderName, memberName);
        return true;
    }
    return false;
}

engine::MenuItemHandler QOXRecoveryActDialog::onResolveMenuItemSelector(engine::Ref*, const std::string&)
{
    return {};
}

engine::ControlHandler QOXRecoveryActDialog::onResolveControlSelector(engine::Ref* target,
                                                                      const std::string& selectorName)
{
    if (target != this) {
        return {};
    }
    using Observer = QOXRecoveryActDialogObserver;
    // These two only change the view and leave the dialog open.
    if (selectorName == "onPressedRecoveryItem") {
        return [this](engine::Ref*, int) { switchView("use_item"); };
    }
    if (selectorName == "onPressedRecoveryGold") {
        return [this](engine::Ref*, int) { switchView("use_gold"); };
    }
    // Cancel is the starting value, so the last branch below only has to turn away names that are
    // no button of this dialog.
    Observer::Action action = Observer::ACTION_CANCEL;
    if (selectorName == "onPressedUseGold") {
        action = Observer::ACTION_USE_GOLD;
    } else if (selectorName == "onPressedUseItem") {
        action = Observer::ACTION_USE_ITEM;
    } else if (selectorName == "onPressedBanner") {
        action = Observer::ACTION_BANNER;
    } else if (selectorName != "onPressedCancel") {
        return {};
    }
    return [this, action](engine::Ref*, int) { close(action); };
}

void QOXRecoveryActDialog::switchView(const char* timeline)
{
    KWAudioEngine::sharedInstance()->playEffect(kClickSound);
    playTimeline(timeline);
}

void QOXRecoveryActDialog::close(QOXRecoveryActDialogObserver::Action action)
{
    // Dismissing the modal layer may release the dialog: it stays alive until the end of this call.
    engine::RefPtr<QOXRecoveryActDialog> self(this);
    // The observer is not retained: it has to outlive the dialog or be reset to null before it
    // goes.
    if (_observer != nullptr) {
        _observer->onClosedActDialog(action);
    }
    QOXDialogParts::dismissRunningModal();
}

void QOXRecoveryActDialog::keyClick(int key)
{
    if (key == KEY_BACK) {
        close(QOXRecoveryActDialogObserver::ACTION_CANCEL);
    }
}

void QOXRecoveryActDialog::onEnter()
{
    CCBCustomLayer::onEnter();
    // The window is looked up at each touch, not when listening starts. The function holds a bare
    // this, so onExit has to end the listening.
    QOXDialogParts::listenForTouches(
        this, [this](const engine::Touch* touch) { return QOXDialogParts::isOnNode(_window.get(), touch); });
    _keys.observe(this);
    if (_goldLabel) {
        _goldLabel->setString(std::to_string(_coinCount));
    }
    if (_itemLabel) {
        _itemLabel->setString(std::to_string(_itemCount));
    }
    playTimeline(appearanceTimeline(_coinCount, _itemCount));
}

void QOXRecoveryActDialog::onExit()
{
    CCBCustomLayer::onExit();
    _keys.release(this);
    QOXDialogParts::stopListening(this);
}
