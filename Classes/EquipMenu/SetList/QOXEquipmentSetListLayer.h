#pragma once

#include "Connection/QOXHttpConnection.h"
#include "EquipMenu/SetList/QOXEquipmentSetListPickerObserver.h"
#include "EquipMenu/SetList/QOXEquipmentSetListSelectLayerObserver.h"
#include "Maintenance/KeyEventHandleLayerObserver.h"
#include "QOX/Common/QOXInfoDialogObserver.h"
#include "QOX/Equipment/QOXEquipmentChangeDialogObserver.h"
#include "QOX/Equipment/QOXEquipmentExtensionDialogObserver.h"
#include "QOX/Equipment/QOXEquipmentSortPanelObserver.h"
#include "QOX/PageMenu/QOXPageLayer.h"

#include "engine/base/Ref.h"

#include <string>

class HttpConnector;
class KWJSON;
class MenuItemImageWithTitle;
class QOXEquipment;
class QOXEquipmentChangeDialog;
class QOXEquipmentExtensionDialog;
class QOXEquipmentFilterCondition;
class QOXEquipmentIcon;
class QOXEquipmentSetListDataSource;
class QOXEquipmentSetListSelectLayer;
class QOXEquipmentSortCondition;
class QOXEquipmentSortPanel;
class QOXInfoDialog;
class QOXPageHintDisplay;
class QOXUnit;

namespace engine {
class Array;
class Dictionary;
class MenuItem;
class Node;
} // namespace engine

