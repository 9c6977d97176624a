#pragma once

#include "Core/Layout/CCBCustomLayer.h"

#include "engine/base/Ref.h"
#include "engine/layout/MemberVariableAssigner.h"
#include "engine/layout/SelectorResolver.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/ui/ControlButton.h"

#include <string>

class QOXEquipmentExtensionDialogObserver;

namespace engine {
class Dictionary;
class Event;
class Touch;
} // namespace engine

// Asks the player to open one more equipment slot of a unit: one row per material the extension
// uses (its picture, name, the number owned and the number used), the window growing evenly about
// its middle by a row height per row. When any material is short the extension button is
// disabled. The extension and cancel buttons go to the observer, which sends the request and
// closes the dialog. Touches that begin on the window ("Bg") stop here; others pass, so a tap
// beside it closes the close-on-tap layer it is shown in.
class QOXEquipmentExtensionDialog : public CCBCustomLayer,
                                    public engine::MemberVariableAssigner,
                                    public engine::SelectorResolver {
public:
    static constexpr const char* kLoaderName = "QOXEquipmentExtensionDialog";
    static constexpr const char* kLayoutFile = "ccbi/qox/common/QOXEquipmentExtensionDialog.ccbi";
    // A material row's height; the first row's middle lies half of it below the materials node.
    static constexpr float kRowHeight = 120.0f;
    static constexpr const char* kDisabledTitle = "Expand";

    ENGINE_CREATE_FUNC(QOXEquipmentExtensionDialog)

    QOXEquipmentExtensionDialog() = default;
    ~QOXEquipmentExtensionDialog() override;

    // The dialog read from its layout file; null (with a log line) without the file or when its
    // root is of another class.
    static QOXEquipmentExtensionDialog* createFromCcbi();

    // "Bg" (a nine-slice sprite), "ContainerNode", "MaterialsNode" (nodes) and "ExtensionButton"
    // (a control button); a node of another kind is logged and leaves the member empty.
    bool onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    engine::MenuItemHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& selectorName) override;
    // "actionOfExtensionButton" and "actionOfCancelButton" on this dialog.
    engine::ControlHandler onResolveControlSelector(engine::Ref* target, const std::string& selectorName) override;

    // One row per dictionary value of `materials`, in the order of its keys (other values are
    // skipped), the window taller by a row height each; the extension button disabled, with the
    // disabled title "Expand", when one material is owned fewer times than it is used. Nothing for
    // a null dictionary; without a materials node no row is added.
    void update(engine::Dictionary* materials);
    // The window `extra` points taller about its middle; nothing without the container.
    void expandHeight(float extra);

    void actionOfExtensionButton(engine::Ref* sender);
    void actionOfCancelButton(engine::Ref* sender);

    // Claims the touches that begin on the window.
    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;

    // Not retained.
    virtual QOXEquipmentExtensionDialogObserver* getObserver() const { return _observer; }
    virtual void setObserver(QOXEquipmentExtensionDialogObserver* observer) { _observer = observer; }
    virtual engine::Scale9Sprite* getBg() const { return _bg.get(); }
    virtual void setBg(engine::Scale9Sprite* bg) { _bg = bg; }
    virtual engine::Node* getContainerNode() const { return _containerNode.get(); }
    virtual void setContainerNode(engine::Node* node) { _containerNode = node; }
    virtual engine::Node* getMaterialsNode() const { return _materialsNode.get(); }
    virtual void setMaterialsNode(engine::Node* node) { _materialsNode = node; }
    virtual engine::ControlButton* getExtensionButton() const { return _extensionButton.get(); }
    virtual void setExtensionButton(engine::ControlButton* button) { _extensionButton = button; }

    std::string getDumpClassName() const override { return "QOXEquipmentExtensionDialog"; }

private:
    QOXEquipmentExtensionDialogObserver* _observer = nullptr;
    engine::RefPtr<engine::Scale9Sprite> _bg;
    engine::RefPtr<engine::Node> _containerNode;
    engine::RefPtr<engine::Node> _materialsNode;
    engine::RefPtr<engine::ControlButton> _extensionButton;
};
