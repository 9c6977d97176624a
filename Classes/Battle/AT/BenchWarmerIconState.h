#pragma once

namespace Battle {

class BenchWarmerIcon;

// One state of a bench icon: what it starts when entered, checks on every update of the row and
// does when left.
class BenchWarmerIconState {
public:
    virtual ~BenchWarmerIconState() = default;

    virtual void start(BenchWarmerIcon& /*icon*/) {}
    virtual void update(BenchWarmerIcon& /*icon*/) {}
    virtual void finish(BenchWarmerIcon& /*icon*/) {}
};

} // namespace Battle
