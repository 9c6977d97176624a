#pragma once

#include "Core/Touch/TouchUtils.h"
#include "Core/Widget/QOXIcon.h"
#include "engine/base/Ref.h"
#include "engine/base/Geometry.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/scene/Sprite.h"

#include <string>

namespace engine {
class Event;
class Node;
class Label;
class Touch;
} // namespace engine

class QOXUnit;
class QOXUnitIconObserver;

// The square picture of one unit in the unit lists, pickers and party slots, with the marks that
// tell the unit's state around it and the grey-out covers that tell why it cannot be chosen.
// Every mark sits on its own tag, is made the first time it is needed and afterwards only shown
// or hidden, so redrawing a long list makes no new nodes. Its touches become taps, double taps,
// long taps and drags for its observer, with a small swell while the finger is down.
class QOXUnitIcon : public QOXIcon {
public:
    enum class SelectionMarkType { Number = 1, Text = 2 };

    enum Tag {
        kTagPicture = 100,
        kTagLeaderFrame = 101,
        kTagLeaderIcon = 102,
        kTagEquipMark = 103,
        kTagEquipSlotMark = 104, // slots 1..3 on 104..106
        kTagTypeMark = 107,
        kTagLockMark = 108,
        kTagSelectionMark = 109,
        kTagEvolutionMark = 110,
        kTagEquipedTarget = 111,
        kTagDedicatedTarget = 112,
        kTagTopText = 113,
        kTagBottomText = 114,
        kTagCustomInfo = 115,
        kTagGrayOut = 116,
        kTagGrayOutCostOver = 117,
        kTagGrayOutSameUnit = 118,
        kTagGrayOutSelected = 119,
        kTagEvolutionLabel = 2,
    };

    static constexpr const char* kFont = "fonts/mplus-1c-bold.ttf";
    static constexpr const char* kUndefinedPicture = "phtml/sp/image/com/undefined.png";
    static constexpr const char* kUnsetPicture = "phtml/sp/image/com/unset.png";

    // The action tag of the press swell and its release.
    static constexpr int kActionTagPress = 120;
    static constexpr float kPressScale = 1.1f;
    // The largest movement, in points, that still counts as a tap, and the hold of a long tap.
    static constexpr float kTapTolerance = 40.0f;
    static constexpr double kLongTouchSeconds = 0.5;
    // How far a finger has to travel, once dragging is allowed, before the icon is dragged.
    static constexpr float kDragStartDistance = 20.0f;
    // How long a first tap waits for a second one when double taps are on.
    static constexpr float kDoubleTapSeconds = 0.25f;

    ENGINE_CREATE_FUNC(QOXUnitIcon)

    // Null for a null observer; else the observer's own kind of icon, already observed by it.
    static QOXUnitIcon* createDependingOnObserver(QOXUnitIconObserver* observer);

    QOXUnitIcon() = default;
    ~QOXUnitIcon() override;

    bool init() override;

    // Draws the unit with the master card's picture and no top text. A null unit changes nothing.
    void update(QOXUnit* unit);
    void update(QOXUnit* unit, const std::string& topText);
    void update(QOXUnit* unit, const std::string& topText, int displayUnitId);

    virtual void updateIcon(QOXUnit* unit, int displayUnitId, bool enabled);
    virtual void updateLeaderMark(QOXUnit* unit, bool enabled);
    virtual void updateTypeMark(QOXUnit* unit, bool enabled);
    virtual void updateTopInfoText(const std::string& text, bool enabled);
    virtual void updateBottomInfoText(QOXUnit* unit, bool enabled);
    virtual void updateLockMark(QOXUnit* unit, bool enabled);
    virtual void updateEquipMark(QOXUnit* unit, bool enabled);
    virtual void updateMultiEquipMark(QOXUnit* unit, bool enabled);
    virtual void updateSelectionMark(QOXUnit* unit, bool enabled);
    virtual void updateSelectionMarkWithNumberType(QOXUnit* unit, bool enabled);
    virtual void updateSelectionMarkWithTextType(QOXUnit* unit, bool enabled);
    virtual void updateEvolutionMark(QOXUnit* unit, bool enabled);
    virtual void updateEquipedTarget(QOXUnit* unit, bool enabled);
    virtual void updateDedicatedTarget(QOXUnit* unit, bool enabled);
    // The "choose none" entry of a list: the unset picture and no marks.
    virtual void updateWithUnsetButton(QOXUnit* unit, bool enabled);
    // Set or clear the pressed state and swell or shrink back; nothing when it is unchanged.
    virtual void selected();
    virtual void unselected();
    // The swell to 1.1 times the base scale, and back to the base scale, each in two frames.
    virtual void executeAnimationOfSelected();
    virtual void executeAnimationOfUnSelected();

