#pragma once

#include "Core/Touch/GardenTouchLayerObserver.h"
#include "Garden/Edit/GardenEditLayerObserver.h"
#include "Garden/View/FlickController.h"
#include "Garden/View/GardenAction.h"
#include "Garden/View/GardenObject.h"
#include "Garden/View/GardenObjectTouchEventListener.h"
#include "Garden/View/GardenUnitDetailLayerObserver.h"

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/scene/Node.h"

#include <string>

namespace engine {
class Dictionary;
class Node;
class Touch;
} // namespace engine

class GardenBGLayer;
class GardenEditData;
class GardenEditGuestData;
class GardenEditLayer;
class GardenForeLayer;
class GardenLayer;
class GardenTouchLayer;
class GardenUnitDetail;
class GardenUnitDetailLayer;
class HomeGardenObserver;
class KWJSON;
class QOXUnit;

// The player's garden behind the home page and the profile page: sky and ground, the walking party
// and guest units, still objects, effects and balloons. It owns the garden's layers, builds them from
// a page reply, turns gestures on the open ground into garden-wide actions (five taps gather the
// units, a flick plays the configured action, in edit mode a held unit can be dragged), opens the
// unit card on a long tap, hosts the garden editor and shows each of the editor's choices at once.
// It sends no request: what needs the server goes to its observer, the host page.
class HomeGarden : public engine::Node,
                   public GardenTouchLayerObserver,
                   public GardenObjectTouchEventListener,
                   public GardenUnitDetailLayerObserver,
                   public GardenEditLayerObserver {
public:
    // The flick arrow, a child of the home garden.
    static constexpr int kFlickMarkTag = 100;
    // The gathering mark, a child of the background layer.
    static constexpr int kGatherMarkTag = 101;
    static constexpr const char* kFlickMarkPicture = "images/common/arrow.png";
    static constexpr const char* kGatherMarkPicture = "phtml/img/swf/op/arrow.png";
    static constexpr const char* kDecideSound = "sounds/web/se/dec.mp3";
    // Taps on open ground that call the units together, each within the reset time of the last.
    static constexpr int kGatherTapCount = 5;
    static constexpr float kTapCountResetSeconds = 1.0f;
    // How far a ground touch must go on an axis to count as a flick.
    static constexpr float kFlickDistance = 80.0f;
    // Holding a unit this long in edit mode picks it up; the hold is checked this often.
    static constexpr float kDragStartSeconds = 0.3f;
    static constexpr float kDragStartCheckSeconds = 0.1f;
    // A dragged unit stands this far above the finger and moves at most this far per frame.
    static constexpr float kDragRaise = 30.0f;
    static constexpr float kDragStepPerFrame = 24.0f;
    // Where a guest put on a frame starts its drop into the garden.
    static constexpr float kGuestDropStartY = 900.0f;
    static constexpr float kGuestDropSeconds = 0.5f;

    static HomeGarden* create();

    HomeGarden() = default;
    ~HomeGarden() override;

    bool init() override;
    // Takes the parent's size and builds the background, garden, fore and editor layers and the
    // ground touch layer above them, once.
    void onEnter() override;
    // Stops listening to the objects, lets go of the card and empties the garden layer, whose
    // objects would otherwise keep each other and this node alive.
    void onExit() override;

    std::string getDumpClassName() const override { return "HomeGarden"; }

    // Builds the garden from a page reply's "GARDEN" member; nothing for null or before entering.
    void setup(KWJSON* reply);

    // Edit mode: the editor is shown, units can be dragged and long taps open no card.
    void setEditEnabled(bool enabled);
    bool isEditEnabled() const;
    // A garden-edit reply, passed to the editor.
    void updateEditLayer(KWJSON* reply);
    void updateEditLayerAfterPurchase(KWJSON* reply);

    // Opens the card of the object's unit; nothing for null or in edit mode.
    void showUnitDetail(GardenObject* object);
    // Opens the card of the unit in a modal layer of the running scene; the object (may be null)
    // becomes the detail object. Nothing for a null unit, outside a KWScene or over a modal layer.
    void showUnitDetail(QOXUnit* unit, GardenObject* object);
    // Refreshes an open card with the object's unit and makes the object the detail object.
    void updateUnitDetail(GardenObject* object);

    // ---- ground touch layer -------------------------------------------------------------------
    void tapped(GardenTouchLayer* layer) override;
    void touchBegan(GardenTouchLayer* layer) override;
    void touchEnded(GardenTouchLayer* layer) override;
    void touchCancelled(GardenTouchLayer* layer) override;
    using GardenTouchLayerObserver::longTapped;

    // ---- garden objects, after their own reaction ---------------------------------------------
    // A tap on a unit starts the ground tap count again.
    void tapped(GardenObject* object) override;
    void longTapped(GardenObject* object) override;

    // ---- unit card ------------------------------------------------------------------------------
    void close() override;
    void leader(GardenUnitDetailLayer* card) override;
    void unitLock(GardenUnitDetailLayer* card) override;
    void equipment(GardenUnitDetailLayer* card) override;
    void multiEquipment(int category) override;
    void collection(GardenUnitDetailLayer* card) override;
    void mix(GardenUnitDetailLayer* card) override;
    void evo(GardenUnitDetailLayer* card) override;
    void changeUnit(GardenUnitDetailLayer* card, int step) override;

    // ---- editor ---------------------------------------------------------------------------------
    void onPurchasedGardenItem(GardenEditData* item) override;
    void onCanceledPurchasingGardenItem(GardenEditData* item) override;
    void onSelectedAction(GardenEditActionData* action) override;
    void onSelectedGatherAction(engine::Touch* touch) override;
    void onChangedGround(GardenEditGroundData* ground) override;
    void onPreviewGround(GardenEditGroundData* ground) override;
    void onChangedEffect(GardenEditEffectData* effect) override;
    void onChangedGuest(int frame, GardenEditGuestData* guest) override;
    void onFinishedGardenEdit() override;
    void onSelectedShopTransition() override;

    // ---- gestures -------------------------------------------------------------------------------
    // One more ground tap toward a gathering.
    void onTapped(GardenTouchLayer* layer);
    void resetTapCount(float dt);
    // Every unit runs toward the touch, and the gathering mark drops there.
    void playGatherAction(engine::Touch* touch);
    void playGatherObjectAction(const engine::Vec2& point);
    void playGatherPointMarkAnimation(engine::Node* parent, const engine::Vec2& point);
    // The configured action (and arrow) of a flick that ended on the layer.
    void onFlicked(GardenTouchLayer* layer);
    void playFlickAction(GardenAction::ActionID id);
    void playFlickMarkAnimation(engine::Node* parent, const engine::Vec2& origin, const engine::Vec2& direction);
    void setupByConfigData(engine::Dictionary* garden);
    void setupFlickController(engine::Dictionary* config);
    // The unit whose touch area holds the world point and whose position is nearest to it; on equal
    // distance the later one. Null when none.
    GardenObject* getObjectNearest(const engine::Vec2& worldPoint) const;
    GardenObject* getTouchedObjectNearest(GardenTouchLayer* layer) const;
    static bool isContainsInSelfArea(GardenObject* object, const engine::Vec2& worldPoint);
    void registMonitoringDragStart(GardenObject* object);
    void unregistMonitoringDragStart();
    void monitorDragStart(float dt);
    void startDragging(GardenObject* object);
    void registMonitoringDrag();
    void unregistMonitoringDrag();
    void monitorDragging(float dt);
    // False when the object's collision area meets a still object's or an outer frame's.
    bool isDraggableArea(GardenObject* object) const;
    // Drops the dragged unit: it jumps on an allowed spot, else goes back and strikes the win pose.
    void finishDragging();

    // ---- editor steps ---------------------------------------------------------------------------
    // The editor's selected ground: its picture, the selected effects, its outer frames and still
    // objects.
    void applySelectedGround();
    void applySelectedEffects();
    // Selects again the ground that was selected before a preview; nothing without a preview.
    void returnFromPreview();
    // The guest drops onto the garden for that frame; nothing for null.
    void addGuestToGardenLayer(int frame, GardenEditGuestData* guest);
    // The next (+1) or previous (-1) object after the detail object, round the container, that
    // carries a unit; never the detail object itself; null when none.
    GardenObject* getTargetObject(int step) const;

    // ---- getters and setters ----------------------------------------------------------------
    GardenEditLayer* getEditLayer() const { return _editLayer.get(); }
    GardenLayer* getGardenLayer() const { return _gardenLayer.get(); }
    GardenBGLayer* getBGLayer() const { return _bgLayer.get(); }
    GardenForeLayer* getForeLayer() const { return _foreLayer.get(); }
    GardenTouchLayer* getTouchLayer() const { return _touchLayer.get(); }
    FlickController* getFlickController() const { return _flickController.get(); }
    engine::Dictionary* getGardenData() const { return _gardenData.get(); }
    GardenObject* getDetailObject() const { return _detailObject.get(); }
    void setDetailObject(GardenObject* object);
    // The card opened last; null before the first.
    GardenUnitDetail* getDetail() const { return _detail.get(); }
    HomeGardenObserver* getObserver() const { return _observer; }
    void setObserver(HomeGardenObserver* observer) { _observer = observer; }
    // Whether the garden is the player's own, which lets the card offer its buttons. Set before setup.
    bool isOwnGarden() const { return _ownGarden; }
    void setOwnGarden(bool own) { _ownGarden = own; }
    int getTapCount() const { return _tapCount; }
    bool isGatheringEnabled() const { return _gatheringEnabled; }
    // The ground selected before the pending preview; null without one.
    GardenEditData* getPreviewReturnItem() const { return _previewReturnItem; }
    GardenObject* getDragCandidate() const { return _dragCandidate.get(); }
    GardenObject* getDraggedObject() const { return _draggedObject.get(); }

private:
    void createSubLayers();
    void addAsListenerToObjects();
    void removeAsListenerFromObjects();
    // The card layer and detail object's unit the card operations need; null when one is missing.
    QOXUnit* cardUnit() const;
    void showUnitOnCard(GardenObject* object);
    void cancelDragWatching();

    engine::RefPtr<GardenBGLayer> _bgLayer;
    engine::RefPtr<GardenLayer> _gardenLayer;
    engine::RefPtr<GardenForeLayer> _foreLayer;
    engine::RefPtr<GardenEditLayer> _editLayer;
    engine::RefPtr<GardenTouchLayer> _touchLayer;
    engine::RefPtr<FlickController> _flickController;
    int _tapCount = 0;
    bool _gatheringEnabled = false;
    bool _ownGarden = false;
    // Held so that an object leaving the garden or a card closed meanwhile is never reached freed.
    engine::RefPtr<GardenObject> _detailObject;
    engine::RefPtr<GardenUnitDetail> _detail;
    HomeGardenObserver* _observer = nullptr;
    engine::RefPtr<engine::Dictionary> _gardenData;
    GardenEditData* _previewReturnItem = nullptr;
    engine::RefPtr<GardenObject> _dragCandidate;
    float _dragStartCountdown = 0.0f;
    engine::RefPtr<GardenObject> _draggedObject;
    engine::Vec2 _dragStartPosition;
    GardenTouchLayer* _dragTouchLayer = nullptr;
};
