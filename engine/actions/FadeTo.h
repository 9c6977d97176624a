#pragma once

#include "engine/actions/ActionInterval.h"

#include <cstdint>

namespace engine {

// Changes the target's opacity from its current value to a value.
class FadeTo : public ActionInterval {
public:
    static FadeTo* create(float duration, std::uint8_t opacity);
    FadeTo() = default;
    bool init(float duration, std::uint8_t opacity);

    FadeTo* clone() const override;
    // Null: a fade to a value has no reverse.
    FadeTo* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

    std::uint8_t getToOpacity() const { return _to; }

protected:
    std::uint8_t _to = 255;
    std::uint8_t _from = 255;
};

} // namespace engine
