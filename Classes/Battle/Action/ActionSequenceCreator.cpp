/*
 * Reads each step dictionary into an ActionParameter, makes an engine action from it and strings
 * the actions into one sequence. A parameter is offered first to the plain actions and then to the
 * grid effects, and an interval action may finally be wrapped in an ease. Step types are matched
 * by their beginning, so the order of the checks matters. The stored options supply the executor
 * and target positions, the mirroring flag and the field width, so they have to be set before the
 * steps are read. A step that yields no action is left out and the rest still play.
 */
#include "Battle/Action/ActionSequenceCreator.h"

#include "Core/Json/DataConverter.h"

#include "engine/actions/BezierBy.h"
#include "engine/actions/BezierTo.h"
#include "engine/actions/Blink.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/EaseBackIn.h"
#include "engine/actions/EaseBackInOut.h"
#include "engine/actions/EaseBackOut.h"
#include "engine/actions/EaseBounceIn.h"
#include "engine/actions/EaseBounceInOut.h"
#include "engine/actions/EaseBounceOut.h"
#include "engine/actions/EaseElasticIn.h"
#include "engine/actions/EaseElasticInOut.h"
#include "engine/actions/EaseElasticOut.h"
#include "engine/actions/EaseIn.h"
#include "engine/actions/EaseInOut.h"
#include "engine/actions/EaseOut.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/GridEffect.h"
#include "engine/actions/Hide.h"
#include "engine/actions/JumpBy.h"
#include "engine/actions/JumpTo.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Place.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/RotateTo.h"
#include "engine/actions/ScaleBy.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Show.h"
#include "engine/actions/Spawn.h"
#include "engine/actions/TintBy.h"
#include "engine/actions/TintTo.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"
#include "engine/platform/Log.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <utility>

