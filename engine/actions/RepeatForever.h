#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

// Runs an interval action again and again until stopped; it is never done. Time left over when
// a round ends goes into the next round, so the rhythm does not drift.
class RepeatForever : public ActionInterval {
public:
    // Null for a null action.
    static RepeatForever* create(ActionInterval* action);
    RepeatForever() = default;
    ~RepeatForever() override;
    bool init(ActionInterval* action);

    RepeatForever* clone() const override;
    RepeatForever* reverse() const override;

    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    bool isDone() const override { return false; }

    ActionInterval* getInnerAction() const { return _inner; }

private:
    ActionInterval* _inner = nullptr;
};

} // namespace engine
