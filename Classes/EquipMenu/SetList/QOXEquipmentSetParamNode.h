#pragma once

#include "engine/base/Ref.h"
#include "engine/layout/MemberVariableAssigner.h"
#include "engine/layout/SelectorResolver.h"
#include "engine/scene/Node.h"
#include "engine/text/Label.h"
#include "engine/ui/ControlButton.h"

#include <string>

class QOXEquipment;
class QOXEquipmentSetParamNodeObserver;

// One slot of the equipment set view: the slot's equipment as a tappable icon with its name, level
// and five stats, or, for an empty slot, the default picture with "None" and zeros. Equipment made
// for other units carries the dedicated mark of its category in the icon's top-right corner; a
// slot the unit cannot fill is darkened by an overlay. Mark and overlay are made on first need and
// then reused, so redrawing a panel never piles up sprites.
class QOXEquipmentSetParamNode : public engine::Node,
                                 public engine::MemberVariableAssigner,
                                 public engine::SelectorResolver {
public:
    static constexpr const char* kLoaderName = "QOXEquipmentSetParamNode";
    static constexpr const char* kLayoutFile = "ccbi/qox/equipmentset/QOXEquipmentSetParamNode.ccbi";
    // Children the panel adds to its icon button.
    static constexpr int kDedicatedMarkTag = 100;
    static constexpr int kOverlayTag = 101;

    static constexpr const char* kDefaultIconPath = "phtml/sp/image/com/no_eq.png";
    static constexpr const char* kOverlayPicture = "phtml/img/qox/common/unit_icon_black.png";
    static constexpr const char* kEmptyName = "None";
    static constexpr int kOverlayOpacity = 170;
    static constexpr float kOverlayScale = 2.2f;

    ENGINE_CREATE_FUNC(QOXEquipmentSetParamNode)

    QOXEquipmentSetParamNode() = default;
    ~QOXEquipmentSetParamNode() override;

    // The panel read from its own layout file; null (with a log line) without the file or when its
    // root is of another class. The view reads its panels with its own file instead.
    static QOXEquipmentSetParamNode* createFromCcbi();

    // The node's init, then the default picture and scale of an empty slot.
    bool init() override;

    // Shows the equipment (not retained), or resets the panel for null. The icon button is enabled
    // exactly when `enabled` is set; `overlay` darkens an empty slot.
    void update(QOXEquipment* equipment, bool overlay, bool enabled);
    void update(QOXEquipment* equipment) { update(equipment, false, false); }

    // Tells the observer, when one is set.
    void actionOfIconButton(engine::Ref* sender, int controlEvent);

    // "Name", "Hp", "Atk", "Def", "Re", "Spd" (labels) and "IconButton".
    bool onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    // No menu items.
    engine::MenuItemHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& selectorName) override;
    // "actionOfIconButton".
    engine::ControlHandler onResolveControlSelector(engine::Ref* target, const std::string& selectorName) override;

    virtual QOXEquipmentSetParamNodeObserver* getObserver() const { return _observer; }
    // Not retained.
    virtual void setObserver(QOXEquipmentSetParamNodeObserver* observer) { _observer = observer; }
    virtual engine::Label* getname() const { return _name.get(); }
    virtual void setname(engine::Label* label) { _name = label; }
    virtual engine::Label* getHp() const { return _stats[0].get(); }
    virtual void setHp(engine::Label* label) { _stats[0] = label; }
    virtual engine::Label* getAtk() const { return _stats[1].get(); }
    virtual void setAtk(engine::Label* label) { _stats[1] = label; }
    virtual engine::Label* getDef() const { return _stats[2].get(); }
    virtual void setDef(engine::Label* label) { _stats[2] = label; }
    virtual engine::Label* getRe() const { return _stats[3].get(); }
    virtual void setRe(engine::Label* label) { _stats[3] = label; }
    virtual engine::Label* getSpd() const { return _stats[4].get(); }
    virtual void setSpd(engine::Label* label) { _stats[4] = label; }
    virtual engine::ControlButton* getIconButton() const { return _iconButton.get(); }
    virtual void setIconButton(engine::ControlButton* button) { _iconButton = button; }
    virtual const std::string& getIconDefaultPath() const { return _iconDefaultPath; }
    virtual void setIconDefaultPath(const std::string& path) { _iconDefaultPath = path; }
    virtual float getIconDefaultScale() const { return _iconDefaultScale; }
    virtual void setIconDefaultScale(float scale) { _iconDefaultScale = scale; }

    std::string getDumpClassName() const override { return "QOXEquipmentSetParamNode"; }

private:
    static constexpr int kStatCount = 5;

    // The picture as the button's nine-slice background in all three states, the button sized to
    // the picture's own size (returned) at the scale.
    engine::Size showIcon(const std::string& file, float scale, bool enabled);
    void updateDedicatedMark(QOXEquipment* equipment);
    // The overlay of an empty slot, made on first need over the middle of the default picture.
    void updateOverlay(bool overlay, const engine::Size& pictureSize);

    QOXEquipmentSetParamNodeObserver* _observer = nullptr;
    engine::RefPtr<engine::Label> _name;
    // Hp, Atk, Def, Re, Spd.
    engine::RefPtr<engine::Label> _stats[kStatCount];
    engine::RefPtr<engine::ControlButton> _iconButton;
    std::string _iconDefaultPath;
    float _iconDefaultScale = 1.0f;
};
