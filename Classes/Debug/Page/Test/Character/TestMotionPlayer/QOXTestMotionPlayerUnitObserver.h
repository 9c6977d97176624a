#pragma once

class QOXTestMotionPlayerUnit;

// Hears each size rate the test player's unit stores.
class QOXTestMotionPlayerUnitObserver {
public:
    virtual ~QOXTestMotionPlayerUnitObserver() = default;
    virtual void changeScale(QOXTestMotionPlayerUnit* unit, float rate) = 0;
};
