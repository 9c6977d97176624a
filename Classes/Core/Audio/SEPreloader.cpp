/*
 * Loads effect files one by one from the scheduler's frame update, so that the work is spread over
 * time. step() takes itself off the scheduler once the list is empty, so files added after that
 * need another schedulePreload().
 */
#include "Core/Audio/SEPreloader.h"

#include "Core/Audio/KWAudioEngine.h"
#include "engine/director/Director.h"
#include "engine/director/Scheduler.h"

SEPreloader::~SEPreloader()
{
    // The scheduled callback holds a plain this pointer and must be gone before the object is.
    unschedulePreload();
}

bool SEPreloader::init()
{
    return true;
}

void SEPreloader::addPreloadFile(const std::string& path)
{
    if (!path.empty()) {
        _paths.push_back(path);
    }
}

void SEPreloader::schedulePreload()
{
    engine::Director::getInstance()->getScheduler()->scheduleUpdate([this](float dt) { step(dt); }, this, 0, false,
                                                                     this);
}

void SEPreloader::unschedulePreload()
{
    engine::Director::getInstance()->getScheduler()->unscheduleUpdate(this);
}

bool SEPreloader::isScheduled() const
{
    return engine::Director::getInstance()->getScheduler()->isUpdateScheduled(const_cast<SEPreloader*>(this));
}

void SEPreloader::reset()
{
    unschedulePreload();
    _paths.clear();
    _accumulated = 0.0f;
}

void SEPreloader::step(float dt)
{
    if (_paths.empty()) {
        unschedulePreload();
        return;
    }
    _accumulated += dt;
    if (_accumulated < _interval) {
        return;
    }
    // Surplus time is dropped: at interval 0.3, two frames of 0.25 load one file and the count
    // restarts from 0, not 0.2.
    _accumulated = 0.0f;
    std::string path = std::move(_paths.front());
    _paths.pop_front();
    KWAudioEngine::sharedInstance()->preloadEffect(path);
    if (_paths.empty()) {
        unschedulePreload();
    }
}
