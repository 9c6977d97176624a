#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/scene/Layer.h"

#include <string>

#include "engine/input/EventListenerTouchOneByOne.h"

// The common base of the icons that lists show (unit icons, material icons, ...), so an icon
// list can hand out and look through its icons without knowing their kinds.
class QOXIcon : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(QOXIcon)

    QOXIcon() = default;
    ~QOXIcon() override;

    std::string getDumpClassName() const override { return "QOXIcon"; }

protected:
    // The press swell: stops the action on the tag and scales to `factor` times the base scale in
    // two frames, under the same tag.
    void runPressScale(int actionTag, const engine::Vec2& baseScale, float factor);
    // A one-by-one listener that hands every phase to this icon's touch handlers, registered at
    // scene-graph priority; null when it cannot be made.
    engine::EventListenerTouchOneByOne* addOwnTouchListener(bool swallow);
    // Switches the icon's listener on or off; the first switch on makes it (swallowing as asked
    // then), so an icon that never takes touches never registers one.
    void switchOwnTouchListener(engine::RefPtr<engine::EventListenerTouchOneByOne>& listener, bool enabled,
                                bool swallow);
    // Switches the listener off and takes it from the dispatcher, for an icon going away.
    void removeOwnTouchListener(engine::RefPtr<engine::EventListenerTouchOneByOne>& listener);
};
