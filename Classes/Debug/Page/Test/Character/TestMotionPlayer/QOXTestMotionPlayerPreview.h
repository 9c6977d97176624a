#pragma once

#include "Collection/MotionPlayer/MotionPlayerPreviewSteps.h"
#include "Connection/ConnectableLayer.h"
#include "Core/Widget/ContainerUser.h"
#include "Debug/Page/Test/Character/TestMotionPlayer/QOXTestMotionPlayerAllMotionChangerObserver.h"
#include "Debug/Page/Test/Character/TestMotionPlayer/QOXTestMotionPlayerBGChangerObserver.h"
#include "Debug/Page/Test/Character/TestMotionPlayer/QOXTestMotionPlayerCommonInfoObserver.h"
#include "Debug/Page/Test/Character/TestMotionPlayer/QOXTestMotionPlayerConfigChangerObserver.h"
#include "Debug/Page/Test/Character/TestMotionPlayer/QOXTestMotionPlayerHelpObserver.h"
#include "Debug/Page/Test/Character/TestMotionPlayer/QOXTestMotionPlayerMotionChangerObserver.h"
#include "Debug/Page/Test/Character/TestMotionPlayer/QOXTestMotionPlayerUnitObserver.h"

#include "engine/base/Dictionary.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Control.h"

#include <string>
#include <vector>

namespace engine {
class Event;
class Label;
class Node;
class Touch;
} // namespace engine

class KWJSON;
class QOXTestMotionPlayerBG;
class QOXTestMotionPlayerCommonInfo;
class QOXTestMotionPlayerPreviewObserver;
class QOXTestMotionPlayerUnit;
class TouchUtils;

