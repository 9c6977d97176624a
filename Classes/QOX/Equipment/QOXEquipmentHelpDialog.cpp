/*
 * Builds the help window from its layout, writes numbers into its labels and tests touches against
 * its background. onAssignMember binds the two members the rest works on: update needs the number
 * node, the touch tests the background. Listening lasts from onEnter to onExit.
 */
#include "QOX/Equipment/QOXEquipmentHelpDialog.h"

#include "Core/Layout/MemberBinding.h"
#include "Core/Widget/CCBLabelTTFStrokeLoader.h"
#include "QOX/Common/QOXDialogParts.h"
#include "QOX/Equipment/QOXEquipmentHelpDialogLoader.h"

#include "engine/input/Touch.h"
#include "engine/text/Label.h"

QOXEquipmentHelpDialog::~QOXEquipmentHelpDialog() = default;

QOXEquipmentHelpDialog* QOXEquipmentHelpDialog::createFromCcbi()
{
    return QOXDialogParts::readLayoutAs<QOXEquipmentHelpDialog>(
        kLayoutFile, kLoaderName, QOXEquipmentHelpDialogLoader::create(), false,
        {{kStrokeLabelLoaderName, CCBLabelTTFStrokeLoader::create()}});
}

bool QOXEquipmentHelpDialog::onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node)
{
    // Names meant for another target are refused before any binding, so they cannot overwrite this
    // dialog's members.
    if (target != this) {
        return false;
    }
    return MemberBinding::bindListed(memberName, node, kLoaderName,
                                     std::map<std::string, engine::RefPtr<engine::Scale9Sprite>*>{{"Bg", &_bg}},
                                     std::map<std::string, engine::RefPtr<engine::Node>*>{
                                         {"MaterialNumNode", &_materialNumNode}});
}

engine::MenuItemHandler QOXEquipmentHelpDialog::onResolveMenuItemSelector(engine::Ref* /*target*/,
                                                                         const std::string& /*selectorName*/)
{
    return {};
}

engine::ControlHandler QOXEquipmentHelpDialog::onResolveControlSelector(engine::Ref* /*target*/,
                                                                        const std::string& /*selectorName*/)
{
    return {};
}

void QOXEquipmentHelpDialog::update(const std::map<int, int>& numbers)
{
    if (!_materialNumNode) {
        return;
    }
    for (const auto& [tag, number] : numbers) {
        auto* label = dynamic_cast<engine::Label*>(_materialNumNode->getChildByTag(tag));
        if (label == nullptr) {
            // This ends the whole walk instead of skipping one key: with keys 1, 2 and 4 but
            // labels tagged 1 and 4, label 1 is set and label 4 keeps its old text.
            return;
        }
        label->setString(std::to_string(number));
    }
}

void QOXEquipmentHelpDialog::onEnter()
{
    CCBCustomLayer::onEnter();
    // The test reads _bg at each touch, so a background replaced through setBg counts at once. It
    // captures this, which is why onExit has to stop the listening.
    QOXDialogParts::listenForTouches(this, [this](const engine::Touch* touch) {
        return QOXDialogParts::isOnNode(_bg.get(), touch);
    });
}

void QOXEquipmentHelpDialog::onExit()
{
    CCBCustomLayer::onExit();
    QOXDialogParts::stopListening(this);
}

bool QOXEquipmentHelpDialog::onTouchBegan(engine::Touch* touch, engine::Event* /*event*/)
{
    return QOXDialogParts::isOnNode(_bg.get(), touch);
}
