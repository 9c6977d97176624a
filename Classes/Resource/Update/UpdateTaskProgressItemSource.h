#pragma once

#include <string>
#include <vector>

namespace Resource {

// The pictures the update screen's task row may show, and the choice of one per task.
class UpdateTaskProgressItemSource {
public:
    struct Config {
        int number = 0;
        std::string imagePath;
        float scaleX = 1.0f;
        float scaleY = 1.0f;
        float offsetX = 0.0f;
        float offsetY = 0.0f;
    };

    static constexpr int kConfigCount = 35;
    // With the picture's number.
    static constexpr const char* kImageFormat = "images/title/new20150406/%02d.png";
    // Stands in for a picture that does not exist.
    static constexpr const char* kFallbackImage = "images/download/loading_win.png";

    // The kConfigCount pictures, numbered from 1, with the few that need their own scale or offset.
    static std::vector<Config> createConfigList();
    // `count` of them in a random order (a Mersenne Twister seeded from lrand48); beyond
    // kConfigCount the last one taken is repeated. None for a count below 1.
    static std::vector<Config> createItemConfig(int count);
};

} // namespace Resource
