#pragma once

#include "engine/base/Ref.h"

#include <deque>
#include <string>

// Preloads sound effects one at a time, one every interval of frame time, so a long list does not
// stall a single frame. Runs as a per-frame callback on the director's scheduler and unschedules
// itself when its list is empty. Main thread only.
class SEPreloader : public engine::Ref {
public:
    ENGINE_CREATE_FUNC(SEPreloader)
    ~SEPreloader() override;

    virtual bool init();

    // Empty paths are ignored.
    void addPreloadFile(const std::string& path);
    void setInterval(float seconds) { _interval = seconds; }
    float getInterval() const { return _interval; }
    std::size_t getPendingCount() const { return _paths.size(); }

    void schedulePreload();
    void unschedulePreload();
    bool isScheduled() const;
    // Unschedules and empties the list.
    void reset();

private:
    void step(float dt);

    std::deque<std::string> _paths;
    float _interval = 0.0f;
    float _accumulated = 0.0f;
};
