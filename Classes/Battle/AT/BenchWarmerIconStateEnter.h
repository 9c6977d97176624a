#pragma once

#include "Battle/AT/BenchWarmerIconState.h"

namespace Battle {

// A unit joined the bench: its icon slides in from the left after a short pause.
class BenchWarmerIconStateEnter : public BenchWarmerIconState {
public:
    static constexpr int kActionTag = 100;

    void start(BenchWarmerIcon& icon) override;
    void update(BenchWarmerIcon& icon) override;
};

} // namespace Battle
