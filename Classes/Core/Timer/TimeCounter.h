#pragma once

#include "engine/base/Ref.h"

// A count-down in seconds behind a time limit. The caller starts it with a limit and a start
// value, steps it with the frame time and asks whether it ran out. -999 (TIME_INVALID) marks an
// unset limit and current second; it is never a time.
class TimeCounter : public engine::Ref {
public:
    static constexpr float TIME_INVALID = -999.0f;

    ENGINE_CREATE_FUNC(TimeCounter)

    virtual bool init();
    // While enabled: current second -= dt, summed in double as the stop watch sums, so that a
    // limit of minutes ends in the frame the clock passes it; a result below 0 becomes -1, the
    // finished mark.
    virtual void update(float dt);
    virtual float getSecNow() const;
    virtual float getSecLimit() const;

    // Sets the current second to `now` and the limit to `limit`; ignored when the limit is 0 or
    // less or `now` is TIME_INVALID.
    void start(float limit, float now);
    // Both back to TIME_INVALID.
    void cancel();
    bool isEnabled() const;
    // True once the count-down has passed zero (the current second is -1).
    bool isFinished() const;

private:
    double _secNow = TIME_INVALID;
    float _secLimit = TIME_INVALID;
};
