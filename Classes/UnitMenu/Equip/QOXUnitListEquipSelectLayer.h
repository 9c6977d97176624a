#pragma once

#include "Core/Widget/CCBLabelTTFShadow.h"
#include "QOX/Equipment/QOXEquipmentIcon.h"
#include "QOX/Equipment/QOXEquipmentParamNode.h"
#include "QOX/Equipment/QOXEquipmentParamNodeObserver.h"
#include "QOX/Unit/QOXUnitIcon.h"
#include "UnitMenu/List/QOXUnitListSelectBaseLayer.h"

#include "engine/base/Ref.h"

#include <string>

class QOXEquipment;
class QOXUnit;
class QOXUnitListDataSource;
class QOXUnitListEquipSelectLayerObserver;

// The equipment target page's screen: the unit grid of the equipment picker, the units held
// against the room for them, and above the grid the panel of the equipment being given with the
// unit that wears it now (or a disabled button when nobody does). Taps on the panel's equipment
// picture and on the wearer's icon go to the page.
class QOXUnitListEquipSelectLayer : public QOXUnitListSelectBaseLayer, public QOXEquipmentParamNodeObserver {
public:
    static constexpr const char* kLoaderName = "QOXUnitListEquipSelectLayer";
    static constexpr const char* kLayoutFile = "ccbi/qox/unitequip/QOXUnitListEquipSelectLayer.ccbi";
    static constexpr float kLineHeight = 120.0f;
    static constexpr float kTopExtraLineHeight = 154.0f;
    static constexpr float kBottomExtraLineHeight = 230.0f;
    // The panel's button while nobody wears the equipment.
    static constexpr const char* kNoWearerPicture = "phtml/sp/image/com/no_eq.png";
    static constexpr const char* kWearerText = "Equipped";

    ENGINE_CREATE_FUNC(QOXUnitListEquipSelectLayer)

    QOXUnitListEquipSelectLayer() = default;
    ~QOXUnitListEquipSelectLayer() override;

    // The layer read from its layout file with the equipment picker's and the equipment panel's
    // loaders; null (with a log line) when the file does not build or its root is another class.
    static QOXUnitListEquipSelectLayer* createFromCcbi();

    bool init() override { return QOXUnitListSelectBaseLayer::init(); }
    // The base's members, then "UnitCountLabel" and "EquipParam"; a node of another kind is
    // logged and leaves the member empty.
    bool onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    // The base's back and sort buttons only.
    engine::ControlHandler onResolveControlSelector(engine::Ref* target, const std::string& selectorName) override;
    // The base's enter, then the grid's row heights.
    void onEnter() override;
    // The base's grid, then the unit count and the equipment panel from the page's data source.
    void updateUnitList(QOXUnitListDataSource* dataSource) override;

    virtual void updateModeType(int mode);
    // As the panel's observer: the picture and the wearer's icon go to the page; the button does
    // nothing.
    void tappedEquipmentIcon(QOXEquipment* equipment) override;
    void tappedEquipmentButton(QOXEquipment* equipment) override;
    void tappedUnitIcon(QOXEquipment* equipment) override;

    // "has / all"; nothing without the label.
    void updateUnitCount(int has, int all);
    // The panel shows the equipment with its wearer, or the disabled button without one. Nothing
    // without the panel.
    void updateEquipment(QOXEquipment* equipment, QOXUnit* wearer);

    // Not retained: the page owns this layer.
    virtual QOXUnitListEquipSelectLayerObserver* getObserver() const { return _observer; }
    virtual void setObserver(QOXUnitListEquipSelectLayerObserver* observer) { _observer = observer; }
    virtual CCBLabelTTFShadow* getUnitCountLabel() const { return _unitCountLabel.get(); }
    virtual void setUnitCountLabel(CCBLabelTTFShadow* label) { _unitCountLabel = label; }
    virtual QOXEquipmentParamNode* getEquipParam() const { return _equipParam.get(); }
    virtual void setEquipParam(QOXEquipmentParamNode* panel) { _equipParam = panel; }

    std::string getDumpClassName() const override { return "QOXUnitListEquipSelectLayer"; }

private:
    QOXUnitListEquipSelectLayerObserver* _observer = nullptr;
    engine::RefPtr<CCBLabelTTFShadow> _unitCountLabel;
    engine::RefPtr<QOXEquipmentParamNode> _equipParam;
};
