#pragma once

#include "Collection/MotionPlayer/QOXMotionPlayerPreviewObserver.h"
#include "Collection/Unit/QOXUnitCollectionDataSource.h"
#include "Collection/Unit/QOXUnitCollectionSelectLayer.h"
#include "Maintenance/KeyEventHandleLayerObserver.h"
#include "QOX/PageMenu/QOXPageLayer.h"

#include "engine/base/Ref.h"

#include <string>

class QOXUnit;
class QOXUnitCollectionDetail;

// The unit collection (menu page 4, "collecard").
// (Skeleton interface: the page itself is being built.)
class QOXUnitCollectionLayer : public QOXPageLayer,
                               public QOXMotionPlayerPreviewObserver,
                               public KeyEventHandleLayerObserver {
public:
    static constexpr int kPageId = 4;
    static constexpr int kTagPreview = 100;

    ENGINE_CREATE_FUNC(QOXUnitCollectionLayer)

    QOXUnitCollectionLayer() = default;
    ~QOXUnitCollectionLayer() override;

    bool init() override;

    void closePreview(QOXMotionPlayerPreview* preview) override;
    QOXUnit::Master getUnitOfShiftedIndex(QOXMotionPlayerPreview* preview, int step) override;
    std::string getUnitIndexString(QOXMotionPlayerPreview* preview) override;
    void keyClick(int key) override;

    virtual void closePreviewAfter();
    virtual QOXUnitCollectionDataSource* getDataSource() const { return _dataSource.get(); }
    virtual QOXUnitCollectionSelectLayer* getSelectLayer() const { return _selectLayer.get(); }
    virtual QOXUnit* getSelectingUnit() const { return _selectingUnit; }
    virtual void setSelectingUnit(QOXUnit* unit) { _selectingUnit = unit; }

    // From the list: the card of an owned, valid unit; nothing for anything else.
    void selectedUnit(engine::Ref* sender);
    // Only the units of the attribute are valid and listed.
    void selectedAttribute(int attribute);
    // From the card's motion button.
    void showMotionPlayer(QOXUnit* unit);
    // From the card's paging buttons: the owned unit that many places away, shown on the card.
    void changeUnitDetail(int step, QOXUnitCollectionDetail* host);

    std::string getDumpClassName() const override { return "QOXUnitCollectionLayer"; }

private:
    engine::RefPtr<QOXUnitCollectionDataSource> _dataSource;
    engine::RefPtr<QOXUnitCollectionSelectLayer> _selectLayer;
    QOXUnit* _selectingUnit = nullptr;
};
