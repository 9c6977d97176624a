#pragma once

#include "Battle/AT/BenchWarmerIconState.h"

namespace Battle {

// The icon rests at its place until its unit leaves the bench or its place changes.
class BenchWarmerIconStateWaiting : public BenchWarmerIconState {
public:
    void update(BenchWarmerIcon& icon) override;
};

} // namespace Battle
