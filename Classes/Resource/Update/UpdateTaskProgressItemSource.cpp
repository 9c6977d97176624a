/*
 * Builds the full list of picture configs, shuffles it and cuts or extends it to one config per
 * task. The image files are checked while the list is built, so a config's path is either an
 * existing picture or the fallback.
 */
#include "Resource/Update/UpdateTaskProgressItemSource.h"

#include "Resource/Update/RandomHundred.h"

#include "engine/platform/FileUtils.h"

#include <algorithm>
#include <cstdio>
#include <random>

namespace Resource {

std::vector<UpdateTaskProgressItemSource::Config> UpdateTaskProgressItemSource::createConfigList()
{
    engine::FileUtils* files = engine::FileUtils::getInstance();
    std::vector<Config> configs;
    configs.reserve(kConfigCount);
    for (int number = 1; number <= kConfigCount; ++number) {
        // The number is padded to two digits, so picture 7 is looked up as 07.png.
        char path[64];
        std::snprintf(path, sizeof path, kImageFormat, number);
        Config config;
        config.number = number;
        config.imagePath = files->isFileExist(path) ? path : kFallbackImage;
        configs.push_back(config);
    }
    // These pictures are drawn smaller or lower than the others.
    for (int number : {4, 20}) {
        configs[static_cast<std::size_t>(number - 1)].scaleX = 1.1f;
        configs[static_cast<std::size_t>(number - 1)].scaleY = 1.1f;
    }
    // Numbers start at 1 and indexes at 0. The row multiplies this offset by the picture's height
    // scale, so 30 becomes 12 at scale 0.4.
    configs[31 - 1].offsetY = 30.0f;
    return configs;
}

std::vector<UpdateTaskProgressItemSource::Config> UpdateTaskProgressItemSource::createItemConfig(int count)
{
    if (count < 1) {
        return {};
    }
    std::vector<Config> configs = createConfigList();
    std::mt19937 engine(static_cast<std::mt19937::result_type>(drawOneToHundred()));
    // Shuffled before the cut, so a short row can show pictures from the whole list.
    std::shuffle(configs.begin(), configs.end(), engine);
    if (count <= kConfigCount) {
        configs.resize(static_cast<std::size_t>(count));
        return configs;
    }
    const Config last = configs.back();
    // A count of 40 gives the 35 shuffled configs and then 5 more copies of the last.
    configs.resize(static_cast<std::size_t>(count), last);
    return configs;
}

} // namespace Resource
