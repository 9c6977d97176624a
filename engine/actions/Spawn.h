#pragma once

#include "engine/actions/ActionInterval.h"

#include <vector>

namespace engine {

// Runs actions together; its duration is the longest of theirs, and each ends at its own time.
// Null entries are skipped; a list with no action gives null.
class Spawn : public ActionInterval {
public:
    static Spawn* create(const std::vector<FiniteTimeAction*>& actions);
    template <typename... Rest> static Spawn* create(FiniteTimeAction* first, Rest... rest)
    {
        return create(std::vector<FiniteTimeAction*>{first, static_cast<FiniteTimeAction*>(rest)...});
    }
    Spawn() = default;
    ~Spawn() override;
    bool init(const std::vector<FiniteTimeAction*>& actions);

    Spawn* clone() const override;
    Spawn* reverse() const override;

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

    const std::vector<FiniteTimeAction*>& getActions() const { return _actions; }

private:
    std::vector<FiniteTimeAction*> _actions;
    std::vector<bool> _finished;
};

} // namespace engine
