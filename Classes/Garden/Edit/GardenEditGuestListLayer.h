#pragma once

#include "Core/Layout/CCBCustomLayer.h"
#include "Core/Widget/QOXTableLayerObserver.h"
#include "Core/Widget/ScrollNavigator.h"
#include "Garden/Edit/GardenEditGuestData.h"
#include "Garden/Edit/GardenEditGuestIconList.h"
#include "Garden/Edit/GardenEditMenuIconObserver.h"

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/layout/MemberVariableAssigner.h"
#include "engine/layout/SelectorResolver.h"
#include "engine/scene/Node.h"
#include "engine/ui/ControlButton.h"

#include <string>
#include <sys/types.h>
#include <vector>

class GardenEditGuestListLayerObserver;
class GardenEditMenuIcon;

namespace engine {
class ScrollView;
class TableViewCell;
} // namespace engine

// The garden editor's panel of guests, in two forms read from two layouts: the exchange list
// (buy guests) and the deploy list (put an owned guest on a slot). It shows rows of five guest
// icons with a scroll indicator, and buttons that step the element and rarity filters, switch to
// the recently used guests, take the guest off the slot and open the help page. It only reports;
// the editor decides what a button or a tapped guest means.
class GardenEditGuestListLayer : public CCBCustomLayer,
                                 public engine::MemberVariableAssigner,
                                 public engine::SelectorResolver,
                                 public QOXTableLayerObserver,
                                 public GardenEditMenuIconObserver {
public:
    static constexpr const char* kLoaderName = "GardenEditGuestListLayer";
    static constexpr const char* kIconListLoaderName = "GardenEditGuestIconList";
    static constexpr const char* kExchangeLayoutFile = "ccbi/garden/edit/GardenEditGuestExchangeLayer.ccbi";
    static constexpr const char* kDeployLayoutFile = "ccbi/garden/edit/GardenEditGuestDeployLayer.ccbi";
    static constexpr const char* kRarityButtonImageFormat = "phtml/img/qox/garden/edit/rarity-btn-%d.png";
    static constexpr const char* kAttributeButtonImageFormat = "phtml/img/qox/garden/edit/zokusei-btn-%d.png";
    static constexpr const char* kHistoryOnImage = "phtml/img/qox/garden/edit/btn_log2.png";
    static constexpr const char* kHistoryOffImage = "phtml/img/qox/garden/edit/btn_log2_.png";
    static constexpr int kGuestsPerRow = 5;
    static constexpr float kRowHeight = 104.0f;
    // The first row leaves a little room above its icons.
    static constexpr float kFirstRowHeight = 110.0f;

    ENGINE_CREATE_FUNC(GardenEditGuestListLayer)

    GardenEditGuestListLayer() = default;
    ~GardenEditGuestListLayer() override;

    // The panel read from the layout file (one of the two above); null (with a log line) without
    // the file or when its root is of another class.
    static GardenEditGuestListLayer* createFromCcbi(const std::string& path);

    // The panel becomes its icon table's observer before the table is made.
    void onEnter() override;

    // "IconList", "ScrollNaviNode", "RareButton", "AttrButton" and "HistoryButton"; a node of the
    // wrong kind is refused with a log line and leaves the member empty.
    bool onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    engine::MenuItemHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& selectorName) override;
    // The five buttons' selectors (see the action handlers).
    engine::ControlHandler onResolveControlSelector(engine::Ref* target, const std::string& selectorName) override;

    // Rows of five from the guests in order, the table reloaded, the filter and history buttons'
    // pictures for the values, then the scroll indicator.
    void update(const std::vector<GardenEditGuestData*>& guests, int rarity, int attribute, bool history);

    // Each plays the click sound, then tells the observer (when one is set).
    void actionOfAttrButton(engine::Ref* sender);
    void actionOfRareButton(engine::Ref* sender);
    void actionOfHistoryButton(engine::Ref* sender);
    void actionOfRemoveButton(engine::Ref* sender);
    // Plays the click sound and shows the guest help page.
    void actionOfHelpButton(engine::Ref* sender);

    // ---- the icon table ---------------------------------------------------------------------
    engine::TableViewCell* tableCellAtIndex(QOXTableLayer* layer, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(QOXTableLayer* layer) override;
    // As wide as the panel; the first row is a little taller.
    engine::Size tableCellSizeAtIndex(QOXTableLayer* layer, ssize_t idx) override;
    void scrollViewDidScroll(QOXTableLayer* layer, engine::ScrollView* view) override;

    // ---- the icons --------------------------------------------------------------------------
    GardenEditMenuIcon* GardenEditMenuIconToCreation() override;
    // Reported only for a guest the player can see: the icon and the panel are shown and the
    // touch began inside the table's view. Long taps do nothing.
    void tappedIcon(GardenEditMenuIcon* icon) override;

    // Rebuilds the scroll indicator for the table now shown: one only when the content is taller
    // than the view. Nothing unless both the table and the indicator's node are bound.
    void updateScrollNavigator();
    // Moves the indicator to the view's offset; nothing without an indicator.
    void updateScrolledOfNavigator(engine::ScrollView* view);

    // Not retained: the editor outlives its panel.
    virtual GardenEditGuestListLayerObserver* getObserver() const { return _observer; }
    virtual void setObserver(GardenEditGuestListLayerObserver* observer) { _observer = observer; }
    virtual GardenEditGuestIconList* getIconList() const { return _iconList.get(); }

    // The guests of each row, as the last update made them.
    std::vector<GardenEditGuestData*> getRow(ssize_t idx) const;
    ssize_t getRowCount() const { return static_cast<ssize_t>(_rows.size()); }
    // Null while the table is not taller than its view.
    ScrollNavigator* getScrollNavigator() const { return _scrollNavigator.get(); }
    engine::Node* getScrollNaviNode() const { return _scrollNaviNode.get(); }
    engine::ControlButton* getRareButton() const { return _rareButton.get(); }
    engine::ControlButton* getAttrButton() const { return _attrButton.get(); }
    engine::ControlButton* getHistoryButton() const { return _historyButton.get(); }

    std::string getDumpClassName() const override { return "GardenEditGuestListLayer"; }

private:
    bool isTapOnShownGuest(GardenEditMenuIcon* icon) const;
    void updateFilterButtons(int rarity, int attribute, bool history);

    GardenEditGuestListLayerObserver* _observer = nullptr;
    std::vector<std::vector<engine::RefPtr<GardenEditGuestData>>> _rows;
    engine::RefPtr<ScrollNavigator> _scrollNavigator;
    engine::RefPtr<GardenEditGuestIconList> _iconList;
    engine::RefPtr<engine::Node> _scrollNaviNode;
    engine::RefPtr<engine::ControlButton> _rareButton;
    engine::RefPtr<engine::ControlButton> _attrButton;
    engine::RefPtr<engine::ControlButton> _historyButton;
};
