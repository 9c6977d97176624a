/*
 * Puts the material card into a dialog. The reader is given the card's loader next to the dialog's
 * own, the card is bound by its name, and a set-up then shifts card and buttons to make up for the
 * card's new height.
 */
#include "UnitMenu/Evolution/QOXEvoMateDetailDialog.h"

#include "Core/Layout/MemberBinding.h"
#include "QOX/Common/QOXDialogParts.h"
#include "UnitMenu/Evolution/QOXEvoMateDetailDialogLoader.h"
#include "UnitMenu/Evolution/QOXEvoMateDetailLoader.h"

#include "engine/platform/Log.h"

QOXEvoMateDetailDialog::~QOXEvoMateDetailDialog() = default;

QOXEvoMateDetailDialog* QOXEvoMateDetailDialog::createFromCcbi()
{
    return QOXDialogParts::readLayoutAs<QOXEvoMateDetailDialog>(
        kLayoutFile, kLoaderName, QOXEvoMateDetailDialogLoader::create(), true,
        {{QOXEvoMateDetail::kLoaderName, QOXEvoMateDetailLoader::create()}});
}

bool QOXEvoMateDetailDialog::init()
{
    return QOXDialog::init();
}

bool QOXEvoMateDetailDialog::onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node)
{
    if (target != this) {
        return false;
    }
    if (memberName == kCardName) {
        // The name counts as handled even if the node is no material card, so the base dialog is
        // not asked about it.
        MemberBinding::bindOrClear(_card, node, kLoaderName, memberName);
        return true;
    }
    return QOXDialog::onAssignMember(target, memberName, node);
}

void QOXEvoMateDetailDialog::setup(QOXUnitContainer* units, int mateId, int heldCount, bool showUsers)
{
    if (!_card) {
        engine::Log::warning(kLoaderName, "the dialog has no material card to set up");
        return;
    }
    // The shift is taken from the change in height, so repeated set-ups do not drift: growing from
    // 300 to 420 moves both down 60, and going back to 300 moves them up 60.
    const float oldHeight = _card->getContentSize().height;
    _card->setup(units, mateId, heldCount, showUsers);
    const float newHeight = _card->getContentSize().height;
    const engine::Vec2 down(0.0f, (newHeight - oldHeight) / 2.0f);
    _card->setPosition(_card->getPosition() - down);
    if (engine::Node* menuNode = getMenuNode()) {
        menuNode->setPosition(menuNode->getPosition() - down);
    }
}
