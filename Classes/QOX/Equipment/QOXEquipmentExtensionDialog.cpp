/*
 * Lists the materials an equipment slot extension costs and passes the player's answer to an
 * observer. The layout is read first, binding the window parts and the two button actions; update
 * then adds a row per material, grows the window to fit and disables the extension button on a
 * shortage. Rows and height are added at each call with nothing taken back, so update is meant for
 * one call per dialog. Touch listening lasts from onEnter to onExit.
 */
#include "QOX/Equipment/QOXEquipmentExtensionDialog.h"

#include "Core/Json/DataConverter.h"
#include "Core/Layout/MemberBinding.h"
#include "QOX/Common/QOXDialogParts.h"
#include "QOX/Equipment/QOXEquipmentExtensionDialogLoader.h"
#include "QOX/Equipment/QOXEquipmentExtensionDialogObserver.h"
#include "QOX/Equipment/QOXEquipmentExtensionMateNode.h"

#include "engine/base/Dictionary.h"
#include "engine/input/Touch.h"

#include <map>

QOXEquipmentExtensionDialog::~QOXEquipmentExtensionDialog()
{
    _observer = nullptr;
}

QOXEquipmentExtensionDialog* QOXEquipmentExtensionDialog::createFromCcbi()
{
    return QOXDialogParts::readLayoutAs<QOXEquipmentExtensionDialog>(
        kLayoutFile, kLoaderName, QOXEquipmentExtensionDialogLoader::create(), false);
}

bool QOXEquipmentExtensionDialog::onAssignMember(engine::Ref* target, const std::string& memberName,
                                                 engine::Node* node)
{
    if (target != this) {
        return false;
    }
    // The three maps sort the names by the kind of node expected: the window sprite, the plain
    // nodes and the button.
    return MemberBinding::bindListed(
        memberName, node, kLoaderName, std::map<std::string, engine::RefPtr<engine::Scale9Sprite>*>{{"Bg", &_bg}},
        std::map<std::string, engine::RefPtr<engine::Node>*>{{"ContainerNode", &_containerNode},
                                                             {"MaterialsNode", &_materialsNode}},
        std::map<std::string, engine::RefPtr<engine::ControlButton>*>{{"ExtensionButton", &_extensionButton}});
}

engine::MenuItemHandler QOXEquipmentExtensionDialog::onResolveMenuItemSelector(engine::Ref* /*target*/,
                                                                              const std::string& /*selectorName*/)
{
    return {};
}

engine::ControlHandler QOXEquipmentExtensionDialog::onResolveControlSelector(engine::Ref* target,
                                                                             const std::string& selectorName)
{
    if (target != this) {
        return {};
    }
    // The control event number is dropped, since the actions take only the sender.
    if (selectorName == "actionOfExtensionButton") {
        return [this](engine::Ref* sender, int) { actionOfExtensionButton(sender); };
    }
    if (selectorName == "actionOfCancelButton") {
        return [this](engine::Ref* sender, int) { actionOfCancelButton(sender); };
    }
    return {};
}

void QOXEquipmentExtensionDialog::update(engine::Dictionary* materials)
{
    if (materials == nullptr) {
        return;
    }
    int rows = 0;
    // Gathered over the whole loop, so the button is switched once, after the last material.
    bool anyShort = false;
    for (const auto& [key, value] : *materials) {
        engine::Dictionary* material = DataConverter::toDictionaryObject(value);
        if (material == nullptr) {
            continue;
        }
        // One short material makes the whole extension unavailable.
        if (DataConverter::toInt(material->objectForKey("has_num"), 0) <
            DataConverter::toInt(material->objectForKey("use_num"), 0)) {
            anyShort = true;
        }
        // Without a materials node no row is made, but the loop goes on so that shortages are
        // still found. The shortage test comes before this line for the same reason: a material
        // whose row fails to load still counts.
        QOXEquipmentExtensionMateNode* row = _materialsNode ? QOXEquipmentExtensionMateNode::createFromCcbi() : nullptr;
        if (row == nullptr) {
            continue;
        }
        // Counts only rows really built, so a failed one leaves no gap in the list and adds no
        // height.
        ++rows;
        row->update(material);
        // Rows go downwards from the materials node: the first lies at -60, the second at -180,
        // the third at -300.
        row->setPositionY(-kRowHeight * (static_cast<float>(rows) - 0.5f));
        _materialsNode->addChild(row);
    }
    // Three rows make the window 360 points taller; with none it keeps the height of the layout.
    if (rows > 0) {
        expandHeight(kRowHeight * static_cast<float>(rows));
    }
    // Owning exactly the number used is enough: 5 of 5 leaves the button alone, 4 of 5 disables
    // it. Nothing here enables it again.
    if (anyShort && _extensionButton) {
        _extensionButton->setEnabled(false);
        _extensionButton->setTitleForState(kDisabledTitle, engine::Control::State::DISABLED);
    }
}

void QOXEquipmentExtensionDialog::expandHeight(float extra)
{
    QOXDialogParts::expandAroundMiddle(_containerNode.get(), _bg.get(), extra);
}

void QOXEquipmentExtensionDialog::actionOfExtensionButton(engine::Ref* /*sender*/)
{
    // The dialog passes itself along, so the observer knows which one was answered; it does not
    // close itself here.
    if (_observer != nullptr) {
        _observer->selectedExtension(this);
    }
}

void QOXEquipmentExtensionDialog::actionOfCancelButton(engine::Ref* /*sender*/)
{
    if (_observer != nullptr) {
        _observer->selectedCancel(this);
    }
}

void QOXEquipmentExtensionDialog::onEnter()
{
    CCBCustomLayer::onEnter();
    // The window sprite is looked up at each touch, not when listening starts, so the test follows
    // the window as update has resized it.
    QOXDialogParts::listenForTouches(this, [this](const engine::Touch* touch) {
        return QOXDialogParts::isOnNode(_bg.get(), touch);
    });
}

void QOXEquipmentExtensionDialog::onExit()
{
    CCBCustomLayer::onExit();
    QOXDialogParts::stopListening(this);
}

bool QOXEquipmentExtensionDialog::onTouchBegan(engine::Touch* touch, engine::Event* /*event*/)
{
    return QOXDialogParts::isOnNode(_bg.get(), touch);
}
