#pragma once

#include "Core/Widget/QOXPressIcon.h"

#include "engine/base/Ref.h"
#include "engine/scene/Sprite.h"

#include <string>

class QOXEquipmentUnsetButtonObserver;

// The button that takes the equipment off the shown slot. It works in two steps that the page
// drives: the first tap selects it (status 1: a yellow frame and a steady wobble while the page
// previews the stats without the slot's equipment), the second confirms. The button itself only
// draws its status, swells while pressed and reports taps and long taps to its observer.
class QOXEquipmentUnsetButton : public QOXPressIcon {
public:
    enum Status { UNSELECTED = 0, SELECTED = 1 };

    enum Tag {
        kTagIconBG = 100,
        kTagIcon = 101,
    };
    // Tags of the running actions: the press swell and the wobble of the selected button.
    static constexpr int kActionTagSelection = 102;
    static constexpr int kActionTagWobble = 103;

    static constexpr float kSide = 110.0f;
    // The largest movement, in points, that still counts as a tap, and the hold of a long tap.
    static constexpr float kTapTolerance = 40.0f;
    static constexpr double kLongTouchSeconds = 0.5;

    static constexpr const char* kBackgroundPicture = "phtml/img/qox/common/eq_icon_yellow.png";
    static constexpr const char* kIconPicture = "phtml/sp/image/com/unset.png";

    ENGINE_CREATE_FUNC(QOXEquipmentUnsetButton)

    QOXEquipmentUnsetButton() = default;
    ~QOXEquipmentUnsetButton() override;

    // The layer's init, the touch utility, the two sprites, the look of status 0 and the listener.
    bool init() override;

    // Stores the status and redraws.
    void updateByStatus(int status);
    int getStatus() const { return _status; }
    // The frame and the wobble for the status.
    using QOXPressIcon::update;
    void update();

    virtual QOXEquipmentUnsetButtonObserver* getObserver() const { return _observer; }
    // Not retained.
    virtual void setObserver(QOXEquipmentUnsetButtonObserver* observer) { _observer = observer; }
    virtual engine::Sprite* getIconBG() const { return _iconBG.get(); }
    virtual engine::Sprite* getIcon() const { return _icon.get(); }

    std::string getDumpClassName() const override { return "QOXEquipmentUnsetButton"; }

protected:
    void initSubLayers();
    int pressActionTag() const override { return kActionTagSelection; }
    bool hasTapObserver() const override { return _observer != nullptr; }
    void reportTap() override;
    void reportLongTap() override;

private:
    QOXEquipmentUnsetButtonObserver* _observer = nullptr;
    engine::RefPtr<engine::Sprite> _iconBG;
    engine::RefPtr<engine::Sprite> _icon;
    int _status = UNSELECTED;
};
