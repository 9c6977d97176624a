#pragma once

#include "Core/Widget/CCBLabelTTFShadow.h"
#include "UnitMenu/List/QOXUnitListSelectBaseLayer.h"

#include "engine/base/Ref.h"

#include <string>

// The limit-break base list's select layer: the base layer over the plain unit picker, with the
// count of units held against the limit.
class QOXUnitListBreakthroughBaseSelectLayer : public QOXUnitListSelectBaseLayer {
public:
    static constexpr const char* kLoaderName = "QOXUnitListBreakthroughBaseSelectLayer";
    static constexpr const char* kLayoutFile = "ccbi/qox/unitbreakthrough/QOXUnitListBreakthroughBaseSelectLayer.ccbi";

    ENGINE_CREATE_FUNC(QOXUnitListBreakthroughBaseSelectLayer)

    QOXUnitListBreakthroughBaseSelectLayer() = default;
    ~QOXUnitListBreakthroughBaseSelectLayer() override;

    // The layer read from its layout file, connected to its plain picker; null (with a log line)
    // when the file does not build or its root is another class.
    static QOXUnitListBreakthroughBaseSelectLayer* createFromCcbi();

    // The base's members, then "UnitCountLabel" (a shadowed label).
    bool onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    engine::ControlHandler onResolveControlSelector(engine::Ref* target, const std::string& selectorName) override;
    // The base's refresh, then "has / all" on the count label.
    void updateUnitList(QOXUnitListDataSource* dataSource) override;
    // The base's rule alone: nothing on this page is greyed for being chosen.
    void updateGrayOutOfUnitIcons(engine::Array* icons) override;
    // The plain picker has no tabs of its own here.
    void updateModeType(int mode) override;

    virtual CCBLabelTTFShadow* getUnitCountLabel() const { return _unitCountLabel.get(); }
    virtual void setUnitCountLabel(CCBLabelTTFShadow* label) { _unitCountLabel = label; }

    std::string getDumpClassName() const override { return "QOXUnitListBreakthroughBaseSelectLayer"; }

private:
    engine::RefPtr<CCBLabelTTFShadow> _unitCountLabel;
};
