/*
 * Picks one of three layouts from two flags, and turns a button press into a URL that is followed
 * before the dialog closes. The URL is chosen while the layout resolves its selectors, and the
 * handler keeps it until the press. Entering the stage starts the key observation through which
 * the back key closes the dialog, and leaving it ends that.
 */
#include "QOX/Common/QOXPossessionFullDialog.h"

#include "Core/Url/QOXURLTransition.h"
#include "QOX/Common/QOXDialogParts.h"
#include "QOX/Common/QOXPossessionFullDialogLoader.h"

QOXPossessionFullDialog::~QOXPossessionFullDialog() = default;

const char* QOXPossessionFullDialog::layoutFileFor(bool unitFull, bool equipFull)
{
    // Exactly one flag set picks a single-storage layout; (true, true) and (false, false) both
    // fall through to the combined one.
    if (unitFull && !equipFull) {
        return kUnitFullFile;
    }
    if (equipFull && !unitFull) {
        return kEquipFullFile;
    }
    return kBothFullFile;
}

QOXPossessionFullDialog* QOXPossessionFullDialog::createFromCcbi(bool unitFull, bool equipFull)
{
    return QOXDialogParts::readLayoutAs<QOXPossessionFullDialog>(layoutFileFor(unitFull, equipFull), kLoaderName,
                                                                 QOXPossessionFullDialogLoader::create(), true);
}

bool QOXPossessionFullDialog::onAssignMember(engine::Ref*, const std::string&, engine::Node*)
{
    return false;
}

engine::MenuItemHandler QOXPossessionFullDialog::onResolveMenuItemSelector(engine::Ref*, const std::string&)
{
    return {};
}

engine::ControlHandler QOXPossessionFullDialog::onResolveControlSelector(engine::Ref* target,
                                                                         const std::string& selectorName)
{
    if (target != this) {
        return {};
    }
    // Two of the pages are given by id and need the helper to build their URL, the other three by
    // a ready path.
    std::string url;
    if (selectorName == "onPressedUnitMix") {
        url = QOXURLTransition::getUrlToTransitionToNativePage(kUnitMixPageId);
    } else if (selectorName == "onPressedUnitExtendFrame") {
        url = kUnitExtendPath;
    } else if (selectorName == "onPressedUnitSell") {
        url = QOXURLTransition::getUrlToTransitionToNativePage(kUnitSellPageId);
    } else if (selectorName == "onPressedEquipExtendFrame") {
        url = kEquipExtendPath;
    } else if (selectorName == "onPressedEquipSell") {
        url = kEquipSellPath;
    } else {
        return {};
    }
    // The URL is captured by value, because the local is gone by the time the button is pressed.
    return [this, url](engine::Ref*, int) { followAndClose(url); };
}

void QOXPossessionFullDialog::followAndClose(const std::string& url)
{
    // Closing may release the dialog: it stays alive until the end of this call.
    engine::RefPtr<QOXPossessionFullDialog> self(this);
    // The dialog closes even when no transition could be made.
    if (QOXURLTransition* transition = QOXURLTransition::create()) {
        transition->transition(url);
    }
    close();
}

void QOXPossessionFullDialog::close()
{
    QOXDialogParts::dismissRunningModal();
}

void QOXPossessionFullDialog::keyClick(int key)
{
    if (key == KEY_BACK) {
        close();
    }
}

void QOXPossessionFullDialog::onEnter()
{
    CCBCustomLayer::onEnter();
    _keys.observe(this);
}

void QOXPossessionFullDialog::onExit()
{
    CCBCustomLayer::onExit();
    _keys.release(this);
    QOXDialogParts::stopListening(this);
}
