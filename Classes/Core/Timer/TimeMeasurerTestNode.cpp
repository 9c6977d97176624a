#include "Core/Timer/TimeMeasurerTestNode.h"

#include "Core/Timer/TimeMeasurer.h"
#include "engine/platform/Log.h"

namespace {

constexpr float kInterval = 3.0f;
constexpr const char* kScheduleKey = "TimeMeasurerTestNode.measure";

} // namespace

TimeMeasurerTestNode::~TimeMeasurerTestNode()
{
    if (_measurer) {
        _measurer->release();
    }
}

bool TimeMeasurerTestNode::init()
{
    if (!engine::Node::init()) {
        return false;
    }
    _measurer = TimeMeasurer::create();
    if (!_measurer) {
        return false;
    }
    _measurer->retain();
    return true;
}

void TimeMeasurerTestNode::onEnter()
{
    engine::Node::onEnter();
    _measurer->startByCurrent();
    schedule([this](float dt) { measure(dt); }, kInterval, kScheduleKey);
}

void TimeMeasurerTestNode::measure(float)
{
    double microseconds = _measurer->measureElapsed(TimeMeasurer::Unit::Microseconds);
    double milliseconds = _measurer->measureElapsed(TimeMeasurer::Unit::Milliseconds);
    double seconds = _measurer->measureElapsed(TimeMeasurer::Unit::Seconds);
    engine::Log::writef(engine::LogLevel::Debug, "TimeMeasurerTestNode", "elapsed %.0f us, %.3f ms, %.6f s",
                        microseconds, milliseconds, seconds);
    ++_rounds;
    _measurer->startByCurrent();
}
