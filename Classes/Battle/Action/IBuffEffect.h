#pragma once

namespace Battle {

// The visual of a buff that protects a whole side: it shows when the side gets the buff, reacts
// when a hit is cut by it and goes when the buff ends.
class IBuffEffect {
public:
    virtual ~IBuffEffect() = default;

    virtual void appear() = 0;
    virtual void dismiss() = 0;
    virtual void react() {}
};

} // namespace Battle
