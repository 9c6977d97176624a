#pragma once

#include "engine/scene/LayerColor.h"

#include <string>

namespace engine {
class Touch;
}

// One colour swatch of the background changer; its colour is the one its layout gives it.
class QOXMotionPlayerBGLayerColor : public engine::LayerColor {
public:
    static constexpr const char* kLoaderName = "QOXMotionPlayerBGLayerColor";

    ENGINE_CREATE_FUNC(QOXMotionPlayerBGLayerColor)

    // Whether the touch lies on the swatch's own rectangle, from its origin to its content size.
    bool isContainsTouchPoint(const engine::Touch* touch) const;

    std::string getDumpClassName() const override { return "QOXMotionPlayerBGLayerColor"; }
};
