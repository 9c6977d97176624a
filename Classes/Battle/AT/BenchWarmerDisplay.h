#pragma once

#include "engine/scene/Node.h"

#include <vector>

namespace engine {
class Array;
}

namespace Battle {

// The row of face icons of the units waiting on the bench. This form draws no icons: it keeps the
// character numbers of the units it shows, at most its icon count.
class BenchWarmerDisplay : public engine::Node {
public:
    static BenchWarmerDisplay* create(int count);

    virtual bool initWithCount(int count);

    // The units (battle characters) to show.
    void setup(engine::Array* characters);
    void update(engine::Array* characters);
    // The icons laid out for these numbers, in order.
    void updateIconPosition(const std::vector<int>& numbers);

    const std::vector<int>& getNumbers() const { return _numbers; }
    int getCount() const { return _count; }

    std::string getDumpClassName() const override { return "BenchWarmerDisplay"; }

private:
    int _count = 0;
    std::vector<int> _numbers;
};

} // namespace Battle
