#pragma once

#include "Battle/AT/BenchWarmerIconState.h"

namespace Battle {

// An icon without a unit: it stays where it is.
class BenchWarmerIconStateDoNothing : public BenchWarmerIconState {};

} // namespace Battle
