#pragma once

#include "Core/Widget/QOXTableLayer.h"
#include "Core/Widget/QOXTableLayerObserver.h"
#include "Garden/Edit/GardenEditMenuIcon.h"
#include "Garden/Edit/GardenEditMenuIconObserver.h"
#include "Garden/Edit/GardenEditMenuTableObserver.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

#include <string>
#include <sys/types.h>
#include <vector>

namespace engine {
class TableViewCell;
} // namespace engine

// The garden editor's horizontal row of icons for one category. It is its own table observer
// and its icons' observer, and tells the editor which entry was tapped.
class GardenEditMenuTable : public QOXTableLayer, public QOXTableLayerObserver, public GardenEditMenuIconObserver {
public:
    // The size of a place that has no entry.
    static constexpr float kFallbackCellSide = 120.0f;

    ENGINE_CREATE_FUNC(GardenEditMenuTable)

    GardenEditMenuTable() = default;
    ~GardenEditMenuTable() override;

    bool init() override;
    // The table view is made here; it scrolls sideways.
    void onEnter() override;

    // The table layer's reload, then the bounce decision.
    void reload() override;
    engine::TableViewCell* tableCellAtIndex(QOXTableLayer* layer, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(QOXTableLayer* layer) override;
    engine::Size tableCellSizeAtIndex(QOXTableLayer* layer, ssize_t idx) override;
    GardenEditMenuIcon* GardenEditMenuIconToCreation() override;
    void tappedIcon(GardenEditMenuIcon* icon) override;
    void longTappedIcon(GardenEditMenuIcon* icon) override;
    // Not retained: the editor outlives its row.
    virtual GardenEditMenuTableObserver* getEditMenuObserver() const { return _editMenuObserver; }
    virtual void setEditMenuObserver(GardenEditMenuTableObserver* observer) { _editMenuObserver = observer; }
    virtual GardenEditCategory getCategory() const { return _category; }

    // Stores the category and its entries, then reloads.
    void setup(GardenEditCategory category, const std::vector<GardenEditMenuIcon::Parameter>& parameters);
    const std::vector<GardenEditMenuIcon::Parameter>& getParameters() const { return _parameters; }

    bool isExistIconData(int type, int id) const;
    // A copy of the entry with that type and id, or a default record.
    GardenEditMenuIcon::Parameter getIconData(int type, int id) const;

    // Brings the first entry with the record's id to the middle of the view (as far as the
    // content allows), animated over a positive duration; nothing without a table or with fewer
    // than two entries.
    void scrollToItem(const GardenEditMenuIcon::Parameter& parameter, float duration);
    // scrollToItem for the first selected entry; nothing when none is selected.
    void scrollToSelectedItem(float duration);
    // A row wider than the view may bounce; a shorter one is held still at the view's size.
    void performScrollJudment();

    std::string getDumpClassName() const override { return "GardenEditMenuTable"; }

private:
    // The first entry with that type and id, or null.
    const GardenEditMenuIcon::Parameter* findIconData(int type, int id) const;
    // The icon's entry when the editor should hear of the icon: it observes and the list holds
    // the icon's record; else null.
    const GardenEditMenuIcon::Parameter* reportedEntry(GardenEditMenuIcon* icon) const;

    GardenEditMenuTableObserver* _editMenuObserver = nullptr;
    GardenEditCategory _category = 0;
    std::vector<GardenEditMenuIcon::Parameter> _parameters;
};
