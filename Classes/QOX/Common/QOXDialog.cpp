/*
 * Ties a layer read from a layout file to the shared dialog parts, which hold its members, fill
 * its menu and test its touches. Presses come back through the observer, when one is set.
 */
#include "QOX/Common/QOXDialog.h"

#include "QOX/Common/QOXDialogLoader.h"
#include "QOX/Common/QOXDialogObserver.h"

QOXDialog::~QOXDialog() = default;

QOXDialog* QOXDialog::createFromCcbi(const std::string& path)
{
    return QOXDialogParts::readLayoutAs<QOXDialog>(path, kLoaderName, QOXDialogLoader::create(), true);
}

bool QOXDialog::onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node)
{
    return target == this && _parts.assign(memberName, node, kLoaderName);
}

void QOXDialog::setupMenuItems(engine::Array* items, float padding)
{
    _parts.setupMenuItems(
        items, padding, [this](engine::MenuItem* item) { onPressed(item); }, [this] { updateLayout(); });
}

void QOXDialog::onPressed(engine::MenuItem* item)
{
    if (_observer != nullptr) {
        _observer->selectedMenu(this, item);
    }
}

void QOXDialog::onEnter()
{
    CCBCustomLayer::onEnter();
    // The test runs anew for each touch, so changing the frame-only setting while the dialog is
    // shown needs no new listener.
    QOXDialogParts::listenForTouches(this, [this](const engine::Touch* touch) { return _parts.acceptsTouch(touch); });
}

void QOXDialog::onExit()
{
    CCBCustomLayer::onExit();
    QOXDialogParts::stopListening(this);
}