// The screen of the test motion player: one battle character of the debug master on a coloured
// background, the strip of five panels (motions, every animation of a skeleton file, loop, speed
// and facing, background colour, the unit ID list), the information bar, and its own three
// controls: the standing picture shown or hidden, the character master downloaded afresh, and
// the zoom label. It slides, drags, pinches and hides its controls as the collection's motion
// player does. Its host picks the units: it hands over unit dictionaries.
//
// The host adds it (which builds the sub-layers), sets itself as observer and calls setupWithUnit.
class QOXTestMotionPlayerPreview : public ConnectableLayer,
                                   public QOXTestMotionPlayerBGChangerObserver,
                                   public QOXTestMotionPlayerMotionChangerObserver,
                                   public QOXTestMotionPlayerAllMotionChangerObserver,
                                   public QOXTestMotionPlayerConfigChangerObserver,
                                   public QOXTestMotionPlayerCommonInfoObserver,
                                   public QOXTestMotionPlayerHelpObserver,
                                   public QOXTestMotionPlayerUnitObserver,
                                   public ContainerUser {
public:
    // The panels of the strip, as createController knows them.
    enum ControllerType {
        kControllerMotion = 0,
        kControllerAllMotion = 1,
        kControllerConfig = 2,
        kControllerBG = 3,
        kControllerHelp = 4,
        kControllerAllInOne = 5,
    };
    static constexpr int kTagZoomLabel = 100;
    static constexpr int kTagImageButton = 101;
    static constexpr int kTagDataUpdateButton = 102;
    static constexpr int kTagMotionChanger = 200;
    static constexpr int kTagControllersMove = motion_player::kTagControllersMove;
    static constexpr float kPinchStep = motion_player::kPinchStep;
    static constexpr const char* kToggleControllersKey = "QOXTestMotionPlayerPreview.toggleControllers";
    static constexpr const char* kImageButtonTitle = "画像\n表示";
    static constexpr const char* kDataUpdateButtonTitle = "data\nupdate";
    static constexpr const char* kZoomLabelFont = "fonts/mplus-1c-bold.ttf";
    static constexpr const char* kInitialZoomText = "x1.0";
    static constexpr const char* kDataUpdatePath = "battle/out_datalist/1";
    static constexpr const char* kDataUpdateTag = "character_master";

    ENGINE_CREATE_FUNC(QOXTestMotionPlayerPreview)

    QOXTestMotionPlayerPreview();
    ~QOXTestMotionPlayerPreview() override;

    bool init() override;
    // The connection's polling, the controller list, fresh touch utilities, the sub-layers (on the
    // first entry only) and the all-at-once touch listener.
    void onEnter() override;
    // The connection stops polling; every listener of the screen goes.
    void onExit() override;

    void onTouchesBegan(const std::vector<engine::Touch*>& touches, engine::Event* event) override;
    void onTouchesMoved(const std::vector<engine::Touch*>& touches, engine::Event* event) override;
    void onTouchesEnded(const std::vector<engine::Touch*>& touches, engine::Event* event) override;
    void onTouchesCancelled(const std::vector<engine::Touch*>& touches, engine::Event* event) override;

    // ---- what the panels, the bar and the unit report -------------------------------------------
    void selectedColorAtChanger(QOXTestMotionPlayerBGChanger* changer) override;
    void selectedMotionAtChanger(QOXTestMotionPlayerMotionChanger* changer, int motionId) override;
    int getMotionCount(QOXTestMotionPlayerAllMotionChanger* changer) override;
    std::string getMotionName(QOXTestMotionPlayerAllMotionChanger* changer, int index) override;
    void changeSkeleton(QOXTestMotionPlayerAllMotionChanger* changer, const std::string& file) override;
    void changeAnimation(QOXTestMotionPlayerAllMotionChanger* changer, const std::string& file,
                         const std::string& animation) override;
    // Loop and speed both replay the current animation with the changer's loop mode and speed.
    void changedLoopModeAtChanger(QOXTestMotionPlayerConfigChanger* changer) override;
    void changedSpeedAtChanger(QOXTestMotionPlayerConfigChanger* changer) override;
    void changedDirectionAtChanger(QOXTestMotionPlayerConfigChanger* changer) override;
    void close(QOXTestMotionPlayerCommonInfo* info) override;
    void changeControllerToNext(QOXTestMotionPlayerCommonInfo* info) override;
    void changeControllerToPrev(QOXTestMotionPlayerCommonInfo* info) override;
    // The neighbouring unit from the observer; the background, the strip and the unit view's
    // place, size and facing stay.
    void changeUnitToNext(QOXTestMotionPlayerCommonInfo* info) override;
    void changeUnitToPrev(QOXTestMotionPlayerCommonInfo* info) override;
    void selectController(QOXTestMotionPlayerCommonInfo* info, int index) override;
    // The unit at the list's index from the observer.
    void changeDispCharacter(QOXTestMotionPlayerHelp* help, int index) override;
    engine::Dictionary* getDebugMasterData(QOXTestMotionPlayerHelp* help) override;
    std::vector<int> getDebugMasuterIDList(QOXTestMotionPlayerHelp* help) override;
    // The zoom label follows every stored size rate.
    void changeScale(QOXTestMotionPlayerUnit* unit, float rate) override;
    // Unit paging in a container would stop only at an owned collection unit whose motion is
    // released; this screen pages by its observer and has no container.
    bool isMatchedIndexSearch(Contents* item, int step, int remaining) override;

    virtual engine::Layer* getControllersBase() const { return _controllersBase.get(); }
    virtual engine::Dictionary* getUnitDictionary() const { return _unitDictionary.get(); }
    virtual QOXTestMotionPlayerUnit* getUnit() const { return _unit.get(); }
    virtual QOXTestMotionPlayerCommonInfo* getCommonInfo() const { return _commonInfo.get(); }
    virtual QOXTestMotionPlayerBG* getBackGround() const { return _backGround.get(); }
    virtual TouchUtils* getTouchUtils() const { return _touchUtils.get(); }
    virtual int getTouchIdForMoveUnit() const { return _touchIdForMoveUnit; }
    virtual void setTouchIdForMoveUnit(int touchId) { _touchIdForMoveUnit = touchId; }

    // The data update's reply: the character master stored, the host reloads the unit and the
    // motion changer loses its highlight. True.
    bool handleSuccess(HttpConnector* connector) override;

    // Not retained.
    void setObserver(QOXTestMotionPlayerPreviewObserver* observer) { _observer = observer; }
    QOXTestMotionPlayerPreviewObserver* getObserver() const { return _observer; }
    // A dictionary whose "character_data" has no "m_card_id" of 1 or more is kept but sets nothing up.
    void setupWithUnit(engine::Dictionary* unit);
    // The unit and the bar only: the background and the strip stay.
    void reloadUnit(engine::Dictionary* unit);
    // The unit back to its home place.
    void reset();
    // The picture button toggles the picture; the data button starts the data update.
    void actionOfButton(engine::Ref* sender, engine::Control::EventType event);
    // The reply stored as the character master; the observer reloads the unit.
    void importWithJson(KWJSON* json);
    // The request of the fresh character master.
    void startDataUpdate();
    void setVisibleImage(bool visible);
    bool isVisibleImage() const { return _visibleImage; }

    // ---- the strip ---------------------------------------------------------------------------
    void changeController(int direction);
    void changeControllerToPrevious();
    void changeControllerToNext();
    void changeControllerByIndex(int index);
    bool isControllersMoving() const;

    // ---- the long press --------------------------------------------------------------------
    void changeControllersVisible(float unused);
    void registerActionOfChangeControllersVisible();
    void removeActionOfChangeControllersVisible();

    engine::Size getViewSize() const { return getContentSize(); }
    engine::Label* getZoomLabel() const;

    void setupBG();
    void setupUnitData();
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
    void initButtons();
    void initTouchUtils();
    void releaseTouchUtils();

    std::string getDumpClassName() const override { return "QOXTestMotionPlayerPreview"; }

private:
    // The bar along the top edge of the view.
    void placeCommonInfo();
    void showUnit(engine::Dictionary* unit);
    static int cardIdOf(engine::Dictionary* unit);

    QOXTestMotionPlayerPreviewObserver* _observer = nullptr;
    // Kept: the host may let go of the dictionary it handed over while it is on show.
    engine::RefPtr<engine::Dictionary> _unitDictionary;
    engine::RefPtr<QOXTestMotionPlayerBG> _backGround;
    engine::RefPtr<QOXTestMotionPlayerCommonInfo> _commonInfo;
    engine::RefPtr<engine::Layer> _controllersBase;
    engine::RefPtr<QOXTestMotionPlayerUnit> _unit;
    engine::RefPtr<TouchUtils> _touchUtils;
    int _touchIdForMoveUnit = 0;
    std::vector<int> _controllerTypes;
    bool _visibleImage = false;
};
