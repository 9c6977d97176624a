#pragma once

#include "Core/Layout/CCBCustomLayer.h"
#include "Core/Touch/TouchUtils.h"
#include "Garden/Edit/GardenEditCategory.h"
#include "Garden/Edit/GardenEditCategoryBehavior.h"
#include "Garden/Edit/GardenEditGuestListLayer.h"
#include "Garden/Edit/GardenEditGuestListLayerObserver.h"
#include "Garden/Edit/GardenEditHeader.h"
#include "Garden/Edit/GardenEditHeaderObserver.h"
#include "Garden/Edit/GardenEditMenuTable.h"
#include "Garden/Edit/GardenEditMenuTableObserver.h"
#include "Garden/Edit/GardenEditPurchaseDialogObserver.h"
#include "Garden/Edit/GardenEditorDataSource.h"
#include "QOX/Common/QOXInfoDialogObserver.h"

#include "engine/base/Ref.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/layout/MemberVariableAssigner.h"
#include "engine/layout/SelectorResolver.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Node.h"

#include <string>

class GardenEditData;
class GardenEditLayerObserver;
class GardenEditGuestData;
class KWJSON;
class ModalLayer;
class QOXInfoDialog;

namespace engine {
class Event;
class MenuItem;
class Touch;
} // namespace engine

