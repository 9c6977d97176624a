#pragma once

#include "Core/Save/PreparedRandom.h"

#include <type_traits>

// One read position in the prepared random list. Its owner saves the index with the battle and
// starts from it again on resume, so the resumed battle draws the same numbers.
class PreparedRandomAccessor {
public:
    explicit PreparedRandomAccessor(int start = 0) : _index(start) {}

    int getIndex() const { return _index; }
    void resetIndex() { _index = 0; }
    // Moves to the next index, back to 0 past `last` (and from a position before the list).
    void incrementIndex(int last)
    {
        if (_index < 0 || _index >= last) {
            _index = 0;
            return;
        }
        ++_index;
    }

    // min + (max - min + c) × r for the next number r of the shared list, limited to [min, max],
    // in single precision; c is 1 for integer types, whose result is truncated, so get<int>(1, 6)
    // is an even draw of 1 to 6. Other types use c = 0 (get<float>(0.9f, 1.1f) is a spread).
    template <typename T> T get(T min, T max)
    {
        float r = PreparedRandom::getInstance()->getRandom(*this);
        float low = static_cast<float>(min);
        float high = static_cast<float>(max);
        float span = high - low + (std::is_integral_v<T> ? 1.0f : 0.0f);
        float value = low + span * r;
        if (value > high) {
            value = high;
        }
        if (value < low) {
            value = low;
        }
        return static_cast<T>(value);
    }

private:
    int _index = 0;
};
