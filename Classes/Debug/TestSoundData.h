#pragma once

#include <string>

// One tile of the sound test: a number of the sound mapping, its file and its category.
struct TestSoundData {
    static constexpr int kCategorySE = 1;
    static constexpr int kCategoryBGM = 2;
    // The tile that leads back to the category choice.
    static constexpr int kBackNumber = 999999;
    static constexpr const char* kBackPath = "-";

    int mapNumber = 0;
    std::string filePath;
    int category = kCategorySE;

    bool isBack() const { return mapNumber == kBackNumber && filePath == kBackPath; }
};