// The overlay through which the player edits the home garden: the header bar, the menu row of the
// current category, the guest list panel, the purchase, detail and message dialogs and the gather
// hint. It owns the editor's data and never talks to the server: every choice goes to its observer
// (the home garden), and the host's answers come back through setup, setupAfterPurchase,
// changeSelectedItem and changeGuestUnit.
class GardenEditLayer : public CCBCustomLayer,
                        public engine::MemberVariableAssigner,
                        public engine::SelectorResolver,
                        public QOXInfoDialogObserver,
                        public GardenEditMenuTableObserver,
                        public GardenEditPurchaseDialogObserver,
                        public GardenEditGuestListLayerObserver,
                        public GardenEditHeaderObserver {
public:
    static constexpr const char* kLoaderName = "GardenEditLayer";
    static constexpr const char* kLayoutFile = "ccbi/garden/edit/GardenEditLayer.ccbi";
    static constexpr const char* kGatherLayerName = "GardenEditGatherLayer";
    static constexpr const char* kGuestMaxText = "You cannot buy more Guest slots.";
    // Shown when a confirmed purchase is no longer possible (already bought or not affordable).
    static constexpr const char* kPurchaseRefusedText = "This item cannot be bought now.";
    static constexpr const char* kDialogButtonImage = "phtml/sp/image/com/blue-s-btn.png";
    static constexpr int kMessageDialogTag = 100;
    static constexpr int kMessageButtonTag = 101;
    static constexpr unsigned char kPurchaseShade = 150;
    static constexpr unsigned char kDetailShade = 190;

    // The panel's node tag holds its type.
    enum GuestListType : int {
        Exchange = 1,
        Deploy = 2,
    };

    ENGINE_CREATE_FUNC(GardenEditLayer)

    GardenEditLayer() = default;
    ~GardenEditLayer() override;

    // The editor read from its layout file; null (with a log line) when it cannot be read.
    static GardenEditLayer* createFromCcbi();

    // The layer's init, then the editor data (which loads the guest history).
    bool init() override;
    // Listens to touches without swallowing them, and makes the header.
    void onEnter() override;

    // "MenuTableRoot" (a node) and "InfoRoot" (a layer).
    bool onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    engine::MenuItemHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& selectorName) override;
    // "actionOfBackButton": the click sound, then back().
    engine::ControlHandler onResolveControlSelector(engine::Ref* target, const std::string& selectorName) override;

    // ---- what the host calls ---------------------------------------------------------------
    virtual GardenEditLayerObserver* getObserver() const { return _observer; }
    virtual void setObserver(GardenEditLayerObserver* observer) { _observer = observer; }
    virtual GardenEditorDataSource* getEditorData() const { return _editorData.get(); }
    virtual void setEditorData(GardenEditorDataSource* data) { _editorData = data; }
    virtual TouchUtils* getTouchUtils() const { return _touchUtils.get(); }
    virtual int getGuestFrameEditNumber() const { return _guestFrameEditNumber; }
    virtual void setGuestFrameEditNumber(int slot) { _guestFrameEditNumber = slot; }

    // Passes a "gardeneditj/getData" reply to the data; null does nothing.
    void setup(KWJSON* reply);
    // True shows the editor fresh: the old row goes at once, the header opens, the main row.
    // False only hides it.
    void setActive(bool active);
    // The back button and back key: a shown modal layer is dismissed, else the category decides.
    // Nothing while hidden.
    void back();
    void changeSelectedItem(GardenEditData* item);
    void changeGuestUnit(int slot, GardenEditGuestData* guest);
    // The bought item and the balance from a purchase reply; a bought ground is applied at once.
    void setupAfterPurchase(KWJSON* reply);
    // Whether a guest list panel is shown and the touch lies on it; the garden ignores such touches.
    bool isTappedGuestList(engine::Touch* touch) const;
    bool isTappedGuestListArea(engine::Touch* touch) const;

    // ---- what the category behaviours call ---------------------------------------------------
    void replaceMenuTable(GardenEditCategory category);
    // Slides the old row out and the new one in; nothing for null or without the row root.
    void replaceMenuTable(GardenEditMenuTable* table);
    // Fresh entries from the behaviour, keeping the row's scroll offset.
    void reloadMenuTable();
    void showDialogOfPurchased(GardenEditData* item);
    void showDialogOfDetail(GardenEditData* item);
    void showDialogOfGuestMax();
    void setWaitingGatherAction(bool waiting);
    bool isWaitingGatherAction() const { return _waitingGatherAction; }
    void showGuestListLayer(GuestListType type);
    void hideGuestListLayer();
    bool isShowingGuestListLayer() const { return _guestList != nullptr; }
    bool isShowingGuestListLayer(GuestListType type) const;
    void changeGuestListLayerHistoryFilter(bool history) { _historyFilter = history; }
    void switchGuestListLayerHistoryFilter() { _historyFilter = !_historyFilter; }
    void changeGuestListLayerAttribute(int attribute) { _attributeFilter = attribute; }
    void changeGuestListLayerRarity(int rarity) { _rarityFilter = rarity; }
    // Steps through 1 to 6; 0 (all) is only the starting value.
    void changeGuestListLayerAttributeToNext();
    // Steps through 1 to 5.
    void changeGuestListLayerRarityToNext();
    void updateGuestListLayer();
    // Updates the panel, keeping its scroll offset.
    void reloadGuestListLayer();
    // Takes the guest off the slot by telling the observer.
    void removeGuestUnit(int slot);
    int getAttributeFilter() const { return _attributeFilter; }
    int getRarityFilter() const { return _rarityFilter; }
    bool getHistoryFilter() const { return _historyFilter; }
    std::string getTextOfRarityFilter() const;
    std::string getTextOfAttributeFilter() const;

    // ---- header ----------------------------------------------------------------------------
    void setupHeader();
    void showHeader();
    void hideHeader();
    void updateHeader();
    bool isShowingHeader() const;

    // ---- callbacks from the parts ----------------------------------------------------------
    void selectedMenu(QOXInfoDialog* dialog, engine::MenuItem* item) override;
    void onTappedMenuIcon(GardenEditCategory category, int id, int type) override;
    void onLongTappedMenuIcon(GardenEditCategory category, int id, int type) override;
    void onPurchasedGardenItem(GardenEditData* item) override;
    void onCanceledPurchasingGardenItem(GardenEditData* item) override;
    void onSelectedShopTransition(GardenEditData* item) override;
    void onSwitchedAttrFilter(GardenEditGuestListLayer* list) override;
    void onSwitchedRarityFilter(GardenEditGuestListLayer* list) override;
    void onSwitchedHistoryFilter(GardenEditGuestListLayer* list) override;
    void onRemovedGuest(GardenEditGuestListLayer* list) override;
    void onSelectedExchangeGuest(GardenEditGuestListLayer* list, GardenEditMenuIcon* icon) override;
    void onSelectedPlusGuestFrame() override;
    void onTappedHeaderToggleButton() override;
    void onSelectedShopTransition() override;

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onTouchCancelled(engine::Touch* touch, engine::Event* event) override;

    GardenEditMenuTable* getMenuTable() const { return _menuTable.get(); }
    GardenEditCategoryBehavior* getBehavior() const { return _behavior.get(); }
    engine::Node* getMenuTableRoot() const { return _menuTableRoot.get(); }
    engine::Layer* getInfoRoot() const { return _infoRoot.get(); }
    GardenEditHeader* getHeader() const { return _header.get(); }
    GardenEditGuestListLayer* getGuestListLayer() const { return _guestList.get(); }

    std::string getDumpClassName() const override { return "GardenEditLayer"; }

private:
    void setBehaviorAlongCategory(GardenEditCategory category);
    // A message dialog with one "Yes" button, in a modal layer that closes on a tap.
    void showMessageDialog(const std::string& text);
    // The dialog centred in the modal layer over black at the opacity, without the modal layer's
    // close button, as the running scene's modal layer.
    void displayCentred(ModalLayer* modal, engine::Node* dialog, unsigned char shade);

    GardenEditLayerObserver* _observer = nullptr;
    engine::RefPtr<GardenEditorDataSource> _editorData;
    engine::RefPtr<TouchUtils> _touchUtils;
    engine::RefPtr<GardenEditMenuTable> _menuTable;
    engine::RefPtr<GardenEditCategoryBehavior> _behavior;
    engine::RefPtr<engine::Node> _menuTableRoot;
    engine::RefPtr<engine::Layer> _infoRoot;
    bool _waitingGatherAction = false;
    engine::RefPtr<GardenEditHeader> _header;
    engine::RefPtr<GardenEditGuestListLayer> _guestList;
    int _attributeFilter = 0;
    int _rarityFilter = 0;
    bool _historyFilter = false;
    int _guestFrameEditNumber = 0;
    engine::RefPtr<engine::EventListenerTouchOneByOne> _touchListener;
};
