/*
 * Collects the choices for a recommended party and reports them when the dialog closes. The attr
 * and type menus each allow one choice, stored as the chosen item's tag, while healer and leader
 * are switches that each tap flips. The choices stay in fields until closeWithYes passes all four
 * to the observer; closeWithNo reports only that the player cancelled. Both then dismiss the modal
 * layer, with or without an observer.
 */
#include "UnitMenu/DeckAll/QOXDeckRecommendDialog.h"

#include "Core/Layout/MemberBinding.h"
#include "Core/Widget/KWMenuLoader.h"
#include "Core/Widget/MenuItemSelection.h"
#include "Core/Widget/NodeUtils.h"
#include "QOX/Common/QOXDialogParts.h"
#include "QOX/PageMenu/QOXPageLayer.h"
#include "UnitMenu/DeckAll/QOXDeckRecommendDialogLoader.h"
#include "UnitMenu/DeckAll/QOXDeckRecommendDialogObserver.h"

#include "engine/input/Touch.h"
#include "engine/ui/Menu.h"

#include <map>

QOXDeckRecommendDialog::~QOXDeckRecommendDialog()
{
    _observer = nullptr;
}

QOXDeckRecommendDialog* QOXDeckRecommendDialog::createFromCcbi()
{
    return QOXDialogParts::readLayoutAs<QOXDeckRecommendDialog>(kLayoutFile, kLoaderName,
                                                                QOXDeckRecommendDialogLoader::create(), false,
                                                                {{kMenuLoaderName, KWMenuLoader::create()}});
}

bool QOXDeckRecommendDialog::init()
{
    return CCBCustomLayer::init();
}

void QOXDeckRecommendDialog::onEnter()
{
    CCBCustomLayer::onEnter();
    // The listener's test captures this dialog, so onExit has to stop the listening again.
    QOXDialogParts::listenForTouches(this, [this](const engine::Touch* touch) { return isInside(touch); });
    // The fields hold the choice and the menus only display it, so the highlighting is set from
    // the fields on each entry.
    changeSelectedItem(_attrMenu.get(), _selectedAttr);
    changeSelectedItem(_typeMenu.get(), _selectedType);
}

void QOXDeckRecommendDialog::onExit()
{
    CCBCustomLayer::onExit();
    QOXDialogParts::stopListening(this);
}

bool QOXDeckRecommendDialog::onTouchBegan(engine::Touch* touch, engine::Event*)
{
    return isInside(touch);
}

bool QOXDeckRecommendDialog::isInside(const engine::Touch* touch) const
{
    return NodeUtils::containsTouch(this, touch);
}

bool QOXDeckRecommendDialog::onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node)
{
    if (target != this) {
        return false;
    }
    const std::map<std::string, engine::RefPtr<KWMenu>*> menus = {
        {"attrMenu", &_attrMenu},
        {"typeMenu", &_typeMenu},
        {"healerMenu", &_healerMenu},
        {"leaderMenu", &_leaderMenu},
    };
    // The layout's names differ from the members here: "cancelButton" is the No button and
    // "execButton" the Yes button.
    const std::map<std::string, engine::RefPtr<engine::ControlButton>*> buttons = {
        {"cancelButton", &_noButton},
        {"execButton", &_yesButton},
    };
    return MemberBinding::bindListed(memberName, node, kLoaderName, menus, buttons);
}

engine::MenuItemHandler QOXDeckRecommendDialog::onResolveMenuItemSelector(engine::Ref* target,
                                                                          const std::string& selectorName)
{
    if (target != this) {
        return {};
    }
    using Action = void (QOXDeckRecommendDialog::*)(engine::Ref*);
    // The table holds method pointers and no object, so all dialogs can share it. The dialog is
    // bound only in the handler returned below.
    static const std::map<std::string, Action> kActions = {
        {"actionOfMenuItemByAttr", &QOXDeckRecommendDialog::actionOfMenuItemByAttr},
        {"actionOfMenuItemByType", &QOXDeckRecommendDialog::actionOfMenuItemByType},
        {"actionOfMenuItemByHealer", &QOXDeckRecommendDialog::actionOfMenuItemByHealer},
        {"actionOfMenuItemByLeader", &QOXDeckRecommendDialog::actionOfMenuItemByLeader},
    };
    auto found = kActions.find(selectorName);
    if (found == kActions.end()) {
        return {};
    }
    Action action = found->second;
    // The handler keeps a plain pointer to the dialog, so it must not be called after the dialog
    // is gone.
    return [this, action](engine::Ref* sender) { (this->*action)(sender); };
}

