#pragma once

#include "Core/Widget/CCBLabelTTFShadow.h"
#include "UnitMenu/List/QOXUnitListSelectBaseLayer.h"

#include "engine/base/Ref.h"

#include <string>

class QOXUnitListSelectLayerObserver;

// The unit list page's select layer: the base layer with the count of units held against the
// limit, and the unit list picker's modes. A mode change refreshes the grey-out of the icons on
// screen (in leader mode every material unit is greyed: it cannot lead) and is told to the
// observer, the page.
class QOXUnitListSelectLayer : public QOXUnitListSelectBaseLayer {
public:
    static constexpr const char* kLoaderName = "QOXUnitListSelectLayer";
    static constexpr const char* kLayoutFile = "ccbi/qox/unitlist/QOXUnitListSelectLayer.ccbi";
    // The grid's rows on this page, in points.
    static constexpr float kLineHeight = 120.0f;
    static constexpr float kTopExtraLineHeight = 130.0f;
    static constexpr float kBottomExtraLineHeight = 120.0f;

    ENGINE_CREATE_FUNC(QOXUnitListSelectLayer)

    QOXUnitListSelectLayer() = default;
    ~QOXUnitListSelectLayer() override;

    // The layer read from its layout file, connected to its picker; null (with a log line) when
    // the file does not build or its root is another class.
    static QOXUnitListSelectLayer* createFromCcbi();

    // The base's members, then "UnitCountLabel" (a shadowed label).
    bool onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    engine::ControlHandler onResolveControlSelector(engine::Ref* target, const std::string& selectorName) override;
    // The base's enter, then the grid's row heights of this page.
    void onEnter() override;
    // The base's refresh, then the count of units held.
    void updateUnitList(QOXUnitListDataSource* dataSource) override;
    // The base rule, and in leader mode, while no further unit may be chosen, every material unit
    // not chosen is greyed too; every other icon is not.
    void updateGrayOutOfUnitIcons(engine::Array* icons) override;
    // The grey-out of the icons on screen, then the observer.
    void updateModeType(int mode) override;
    // "has / all" on the count label.
    void updateUnitCount(int has, int all);

    virtual CCBLabelTTFShadow* getUnitCountLabel() const { return _unitCountLabel.get(); }
    virtual void setUnitCountLabel(CCBLabelTTFShadow* label) { _unitCountLabel = label; }
    // Not retained.
    virtual QOXUnitListSelectLayerObserver* getObserver() const { return _observer; }
    virtual void setObserver(QOXUnitListSelectLayerObserver* observer) { _observer = observer; }

    std::string getDumpClassName() const override { return "QOXUnitListSelectLayer"; }

private:
    engine::RefPtr<CCBLabelTTFShadow> _unitCountLabel;
    QOXUnitListSelectLayerObserver* _observer = nullptr;
};
