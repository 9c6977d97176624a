#pragma once

#include "engine/actions/ActionGroup.h"

#include <vector>

namespace engine {

// Runs actions together; its duration is the longest of theirs, and each ends at its own time.
// Null entries are skipped; a list with no action gives null.
class Spawn : public ActionGroup {
public:
    static Spawn* create(const std::vector<FiniteTimeAction*>& actions);
    template <typename... Rest> static Spawn* create(FiniteTimeAction* first, Rest... rest)
    {
        return create(std::vector<FiniteTimeAction*>{first, static_cast<FiniteTimeAction*>(rest)...});
    }
    Spawn() = default;
    bool init(const std::vector<FiniteTimeAction*>& actions);

    Spawn* clone() const override;
    Spawn* reverse() const override;

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

private:
    std::vector<bool> _finished;
};

} // namespace engine
