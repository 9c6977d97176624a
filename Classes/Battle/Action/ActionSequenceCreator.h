#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace engine {
class Array;
class Dictionary;
class FiniteTimeAction;
class Sequence;
} // namespace engine

// Turns an array of movement steps ("CCAction" data) into one engine sequence, with positions
// relative to the executor and the target and horizontal values mirrored for enemies.
// This form builds the moves and delays only.
class ActionSequenceCreator : public engine::Ref {
public:
    struct OptionalParameter {
        bool flipPosX = true;
        int executorNumber = 0;
        int targetNumber = 0;
        engine::Vec2 executorPos;
        engine::Vec2 targetPos;
        engine::Size actionFieldSize;
    };

    ENGINE_CREATE_FUNC(ActionSequenceCreator)

    virtual bool init() { return true; }

    void setOptions(const OptionalParameter& options) { _options = options; }
    const OptionalParameter& getOptions() const { return _options; }

    // Null for a null array or one whose steps make no action.
    engine::Sequence* createSequence(engine::Array* steps, const OptionalParameter& options);
    engine::Sequence* createSequence(engine::Array* steps);
    engine::FiniteTimeAction* createAction(engine::Dictionary* step);

private:
    OptionalParameter _options;
};
