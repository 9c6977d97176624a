#pragma once

#include "Core/Layout/CCBCustomLayer.h"
#include "QOX/Unit/QOXPickerRows.h"
#include "QOX/Unit/QOXUnitPickerObserver.h"

#include "Core/Touch/KWSwallowTouchLayerOfTesselBuilder.h"
#include "engine/base/Ref.h"
#include "engine/layout/MemberVariableAssigner.h"
#include "engine/layout/SelectorResolver.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/ControlButton.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

class KWSwallowTouchLayerOfTesselBuilder;
class QOXUnit;
class QOXUnitFilterCondition;
class QOXUnitIcon;
class QOXUnitIconTableCell;
class QOXUnitListBaseLayer;
class QOXUnitListDataSource;
class QOXUnitPicker;

namespace engine {
class Array;
class Label;
class Node;
class NodeLoader;
class Sprite;
} // namespace engine

// The layer of a unit list page that the player sees and touches: the unit grid (a unit picker),
// the top bar with the back button, the sort button with the name of the current sort, and a strip
// of small marks for the active filters (the grid moves down while the strip shows). It is the picker's observer and
// hands every tap on a unit icon to its page as a selection in the picker's mode (a long tap always as the detail
// mode), greys out the icons of units that can no longer be chosen on pages that select several units, and redraws the
// grid from the page's data source after every reply, sort or filter. The pages of the unit menus put their own
// variants of it on screen.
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

    // "Picker", "Content", "TopBar", "SortButton", "BackButton", "SortTypeLabel",
    // "FilterRootNode", "FilterIconNode" and "SwallowLayer"; a node of another kind is logged and
    // leaves the member empty.
    bool onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    engine::MenuItemHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& selectorName) override;
    // "actionOfBackButton" and "actionOfSortButton" on this layer.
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
    virtual void actionOfBackButton(engine::Ref* sender);
    // The page's way back; nothing without a page.
    virtual void back();
    // The engine's enter, then the sort label moves into the sort button.
    void onEnter() override;

    // The label's text for the sort, with its order's arrow, and its font size.
    void updateSortTypeLabel(int sortId, bool descending);
    // The sort button and its label usable (white) or not (grey).
    void setEnabledSortButton(bool enabled);
    // The marks of the condition's active filters: attribute, rarity, locked, material.
    static std::vector<std::string> getFilterFiles(const QOXUnitFilterCondition* condition);
    // The strip shows the marks of the files that load, side by side.
    void updateFilterIcons(const std::vector<std::string>& files);
    // Only a change of the strip's visibility moves the grid, by the strip's height.
    void updateFilterVisible(bool visible);
    // No strip while the page forces its filters; else the condition's marks, shown when any.
    void updateFilterInfo(const QOXUnitFilterCondition* condition);
    // The label's text for a sort id, without the arrow.
    static std::string sortTypeText(int sortId);

    virtual QOXUnitPicker* getPicker() const { return _picker.get(); }
    virtual void setPicker(QOXUnitPicker* picker) { _picker = picker; }
    virtual engine::ControlButton* getSortButton() const { return _sortButton.get(); }
    virtual void setSortButton(engine::ControlButton* button) { _sortButton = button; }
    virtual engine::Node* getContent() const { return _content.get(); }
    virtual void setContent(engine::Node* node) { _content = node; }
    virtual engine::Sprite* getTopBar() const { return _topBar.get(); }
    virtual void setTopBar(engine::Sprite* sprite) { _topBar = sprite; }
    virtual engine::ControlButton* getBackButton() const { return _backButton.get(); }
    virtual void setBackButton(engine::ControlButton* button) { _backButton = button; }
    virtual engine::Label* getSortTypeLabel() const { return _sortTypeLabel.get(); }
    virtual void setSortTypeLabel(engine::Label* label) { _sortTypeLabel = label; }
    virtual engine::Node* getFilterRootNode() const { return _filterRootNode.get(); }
    virtual void setFilterRootNode(engine::Node* node) { _filterRootNode = node; }
    virtual engine::Node* getFilterIconNode() const { return _filterIconNode.get(); }
    virtual void setFilterIconNode(engine::Node* node) { _filterIconNode = node; }
    virtual KWSwallowTouchLayerOfTesselBuilder* getSwallowLayer() const { return _swallowLayer.get(); }
    virtual void setSwallowLayer(KWSwallowTouchLayerOfTesselBuilder* layer) { _swallowLayer = layer; }
    // Not retained: the page owns this layer.
    virtual QOXUnitListBaseLayer* getUnitListLayer() const { return _unitListLayer; }
    virtual void setUnitListLayer(QOXUnitListBaseLayer* page) { _unitListLayer = page; }

    std::string getDumpClassName() const override { return "QOXUnitListSelectBaseLayer"; }

protected:
    // The grid's row heights of a page: its rows, the spacer row above and the one below.
    void setPickerLineHeights(float line, float topExtra, float bottomExtra);
    // "has / all" on a page's count label; nothing for no label.
    static void writeUnitCount(engine::Label* label, int has, int all);

    // The select layer of class T read from the file whose root is made by `rootLoader` under
    // `rootName`, connected to its picker; null (with a log line) when the file does not build or
    // its root is another class. `pageLoaders` adds the page's own parts (its picker class) to
    // those every select layout holds.
    template <typename T>
    static T* readSelectLayout(const char* file, const char* rootName, engine::NodeLoader* rootLoader,
                               const std::map<std::string, engine::NodeLoader*>& pageLoaders = {})
    {
        std::map<std::string, engine::NodeLoader*> loaders = partLoaders();
        for (const auto& [name, loader] : pageLoaders) {
            loaders[name] = loader;
        }
        loaders[rootName] = rootLoader;
        T* layer = QOXPickerRows::readLayout<T>(file, std::move(loaders));
        if (layer == nullptr) {
            logNoLayer(file);
            return nullptr;
        }
        layer->initAtLoaded();
        return layer;
    }

private:
    // The loaders of the parts every select layout holds: the unit list pickers (the grid may be
    // placed under the plain picker's name or its own) and the touch-swallowing layer.
    static std::map<std::string, engine::NodeLoader*> partLoaders();
    static void logNoLayer(const char* file);

    void updateGrayOutOfUnitIcon(QOXUnitIcon* icon, bool canMultiSelection, bool nextSelectable);

    engine::RefPtr<QOXUnitPicker> _picker;
    engine::RefPtr<engine::ControlButton> _sortButton;
    engine::RefPtr<engine::Node> _content;
    engine::RefPtr<engine::Sprite> _topBar;
    engine::RefPtr<engine::ControlButton> _backButton;
    engine::RefPtr<engine::Label> _sortTypeLabel;
    engine::RefPtr<engine::Node> _filterRootNode;
    engine::RefPtr<engine::Node> _filterIconNode;
    engine::RefPtr<KWSwallowTouchLayerOfTesselBuilder> _swallowLayer;
    QOXUnitListBaseLayer* _unitListLayer = nullptr;
};
