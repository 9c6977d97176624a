#pragma once

#include "Core/Touch/TouchUtils.h"
#include "Core/Widget/QOXIcon.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/scene/Sprite.h"

#include <string>

namespace engine {
class Event;
class Node;
class Touch;
} // namespace engine

class QOXEquipment;
class QOXEquipmentIconObserver;

// The 110-point square that shows one piece of equipment in the lists: its picture, a frame that
// tells whether the unit in edit wears or picked it, the wearer's own icon in the lower left, a
// mark for equipment dedicated to other units and a short text on top. A picked piece wobbles.
// Its touches become taps and long taps for its observer, with a small swell while held.
class QOXEquipmentIcon : public QOXIcon {
public:
    enum Tag {
        kTagIconBG = 100,
        kTagIcon = 101,
        kTagUnitIcon = 102,
        kTagDedicatedMark = 103,
        kTagTopText = 104,
        kTagCustomInfo = 105,
    };
    // Tags of the running actions: the press swell and the wobble of a picked piece.
    static constexpr int kActionTagSelection = 106;
    static constexpr int kActionTagWobble = 107;

    // The square every picture is drawn in.
    static constexpr float kIconSide = 110.0f;
    static constexpr float kPictureScale = 0.45f;
    static constexpr float kPressScale = 1.1f;
    // The largest movement, in points, that still counts as a tap, and the hold of a long tap.
    static constexpr float kTapTolerance = 40.0f;
    static constexpr double kLongTouchSeconds = 0.5;
    // The wait before a scheduled single touch counts as a tap.
    static constexpr float kSingleTouchSeconds = 0.25f;

    static constexpr const char* kFont = "fonts/mplus-1c-bold.ttf";
    static constexpr const char* kFrameWorn = "phtml/img/qox/common/eq_icon_green.png";
    static constexpr const char* kFramePicked = "phtml/img/qox/common/eq_icon_yellow.png";

    // What an update draws besides the picture.
    struct DisplayControl {
        // The wearer's unit icon in the lower left corner.
        bool displayUnitIcon = true;
    };

    // A new icon; null when it cannot be made.
    static QOXEquipmentIcon* create();
    // Null for a null observer; else the observer's own kind of icon, already observed by it.
    static QOXEquipmentIcon* createDependingOnObserver(QOXEquipmentIconObserver* observer);

    QOXEquipmentIcon() = default;
    ~QOXEquipmentIcon() override;

    bool init() override;

    // Draws the record; a null record changes nothing. The record of an empty place (id -1)
    // hides everything and stops the icon taking touches.
    void update(QOXEquipment* equipment, const std::string& text, const DisplayControl& control);
    void update(QOXEquipment* equipment, const std::string& text);
    void update(QOXEquipment* equipment);

    virtual void updateIconBg(QOXEquipment* equipment, bool enabled);
    virtual void updateIcon(QOXEquipment* equipment, bool enabled);
    virtual void updateUnitIcon(QOXEquipment* equipment, bool enabled, const DisplayControl& control);
    virtual void updateDedicatedIcon(QOXEquipment* equipment, bool enabled);
    virtual void updateTopInfoText(const std::string& text, bool enabled);
    virtual void updateAnimationInStatus(QOXEquipment* equipment, bool enabled);

    // A caller's own node on the icon (one at a time).
    void setCustomInfo(engine::Node* node);
    void removeCustomInfo();

    // Set or clear the pressed state and swell or shrink back; nothing when it is unchanged.
    virtual void selected();
    virtual void unselected();
    // The swell to 1.1 times the original scale, and back to it, each in two frames.
    virtual void executeAnimationOfSelected();
    virtual void executeAnimationOfUnSelected();

    virtual QOXEquipmentIconObserver* getObserver() const { return _observer; }
    virtual void setObserver(QOXEquipmentIconObserver* observer) { _observer = observer; }
    virtual engine::Sprite* getIconBG() const { return _iconBG.get(); }
    virtual engine::Sprite* getIcon() const { return _icon.get(); }
    virtual engine::Sprite* getUnitIcon() const { return _unitIcon.get(); }
    virtual TouchUtils* getTouchUtils() const { return _touchUtils.get(); }
    virtual bool getSwallowTouch() const { return _swallowTouch; }
    // Read when the listener is made, so set it before the first enabling to take effect.
    virtual void setSwallowTouch(bool swallow) { _swallowTouch = swallow; }
    virtual bool getSelectionFlag() const { return _selectionFlag; }
    virtual const engine::Vec2& getOriginalScale() const { return _originalScale; }
    virtual void setOriginalScale(const engine::Vec2& scale) { _originalScale = scale; }
    virtual int getEquipmentId() const { return _equipmentId; }

    // False for an empty place (an equipment id of -1).
    bool isEnabled() const;

    // The first enabling makes the icon's one-by-one listener (scene-graph priority, swallowing as
    // the swallow flag says); later calls turn it on or off.
    void setTouchListenerEnabled(bool enabled);

    // A tap delivered 0.25 s from now unless cancelled first.
    void scheduleSingleTouch();
    void unscheduleSingleTouch();
    bool isScheduledSingleTouch() const;

    // A touch is taken when it begins inside the icon, the icon shows a record and it is on screen.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onTouchCancelled(engine::Touch* touch, engine::Event* event) override;

    std::string getDumpClassName() const override { return "QOXEquipmentIcon"; }

protected:
    void onDetermineOfSingleTouch(float dt);
    void actionOfTap();
    void onLongTap(float dt);
    bool containsTouch(const engine::Touch* touch) const;
    // Drops the sprite's texture from the cache, so long lists do not keep every picture.
    static void dropTexture(engine::Sprite* sprite);

    QOXEquipmentIconObserver* _observer = nullptr;
    engine::RefPtr<engine::Sprite> _iconBG;
    engine::RefPtr<engine::Sprite> _icon;
    engine::RefPtr<engine::Sprite> _unitIcon;
    engine::RefPtr<TouchUtils> _touchUtils;
    engine::RefPtr<engine::EventListenerTouchOneByOne> _touchListener;
    bool _swallowTouch = false;
    bool _selectionFlag = false;
    engine::Vec2 _originalScale{1.0f, 1.0f};
    int _equipmentId = 0;
};
