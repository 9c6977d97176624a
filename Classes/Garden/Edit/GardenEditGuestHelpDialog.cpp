/*
 * Reads the dialog from its layout, shows it in a modal layer on the running scene and closes it
 * again. Touch listening lasts from onEnter to onExit. The close button reaches close through the
 * handler given by the control resolver, the back key through keyClick, and both end by dismissing
 * the running modal layer.
 */
#include "Garden/Edit/GardenEditGuestHelpDialog.h"

#include "Core/Scene/KWScene.h"
#include "Core/Scene/ModalLayer.h"
#include "Core/Widget/NodeUtils.h"
#include "Garden/Edit/GardenEditGuestHelpDialogLoader.h"
#include "QOX/Common/QOXDialogParts.h"
#include "QOX/PageMenu/QOXPageLayer.h"

#include "engine/director/Director.h"

GardenEditGuestHelpDialog* GardenEditGuestHelpDialog::createFromCcbi()
{
    return QOXDialogParts::readLayoutAs<GardenEditGuestHelpDialog>(kLayoutFile, kLoaderName,
                                                                   GardenEditGuestHelpDialogLoader::create(), false);
}

void GardenEditGuestHelpDialog::onEnter()
{
    CCBCustomLayer::onEnter();
    // The listener is given the same rectangle test as onTouchBegan, so both agree on which
    // touches belong to the dialog.
    QOXDialogParts::listenForTouches(
        this, [this](const engine::Touch* touch) { return NodeUtils::containsTouch(this, touch); });
}

void GardenEditGuestHelpDialog::onExit()
{
    CCBCustomLayer::onExit();
    QOXDialogParts::stopListening(this);
}

bool GardenEditGuestHelpDialog::onTouchBegan(engine::Touch* touch, engine::Event* /*event*/)
{
    return NodeUtils::containsTouch(this, touch);
}

bool GardenEditGuestHelpDialog::onAssignMember(engine::Ref* /*target*/, const std::string& /*memberName*/,
                                               engine::Node* /*node*/)
{
    return false;
}

engine::MenuItemHandler GardenEditGuestHelpDialog::onResolveMenuItemSelector(engine::Ref* /*target*/,
                                                                             const std::string& /*selectorName*/)
{
    // The close button is resolved as a control below, not as a menu item.
    return {};
}

engine::ControlHandler GardenEditGuestHelpDialog::onResolveControlSelector(engine::Ref* target,
                                                                           const std::string& selectorName)
{
    if (target != this || selectorName != "actionOfCloseButton") {
        return {};
    }
    return [this](engine::Ref* sender, int) { actionOfCloseButton(sender); };
}

void GardenEditGuestHelpDialog::keyClick(int key)
{
    if (key == KEY_BACK) {
        close();
    }
}

void GardenEditGuestHelpDialog::showAsModal()
{
    // The cast gives null both for no running scene and for a scene of another class, so one check
    // below covers both.
    auto* scene = dynamic_cast<KWScene*>(engine::Director::getInstance()->getRunningScene());
    ModalLayer* modal = scene != nullptr ? ModalLayer::create() : nullptr;
    if (modal == nullptr) {
        return;
    }
    modal->setBGColor(engine::Color3B::BLACK, kBackdropOpacity);
    modal->setCloseButtonEnable(false);
    modal->addContentsNode(this);
    const engine::Size area = modal->getContentSize();
    const engine::Size size = getContentSize();
    // Half of the space left over on each axis: an area 640 wide and a dialog 500 wide give x =
    // 70.
    setPosition(engine::Vec2((area.width - size.width) / 2, (area.height - size.height) / 2));
    scene->dismissAndDisplayModalLayer(modal);
}

void GardenEditGuestHelpDialog::actionOfCloseButton(engine::Ref* /*sender*/)
{
    // The back key calls close directly, so this click sound belongs to the button alone.
    QOXPageLayer::playSEClick();
    close();
}

void GardenEditGuestHelpDialog::close()
{
    // Dismissing the modal layer may release the dialog: it stays alive until the end of this call.
    engine::RefPtr<GardenEditGuestHelpDialog> self(this);
    QOXDialogParts::dismissRunningModal();
}
