#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/base/Color.h"

namespace engine {

// Changes the target's colour from its current colour to a colour.
class TintTo : public ActionInterval {
public:
    static TintTo* create(float duration, std::uint8_t red, std::uint8_t green, std::uint8_t blue);
    TintTo() = default;
    bool init(float duration, const Color3B& color);

    TintTo* clone() const override;
    // Null: a tint to a colour has no reverse.
    TintTo* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

    const Color3B& getToColor() const { return _to; }

private:
    Color3B _to;
    Color3B _from;
};

} // namespace engine
