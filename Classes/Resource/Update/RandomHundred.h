#pragma once

#include "engine/platform/Random.h"

#include <algorithm>

namespace Resource {

// 1 + the integer part of (an lrand48 draw / 2^31) x 100, at most 100: the draw behind the update
// screen's tip choice and the order of its task pictures.
inline int drawOneToHundred()
{
    const double r = static_cast<double>(engine::Random::lrand48()) / 2147483648.0;
    return std::min(1 + static_cast<int>(r * 100.0), 100);
}

} // namespace Resource
