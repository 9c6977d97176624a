#pragma once

#include "Core/Layout/CCBCustomLayer.h"

#include "engine/base/Ref.h"
#include "engine/layout/MemberVariableAssigner.h"
#include "engine/layout/SelectorResolver.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"

#include <string>

class QOXEquipment;

// The detail card of one equipment: its picture, name, description and the five status-effect
// resistances in percent. The pages put it into a tap-to-close modal layer; the card itself takes
// no touches.
class QOXEquipmentDetailLayer : public CCBCustomLayer,
                                public engine::MemberVariableAssigner,
                                public engine::SelectorResolver {
public:
    static constexpr const char* kLoaderName = "QOXEquipmentDetailLayer";
    static constexpr const char* kLayoutFile = "ccbi/qox/common/QOXEquipmentDetailLayer.ccbi";

    ENGINE_CREATE_FUNC(QOXEquipmentDetailLayer)

    QOXEquipmentDetailLayer() = default;
    ~QOXEquipmentDetailLayer() override = default;

    // The card read from its layout file; null (with a log line) without the file or when its root
    // is of another class.
    static QOXEquipmentDetailLayer* createFromCcbi();

    bool init() override;
    void onEnter() override;

    // Fills the card from the record's master part; a null record changes nothing.
    void update(QOXEquipment* equipment);

    bool onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    engine::MenuItemHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& selectorName) override;
    engine::ControlHandler onResolveControlSelector(engine::Ref* target, const std::string& selectorName) override;

    virtual engine::Sprite* geteqIcon() const { return _eqIcon.get(); }
    virtual void seteqIcon(engine::Sprite* sprite) { _eqIcon = sprite; }
    virtual engine::Label* geteqName() const { return _eqName.get(); }
    virtual void seteqName(engine::Label* label) { _eqName = label; }
    virtual engine::Label* getdescription() const { return _description.get(); }
    virtual void setdescription(engine::Label* label) { _description = label; }
    virtual engine::Label* getPoison() const { return _poison.get(); }
    virtual void setPoison(engine::Label* label) { _poison = label; }
    virtual engine::Label* getSleep() const { return _sleep.get(); }
    virtual void setSleep(engine::Label* label) { _sleep = label; }
    virtual engine::Label* getParalysis() const { return _paralysis.get(); }
    virtual void setParalysis(engine::Label* label) { _paralysis = label; }
    virtual engine::Label* getPetrify() const { return _petrify.get(); }
    virtual void setPetrify(engine::Label* label) { _petrify = label; }
    virtual engine::Label* getSilence() const { return _silence.get(); }
    virtual void setSilence(engine::Label* label) { _silence = label; }

    std::string getDumpClassName() const override { return "QOXEquipmentDetailLayer"; }

private:
    engine::RefPtr<engine::Sprite> _eqIcon;
    engine::RefPtr<engine::Label> _eqName;
    engine::RefPtr<engine::Label> _description;
    engine::RefPtr<engine::Label> _poison;
    engine::RefPtr<engine::Label> _sleep;
    engine::RefPtr<engine::Label> _paralysis;
    engine::RefPtr<engine::Label> _petrify;
    engine::RefPtr<engine::Label> _silence;
};
