#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

// Runs an action `times` times in a row (restarting it each time); duration = times x its own.
class Repeat : public ActionInterval {
public:
    // Null for a null action or zero times.
    static Repeat* create(FiniteTimeAction* action, unsigned int times);
    Repeat() = default;
    ~Repeat() override;
    bool init(FiniteTimeAction* action, unsigned int times);

    Repeat* clone() const override;
    Repeat* reverse() const override;

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

    FiniteTimeAction* getInnerAction() const { return _inner; }
    unsigned int getTimes() const { return _times; }

private:
    FiniteTimeAction* _inner = nullptr;
    unsigned int _times = 1;
    unsigned int _completed = 0;
    bool _innerRunning = false;
};

} // namespace engine