namespace {

constexpr const char* kTag = "ActionSequenceCreator";
// The seed of the shuffled tiles, so a shuffle looks the same every time.
constexpr unsigned int kShuffleSeed = 25;
// Whole numbers are read through long long, kept well inside its range.
constexpr float kWholeNumberLimit = 1.0e15f;

using Parameter = ActionSequenceCreator::ActionParameter;

// Clamps before the cast, because converting a float beyond the range of the integer type is
// undefined in C++. The cast cuts toward zero: 2.9 gives 2 and -2.9 gives -2.
long long wholeOf(float value)
{
    return static_cast<long long>(std::clamp(value, -kWholeNumberLimit, kWholeNumberLimit));
}

int intOf(float value)
{
    // Held at the ends of int instead of wrapping: 3.0e9 passes wholeOf as 3000000000 and comes
    // out as 2147483647.
    return static_cast<int>(std::clamp<long long>(wholeOf(value), INT32_MIN, INT32_MAX));
}

unsigned int countOf(int count)
{
    // A negative count becomes 0; cast directly, -1 would turn into a huge unsigned number.
    return static_cast<unsigned int>(std::max(count, 0));
}

std::uint8_t colourOf(int value)
{
    // 300 becomes 255 and -5 becomes 0; a bare cast would wrap 300 round to 44.
    return static_cast<std::uint8_t>(std::clamp(value, 0, 255));
}

float numberOf(engine::Dictionary* step, const char* key, float def)
{
    return DataConverter::toNumber(step->objectForKey(key), def);
}

// The two first entries of an array of numbers; the fallback for a shorter array or none.
engine::Vec2 pairOf(engine::Dictionary* step, const char* key, engine::Vec2 fallback)
{
    engine::Array* array = DataConverter::toArrayObject(step->objectForKey(key));
    if (!array || array->count() < 2) {
        return fallback;
    }
    // From two entries on, the fallback no longer plays a part: the default of each single entry
    // is 0.
    return {DataConverter::toNumber(array->getObjectAtIndex(0), 0.0f),
            DataConverter::toNumber(array->getObjectAtIndex(1), 0.0f)};
}

// Wraps the action in the ease of the given word, or returns null for an unknown word. The rate
// only shapes "In", "Out" and "InOut", the period only the elastic eases; the back and bounce
// eases use neither.
engine::ActionInterval* easeOf(engine::ActionInterval* action, const ActionSequenceCreator::EaseParameter& ease)
{
    using Make = std::function<engine::ActionInterval*(engine::ActionInterval*, float rate, float period)>;
    // Built once, on the first call. The makers get everything as arguments and capture nothing,
    // so no value of one call can stay behind in the table.
    static const std::pair<const char*, Make> kEases[] = {
        {"In", [](engine::ActionInterval* a, float rate, float) { return engine::EaseIn::create(a, rate); }},
        {"Out", [](engine::ActionInterval* a, float rate, float) { return engine::EaseOut::create(a, rate); }},
        {"InOut", [](engine::ActionInterval* a, float rate, float) { return engine::EaseInOut::create(a, rate); }},
        {"ElasticIn",
         [](engine::ActionInterval* a, float, float period) { return engine::EaseElasticIn::create(a, period); }},
        {"ElasticOut",
         [](engine::ActionInterval* a, float, float period) { return engine::EaseElasticOut::create(a, period); }},
        {"ElasticInOut",
         [](engine::ActionInterval* a, float, float period) { return engine::EaseElasticInOut::create(a, period); }},
        {"BackIn", [](engine::ActionInterval* a, float, float) { return engine::EaseBackIn::create(a); }},
        {"BackOut", [](engine::ActionInterval* a, float, float) { return engine::EaseBackOut::create(a); }},
        {ActionSequenceCreator::kEaseBackInOut,
         [](engine::ActionInterval* a, float, float) { return engine::EaseBackInOut::create(a); }},
        {"BounceIn", [](engine::ActionInterval* a, float, float) { return engine::EaseBounceIn::create(a); }},
        {"BounceOut", [](engine::ActionInterval* a, float, float) { return engine::EaseBounceOut::create(a); }},
        {"BounceInOut", [](engine::ActionInterval* a, float, float) { return engine::EaseBounceInOut::create(a); }},
    };
    for (const auto& [word, make] : kEases) {
        // The whole word has to match here, unlike the step types: by its beginning alone, "InOut"
        // would be taken for "In".
        if (ease.type == word) {
            return make(action, ease.rate, ease.period);
        }
    }
    return nullptr;
}

} // namespace

engine::Sequence* ActionSequenceCreator::createSequence(engine::Array* steps, const OptionalParameter& options)
{
    // The options stay stored, so later calls without options go on using these positions and this
    // mirroring.
    setOptions(options);
    return createSequence(steps);
}

engine::Sequence* ActionSequenceCreator::createSequence(engine::Array* steps)
{
    if (!steps) {
        return nullptr;
    }
    std::vector<engine::FiniteTimeAction*> actions;
    for (engine::Ref* item : *steps) {
        if (auto* step = dynamic_cast<engine::Dictionary*>(item)) {
            if (engine::FiniteTimeAction* action = createAction(step)) {
                actions.push_back(action);
            }
        }
    }
    // Null rather than an empty sequence, so the caller has to check before running it. With a
    // MoveBy, an unknown type and a Delay in the array, the sequence holds two actions and moves
    // straight from the first to the last.
    return actions.empty() ? nullptr : engine::Sequence::create(actions);
}

engine::FiniteTimeAction* ActionSequenceCreator::createAction(engine::Dictionary* step)
{
    if (!step) {
        return nullptr;
    }
    // A fresh parameter for each step, so nothing carries over from the step before.
    ActionParameter parameter;
    setParameterFromDictionary(parameter, step);
    return createActionWithParameter(parameter);
}