// The equipment set list (menu page 20, "equipmentset"): the player dresses one unit. The page
// shows the unit, its three slots and, while one slot is chosen, a picker of the player's
// equipment of that slot. A first tap on an equipment picks it (the stats show before and after),
// a second tap confirms it; every confirmed change goes to the server at once without waiting. The
// unset button takes the shown slot's equipment off in two taps (preview, then save); "remove all"
// asks first. Leaving with a pick not yet confirmed asks whether to drop it. The page also opens
// the sort panel, the equipment detail, the help, the slot extension and the change dialogs, and
// steps to the previous or next unit. It stays hidden until its page data has come.
class QOXEquipmentSetListLayer : public QOXPageLayer,
                                 public KeyEventHandleLayerObserver,
                                 public QOXEquipmentSetListSelectLayerObserver,
                                 public QOXEquipmentSetListPickerObserver,
                                 public QOXEquipmentSortPanelObserver,
                                 public QOXInfoDialogObserver,
                                 public QOXEquipmentChangeDialogObserver,
                                 public QOXEquipmentExtensionDialogObserver {
public:
    static constexpr int kPageId = 20;
    // The unit list page the unit select button opens, and the party page's jump id.
    static constexpr int kUnitListPageId = 14;
    static constexpr int kPartyJumpId = 103;

    static constexpr const char* kPathPageData = "eqj/set/";
    static constexpr const char* kPathSave = "eqj/eqd";
    static constexpr const char* kPathExtension = "eqj/extension";
    static constexpr const char* kTagPageData = "equipment-list";
    static constexpr const char* kTagSort = "equipment-sort";
    static constexpr const char* kTagSave = "equipped";
    static constexpr const char* kTagExtension = "equipment-extension";
    // Where the decision's save leaves to when its reply names no place.
    static constexpr const char* kDefaultReturnUrl = "eq/menu/";

    static constexpr int kHintDisplayTag = 100;
    static constexpr const char* kHintSlotText = "Tap the Equipment you want to equip.";
    static constexpr const char* kHintCategoryText = "Select an Equipment category.";

    // The information dialogs: their tag, their items' tags and looks, the modal darkness.
    static constexpr int kInfoDialogTag = 100;
    static constexpr int kItemYesTag = 101;
    static constexpr int kItemNoTag = 102;
    static constexpr int kItemRemoveAllTag = 103;
    static constexpr int kItemCloseTag = 104;
    static constexpr const char* kInfoDialogFile = "ccbi/qox/common/QOXInfoDialog.ccbi";
    static constexpr const char* kBlueButtonImage = "phtml/sp/image/com/blue-s-btn.png";
    static constexpr const char* kRedButtonImage = "phtml/sp/image/com/red-s-btn.png";
    static constexpr const char* kRemoveAllText = "Removing all Equipment.\nContinue?";
    static constexpr const char* kLeaveText =
        "Equipment has been changed.\n\nIf you go back changes will be reset.\nContinue?";
    static constexpr unsigned char kRemoveAllOpacity = 120;
    static constexpr unsigned char kLeaveOpacity = 190;
    static constexpr unsigned char kDialogOpacity = 120;

    ENGINE_CREATE_FUNC(QOXEquipmentSetListLayer)

    QOXEquipmentSetListLayer();
    ~QOXEquipmentSetListLayer() override;

    bool init() override;
    // Header hidden, model and view built, the page hidden, the page data asked for, the back key.
    void onEnter() override;
    void onExit() override;
    // The page base's handling, then by tag: page data set up and shown; the decision's save
    // follows its return URL (false while a scene change is pending: the busy indicator stays for
    // the next scene); an extension reply stores the offer and the materials.
    bool handleSuccess(HttpConnector* connector) override;
    // The page never shows the header.
    void setupHeader(engine::Dictionary* header) override;

    // ---- keys and the view's events --------------------------------------------------------
    // The back key: a shown modal layer closes (cancel sound), else back(true).
    void keyClick(int key) override;
    void selectedBack() override;
    void selectedSort() override;
    void selectedUnitIcon() override;
    void selectedEqNum() override;
    void selectedExtension() override;
    void selectedUnset() override;
    void selectedAllUnset() override;
    void selectedJumpToUnit() override;
    void selectedCancel() override;
    void selectedDecision() override;
    void selectedCategory(int category) override;
    void selectedPrev() override;
    void selectedNext() override;

    // ---- the picker ------------------------------------------------------------------------
    void pickupEquipment(QOXEquipmentIcon* icon) override;
    void pickupEquipmentWithLongTap(QOXEquipmentIcon* icon) override;

    // ---- the dialogs -----------------------------------------------------------------------
    void sortTypeChosen(QOXEquipmentSortPanel* panel, const QOXEquipmentSortCondition& sortCondition,
                        const QOXEquipmentFilterCondition& filterCondition) override;
    void sortTypeCancel(QOXEquipmentSortPanel* panel) override;
    void selectedMenu(QOXInfoDialog* dialog, engine::MenuItem* item) override;
    void changeEquipment(QOXUnit* unit, QOXEquipment* equipment) override;
    void selectedClose(QOXEquipmentChangeDialog* dialog) override;
    void selectedExtension(QOXEquipmentExtensionDialog* dialog) override;
    void selectedCancel(QOXEquipmentExtensionDialog* dialog) override;

    QOXEquipmentSetListSelectLayer* getSelectLayer() const { return _selectLayer.get(); }
    QOXEquipmentSetListDataSource* get_dataSource() const { return _dataSource.get(); }
    // The hint ticker (tag kHintDisplayTag among the page's children); null when absent.
    QOXPageHintDisplay* getHintDisplay() const;

    // ---- the page's rules (public for the tests that drive them) ---------------------------
    // The reply's page data: header, footer, model, the link's preselected equipment, the stored
    // sort and filter, the hint.
    void setup(KWJSON* reply);
    void execSortAndFilter(const QOXEquipmentSortCondition& sortCondition,
                           const QOXEquipmentFilterCondition& filterCondition);
    // Shows slot 1 to 3 with its picker, or the overview for 0; pending picks are dropped.
    void changeCategory(int category);
    void setupHintDisplay(int oldCategory, int newCategory);
    void setupHintDisplay(bool slotShown);
    // The slot operations on the equipped statuses and the model's maps; `refresh` redraws the
    // touched icons of the picker.
    void setAfterEquipment(QOXEquipment* equipment, bool refresh);
    void setBeforeAndAfterEquipment(QOXEquipment* equipment, bool refresh);
    void unsetAfterEquipment(int slot);
    // The model wears the picks, then the save goes without waiting.
    void applyAfterEquipment();
    // Confirms the pick by the unit's open slot count (may ask with the change dialog first).
    void exchangeEquipment(QOXEquipment* equipment);
    // Leaves by the model's back URL; with `ask` and a pending pick the leave confirmation first.
    void back(bool ask);

    // ---- requests --------------------------------------------------------------------------
    // The page-data path: "eqj/set/" and the link's parameters as a query (keys sorted, values in
    // wire form).
    std::string pageDataPath() const;
    // The save: the unit and the after equipment of slots 1, 2, 3 (0 for an empty slot). Left
    // untouched without a unit.
    void setRequestParamOfSave(QOXHttpConnection::RequestParam& param) const;
    static void setRequestParamOfSort(QOXHttpConnection::RequestParam& param,
                                      const QOXEquipmentSortCondition& sortCondition,
                                      const QOXEquipmentFilterCondition& filterCondition);
    // False (untouched) without a unit.
    bool setRequestParamOfExtension(QOXHttpConnection::RequestParam& param) const;

    std::string getDumpClassName() const override { return "QOXEquipmentSetListLayer"; }

private:
    void initSubLayers();
    void sendPageDataRequest(const std::string& path);
    void sendSave(bool wait);
    void handleExtensionReply(KWJSON* reply);
    bool handleSaveReply(KWJSON* reply);
    // The owned equipment the link's "eq_id" names; null when absent, not an id or not owned.
    QOXEquipment* preselectedEquipment() const;
    bool isPickerVisible() const;
    QOXEquipment* equipmentOfIcon(QOXEquipmentIcon* icon) const;
    void refreshIcon(QOXEquipment* equipment) const;
    void redrawView();
    void unselectUnsetButton();
    // A modal over black at the opacity holding `content`, in place of the scene's shown one.
    void showInModal(engine::Node* content, unsigned char opacity) const;
    void showInfoDialog(const std::string& text, engine::Array* items, unsigned char opacity);
    static MenuItemImageWithTitle* createMenuItem(const std::string& title, const std::string& image, int tag);
    void showLeaveConfirmation();
    void showRemoveAllConfirmation();
    void showSortPanel();
    void showHelpDialog();
    void showExtensionDialog();
    void showChangeDialog(QOXEquipment* equipment);
    void follow(const std::string& url) const;

    engine::RefPtr<QOXEquipmentSetListSelectLayer> _selectLayer;
    engine::RefPtr<QOXEquipmentSetListDataSource> _dataSource;
};
