#pragma once

#include "engine/actions/Action.h"

namespace engine {

class ActionInterval;

// Runs an interval action faster (speed > 1) or slower (speed < 1); the speed may change while
// it runs.
class Speed : public Action {
public:
    // Null for a null action or a negative speed.
    static Speed* create(ActionInterval* action, float speed);
    Speed() = default;
    ~Speed() override;
    bool init(ActionInterval* action, float speed);

    Speed* clone() const override;
    Speed* reverse() const override;

    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    bool isDone() const override;

    float getSpeed() const { return _speed; }
    void setSpeed(float speed) { _speed = speed < 0.0f ? 0.0f : speed; }
    ActionInterval* getInnerAction() const { return _inner; }

private:
    ActionInterval* _inner = nullptr;
    float _speed = 1.0f;
};

} // namespace engine