// Turns a pair of numbers or position words into a point, each axis on its own, so one entry may
// be a word and the other a number. The result is not mirrored yet; absolutePosition and
// relativePosition do that later.
engine::Vec2 ActionSequenceCreator::readPosition(engine::Array* pair) const
{
    if (!pair || pair->count() < 2) {
        return {0.0f, 0.0f};
    }
    // With the executor at x 100 and the target at x 300, "executor" gives 100, "target" 300,
    // "toTarget" 200 and "toExecutor" -200. The first two are places and suit absolute steps, the
    // last two are distances and suit relative ones. Anything else is read as a number.
    const auto entry = [&](std::size_t index, float executor, float target) {
        engine::Ref* item = pair->getObjectAtIndex(index);
        const std::string word = DataConverter::toString(dynamic_cast<engine::String*>(item), "");
        if (word == "executor") {
            return executor;
        }
        if (word == "target") {
            return target;
        }
        if (word == "toExecutor") {
            return executor - target;
        }
        if (word == "toTarget") {
            return target - executor;
        }
        return DataConverter::toNumber(item, 0.0f);
    };
    return {entry(0, _options.executorPos.x, _options.targetPos.x),
            entry(1, _options.executorPos.y, _options.targetPos.y)};
}

// Fills the parameter from the step's keys, using the values already in it as defaults for most of
// them. The type is always replaced, and nested actions and Bezier points are appended, so a
// parameter that was filled before would gather them twice.
void ActionSequenceCreator::setParameterFromDictionary(ActionParameter& parameter, engine::Dictionary* step) const
{
    if (!step) {
        return;
    }
    parameter.autoFlip = DataConverter::toBool(step->objectForKey("AutoReverse"), parameter.autoFlip);
    parameter.type = DataConverter::toString(step->objectForKey("Type"), "");
    // The length is checked here as well, because readPosition answers a short pair with the
    // origin, which would overwrite the position already in the parameter.
    if (engine::Array* position = DataConverter::toArrayObject(step->objectForKey("PositionXY"));
        position && position->count() >= 2) {
        parameter.position = readPosition(position);
    }
    parameter.scale = pairOf(step, "ScaleXY", parameter.scale);
    // The size travels as a pair of numbers so that pairOf can serve it too, with the present size
    // as its fallback.
    const engine::Vec2 grid = pairOf(step, "SizeWH", {parameter.gridSize.width, parameter.gridSize.height});
    parameter.gridSize = {grid.x, grid.y};
    parameter.duration = numberOf(step, "Duration", parameter.duration);
    parameter.angle = numberOf(step, "Angle", parameter.angle);
    parameter.radius = numberOf(step, "Radius", parameter.radius);
    parameter.jumpHeight = numberOf(step, "JumpHeight", parameter.jumpHeight);
    parameter.value = numberOf(step, "Value", parameter.value);
    // The count is read as a float like the other numbers and then cut to a whole one, so 2.9
    // means 2.
    parameter.count = intOf(numberOf(step, "Count", static_cast<float>(parameter.count)));
    if (engine::Array* nested = DataConverter::toArrayObject(step->objectForKey("Actions"))) {
        for (engine::Ref* item : *nested) {
            if (auto* child = dynamic_cast<engine::Dictionary*>(item)) {
                // A nested step starts from the plain defaults and takes nothing from the step
                // around it, neither duration nor mirroring mark. The recursion lets nested steps
                // hold further nested steps.
                ActionParameter nestedParameter;
                setParameterFromDictionary(nestedParameter, child);
                parameter.actions.push_back(std::move(nestedParameter));
            }
        }
    }
    if (engine::Array* colours = DataConverter::toArrayObject(step->objectForKey("ColorRGB"));
        colours && colours->count() >= 3) {
        // The colours are not limited to 0 to 255 here, since TintBy takes them as changes that
        // may be negative; only TintTo clamps them.
        parameter.red = intOf(DataConverter::toNumber(colours->getObjectAtIndex(0), 0.0f));
        parameter.green = intOf(DataConverter::toNumber(colours->getObjectAtIndex(1), 0.0f));
        parameter.blue = intOf(DataConverter::toNumber(colours->getObjectAtIndex(2), 0.0f));
    }
    engine::Dictionary* bezier = DataConverter::toDictionaryObject(step->objectForKey("Bezier"));
    if (engine::Array* points = bezier ? DataConverter::toArrayObject(bezier->objectForKey("BezierPoint")) : nullptr) {
        for (engine::Ref* item : *points) {
            auto* point = dynamic_cast<engine::Dictionary*>(item);
            // A skipped element does not count toward the three points a curve needs, whereas a
            // dictionary with too short a position counts as a point at the origin.
            if (!point) {
                continue;
            }
            // A point without its own mark follows the step's default and mirrors.
            parameter.bezierPoints.push_back(
                {readPosition(DataConverter::toArrayObject(point->objectForKey("PositionXY"))),
                 DataConverter::toBool(point->objectForKey("AutoReverse"), true)});
        }
    }
    if (engine::Dictionary* ease = DataConverter::toDictionaryObject(step->objectForKey("Ease"))) {
        parameter.hasEase = true;
        parameter.ease.type = DataConverter::toString(ease->objectForKey("Type"), "");
        // The same defaults as in EaseParameter; a change to one pair has to be made in the other.
        parameter.ease.rate = numberOf(ease, "Rate", 2.0f);
        parameter.ease.period = numberOf(ease, "Period", 0.3f);
    }
}

