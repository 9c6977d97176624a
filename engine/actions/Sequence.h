#pragma once

#include "engine/actions/ActionGroup.h"

#include <vector>

namespace engine {

// Runs actions one after another; its duration is the sum of theirs. Instant actions run at their
// point in time (one at the end runs when the sequence ends). Null entries are skipped, so the
// habit of ending the list with nullptr is harmless; a list with no action gives null.
class Sequence : public ActionGroup {
public:
    static Sequence* create(const std::vector<FiniteTimeAction*>& actions);
    template <typename... Rest> static Sequence* create(FiniteTimeAction* first, Rest... rest)
    {
        return create(std::vector<FiniteTimeAction*>{first, static_cast<FiniteTimeAction*>(rest)...});
    }
    Sequence() = default;
    bool init(const std::vector<FiniteTimeAction*>& actions);

    Sequence* clone() const override;
    // The reversed actions in reverse order; null when one of them has no reverse.
    Sequence* reverse() const override;

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

private:
    // Moves to the action at `index` and keeps its start beside the index: every step reads it,
    // the table of starts is read only when the sequence moves on.
    void setCurrent(std::size_t index);

    std::vector<double> _starts;
    std::size_t _current = 0;
    double _currentStart = 0.0;
    bool _currentStarted = false;
};

} // namespace engine