engine::ControlHandler QOXDeckRecommendDialog::onResolveControlSelector(engine::Ref* target,
                                                                        const std::string& selectorName)
{
    if (target != this) {
        return {};
    }
    if (selectorName == "actionOfNoButton") {
        return [this](engine::Ref* sender, int) { actionOfNoButton(sender); };
    }
    if (selectorName == "actionOfYesButton") {
        return [this](engine::Ref* sender, int) { actionOfYesButton(sender); };
    }
    return {};
}

void QOXDeckRecommendDialog::keyClick(int key)
{
    // The Back key closes as the No button does, but without the click sound.
    if (key == KEY_BACK) {
        closeWithNo();
    }
}

void QOXDeckRecommendDialog::actionOfMenuItemByAttr(engine::Ref* sender)
{
    choose(_attrMenu.get(), _selectedAttr, sender);
}

void QOXDeckRecommendDialog::actionOfMenuItemByType(engine::Ref* sender)
{
    choose(_typeMenu.get(), _selectedType, sender);
}

void QOXDeckRecommendDialog::choose(engine::Menu* menu, int& choice, engine::Ref* sender)
{
    // A sender that is not a menu item has no tag to store, so the choice stays as it was and no
    // sound plays.
    auto* item = dynamic_cast<engine::MenuItem*>(sender);
    if (item == nullptr) {
        return;
    }
    // A tap on the item tagged 3 leaves only that item highlighted and stores 3. The choice is a
    // reference to the dialog's field, which is where closeWithYes reads it.
    changeSelectedItem(menu, item->getTag());
    choice = item->getTag();
    QOXPageLayer::playSEClick();
}

void QOXDeckRecommendDialog::actionOfMenuItemByHealer(engine::Ref* sender)
{
    flip(_selectedHealer, sender);
}

void QOXDeckRecommendDialog::actionOfMenuItemByLeader(engine::Ref* sender)
{
    flip(_selectedLeader, sender);
}

void QOXDeckRecommendDialog::flip(bool& choice, engine::Ref* sender)
{
    auto* item = dynamic_cast<engine::MenuItem*>(sender);
    if (item == nullptr) {
        return;
    }
    // The item is drawn from the new value: the first tap on a switch that is off turns it on and
    // highlights the item, and the next tap undoes both.
    choice = !choice;
    if (choice) {
        item->selected();
    } else {
        item->unselected();
    }
    QOXPageLayer::playSEClick();
}

void QOXDeckRecommendDialog::changeSelectedItem(engine::Menu* menu, int tag)
{
    MenuItemSelection::selectOnlyTagged(menu, tag);
}

void QOXDeckRecommendDialog::closeWithYes()
{
    // Dismissing the modal layer may release the dialog: it stays alive until the end of this call.
    engine::RefPtr<QOXDeckRecommendDialog> self(this);
    // The observer is told before the dismissal, so it hears the choices while the dialog is still
    // up.
    if (_observer != nullptr) {
        _observer->decisionRecommend(_selectedAttr, _selectedType, _selectedHealer, _selectedLeader);
    }
    QOXDialogParts::dismissRunningModal();
}

void QOXDeckRecommendDialog::closeWithNo()
{
    engine::RefPtr<QOXDeckRecommendDialog> self(this);
    if (_observer != nullptr) {
        _observer->cancelRecommend();
    }
    QOXDialogParts::dismissRunningModal();
}

void QOXDeckRecommendDialog::actionOfYesButton(engine::Ref*)
{
    // The reference inside closeWithYes ends with that call; this one keeps the dialog alive until
    // the handler itself is done.
    engine::RefPtr<QOXDeckRecommendDialog> self(this);
    closeWithYes();
    QOXPageLayer::playSEClick();
}

void QOXDeckRecommendDialog::actionOfNoButton(engine::Ref*)
{
    engine::RefPtr<QOXDeckRecommendDialog> self(this);
    closeWithNo();
    QOXPageLayer::playSEClick();
}