bool ActionSequenceCreator::isFlipPosition(const ActionParameter& parameter) const
{
    return parameter.autoFlip && _options.flipPosX;
}

engine::Vec2 ActionSequenceCreator::absolutePosition(const ActionParameter& parameter) const
{
    engine::Vec2 position = parameter.position;
    if (isFlipPosition(parameter)) {
        // Mirrors a place within the field: with a width of 640, x 100 becomes 540. The width must
        // have been set in the options, because at its initial 0 the same x would become -100. The
        // height stays as it is.
        position.x = _options.actionFieldSize.width - position.x;
    }
    return position;
}

engine::Vec2 ActionSequenceCreator::relativePosition(const ActionParameter& parameter) const
{
    engine::Vec2 position = parameter.position;
    if (isFlipPosition(parameter)) {
        // A distance has only a direction to turn round, so the field width plays no part: 50 to
        // the right becomes 50 to the left.
        position.x = -position.x;
    }
    return position;
}

// Builds the action of one read step, with its ease. Nested steps of a Mix come through here too,
// so they get the same treatment as steps of the array.
engine::FiniteTimeAction* ActionSequenceCreator::createActionWithParameter(const ActionParameter& parameter) const
{
    engine::FiniteTimeAction* action = createBaseAction(parameter);
    // The two sets of type words do not overlap, so a plain step never ends up as a grid effect.
    // Null from createBaseAction can also mean a Mix with nothing to play or a curve short of
    // points; these match no grid word either and end in the warning below.
    if (!action) {
        action = createGridAction(parameter);
    }
    if (!action) {
        engine::Log::writef(engine::LogLevel::Warning, kTag, "no action of the type \"%s\"", parameter.type.c_str());
        return nullptr;
    }
    // Null for an action that is not an interval, which is then returned without its ease.
    auto* interval = dynamic_cast<engine::ActionInterval*>(action);
    // Instant steps happen at one moment, so an ease has nothing to shape there.
    if (!parameter.hasEase || parameter.ease.type.empty() || !interval) {
        return action;
    }
    // An unknown ease gives null and drops the whole step; the movement is not played unshaped
    // instead.
    engine::ActionInterval* eased = easeOf(interval, parameter.ease);
    if (!eased) {
        engine::Log::writef(engine::LogLevel::Warning, kTag, "the step \"%s\" is left out: no ease \"%s\"",
                            parameter.type.c_str(), parameter.ease.type.c_str());
    }
    return eased;
}

