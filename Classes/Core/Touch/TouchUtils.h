#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

#include <vector>

namespace engine {
class Event;
class Touch;
} // namespace engine

class TimeMeasurer;

// Turns the engine's raw touch callbacks into gestures. A screen feeds every phase of its touches
// in (single or multi touch) and then asks whether the touch was a tap, a long touch or a flick,
// or how far two fingers spread. Times are wall-clock seconds from the last single began (or
// reset), read through a TimeMeasurer, so they follow the engine's Clock.
class TouchUtils : public engine::Ref {
public:
    // Flags a flick check sets; the caller clears them before a check.
    struct FlickStatus {
        bool up = false;
        bool down = false;
        bool left = false;
        bool right = false;
    };

    // One movement: where it began and ended, how far it went per axis and the limit per axis.
    struct DistanceInfo {
        engine::Vec2 begin;
        engine::Vec2 end;
        engine::Vec2 distance;
        engine::Vec2 limit;
    };

    // The most fingers counted at once.
    static constexpr int kMaxMultiTouchCount = 5;

    ENGINE_CREATE_FUNC(TouchUtils)

    TouchUtils() = default;
    ~TouchUtils() override;

    // Creates the time measurer, then resets. Always succeeds.
    virtual bool init();

    virtual double getLongTouchSeconds() const { return _longTouchSeconds; }
    virtual void setLongTouchSeconds(double seconds) { _longTouchSeconds = seconds; }
    virtual double getFlickSeconds() const { return _flickSeconds; }
    virtual void setFlickSeconds(double seconds) { _flickSeconds = seconds; }
    virtual engine::Vec2 getValidMoveDistanceAsFlick() const { return _validMoveDistanceAsFlick; }
    virtual void setValidMoveDistanceAsFlick(const engine::Vec2& distance) { _validMoveDistanceAsFlick = distance; }
    virtual float getValidMoveDistanceAsTap() const { return _validMoveDistanceAsTap; }
    virtual void setValidMoveDistanceAsTap(float distance) { _validMoveDistanceAsTap = distance; }
    virtual TimeMeasurer* getSingleTouchTimeMeasurer() const { return _singleTouchTimeMeasurer; }
    // Retains the new measurer and releases the old one; null leaves none.
    virtual void setSingleTouchTimeMeasurer(TimeMeasurer* measurer);
    virtual engine::Vec2 getSingleTouchBeganPosWorld() const { return _singleTouchBeganPosWorld; }
    virtual void setSingleTouchBeganPosWorld(const engine::Vec2& position) { _singleTouchBeganPosWorld = position; }
    virtual int getMultiTouchCount() const { return _multiTouchCount; }
    virtual engine::Touch* getDetectedTouch() const { return _detectedTouch; }
    virtual void setDetectedTouch(engine::Touch* touch) { _detectedTouch = touch; }
    virtual const std::vector<engine::Touch*>& getDetectedTouches() const { return _detectedTouches; }
    virtual void setDetectedTouches(const std::vector<engine::Touch*>& touches) { _detectedTouches = touches; }
    virtual engine::Event* getDetectedEvent() const { return _detectedEvent; }
    virtual void setDetectedEvent(engine::Event* event) { _detectedEvent = event; }

    // The tuning values back to 1.0 s long touch, 0.2 s flick, (40, 40) flick and 20 points tap
    // distance; the measurer restarts from now and the finger count goes to 0.
    void reset();

    // ---- feeding ----------------------------------------------------------------------------
    void beganSingleTouch(engine::Touch* touch, engine::Event* event);
    void movedSingleTouch(engine::Touch* touch, engine::Event* event);
    void endedSingleTouch(engine::Touch* touch, engine::Event* event);
    void canceledSingleTouch(engine::Touch* touch, engine::Event* event);

    void beganMultiTouch(const std::vector<engine::Touch*>& touches, engine::Event* event);
    void movedMultiTouch(const std::vector<engine::Touch*>& touches, engine::Event* event);
    void endedMultiTouch(const std::vector<engine::Touch*>& touches, engine::Event* event);
    void canceledMultiTouch(const std::vector<engine::Touch*>& touches, engine::Event* event);

    // Raises the finger count by n, at most to 5; lowers it by n, not below 0.
    void countUpMultiTouch(int n);
    void countDownMultiTouch(int n);

    // Restarts the measurer from now; nothing for null.
    void setTimeToNow(TimeMeasurer* measurer);

    // ---- questions --------------------------------------------------------------------------
    // Seconds since the measurer last started; 0 without a measurer or for a negative interval.
    double getSecondsIntervalFromSingleBegan() const;
    bool isLongTouch() const;
    // Whether the touch is at least `limit` points (straight line) from its own start; false for
    // a null touch.
    bool isMovedDistance(const engine::Touch* touch, float limit) const;
    // Neither a long touch nor moved the tap distance.
    bool isTapped(const engine::Touch* touch) const;

    engine::Vec2 calculateDistance(const engine::Vec2& begin, const engine::Vec2& end, bool absolute) const;
    void createDistanceInfo(DistanceInfo& info, const engine::Vec2& begin, const engine::Vec2& end,
                            const engine::Vec2& limit, bool absolute) const;
    // From the stored began position to the touch's location, with the flick limit, absolute;
    // nothing for a null touch.
    void createDistanceInfoFilick(DistanceInfo& info, const engine::Touch* touch) const;
    // Sets up or down when the vertical distance reaches its limit (up when the touch went up the
    // screen, the y axis pointing up), and left or right likewise for the horizontal one.
    void checkFlickStatus(FlickStatus& status, const DistanceInfo& info) const;
    // Nothing when more than the flick seconds passed since the began; otherwise the status of
    // the movement from the began position.
    void checkFlick(const engine::Touch* touch, FlickStatus& status) const;
    // As checkFlick, but only the axis that moved more counts (both when they moved equally).
    void checkFlickOnlyOneDirection(const engine::Touch* touch, FlickStatus& status) const;

    // The first two touches' distance now minus their distance before the last move (positive
    // when they spread); 0 for fewer than two touches or a null one among them.
    float getDeltaOfTwoTouchesDistance(const std::vector<engine::Touch*>& touches) const;

private:
    double _longTouchSeconds = 1.0;
    double _flickSeconds = static_cast<double>(0.2f);
    engine::Vec2 _validMoveDistanceAsFlick{40.0f, 40.0f};
    float _validMoveDistanceAsTap = 20.0f;
    TimeMeasurer* _singleTouchTimeMeasurer = nullptr;
    engine::Vec2 _singleTouchBeganPosWorld;
    int _multiTouchCount = 0;
    engine::Touch* _detectedTouch = nullptr;
    std::vector<engine::Touch*> _detectedTouches;
    engine::Event* _detectedEvent = nullptr;
};
