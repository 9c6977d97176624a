#pragma once

#include "Core/Save/RandomNumbers.h"

class PreparedRandomAccessor;

// The battle's shared list of 500 prepared random numbers, kept in "sv_random_list.txt" in the
// user's writable folder. Battle randomness that must replay after a resume reads it through
// accessors whose positions are saved with the battle. Main thread only.
class PreparedRandom {
public:
    static constexpr int kCapacity = 500;
    static constexpr const char* kFileName = "sv_random_list.txt";

    // The shared list, made on first use with the file path of the current writable folder;
    // making it neither reads nor writes the file, and the list starts empty.
    static PreparedRandom* getInstance();
    // Deletes the shared list; the next getInstance() makes a fresh, empty one.
    static void destroy();

    // Reads the file when it exists, else makes a new list of 500 numbers and saves it.
    void load();
    bool save() const;
    // Deletes the file; true when it is gone afterwards.
    bool remove() const;

    // A random start index in the list (0 for fewer than two numbers), never past its end.
    int choiceIndexAtRandom() const;
    // The number at the accessor's index (0 outside the list); the accessor then moves on,
    // wrapping to 0 after the last number.
    float getRandom(PreparedRandomAccessor& accessor) const;

    int size() const { return _numbers.size(); }

private:
    explicit PreparedRandom(std::string fullPath) : _numbers(kCapacity, std::move(fullPath)) {}

    RandomNumbers _numbers;
};
