#pragma once

#include "Core/Widget/CCBLabelTTFShadow.h"
#include "UnitMenu/List/QOXUnitListSelectBaseLayer.h"

#include "engine/base/Ref.h"

#include <string>

class QOXUnitListMixBaseSelectLayerObserver;

// The training base list's select layer: the base layer with the count of units held against the
// limit, over the base picker whose tabs (all, at the level cap, below it) the observer, the page,
// turns into the list's default filter.
class QOXUnitListMixBaseSelectLayer : public QOXUnitListSelectBaseLayer {
public:
    static constexpr const char* kLoaderName = "QOXUnitListMixBaseSelectLayer";
    static constexpr const char* kLayoutFile = "ccbi/qox/unitmix/QOXUnitListMixBaseSelectLayer.ccbi";
    // The grid's rows on this page, in points.
    static constexpr float kLineHeight = 120.0f;
    static constexpr float kTopExtraLineHeight = 126.0f;
    static constexpr float kBottomExtraLineHeight = 120.0f;

    ENGINE_CREATE_FUNC(QOXUnitListMixBaseSelectLayer)

    QOXUnitListMixBaseSelectLayer() = default;
    ~QOXUnitListMixBaseSelectLayer() override;

    // The layer read from its layout file, connected to its picker; null (with a log line) when
    // the file does not build or its root is another class.
    static QOXUnitListMixBaseSelectLayer* createFromCcbi();

    // The base's members, then "UnitCountLabel" (a shadowed label).
    bool onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    engine::ControlHandler onResolveControlSelector(engine::Ref* target, const std::string& selectorName) override;
    // The base's enter, then the grid's row heights of this page.
    void onEnter() override;
    // The base's refresh, then the count of units held.
    void updateUnitList(QOXUnitListDataSource* dataSource) override;
    // The tab's filter on the observer; other modes change nothing.
    void updateModeType(int mode) override;
    // "has / all" on the count label.
    void updateUnitCount(int has, int all);

    // Not retained.
    virtual QOXUnitListMixBaseSelectLayerObserver* getObserver() const { return _observer; }
    virtual void setObserver(QOXUnitListMixBaseSelectLayerObserver* observer) { _observer = observer; }
    virtual CCBLabelTTFShadow* getUnitCountLabel() const { return _unitCountLabel.get(); }
    virtual void setUnitCountLabel(CCBLabelTTFShadow* label) { _unitCountLabel = label; }

    std::string getDumpClassName() const override { return "QOXUnitListMixBaseSelectLayer"; }

private:
    QOXUnitListMixBaseSelectLayerObserver* _observer = nullptr;
    engine::RefPtr<CCBLabelTTFShadow> _unitCountLabel;
};
