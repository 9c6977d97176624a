#pragma once

#include "Core/Widget/QOXTableLayerObserver.h"
#include "QOX/Equipment/QOXEquipmentIconObserver.h"
#include "QOX/Unit/QOXPickerRows.h"

#include "engine/base/Ref.h"
#include "engine/scene/Layer.h"

#include <string>
#include <sys/types.h>
#include <vector>

namespace engine {
class Array;
class TableViewCell;
} // namespace engine

class QOXEquipmentContainer;
class QOXEquipmentIcon;
class QOXEquipmentSetListPickerObserver;
class QOXTableLayer;

// The scrolling grid of equipment icons on the equipment set page: each row is a cell of up to
// five icons named by container ids (-1 for an empty place); the first rows and the last one are
// taller, so the grid clears the controls above and below it. Taps and long taps on the icons go
// to its observer. The table is made when the picker first enters the stage.
class QOXEquipmentSetListPicker : public engine::Layer,
                                  public QOXTableLayerObserver,
                                  public QOXEquipmentIconObserver {
public:
    static constexpr const char* kLoaderName = "QOXEquipmentSetListPicker";
    static constexpr float kLineHeight = 120.0f;
    static constexpr float kTopExtraLineHeight = 150.0f;
    static constexpr float kBottomExtraLineHeight = 250.0f;

    ENGINE_CREATE_FUNC(QOXEquipmentSetListPicker)

    QOXEquipmentSetListPicker();
    ~QOXEquipmentSetListPicker() override;

    // Makes the table layer on the first entry.
    void onEnter() override;

    // The rows of ids and how many leading rows are top spacers. An empty list changes nothing.
    void setDataIds(const std::vector<std::vector<int>>& rows, int topRows);
    const std::vector<std::vector<int>>& getDataIds() const { return _rows.getDataIds(); }

    // Asks the table for every row again.
    using engine::Layer::update;
    void update();

    // The icons of the cells the table uses now (autoreleased); null without a table layer or
    // without a used cell.
    engine::Array* getUsedIcons() const;
    // The used icon of the equipment, or null (also when its row is scrolled out).
    QOXEquipmentIcon* getIconByEquipmentDataId(int id) const;

    // ---- the table ----------------------------------------------------------------------------
    engine::TableViewCell* tableCellAtIndex(QOXTableLayer* layer, ssize_t index) override;
    ssize_t numberOfCellsInTableView(QOXTableLayer* layer) override;
    engine::Size tableCellSizeAtIndex(QOXTableLayer* layer, ssize_t index) override;

    // ---- the icons ----------------------------------------------------------------------------
    // A plain equipment icon for new cells.
    QOXEquipmentIcon* equipmentIconToCreation() override;
    void tappedIcon(QOXEquipmentIcon* icon) override;
    void longTappedIcon(QOXEquipmentIcon* icon) override;

    // Not held: the page's model keeps the container while the picker lists its records.
    virtual QOXEquipmentContainer* getContainer() const { return _container; }
    virtual void setContainer(QOXEquipmentContainer* container) { _container = container; }
    virtual QOXTableLayer* getTableLayer() const;
    virtual void setTableLayer(QOXTableLayer* layer);
    virtual QOXEquipmentSetListPickerObserver* getObserver() const { return _observer; }
    // Not retained.
    virtual void setObserver(QOXEquipmentSetListPickerObserver* observer) { _observer = observer; }
    // The sort whose value the icons show on top.
    virtual int getSortType() const { return _sortType; }
    virtual void setSortType(int sortType) { _sortType = sortType; }
    virtual float getLineHeight() const { return _rows.getLineHeight(); }
    virtual void setLineHeight(float height) { _rows.setLineHeight(height); }
    virtual float getTopExtraLineHeight() const { return _rows.getTopExtraLineHeight(); }
    virtual void setTopExtraLineHeight(float height) { _rows.setTopExtraLineHeight(height); }
    virtual float getBottomExtraLineHeight() const { return _rows.getBottomExtraLineHeight(); }
    virtual void setBottomExtraLineHeight(float height) { _rows.setBottomExtraLineHeight(height); }

    std::string getDumpClassName() const override { return "QOXEquipmentSetListPicker"; }

private:
    QOXEquipmentContainer* _container = nullptr;
    engine::RefPtr<QOXTableLayer> _tableLayer;
    QOXEquipmentSetListPickerObserver* _observer = nullptr;
    int _sortType = 0;
    QOXPickerRows _rows;
};
