#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

// The base of the easings: it runs an interval action over the same duration but feeds it an
// eased progress (ease(t)) instead of t.
class ActionEase : public ActionInterval {
public:
    ~ActionEase() override;
    // Null action: false with a log line.
    bool initWithAction(ActionInterval* action);

    ActionEase* clone() const override = 0;
    ActionEase* reverse() const override = 0;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

    // The eased progress for t.
    virtual float ease(float t) const = 0;
    ActionInterval* getInnerAction() const { return _inner; }

protected:
    ActionEase() = default;

    ActionInterval* _inner = nullptr;
};

} // namespace engine
