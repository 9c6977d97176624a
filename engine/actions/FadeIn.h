#pragma once

#include "engine/actions/FadeTo.h"

namespace engine {

// Fades the target to full opacity from its current opacity.
class FadeIn : public FadeTo {
public:
    static FadeIn* create(float duration);
    FadeIn() = default;
    bool init(float duration) { return FadeTo::init(duration, 255); }

    FadeIn* clone() const override;
    // A fade out over the same time.
    FadeTo* reverse() const override;
};

} // namespace engine
