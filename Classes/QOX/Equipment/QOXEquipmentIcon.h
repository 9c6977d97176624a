#pragma once

#include "Core/Widget/QOXPressIcon.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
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
class QOXEquipmentIcon : public QOXPressIcon {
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
    // The scale of an equipment picture, and of the stand-in picture of an empty slot, where
    // another widget draws them at their own size.
    static constexpr float ICON_SCALE_EQUIPPMENT = kPictureScale;
    static constexpr float ICON_SCALE_NO_EQUIPPMENT = 1.0f;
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

    // The mark of equipment dedicated to other units, by the equipment's category.
    static std::string dedicatedMarkFile(int category);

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

    virtual QOXEquipmentIconObserver* getObserver() const { return _observer; }
    virtual void setObserver(QOXEquipmentIconObserver* observer) { _observer = observer; }
    virtual engine::Sprite* getIconBG() const { return _iconBG.get(); }
    virtual engine::Sprite* getIcon() const { return _icon.get(); }
    virtual engine::Sprite* getUnitIcon() const { return _unitIcon.get(); }
    virtual int getEquipmentId() const { return _equipmentId; }

    // False for an empty place (an equipment id of -1).
    bool isEnabled() const;

    // A tap delivered 0.25 s from now unless cancelled first.
    void scheduleSingleTouch();
    void unscheduleSingleTouch();
    bool isScheduledSingleTouch() const;

    std::string getDumpClassName() const override { return "QOXEquipmentIcon"; }

protected:
    void onDetermineOfSingleTouch(float dt);
    void actionOfTap();
    int pressActionTag() const override { return kActionTagSelection; }
    // Only an icon that shows a record takes touches.
    bool takesTouches() const override { return isEnabled(); }
    bool hasTapObserver() const override { return _observer != nullptr; }
    void reportTap() override;
    void reportLongTap() override;
    // Drops the sprite's texture from the cache, so long lists do not keep every picture.
    static void dropTexture(engine::Sprite* sprite);

    QOXEquipmentIconObserver* _observer = nullptr;
    engine::RefPtr<engine::Sprite> _iconBG;
    engine::RefPtr<engine::Sprite> _icon;
    engine::RefPtr<engine::Sprite> _unitIcon;
    int _equipmentId = 0;
};
