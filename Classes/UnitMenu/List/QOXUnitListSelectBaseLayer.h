#pragma once

#include "Core/Layout/CCBCustomLayer.h"
#include "QOX/Unit/QOXUnitPickerObserver.h"

#include "engine/base/Ref.h"
#include "engine/layout/MemberVariableAssigner.h"
#include "engine/layout/SelectorResolver.h"
#include "engine/ui/ControlButton.h"

#include <string>

class QOXUnit;
class QOXUnitIcon;
class QOXUnitIconTableCell;
class QOXUnitListBaseLayer;
class QOXUnitListDataSource;
class QOXUnitPicker;

namespace engine {
class Array;
} // namespace engine

// The layer of a unit list page that the player sees and touches: the unit grid (a unit picker)
// and the sort button. It is the picker's observer and hands every tap on a unit icon to its page
// as a selection in the picker's mode (a long tap always as the detail mode), greys out the icons
// of units that can no longer be chosen on pages that select several units, and redraws the grid
// from the page's data source after every reply, sort or filter. The pages of the unit menus put
// their own variants of it on screen.
class QOXUnitListSelectBaseLayer : public CCBCustomLayer,
                                   public engine::MemberVariableAssigner,
                                   public engine::SelectorResolver,
                                   public QOXUnitPickerObserver {
public:
    static constexpr const char* kLoaderName = "QOXUnitListSelectBaseLayer";
    static constexpr const char* kPickerLoaderName = "QOXUnitPicker";
    static constexpr const char* kLayoutFile = "ccbi/qox/unitlist/QOXUnitListSelectBaseLayer.ccbi";
    // Icons a grid row holds.
    static constexpr int kIconsPerRow = 5;

    ENGINE_CREATE_FUNC(QOXUnitListSelectBaseLayer)

    QOXUnitListSelectBaseLayer() = default;
    ~QOXUnitListSelectBaseLayer() override;

    // The layer read from its layout file, connected to its picker; null (with a log line) when
    // the file does not build or its root is another class.
    static QOXUnitListSelectBaseLayer* createFromCcbi();

    // "Picker" (a unit picker) and "SortButton" (a control button); a node of another kind is
    // logged and leaves the member empty.
    bool onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    engine::MenuItemHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& selectorName) override;
    // "actionOfSortButton" on this layer.
    engine::ControlHandler onResolveControlSelector(engine::Ref* target, const std::string& selectorName) override;

    // Taps with a missing unit, icon or picker, or before a page is set, are ignored.
    void pickupUnit(QOXUnit* unit, QOXUnitIcon* icon, QOXUnitPicker* picker) override;
    void pickupUnitWithLongTapped(QOXUnit* unit, QOXUnitIcon* icon, QOXUnitPicker* picker) override;
    // A row just filled gets the grey-out of the page's selection state.
    void updateUnitIconTableCell(QOXUnitIconTableCell* cell) override;
    // The page's sort id; 0 without a page.
    int getSortType() override;
    // Whether the page sorts largest first; true without a page.
    virtual bool isSortDeskOrder();

    // The grid shows the data source's units that pass the page's filters, five a row under one
    // spacer row. Nothing for a null data source.
    virtual void updateUnitList(QOXUnitListDataSource* dataSource);
    // Each icon of the array in order (stopping at an empty element) greyed out or not as the
    // page's selection state requires; nothing without a page or its data source.
    virtual void updateGrayOutOfUnitIcons(engine::Array* icons);
    // Makes this layer its picker's observer.
    virtual void initAtLoaded();
    // On a page that may select several units, once no further unit may be selected, every unit
    // not selected is greyed out; nothing is otherwise.
    virtual bool isGrayoutUnitIcon(QOXUnitIcon* icon, QOXUnit* unit, bool canMultiSelection, bool nextSelectable);
    virtual void playGrayOutOfUnitIcon(QOXUnitIcon* icon);
    virtual void stopGrayOutOfUnitIcon(QOXUnitIcon* icon);

    virtual void actionOfSortButton(engine::Ref* sender);

    virtual QOXUnitPicker* getPicker() const { return _picker.get(); }
    virtual void setPicker(QOXUnitPicker* picker) { _picker = picker; }
    virtual engine::ControlButton* getSortButton() const { return _sortButton.get(); }
    virtual void setSortButton(engine::ControlButton* button) { _sortButton = button; }
    // Not retained: the page owns this layer.
    virtual QOXUnitListBaseLayer* getUnitListLayer() const { return _unitListLayer; }
    virtual void setUnitListLayer(QOXUnitListBaseLayer* page) { _unitListLayer = page; }

    std::string getDumpClassName() const override { return "QOXUnitListSelectBaseLayer"; }

private:
    void updateGrayOutOfUnitIcon(QOXUnitIcon* icon, bool canMultiSelection, bool nextSelectable);

    engine::RefPtr<QOXUnitPicker> _picker;
    engine::RefPtr<engine::ControlButton> _sortButton;
    QOXUnitListBaseLayer* _unitListLayer = nullptr;
};
