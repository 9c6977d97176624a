#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Node.h"

class TimeMeasurer;

// A debugging aid: once on stage, every 3 seconds it logs the time since its last round in all
// three units and starts a new round.
class TimeMeasurerTestNode : public engine::Node {
public:
    ENGINE_CREATE_FUNC(TimeMeasurerTestNode)

    TimeMeasurerTestNode() = default;
    ~TimeMeasurerTestNode() override;

    bool init() override;
    void onEnter() override;

    // The measurer of the current round.
    TimeMeasurer* getTimeMeasurer() const { return _measurer; }
    // The number of rounds measured so far.
    int getRoundCount() const { return _rounds; }

private:
    void measure(float dt);

    TimeMeasurer* _measurer = nullptr;
    int _rounds = 0;
};
