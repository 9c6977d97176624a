#pragma once

#include "Battle/AT/BenchWarmerIconState.h"

namespace Battle {

// The icon's unit left the bench: the icon backs out to the left, where it stays.
class BenchWarmerIconStateGetOut : public BenchWarmerIconState {
public:
    void start(BenchWarmerIcon& icon) override;
};

} // namespace Battle
