#pragma once

#include "Core/Layout/CCBCustomLayer.h"

#include "engine/base/Ref.h"
#include "engine/layout/MemberVariableAssigner.h"
#include "engine/layout/SelectorResolver.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scale9Sprite.h"

#include <map>
#include <string>

namespace engine {
class Event;
class Touch;
} // namespace engine

// A help window of the equipment pages: its layout holds the texts and, under "MaterialNumNode",
// number labels told apart by their tags, which the page fills from a map of numbers. Touches that
// begin on the window ("Bg") stop here; others pass, so a tap beside it closes the close-on-tap
// layer it is shown in.
class QOXEquipmentHelpDialog : public CCBCustomLayer,
                               public engine::MemberVariableAssigner,
                               public engine::SelectorResolver {
public:
    static constexpr const char* kLoaderName = "QOXEquipmentHelpDialog";
    static constexpr const char* kStrokeLabelLoaderName = "CCBLabelTTFStroke";
    static constexpr const char* kLayoutFile = "ccbi/qox/common/QOXEquipmentHelpDialog.ccbi";

    ENGINE_CREATE_FUNC(QOXEquipmentHelpDialog)

    QOXEquipmentHelpDialog() = default;
    ~QOXEquipmentHelpDialog() override;

    // The dialog read from its layout file (with the outlined label's loader); null (with a log
    // line) without the file or when its root is of another class.
    static QOXEquipmentHelpDialog* createFromCcbi();

    // "Bg" (a nine-slice sprite) and "MaterialNumNode" (a node); a node of another kind is logged
    // and leaves the member empty.
    bool onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    engine::MenuItemHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& selectorName) override;
    engine::ControlHandler onResolveControlSelector(engine::Ref* target, const std::string& selectorName) override;

    // In ascending key order, the label tagged with the key shows the number; the walk stops at the
    // first key without a label of that tag. Nothing without the number node.
    void update(const std::map<int, int>& numbers);

    // Claims the touches that begin on the window.
    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;

    virtual engine::Scale9Sprite* getBg() const { return _bg.get(); }
    virtual void setBg(engine::Scale9Sprite* bg) { _bg = bg; }
    virtual engine::Node* getMaterialNumNode() const { return _materialNumNode.get(); }
    virtual void setMaterialNumNode(engine::Node* node) { _materialNumNode = node; }

    std::string getDumpClassName() const override { return "QOXEquipmentHelpDialog"; }

private:
    engine::RefPtr<engine::Scale9Sprite> _bg;
    engine::RefPtr<engine::Node> _materialNumNode;
};
