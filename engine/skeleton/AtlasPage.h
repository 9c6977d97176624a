#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Texture2D.h"

#include <string>

namespace engine {

// One page of an atlas: the image that its regions are cut from (see FORMAT.md).
struct AtlasPage {
    // The image name exactly as the atlas names it.
    std::string name;
    // Where the image was looked for: the name itself when it is absolute, otherwise the name
    // appended to the folder the atlas was read from.
    std::string path;
    // In pixels: the "size" line, or the texture's size when the line is missing.
    int width = 0;
    int height = 0;
    // The "format" and "filter" words as written ("RGBA8888", "Linear"); empty when missing.
    std::string format;
    std::string minFilter;
    std::string magFilter;
    // From the "repeat" line: "x", "y", "xy" or "none".
    bool repeatX = false;
    bool repeatY = false;
    // The page image from the texture cache; null when the atlas was read without textures.
    RefPtr<Texture2D> texture;
};

} // namespace engine
