#include "Core/Timer/StopWatch.h"

#include "engine/director/Director.h"
#include "engine/director/Scheduler.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

struct TimeParts {
    int minutes = 0;
    int seconds = 0;
    int hundredths = 0;
};

// t is positive. Times beyond the int range (a damaged save) are shown as the largest one.
TimeParts splitTime(float t)
{
    t = std::min(t, 2147483520.0f);
    TimeParts parts;
    double whole = std::floor(static_cast<double>(t));
    if (t >= 60.0f) {
        parts.minutes = static_cast<int>(whole) / 60;
    }
    parts.seconds = static_cast<int>(t) % 60;
    parts.hundredths = static_cast<int>((static_cast<double>(t) - whole) * 100.0);
    return parts;
}

} // namespace

StopWatch* StopWatch::create(bool scaled)
{
    return engine::createWithInit<StopWatch>(scaled);
}

StopWatch::~StopWatch()
{
    stop();
}

bool StopWatch::init(bool scaled)
{
    _scaled = scaled;
    return true;
}

void StopWatch::start()
{
    // The scheduler keeps the watch alive while its step runs; the watch's owner keeps it alive
    // otherwise, and stop() (or destruction) removes the step.
    engine::Director::getInstance()->getScheduler()->scheduleUpdate([this](float dt) { tick(dt); }, this, 0, false,
                                                                    this);
    _running = true;
}

void StopWatch::pause()
{
    _running = false;
}

void StopWatch::resume()
{
    _running = true;
}

void StopWatch::stop()
{
    pause();
    engine::Director::getInstance()->getScheduler()->unscheduleUpdate(this);
}

void StopWatch::reset()
{
    _time = 0.0f;
}

void StopWatch::setTimeBySec(float seconds)
{
    _time = seconds;
}

int StopWatch::getSecondByFloor() const
{
    return static_cast<int>(std::floor(_time));
}

void StopWatch::tick(float dt)
{
    if (!_running) {
        return;
    }
    _time += _scaled ? dt : engine::Director::getInstance()->getDeltaTime();
}

std::string StopWatch::getTimeString(float seconds)
{
    // Also catches a time that is not a number.
    if (!(seconds > 0.0f)) {
        return "00:00";
    }
    TimeParts parts = splitTime(seconds);
    char text[32];
    std::snprintf(text, sizeof(text), "%02d:%02d", parts.minutes, parts.seconds);
    return text;
}

std::string StopWatch::getTimeStringInMilli(float seconds)
{
    if (!(seconds > 0.0f)) {
        return "00:00.00";
    }
    TimeParts parts = splitTime(seconds);
    char text[48];
    std::snprintf(text, sizeof(text), "%02d:%02d.%02d", parts.minutes, parts.seconds, parts.hundredths);
    return text;
}