engine::FiniteTimeAction* ActionSequenceCreator::createBaseAction(const ActionParameter& p) const
{
    const std::string& type = p.type;
    // True when the type begins with the word, so a type with a suffix, such as "MoveTo2", still
    // makes a MoveTo. Upper and lower case count.
    const auto is = [&type](const char* word) { return type.rfind(word, 0) == 0; };
    // Mirroring turns the sense of rotation as well: 90 becomes -90. Both rotations use this
    // angle, while the scale is never mirrored.
    const float angle = isFlipPosition(p) ? -p.angle : p.angle;
    if (is("MoveTo")) {
        return engine::MoveTo::create(p.duration, absolutePosition(p));
    }
    if (is("MoveBy")) {
        return engine::MoveBy::create(p.duration, relativePosition(p));
    }
    if (is("ScaleTo")) {
        return engine::ScaleTo::create(p.duration, p.scale.x, p.scale.y);
    }
    if (is("ScaleBy")) {
        return engine::ScaleBy::create(p.duration, p.scale.x, p.scale.y);
    }
    if (is("RotateTo")) {
        return engine::RotateTo::create(p.duration, angle);
    }
    if (is("RotateBy")) {
        return engine::RotateBy::create(p.duration, angle);
    }
    if (is("JumpTo")) {
        return engine::JumpTo::create(p.duration, absolutePosition(p), p.jumpHeight, p.count);
    }
    if (is("JumpBy")) {
        return engine::JumpBy::create(p.duration, relativePosition(p), p.jumpHeight, p.count);
    }
    if (is("TintTo")) {
        // The target colour has to fit into bytes, so each part is clamped; TintBy below passes
        // its signed changes on as they are.
        return engine::TintTo::create(p.duration, colourOf(p.red), colourOf(p.green), colourOf(p.blue));
    }
    if (is("TintBy")) {
        return engine::TintBy::create(p.duration, p.red, p.green, p.blue);
    }
    if (is("BezierTo")) {
        return createBezierAction(p, true);
    }
    if (is("BezierBy")) {
        return createBezierAction(p, false);
    }
    if (is("FadeTo")) {
        // Keeps the low eight bits of the whole value: 128.7 gives 128 and 255 stays 255, but 256
        // gives 0. The colours, by contrast, stop at the ends of their range.
        return engine::FadeTo::create(p.duration, static_cast<std::uint8_t>(wholeOf(p.value) & 0xFF));
    }
    if (is("Blink")) {
        return engine::Blink::create(p.duration, p.count);
    }
    if (is("Delay")) {
        return engine::DelayTime::create(p.duration);
    }
    if (is("Place")) {
        return engine::Place::create(absolutePosition(p));
    }
    if (is("Show")) {
        return engine::Show::create();
    }
    if (is("Hide")) {
        return engine::Hide::create();
    }
    // Plays the nested steps at the same time. Each brings its own ease and may itself be a Mix,
    // and an ease on this step is put round the whole group afterwards. A nested step that fails
    // is left out, and null comes back only when none remains.
    if (is("Mix")) {
        std::vector<engine::FiniteTimeAction*> together;
        for (const ActionParameter& nested : p.actions) {
            if (engine::FiniteTimeAction* action = createActionWithParameter(nested)) {
                together.push_back(action);
            }
        }
        return together.empty() ? nullptr : engine::Spawn::create(together);
    }
    return nullptr;
}