    // False for an empty slot (a unit id of -1).
    bool isEnabled() const { return _unitId != -1; }
    // Starts the unit's "PARTY" flash; pages call it for all visible icons at once so the
    // flashes run together.
    void updateAtMatchedTiming(QOXUnit* unit);

    void playGrayOut();
    void playGrayOutWithCostOver();
    void playGrayOutWithSameUnit();
    void playGrayOutWithSelected();
    // A fainter cover under the lock mark, kept by later grey-outs of this icon.
    void playGrayOutWithEvoImpossible();
    void stopGrayOut();
    bool isGrayout() const;

    void setCustomInfo(engine::Node* node);
    engine::Node* getCustomInfo() const;
    void removeCustomInfo();
    void setLeaderFrameVisible(bool visible);

    // The first enabling makes the icon's one-by-one listener (scene-graph priority, swallowing as
    // the swallow flag says); later calls turn it on or off.
    void setTouchListenerEnabled(bool enabled);
    // Also takes effect on a live listener.
    void setSwallowTouch(bool swallow);

    // A touch is taken when it begins inside the icon's own rectangle, the icon shows a slot and
    // the icon is on screen.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onTouchCancelled(engine::Touch* touch, engine::Event* event) override;

    virtual QOXUnitIconObserver* getObserver() const { return _observer; }
    virtual void setObserver(QOXUnitIconObserver* observer) { _observer = observer; }
    virtual engine::Sprite* getIcon() const { return _icon.get(); }
    virtual TouchUtils* getTouchUtils() const { return _touchUtils.get(); }
    virtual bool getSwallowTouch() const { return _swallowTouch; }
    virtual bool getSelectionFlag() const { return _selectionFlag; }
    virtual const engine::Vec2& getOriginalScale() const { return _originalScale; }
    virtual void setOriginalScale(const engine::Vec2& scale) { _originalScale = scale; }
    virtual bool getDisplayCategory() const { return _displayCategory; }
    virtual void setDisplayCategory(bool display) { _displayCategory = display; }
    virtual SelectionMarkType getSelectionType() const { return _selectionType; }
    virtual void setSelectionType(SelectionMarkType type) { _selectionType = type; }
    virtual int getUnitId() const { return _unitId; }
    virtual int getDisplayUnitId() const { return _displayUnitId; }
    virtual bool getEnableDoubleTouchFlag() const { return _enableDoubleTouchFlag; }
    virtual void setEnableDoubleTouchFlag(bool enable) { _enableDoubleTouchFlag = enable; }
    virtual bool getEnableDragFlag() const { return _enableDragFlag; }
    virtual void setEnableDragFlag(bool enable) { _enableDragFlag = enable; }
    virtual float getDraggableSecond() const { return _draggableSecond; }
    virtual void setDraggableSecond(float seconds) { _draggableSecond = seconds; }
    virtual bool getDraggableFlag() const { return _draggableFlag; }
    virtual bool getDraggingFlag() const { return _draggingFlag; }

    std::string getDumpClassName() const override { return "QOXUnitIcon"; }

protected:
    // The scale that turns a size for the 640-point-wide design into one for this screen.
    static float fontScale();
    static engine::Label* makeLabel(const std::string& text, float designSize, float outlineShare);
    // The picture mark on the tag, made from the file on first need; null when the file is missing.
    engine::Sprite* markSprite(int tag, int z, const std::string& file);
    void hideChild(int tag) const;
    void dropPictureTexture();
    // The picture from the file, the icon sized to it and the picture at its centre.
    void showPicture(const std::string& file, bool visible);
    void playGrayOutWithReason(int reasonTag);

    // The scheduled steps of a touch: the long-tap check, the start of the drag window and the
    // single tap that no second tap followed.
    void longTap(float dt);
    void allowDrag(float dt);
    void decideSingleTouch(float dt);
    bool containsTouch(const engine::Touch* touch) const;
    void startDrag(engine::Touch* touch, engine::Event* event);
    void followTouch(const engine::Touch* touch);
    // Ends a drag, telling the observer when one was under way, and closes the drag window.
    void finishDrag();
    void cancelTouch(engine::Touch* touch, engine::Event* event);
    void reportTap();

    QOXUnitIconObserver* _observer = nullptr;
    engine::RefPtr<engine::Sprite> _icon;
    engine::Vec2 _originalScale{1.0f, 1.0f};
    bool _displayCategory = false;
    SelectionMarkType _selectionType = SelectionMarkType::Number;
    int _unitId = 0;
    int _displayUnitId = 0;
    engine::RefPtr<TouchUtils> _touchUtils;
    engine::RefPtr<engine::EventListenerTouchOneByOne> _touchListener;
    bool _swallowTouch = false;
    bool _selectionFlag = false;
    bool _enableDoubleTouchFlag = false;
    bool _enableDragFlag = false;
    float _draggableSecond = 0.2f;
    bool _draggableFlag = false;
    bool _draggingFlag = false;
    bool _singleTouchPending = false;
};
