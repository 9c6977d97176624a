#pragma once

#include "engine/scene/Layer.h"

// The combo counter of the stage. This form draws nothing: it keeps the count it was asked to
// show, which it shows at once.
class BattleComboLayer : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(BattleComboLayer)

    // The count to show, when it is above 0.
    void animationComboCountUp(int count);
    void update(float /*dt*/) override {}
    int getShownCount() const { return _shownCount; }

    std::string getDumpClassName() const override { return "BattleComboLayer"; }

private:
    int _shownCount = 0;
};
