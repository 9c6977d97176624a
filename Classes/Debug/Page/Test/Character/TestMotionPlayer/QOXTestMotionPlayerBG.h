#pragma once

#include "Collection/MotionPlayer/QOXMotionPlayerBG.h"

#include <string>

// The test player's background: the collection's colour layer behind the unit.
class QOXTestMotionPlayerBG : public QOXMotionPlayerBG {
public:
    ENGINE_CREATE_FUNC(QOXTestMotionPlayerBG)

    std::string getDumpClassName() const override { return "QOXTestMotionPlayerBG"; }
};
