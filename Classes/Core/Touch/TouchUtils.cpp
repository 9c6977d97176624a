#include "Core/Touch/TouchUtils.h"

#include "Core/Timer/TimeMeasurer.h"
#include "engine/input/Touch.h"

#include <algorithm>
#include <cmath>

TouchUtils::~TouchUtils()
{
    setSingleTouchTimeMeasurer(nullptr);
}

bool TouchUtils::init()
{
    setSingleTouchTimeMeasurer(TimeMeasurer::create());
    reset();
    return true;
}

void TouchUtils::setSingleTouchTimeMeasurer(TimeMeasurer* measurer)
{
    if (measurer == _singleTouchTimeMeasurer) {
        return;
    }
    if (measurer) {
        measurer->retain();
    }
    if (_singleTouchTimeMeasurer) {
        _singleTouchTimeMeasurer->release();
    }
    _singleTouchTimeMeasurer = measurer;
}

void TouchUtils::reset()
{
    _longTouchSeconds = 1.0;
    _flickSeconds = static_cast<double>(0.2f);
    _validMoveDistanceAsFlick = engine::Vec2(40.0f, 40.0f);
    _validMoveDistanceAsTap = 20.0f;
    setTimeToNow(_singleTouchTimeMeasurer);
    _multiTouchCount = 0;
}

void TouchUtils::beganSingleTouch(engine::Touch* touch, engine::Event* event)
{
    setTimeToNow(_singleTouchTimeMeasurer);
    if (touch) {
        _singleTouchBeganPosWorld = touch->getLocation();
    }
    _detectedTouch = touch;
    _detectedEvent = event;
}

void TouchUtils::movedSingleTouch(engine::Touch* touch, engine::Event* event)
{
    _detectedTouch = touch;
    _detectedEvent = event;
}

void TouchUtils::endedSingleTouch(engine::Touch* touch, engine::Event* event)
{
    _detectedTouch = touch;
    _detectedEvent = event;
}

void TouchUtils::canceledSingleTouch(engine::Touch* touch, engine::Event* event)
{
    _detectedTouch = touch;
    _detectedEvent = event;
}

void TouchUtils::beganMultiTouch(const std::vector<engine::Touch*>& touches, engine::Event* event)
{
    _detectedTouches = touches;
    _detectedEvent = event;
    if (touches.empty()) {
        return;
    }
    countUpMultiTouch(static_cast<int>(touches.size()));
    // The first finger of a gesture starts the clock, as a single touch would.
    if (_multiTouchCount == 1) {
        setTimeToNow(_singleTouchTimeMeasurer);
    }
}

void TouchUtils::movedMultiTouch(const std::vector<engine::Touch*>& touches, engine::Event* event)
{
    _detectedTouches = touches;
    _detectedEvent = event;
}

void TouchUtils::endedMultiTouch(const std::vector<engine::Touch*>& touches, engine::Event* event)
{
    _detectedTouches = touches;
    _detectedEvent = event;
    if (!touches.empty()) {
        countDownMultiTouch(static_cast<int>(touches.size()));
    }
}

void TouchUtils::canceledMultiTouch(const std::vector<engine::Touch*>& touches, engine::Event* event)
{
    endedMultiTouch(touches, event);
}

void TouchUtils::countUpMultiTouch(int n)
{
    _multiTouchCount = std::min(_multiTouchCount + n, kMaxMultiTouchCount);
}

void TouchUtils::countDownMultiTouch(int n)
{
    _multiTouchCount = std::max(_multiTouchCount - n, 0);
}

void TouchUtils::setTimeToNow(TimeMeasurer* measurer)
{
    if (!measurer) {
        return;
    }
    measurer->startByCurrent();
}

double TouchUtils::getSecondsIntervalFromSingleBegan() const
{
    if (!_singleTouchTimeMeasurer) {
        return 0.0;
    }
    double seconds = _singleTouchTimeMeasurer->measureElapsed(TimeMeasurer::Unit::Seconds);
    return seconds < 0.0 ? 0.0 : seconds;
}

bool TouchUtils::isLongTouch() const
{
    return getSecondsIntervalFromSingleBegan() >= _longTouchSeconds;
}

bool TouchUtils::isMovedDistance(const engine::Touch* touch, float limit) const
{
    if (!touch) {
        return false;
    }
    return touch->getStartLocation().distance(touch->getLocation()) >= limit;
}

bool TouchUtils::isTapped(const engine::Touch* touch) const
{
    return !isLongTouch() && !isMovedDistance(touch, _validMoveDistanceAsTap);
}

engine::Vec2 TouchUtils::calculateDistance(const engine::Vec2& begin, const engine::Vec2& end, bool absolute) const
{
    engine::Vec2 distance = end - begin;
    if (absolute) {
        distance = engine::Vec2(std::fabs(distance.x), std::fabs(distance.y));
    }
    return distance;
}

void TouchUtils::createDistanceInfo(DistanceInfo& info, const engine::Vec2& begin, const engine::Vec2& end,
                                    const engine::Vec2& limit, bool absolute) const
{
    info.begin = begin;
    info.end = end;
    info.distance = calculateDistance(begin, end, absolute);
    info.limit = limit;
}

void TouchUtils::createDistanceInfoFilick(DistanceInfo& info, const engine::Touch* touch) const
{
    if (!touch) {
        return;
    }
    createDistanceInfo(info, _singleTouchBeganPosWorld, touch->getLocation(), _validMoveDistanceAsFlick, true);
}

void TouchUtils::checkFlickStatus(FlickStatus& status, const DistanceInfo& info) const
{
    if (info.distance.y >= info.limit.y) {
        if (info.begin.y < info.end.y) {
            status.up = true;
        } else {
            status.down = true;
        }
    }
    if (info.distance.x >= info.limit.x) {
        if (info.begin.x < info.end.x) {
            status.right = true;
        } else {
            status.left = true;
        }
    }
}

void TouchUtils::checkFlick(const engine::Touch* touch, FlickStatus& status) const
{
    if (!touch || getSecondsIntervalFromSingleBegan() > _flickSeconds) {
        return;
    }
    DistanceInfo info;
    createDistanceInfoFilick(info, touch);
    checkFlickStatus(status, info);
}

void TouchUtils::checkFlickOnlyOneDirection(const engine::Touch* touch, FlickStatus& status) const
{
    if (!touch || getSecondsIntervalFromSingleBegan() > _flickSeconds) {
        return;
    }
    DistanceInfo info;
    createDistanceInfoFilick(info, touch);
    if (info.distance.x > info.distance.y) {
        info.distance.y = 0.0f;
    } else if (info.distance.y > info.distance.x) {
        info.distance.x = 0.0f;
    }
    checkFlickStatus(status, info);
}

float TouchUtils::getDeltaOfTwoTouchesDistance(const std::vector<engine::Touch*>& touches) const
{
    if (touches.size() < 2 || !touches[0] || !touches[1]) {
        return 0.0f;
    }
    float now = touches[0]->getLocation().distance(touches[1]->getLocation());
    float before = touches[0]->getPreviousLocation().distance(touches[1]->getPreviousLocation());
    return now - before;
}
