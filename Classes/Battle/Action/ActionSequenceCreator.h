#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

#include <string>
#include <vector>

namespace engine {
class Array;
class Dictionary;
class FiniteTimeAction;
class Sequence;
} // namespace engine

// Turns the movement that motion and effect data carry as an array of step dictionaries ("Type",
// "Duration", "PositionXY", "Ease", ...) into one engine sequence. Positions may name the executor
// or the target instead of numbers, and horizontal values are mirrored for enemies, so one data
// file serves both sides of the stage.
class ActionSequenceCreator : public engine::Ref {
public:
    struct OptionalParameter {
        bool flipPosX = true;
        int executorNumber = 0;
        int targetNumber = 0;
        engine::Vec2 executorPos{0.0f, 0.0f};
        engine::Vec2 targetPos{0.0f, 0.0f};
        // Absolute positions are mirrored within its width.
        engine::Size actionFieldSize{0.0f, 0.0f};
    };

    struct EaseParameter {
        std::string type;
        float rate = 2.0f;
        float period = 0.3f;
    };

    // One point of a Bezier step, with its own mirroring mark.
    struct BezierPoint {
        engine::Vec2 position{0.0f, 0.0f};
        bool autoReverse = true;
    };

    struct ActionParameter {
        std::string type;
        engine::Vec2 position{0.0f, 0.0f};
        engine::Vec2 scale{1.0f, 1.0f};
        engine::Size gridSize{1.0f, 1.0f};
        float duration = 0.0f;
        float angle = 0.0f;
        float radius = 0.0f;
        float jumpHeight = 0.0f;
        float value = 0.0f;
        int count = 0;
        bool autoFlip = true;
        bool hasEase = false;
        EaseParameter ease;
        std::vector<BezierPoint> bezierPoints;
        std::vector<ActionParameter> actions;
        int red = 0;
        int green = 0;
        int blue = 0;
    };

    // The ease word of the back in-and-out ease, beside "BackIn" and "BackOut" as the other
    // in-and-out eases sit beside their in and out words.
    static constexpr const char* kEaseBackInOut = "BackInOut";

    ENGINE_CREATE_FUNC(ActionSequenceCreator)

    virtual bool init() { return true; }

    void setOptions(const OptionalParameter& options) { _options = options; }
    const OptionalParameter& getOptions() const { return _options; }
    bool getFlipPosXFlag() const { return _options.flipPosX; }
    int getExecutorNumber() const { return _options.executorNumber; }
    int getTargetNumber() const { return _options.targetNumber; }
    engine::Vec2 getExecutorPos() const { return _options.executorPos; }
    engine::Vec2 getTargetPos() const { return _options.targetPos; }
    engine::Size getActionFieldSize() const { return _options.actionFieldSize; }

    // Stores the options, then builds the sequence.
    engine::Sequence* createSequence(engine::Array* steps, const OptionalParameter& options);
    // The actions of the array's step dictionaries in order (other elements and failing steps are
    // left out); null when none is made. Autoreleased.
    engine::Sequence* createSequence(engine::Array* steps);
    // The action of one step dictionary; null for a null dictionary, an unknown type or ease.
    engine::FiniteTimeAction* createAction(engine::Dictionary* step);
    void setParameterFromDictionary(ActionParameter& parameter, engine::Dictionary* step) const;

    // True when the step's own mark and the options' flag both ask for mirroring.
    bool isFlipPosition(const ActionParameter& parameter) const;

private:
    engine::FiniteTimeAction* createActionWithParameter(const ActionParameter& parameter) const;
    engine::FiniteTimeAction* createBaseAction(const ActionParameter& parameter) const;
    engine::FiniteTimeAction* createGridAction(const ActionParameter& parameter) const;
    engine::FiniteTimeAction* createBezierAction(const ActionParameter& parameter, bool absolute) const;
    engine::Vec2 readPosition(engine::Array* pair) const;
    engine::Vec2 absolutePosition(const ActionParameter& parameter) const;
    engine::Vec2 relativePosition(const ActionParameter& parameter) const;

    OptionalParameter _options;
};
