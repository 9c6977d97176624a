/*
 * Shows one garden item's picture, name, message and period in a dialog read from a layout file.
 * The caller creates it with the path of that layout and then calls update with the item; the
 * close button dismisses the running modal layer. Labels that the layout does not have stay null
 * and are skipped.
 */
#include "Garden/Edit/GardenEditDetailDialog.h"

#include "Core/Json/DataConverter.h"
#include "Core/Layout/MemberBinding.h"
#include "Garden/Edit/GardenEditData.h"
#include "Garden/Edit/GardenEditDetailDialogLoader.h"
#include "QOX/Common/QOXDialogParts.h"
#include "QOX/Common/QOXWidgetFill.h"
#include "QOX/PageMenu/QOXPageLayer.h"

#include <map>

GardenEditDetailDialog* GardenEditDetailDialog::createFromCcbi(const std::string& path)
{
    return QOXDialogParts::readLayoutAs<GardenEditDetailDialog>(path, kLoaderName,
                                                                GardenEditDetailDialogLoader::create(), false);
}

void GardenEditDetailDialog::onEnter()
{
    CCBCustomLayer::onEnter();
    QOXDialogParts::listenForTouches(this, [](const engine::Touch* /*touch*/) { return false; });
}

void GardenEditDetailDialog::onExit()
{
    // Touch listening lasts exactly from onEnter to onExit; a listener left behind would refer to
    // a dialog that is off the stage.
    CCBCustomLayer::onExit();
    QOXDialogParts::stopListening(this);
}

bool GardenEditDetailDialog::onTouchBegan(engine::Touch* /*touch*/, engine::Event* /*event*/)
{
    // Returning false means that the dialog does not claim the touch.
    return false;
}

bool GardenEditDetailDialog::onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node)
{
    if (target != this) {
        return false;
    }
    // A name outside these tables is left to bindListed, whose answer is passed on.
    return MemberBinding::bindListed(
        memberName, node, kLoaderName,
        std::map<std::string, engine::RefPtr<engine::Sprite>*>{{"IconSprite", &_iconSprite}},
        std::map<std::string, engine::RefPtr<engine::Label>*>{
            {"NameLabel", &_nameLabel}, {"MessageLabel", &_messageLabel}, {"PeriodLabel", &_periodLabel}});
}

engine::MenuItemHandler GardenEditDetailDialog::onResolveMenuItemSelector(engine::Ref* /*target*/,
                                                                          const std::string& /*selectorName*/)
{
    // The dialog answers no menu items; its close button is resolved as a control below.
    return {};
}

engine::ControlHandler GardenEditDetailDialog::onResolveControlSelector(engine::Ref* target,
                                                                        const std::string& selectorName)
{
    if (target != this || selectorName != "actionOfCloseButton") {
        return {};
    }
    return [this](engine::Ref* sender, int) { actionOfCloseButton(sender); };
}

std::string GardenEditDetailDialog::toLines(const std::string& message)
{
    // Works on a copy, so the item keeps its message as the reply gave it.
    std::string text = message;
    // "<br />" before "<br/>" and both before "<br>": none of them is a piece of a later one.
    for (const char* lineBreak : {"<br />", "<br/>", "<br>"}) {
        DataConverter::replaceString(text, lineBreak, "\n");
    }
    return text;
}

void GardenEditDetailDialog::update(GardenEditData* item)
{
    // A null item leaves the dialog as it was.
    if (item == nullptr) {
        return;
    }
    // A thumbnail that does not load leaves the layout's picture.
    if (const std::string thumbnail = item->getThumbnailPath(); !thumbnail.empty()) {
        QOXWidgetFill::show(_iconSprite.get(), thumbnail);
    }
    if (_nameLabel) {
        _nameLabel->setString(item->getGardenName());
    }
    if (_messageLabel) {
        _messageLabel->setString(toLines(item->getGardenMessage()));
    }
    if (_periodLabel) {
        // An item without a limited period gets an empty text, which clears whatever the label
        // held, even if the item carries a period message.
        const std::string period = item->isLimitedPeriod() ? std::string(item->getPeriodMessage()) : std::string();
        _periodLabel->setString(period);
        // Only a period that is really shown moves the other labels. With the period label at
        // height y, the name goes to y - kLineStep and the message to y - 2 * kLineStep. Starting
        // from the period label, which never moves here, keeps repeated updates from shifting the
        // texts further each time.
        if (!period.empty()) {
            if (_nameLabel) {
                _nameLabel->setPositionY(_periodLabel->getPositionY() - kLineStep);
            }
            // The message is placed from the name label's new position, so the name has to be
            // moved first.
            if (_messageLabel && _nameLabel) {
                _messageLabel->setPositionY(_nameLabel->getPositionY() - kLineStep);
            }
        }
    }
}

void GardenEditDetailDialog::actionOfCloseButton(engine::Ref* /*sender*/)
{
    QOXPageLayer::playSEClick();
    close();
}

void GardenEditDetailDialog::close()
{
    // Dismissing the modal layer may release the dialog: it stays alive until the end of this call.
    engine::RefPtr<GardenEditDetailDialog> self(this);
    QOXDialogParts::dismissRunningModal();
}
