#pragma once

#include "Battle/AT/BenchWarmerIconState.h"

namespace Battle {

// The bench was re-ordered: the icon glides to its new place after a short pause.
class BenchWarmerIconStateMove : public BenchWarmerIconState {
public:
    static constexpr int kActionTag = 101;

    void start(BenchWarmerIcon& icon) override;
    void update(BenchWarmerIcon& icon) override;
};

} // namespace Battle
