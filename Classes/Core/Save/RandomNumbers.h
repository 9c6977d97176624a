#pragma once

#include <string>
#include <vector>

// A list of random numbers in [0, 1] and the text file that keeps it. The file holds the numbers
// in list order separated by "," (no line break), each in the standard stream's default format
// of a double: six significant digits, "0.25", "0.0317742", "3.05176e-05".
class RandomNumbers {
public:
    RandomNumbers(int capacity, std::string fullPath) : _capacity(capacity), _path(std::move(fullPath)) {}

    // The number at the index; 0 outside the list.
    float get(int index) const;
    int size() const { return static_cast<int>(_numbers.size()); }

    // Clears the list and makes `count` new numbers (lrand48() × 2^-31 in single precision),
    // each already rounded to the text the file will hold, so a list read back from its file is
    // exactly the list that was made.
    void initList(int count);
    std::string convertToString() const;
    // Replaces the list with the numbers of the text; an empty text gives the one number 0 and a
    // piece that is not a number gives 0.
    void convertToList(const std::string& text);

    // False when the file could not be written.
    bool save() const;
    // Reads the file when it exists; otherwise makes a new list of the capacity and saves it.
    void loadOrInitialize();
    // True when the file is gone afterwards.
    bool remove() const;

private:
    int _capacity = 0;
    std::string _path;
    std::vector<float> _numbers;
};
