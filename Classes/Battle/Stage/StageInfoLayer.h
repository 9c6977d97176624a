#pragma once

#include "engine/scene/Layer.h"

#include <string>

namespace engine {
class Dictionary;
}

namespace Battle {

// The stage information shown at a wave's start, with its countdown. This form shows nothing and
// its animation has always ended.
class StageInfoLayer : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(StageInfoLayer)

    std::string getDumpClassName() const override { return "Battle::StageInfoLayer"; }

    // Builds the information shown; called once when the battle screen is built.
    void setup() {}
    void setupStageStart() {}
    void setupNextStage() {}
    void moveStageStart() {}
    void setMoveStageEnd(float /*delay*/) {}
    void setMoveStageEnd(engine::Dictionary* /*actions*/) {}
    void moveStageStartForTutorial() {}
    bool isPlayingCCB() const { return false; }
};

} // namespace Battle