// Makes the effects that work on a grid of the step's size, matched by the beginning of the type
// like the plain actions. The position is used as read, so the centres of twirl, ripple and lens
// are not mirrored.
engine::FiniteTimeAction* ActionSequenceCreator::createGridAction(const ActionParameter& p) const
{
    const std::string& type = p.type;
    const auto is = [&type](const char* word) { return type.rfind(word, 0) == 0; };
    const engine::Size& grid = p.gridSize;
    // The effects take an unsigned count, so a negative one from the data is raised to 0 first.
    const unsigned int count = countOf(p.count);
    // "Wave3D" and "ShakeyTiles" begin with "Wave" and "Shakey", so they are asked first.
    if (is("Wave3D")) {
        return engine::GridEffect::createWaves3D(p.duration, grid, count, p.value);
    }
    if (is("ShakeyTiles")) {
        // For both shaking effects the step's value is cut to a whole number, so a value below 1
        // comes down to 0.
        return engine::GridEffect::createShakyTiles3D(p.duration, grid, intOf(p.value), false);
    }
    if (is("Wave")) {
        return engine::GridEffect::createWaves(p.duration, grid, count, p.value, true, true);
    }
    if (is("Twirl")) {
        return engine::GridEffect::createTwirl(p.duration, grid, p.position, count, p.value);
    }
    if (is("Liquid")) {
        return engine::GridEffect::createLiquid(p.duration, grid, count, p.value);
    }
    if (is("Ripple")) {
        return engine::GridEffect::createRipple3D(p.duration, grid, p.position, p.radius, count, p.value);
    }
    if (is("Lens")) {
        return engine::GridEffect::createLens3D(p.duration, grid, p.position, p.radius);
    }
    if (is("Shakey")) {
        return engine::GridEffect::createShaky3D(p.duration, grid, intOf(p.value), false);
    }
    if (is("Shuffle")) {
        return engine::GridEffect::createShuffleTiles(p.duration, grid, kShuffleSeed);
    }
    if (is("FadeOutTRTiles")) {
        return engine::GridEffect::createFadeOutTRTiles(p.duration, grid);
    }
    if (is("FadeOutBLTiles")) {
        return engine::GridEffect::createFadeOutBLTiles(p.duration, grid);
    }
    if (is("FadeOutUpTiles")) {
        return engine::GridEffect::createFadeOutUpTiles(p.duration, grid);
    }
    if (is("FadeOutDownTiles")) {
        return engine::GridEffect::createFadeOutDownTiles(p.duration, grid);
    }
    if (is("TurnOffTiles")) {
        return engine::GridEffect::createTurnOffTiles(p.duration, grid);
    }
    if (is("JumpTiles")) {
        return engine::GridEffect::createJumpTiles3D(p.duration, grid, count, p.value);
    }
    if (is("SplitCols")) {
        // The two split effects are given the count alone; the grid size of the step has no
        // influence on them.
        return engine::GridEffect::createSplitCols(p.duration, count);
    }
    if (is("SplitRows")) {
        return engine::GridEffect::createSplitRows(p.duration, count);
    }
    return nullptr;
}

// Makes a curve from the first three points in the order of the data; further points are ignored.
// With absolute set the points are places on the field, otherwise they are distances.
engine::FiniteTimeAction* ActionSequenceCreator::createBezierAction(const ActionParameter& p, bool absolute) const
{
    // A curve needs its two control points and its end; fewer is a data mistake.
    if (p.bezierPoints.size() < 3) {
        engine::Log::writef(engine::LogLevel::Warning, kTag, "the step \"%s\" has %zu of the three Bezier points",
                            p.type.c_str(), p.bezierPoints.size());
        return nullptr;
    }
    const bool flipStep = isFlipPosition(p);
    const auto pointOf = [&](std::size_t index) {
        engine::Vec2 point = p.bezierPoints[index].position;
        // A point is mirrored only when the options, the step and the point itself all ask for it.
        // In a field 640 wide, x 200 becomes 440 for a BezierTo and -200 for a BezierBy.
        if (p.bezierPoints[index].autoReverse && flipStep) {
            point.x = absolute ? _options.actionFieldSize.width - point.x : -point.x;
        }
        return point;
    };
    const engine::BezierConfig config{pointOf(0), pointOf(1), pointOf(2)};
    if (absolute) {
        return engine::BezierTo::create(p.duration, config);
    }
    return engine::BezierBy::create(p.duration, config);
}
