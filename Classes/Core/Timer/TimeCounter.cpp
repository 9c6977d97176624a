/*
 * Counts a start value down by the frame time, using marker values in the two time fields to tell
 * unset, running and finished apart.
 */
#include "Core/Timer/TimeCounter.h"

bool TimeCounter::init()
{
    return true;
}

void TimeCounter::update(float dt)
{
    if (!isEnabled()) {
        return;
    }
    _secNow -= static_cast<double>(dt);
    // Landing exactly on 0 is not finished yet: 0.5 less 0.5 stays 0, and the next positive step
    // makes it -1, where later steps hold it.
    if (_secNow < 0.0) {
        _secNow = -1.0;
    }
}

float TimeCounter::getSecNow() const
{
    return static_cast<float>(_secNow);
}

float TimeCounter::getSecLimit() const
{
    return _secLimit;
}

void TimeCounter::start(float limit, float now)
{
    if (limit <= 0.0f || now == TIME_INVALID) {
        return;
    }
    _secNow = now;
    _secLimit = limit;
}

void TimeCounter::cancel()
{
    _secNow = TIME_INVALID;
    _secLimit = TIME_INVALID;
}

bool TimeCounter::isEnabled() const
{
    return _secLimit != TIME_INVALID;
}

bool TimeCounter::isFinished() const
{
    return _secNow == -1.0;
}
