#pragma once

#include "Connection/QOXHttpConnection.h"
#include "Maintenance/KeyEventHandleLayerObserver.h"
#include "QOX/Common/QOXInfoDialogObserver.h"
#include "QOX/PageMenu/QOXPageLayer.h"
#include "QOX/Unit/QOXUnitFilterCondition.h"
#include "QOX/Unit/QOXUnitPicker.h"
#include "QOX/Unit/QOXUnitSortCondition.h"
#include "QOX/Unit/QOXUnitSortPanelObserver.h"
#include "UnitMenu/List/QOXUnitListDataSource.h"
#include "UnitMenu/List/QOXUnitListDetailObserver.h"

#include "engine/actions/CallFuncN.h"
#include "engine/base/Array.h"
#include "engine/base/Ref.h"

#include <string>
#include <vector>

class HttpConnector;
class Url;
class KWJSON;
class KWScene;
class QOXInfoDialog;
class QOXUnit;
class QOXUnitFilter;
class QOXUnitIcon;
class QOXUnitListDetail;
class QOXUnitListSelectBaseLayer;

namespace engine {
class MenuItem;
class Node;
} // namespace engine

// The base of every menu page that lists the player's units. It fetches the list when it enters
// the stage (hidden until the reply comes), keeps it in its data source, shows it through its
// select layer sorted and filtered as the server remembers for the page, and turns taps on unit
// icons into one of the selection modes: the detail panel (in a modal layer closed by a tap
// outside it), lock, leader, or a numbered choice of several units. It carries out the detail
// panel's actions (lock, leader, equipment, collection, and the training and evolution pages) and
// leaves by the back URL of the list. Lock, sort and the leader chosen from the grid go to the
// server without waiting: the page changes its own units first. Pages of the other unit lists
// derive from it with their own requests, data sources and select layers.
class QOXUnitListBaseLayer : public QOXPageLayer,
                             public QOXUnitSortPanelObserver,
                             public QOXInfoDialogObserver,
                             public QOXUnitListDetailObserver,
                             public KeyEventHandleLayerObserver {
public:
    // The selection modes a tap carries: the pickers' own.
    static constexpr int kModeNone = QOXUnitPicker::kModeNone;
    static constexpr int kModeDetail = QOXUnitPicker::kModeDetail;
    static constexpr int kModeLock = QOXUnitPicker::kModeLock;
    static constexpr int kModeLeader = QOXUnitPicker::kModeLeader;
    static constexpr int kModeMultiSelection = QOXUnitPicker::kModeMultipleSelection;

    static constexpr const char* kTagUnitList = "unit-list";
    static constexpr const char* kTagUnitSetLeader = "unit-set-leader";
    static constexpr const char* kTagUnitLock = "unit-lock";
    static constexpr const char* kTagUnitSort = "unit-sort";
    static constexpr const char* kPathUnitList = "mycardj/getCardData";
    static constexpr const char* kPathUnitSetLeader = "mycardj/setLeader";
    static constexpr const char* kPathUnitLock = "mycardj/lock";
    static constexpr const char* kPathUnitSort = "mycardj/sort";

    // The filter menus a page may disable.
    static constexpr int kFilterMenuLocked = 0;
    static constexpr int kFilterMenuMaterial = 1;
    static constexpr int kFilterMenuAttribute = 2;
    static constexpr int kFilterMenuRare = 3;

    // The info dialog's tag among the page's children, and its OK item's.
    static constexpr int kInfoDialogTag = 100;
    static constexpr int kInfoDialogOkTag = 111;
    static constexpr const char* kInfoDialogFile = "ccbi/qox/common/QOXInfoDialog.ccbi";
    static constexpr const char* kInfoDialogButtonImage = "phtml/sp/image/com/blue-s-btn.png";
    static constexpr const char* kInfoDialogFont = "fonts/mplus-1c-bold.ttf";
    static constexpr float kInfoDialogFontSize = 28.0f;

    // The detail panel's modal layer darkens the page this much.
    static constexpr unsigned char kDetailBackgroundOpacity = 200;
    // The frame height of the pages' one-line alerts.
    static constexpr float kAlertFrameHeight = 400.0f;

    ENGINE_CREATE_FUNC(QOXUnitListBaseLayer)

    QOXUnitListBaseLayer();
    ~QOXUnitListBaseLayer() override;

    // The page's init, then its data source.
    bool init() override;
    // See the class comment: header hidden, the link's preselected unit kept, the select layer,
    // the page hidden, the list request, the back key, and the detail controller made once.
    void onEnter() override;
    // The page's leaving, then the back key is let go.
    void onExit() override;
    // The page's handling first, then by the request's tag: the list is set up and shown (and a
    // preselected unit's panel opened); a leader reply moves the leader mark. True.
    bool handleSuccess(HttpConnector* connector) override;
    void setupHeader(engine::Dictionary* header) override;

    // The back key: an info dialog closes first, then a shown modal layer (cancel sound); only
    // then does the page go back.
    void keyClick(int key) override;
    void sortTypeChosen(QOXUnitSortPanel* panel, QOXUnitSortCondition* sortCondition,
                        QOXUnitFilterCondition* filterCondition) override;
    void sortTypeCancel(QOXUnitSortPanel* panel) override;
    // The OK item closes the dialog.
    void selectedMenu(QOXInfoDialog* dialog, engine::MenuItem* item) override;
    void onSetUnitToLock(QOXUnit* unit) override;
    void onSetUnitToLeader(QOXUnit* unit) override;
    // The panel shows the unit `step` places on among the units the list shows, wrapping round.
    void changeDetailUnit(QOXUnit* unit, int step) override;
    // The equipment set page for the slot; nothing for a null or material unit.
    void onSetEquipment(QOXUnit* unit, int category) override;
    // The collection page of the unit; nothing for a null unit or one the collection hides.
    void onJummpToCollection(QOXUnit* unit) override;
    // Follows the list's back URL.
    virtual void back();
    // The detail panel of the unit in a modal layer; nothing for a null unit or a placeholder.
    virtual void showUnitDetails(QOXUnit* unit, QOXUnitIcon* icon);
    virtual void initDataSource();
    virtual void setupDataSource(KWJSON* json);
    virtual void initSelectLayer(engine::Node* node);
    virtual void setRequestParamOfUnitLists(QOXHttpConnection::RequestParam& param);
    // Header, footer, data source, then the sort and filter the reply carries.
    virtual void setup(KWJSON* json);
    virtual void updateSortAndFilter();
    virtual void updateUnitList();
    // Redraws the icons of the units shown on screen, then the grey-out.
    virtual void updateUnitIcons(engine::Array* units);
    // The leader mark moves to the unit (none for null).
    virtual void updateLeader(QOXUnit* unit);
    virtual void manageSelectionOfUnit(QOXUnit* unit, QOXUnitIcon* icon, int mode);
    virtual void selectedUnitWithNone(QOXUnit* unit, QOXUnitIcon* icon, int mode);
    virtual void selectedUnitWithDetail(QOXUnit* unit, QOXUnitIcon* icon, int mode);
    virtual void selectedUnitWithLocked(QOXUnit* unit, QOXUnitIcon* icon, int mode);
    virtual void selectedUnitWithLeader(QOXUnit* unit, QOXUnitIcon* icon, int mode);
    virtual void selectedUnitWithMultiSelection(QOXUnit* unit, QOXUnitIcon* icon, int mode);
    // Toggles the unit's selection number; `validOnly` drops filtered-out units when renumbering.
    // A refused selection changes nothing and is silent.
    virtual void selectedUnitWithMultiSelection(QOXUnit* unit, QOXUnitIcon* icon, int mode, bool validOnly);
    virtual QOXUnitListDataSource* getDataSource() const { return _dataSource.get(); }
    virtual QOXUnitListSelectBaseLayer* getSelectLayer() const { return _selectLayer.get(); }
    // Autoreleased copies; the setters keep copies (null is ignored).
    virtual QOXUnitSortCondition* getSortCondition() const;
    virtual void setSortCondition(const QOXUnitSortCondition* condition);
    virtual QOXUnitFilterCondition* getFilterCondition() const;
    virtual void setFilterCondition(const QOXUnitFilterCondition* condition);
    // Not retained: the unit lives in the data source's container, which a list reply replaces;
    // the page then lets go of both and keeps only the unit's member card id.
    virtual QOXUnit* getSelectingUnit() const { return _selectingUnit; }
    virtual void setSelectingUnit(QOXUnit* unit);
    virtual QOXUnitIcon* getSelectingIcon() const { return _selectingIcon; }
    virtual void setSelectingIcon(QOXUnitIcon* icon) { _selectingIcon = icon; }

    // The data source as a page's own data source class; null when it is another class.
    template <typename T> T* getDataSource() const { return dynamic_cast<T*>(getDataSource()); }

    // The member card id of the unit whose panel was opened last; 0 for none.
    long long getSelectingMemberCardId() const { return _selectingMemberCardId; }
    QOXUnitListDetail* getDetail() const { return _detail.get(); }
    bool isForceSort() const { return _forceSort; }
    engine::Array* getDefaultFilters() const { return _defaultFilters.get(); }
    engine::Array* getForceFilters() const { return _forceFilters.get(); }
    const std::vector<int>& getExtraSortIds() const { return extraSortIds; }
    const std::vector<int>& getDisabledFilterMenus() const { return disabledFilterMenus; }
    bool isAlignSelectionNumber() const { return _alignSelectionNumber; }
    bool isCanSelectFilteredUnit() const { return _canSelectFilteredUnit; }

    // ---- requests --------------------------------------------------------------------------
    // The leader and lock requests are left untouched for a null unit or one without a member
    // card id.
    void setRequestParamOfUnitSetLeader(QOXHttpConnection::RequestParam& param, QOXUnit* unit);
    void setRequestParamOfUnitLock(QOXHttpConnection::RequestParam& param, QOXUnit* unit);
    void setRequestParamOfUnitSort(QOXHttpConnection::RequestParam& param, const QOXUnitSortCondition* sort,
                                   const QOXUnitFilterCondition* filter);

    // ---- the detail panel ------------------------------------------------------------------
    // The open panel shows the unit and runs its exchange timeline.
    void updateUnitDetails(QOXUnit* unit, QOXUnitIcon* icon);
    // Opens the panel of the unit a link asked for, once: the stored choice is dropped before it
    // is looked up. False when none was stored or the list lacks it.
    bool showUnitDetailsIfUnitIdSpecified();
    // Keeps the link's "card_id" (decimal digits only) as the unit to open once the list comes.
    void setupWithUrlParameter();
    void initSubLayers();
    // The leader request for an owned unit that does not lead yet, waiting for its reply.
    void setLeader(engine::Ref* object);
    void closeDialog(QOXInfoDialog* dialog);
    void showLeaderSettedDialog();

    // ---- selection -------------------------------------------------------------------------
    // Acts only on an owned unit that the list shows (or any owned one when filtered units may be
    // selected).
    void selectedUnit(engine::Ref* object, QOXUnitIcon* icon, int mode);
    void unselectOfMultiSelection();
    void updateGrayOutOfUnitIcons();
    void setAlignSelectionNumber(bool align) { _alignSelectionNumber = align; }
    void setCanSelectFilteredUnit(bool can) { _canSelectFilteredUnit = can; }

    // ---- sorting and filtering -------------------------------------------------------------
    void sort(const QOXUnitSortCondition* condition);
    void filter(const QOXUnitFilterCondition* condition);
    // The force filters when there are any; else the default filters and those the stored filter
    // condition asks for. Autoreleased.
    engine::Array* createFilters();
    void execSortAndFilter(const QOXUnitSortCondition* sort, const QOXUnitFilterCondition* filter);
    // The sort and filter a list reply carries, less those of the disabled filter menus.
    void setupSortAndFilter(KWJSON* json);
    void enableForceSort(const QOXUnitSortCondition* condition);
    void disableForceSort() { _forceSort = false; }
    void addDefaultFilter(QOXUnitFilter* filter);
    void resetDefaultFilter();
    void addForceFilter(QOXUnitFilter* filter);
    void resetForceFilter();
    bool hasSetForceFilter() const;
    // The sort panel in a modal layer as large as the page, showing the current choice.
    void showSortPanel();

    std::string getDumpClassName() const override { return "QOXUnitListBaseLayer"; }

protected:
    // The page's data source from here on, replacing the one before; pages of the other unit lists
    // keep their own data source classes through it. Null is ignored.
    void setDataSource(QOXUnitListDataSource* dataSource);
    // The layer becomes the page's select layer, shown in `node` (replacing one an earlier enter
    // made); nothing for null.
    void adoptSelectLayer(QOXUnitListSelectBaseLayer* layer, engine::Node* node);
    // The link of the equipment set page for the unit's slot, back to this page (autoreleased).
    static Url* equipmentSetUrl(const QOXUnit* unit, int category);
    // The icon that shows the unit in the grid; null when it is not on screen.
    QOXUnitIcon* iconOfUnit(const QOXUnit* unit) const;
    // A unit that can no longer be chosen (locked, leading) leaves the multi-selection; its icon
    // and those renumbered are redrawn.
    void dropFromSelection(QOXUnit* unit);
    // The alert with the message in a modal layer that lets the page show through, taking touches
    // only on its frame, its OK calling `ok` on this page; nothing while a modal layer shows.
    void showAlertOnPage(const char* message, engine::SEL_CALLFUNCN ok);

    // Sort ids the sort panel offers after its default ones, and the filter menus it hides; pages
    // fill them in their init.
    std::vector<int> extraSortIds;
    std::vector<int> disabledFilterMenus;

private:
    // The unit itself when the container holds it, else the container's unit of its member card
    // id (a list reply has replaced the units); null when there is none.
    QOXUnit* listedUnitOf(QOXUnit* unit) const;
    // The unit's text for the current sort.
    std::string sortInfoOf(const QOXUnit* unit) const;
    void handleUnitListReply(KWJSON* json);
    void handleSetLeaderReply();

    engine::RefPtr<QOXUnitListDataSource> _dataSource;
    engine::RefPtr<QOXUnitListSelectBaseLayer> _selectLayer;
    engine::RefPtr<QOXUnitSortCondition> _sortCondition;
    engine::RefPtr<QOXUnitFilterCondition> _filterCondition;
    QOXUnit* _selectingUnit = nullptr;
    QOXUnitIcon* _selectingIcon = nullptr;
    bool _alignSelectionNumber = true;
    bool _canSelectFilteredUnit = false;
    engine::RefPtr<QOXUnitListDetail> _detail;
    bool _forceSort = false;
    engine::RefPtr<QOXUnitSortCondition> _forceSortCondition;
    engine::RefPtr<engine::Array> _defaultFilters;
    engine::RefPtr<engine::Array> _forceFilters;
    long long _selectingMemberCardId = 0;
};
