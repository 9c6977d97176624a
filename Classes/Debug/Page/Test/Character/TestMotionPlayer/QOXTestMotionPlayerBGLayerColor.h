#pragma once

#include "Collection/MotionPlayer/QOXMotionPlayerBGLayerColor.h"

#include <string>

// One colour swatch of the test player's background changer.
class QOXTestMotionPlayerBGLayerColor : public QOXMotionPlayerBGLayerColor {
public:
    ENGINE_CREATE_FUNC(QOXTestMotionPlayerBGLayerColor)

    std::string getDumpClassName() const override { return "QOXTestMotionPlayerBGLayerColor"; }
};
