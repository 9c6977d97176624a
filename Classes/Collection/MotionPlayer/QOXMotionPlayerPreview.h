#pragma once

#include "Collection/MotionPlayer/MotionPlayerPreviewSteps.h"
#include "Collection/MotionPlayer/QOXMotionPlayerBGChangerObserver.h"
#include "Collection/MotionPlayer/QOXMotionPlayerCommonInfoObserver.h"
#include "Collection/MotionPlayer/QOXMotionPlayerConfigChangerObserver.h"
#include "Collection/MotionPlayer/QOXMotionPlayerMotionChangerObserver.h"
#include "Core/Widget/ContainerUser.h"
#include "QOX/Unit/QOXUnit.h"

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/scene/Layer.h"

#include <string>
#include <vector>

namespace engine {
class Event;
class Touch;
} // namespace engine

class QOXMotionPlayerBG;
class QOXMotionPlayerCommonInfo;
class QOXMotionPlayerPreviewObserver;
class QOXMotionPlayerUnit;
class TouchUtils;

// The collection's full-screen motion player: one collected unit as its animated skeleton on a
// coloured background, with a strip of control panels and the information bar. The unit can be
// dragged and pinched; a long press off the unit hides or shows the strip and the bar. The panels
// and the bar report here; the page that opened the player hears when it closes and is asked for
// the neighbouring unit.
//
// The page sizes it to the visible screen, adds it (which builds the background, the unit view,
// the strip and the bar), sets itself as observer and calls setupWithUnit.
class QOXMotionPlayerPreview : public engine::Layer,
                               public QOXMotionPlayerBGChangerObserver,
                               public QOXMotionPlayerMotionChangerObserver,
                               public QOXMotionPlayerConfigChangerObserver,
                               public QOXMotionPlayerCommonInfoObserver,
                               public ContainerUser {
public:
    // The panels of the strip, as createController knows them.
    enum ControllerType {
        kControllerMotion = 0,
        kControllerConfig = 1,
        kControllerBG = 2,
        kControllerHelp = 3,
        kControllerAllInOne = 4,
    };
    // The tag of a running strip move; while one runs, paging requests are ignored.
    static constexpr int kTagControllersMove = motion_player::kTagControllersMove;
    static constexpr float kPagingSeconds = motion_player::kPagingSeconds;
    static constexpr float kPagingByIndexSeconds = motion_player::kPagingByIndexSeconds;
    // The unit view starts twice its natural size.
    static constexpr float kInitialUnitSizeRate = 2.0f;
    static constexpr float kPinchStep = motion_player::kPinchStep;
    static constexpr float kUnitHomeBaseHeight = motion_player::kUnitHomeBaseHeight;
    static constexpr const char* kToggleControllersKey = "QOXMotionPlayerPreview.toggleControllers";

    ENGINE_CREATE_FUNC(QOXMotionPlayerPreview)

    QOXMotionPlayerPreview();
    ~QOXMotionPlayerPreview() override;

    bool init() override;
    // The controller list, fresh touch utilities, the sub-layers (built on the first entry only)
    // and the all-at-once touch listener.
    void onEnter() override;
    // Every listener of the player goes.
    void onExit() override;

    void onTouchesBegan(const std::vector<engine::Touch*>& touches, engine::Event* event) override;
    void onTouchesMoved(const std::vector<engine::Touch*>& touches, engine::Event* event) override;
    void onTouchesEnded(const std::vector<engine::Touch*>& touches, engine::Event* event) override;
    void onTouchesCancelled(const std::vector<engine::Touch*>& touches, engine::Event* event) override;

    // ---- what the panels and the bar report ------------------------------------------------------
    void selectedColorAtChanger(QOXMotionPlayerBGChanger* changer) override;
    void selectedMotionAtChanger(QOXMotionPlayerMotionChanger* changer, int motionId) override;
    // Loop and speed both replay the current motion with the changer's loop mode and speed.
    void changedLoopModeAtChanger(QOXMotionPlayerConfigChanger* changer) override;
    void changedSpeedAtChanger(QOXMotionPlayerConfigChanger* changer) override;
    void changedDirectionAtChanger(QOXMotionPlayerConfigChanger* changer) override;
    void close(QOXMotionPlayerCommonInfo* info) override;
    void changeControllerToNext(QOXMotionPlayerCommonInfo* info) override;
    void changeControllerToPrev(QOXMotionPlayerCommonInfo* info) override;
    // Another unit from the observer, in place of the one on show; the background, the strip and
    // the unit view's place, size and facing stay.
    void changeUnitToNext(QOXMotionPlayerCommonInfo* info) override;
    void changeUnitToPrev(QOXMotionPlayerCommonInfo* info) override;
    void selectController(QOXMotionPlayerCommonInfo* info, int index) override;
    // Unit paging stops only at an owned collection unit whose motion is released.
    bool isMatchedIndexSearch(Contents* item, int step, int remaining) override;

    virtual engine::Layer* getControllersBase() const { return _controllersBase.get(); }
    virtual QOXUnit::Master getUnitData() const { return _unitData; }
    virtual QOXMotionPlayerUnit* getUnit() const { return _unit.get(); }
    virtual QOXMotionPlayerCommonInfo* getCommonInfo() const { return _commonInfo.get(); }
    virtual QOXMotionPlayerBG* getBackGround() const { return _backGround.get(); }
    virtual TouchUtils* getTouchUtils() const { return _touchUtils.get(); }
    virtual int getTouchIdForMoveUnit() const { return _touchIdForMoveUnit; }
    virtual void setTouchIdForMoveUnit(int touchId) { _touchIdForMoveUnit = touchId; }

    // Not retained.
    void setObserver(QOXMotionPlayerPreviewObserver* observer) { _observer = observer; }
    QOXMotionPlayerPreviewObserver* getObserver() const { return _observer; }
    // A record with master card id 0 or less is kept but sets nothing up.
    void setupWithUnit(const QOXUnit::Master& master);
    // The unit back to its home place.
    void reset();
    // Tells the observer, then leaves the parent.
    void close();

    void changeMotion(int motionId);

    // ---- the strip ---------------------------------------------------------------------------
    // One panel to the right (positive) or left (negative); no wrap-around.
    void changeController(int direction);
    void changeControllerToPrevious();
    void changeControllerToNext();
    void changeControllerByIndex(int index);
    // Whether a strip move is running.
    bool isControllersMoving() const;

    // ---- the long press --------------------------------------------------------------------
    // Shows the strip and the bar when hidden, hides them (scale 0) when shown.
    void changeControllersVisible(float unused);
    void registerActionOfChangeControllersVisible();
    void removeActionOfChangeControllersVisible();

    engine::Size getViewSize() const { return getContentSize(); }

    void setupBG();
    void setupUnit();
    void setupControllersBase();
    void setupCommonInfo();

    // A new panel of the type, autoreleased; null for an unknown type or a layout that fails.
    engine::Node* createController(int type);
    const std::vector<int>& getControllerTypes() const { return _controllerTypes; }
    void initControllerTypes();

    void initSubLayers();
    void initBG();
    void initUnit();
    void initControllersBase();
    void initCommonInfo();
    void initTouchUtils();
    void releaseTouchUtils();

    std::string getDumpClassName() const override { return "QOXMotionPlayerPreview"; }

private:
    // The bar along the top edge of the view.
    void placeCommonInfo();
    int controllerCount() const { return static_cast<int>(_controllerTypes.size()); }
    // The stored record changed: the unit view and the bar follow.
    void changeUnitByStep(int step);

    QOXMotionPlayerPreviewObserver* _observer = nullptr;
    std::vector<int> _controllerTypes;
    QOXUnit::Master _unitData;
    engine::RefPtr<QOXMotionPlayerUnit> _unit;
    engine::RefPtr<QOXMotionPlayerCommonInfo> _commonInfo;
    engine::RefPtr<QOXMotionPlayerBG> _backGround;
    engine::RefPtr<TouchUtils> _touchUtils;
    int _touchIdForMoveUnit = 0;
    engine::RefPtr<engine::Layer> _controllersBase;
};
