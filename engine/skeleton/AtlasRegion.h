#pragma once

#include <string>

namespace engine {

// One named picture on an atlas page (see FORMAT.md). Pixel units, the page's top-left corner
// being (0, 0) as in the file.
struct AtlasRegion {
    std::string name;
    // Index into Atlas::getPages().
    int page = 0;
    // The "xy" and "size" lines: where the picture lies on the page and its size before rotation
    // (a region rotated by 90 or 270 degrees covers height x width pixels of the page).
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    // The "orig" line: the size of the picture before its blank borders were trimmed (the size
    // when the line is missing), and the "offset" line: where the trimmed picture sits inside it.
    int originalWidth = 0;
    int originalHeight = 0;
    int offsetX = 0;
    int offsetY = 0;
    // The "index" line: the frame number of a sequence, -1 for a lone picture.
    int index = -1;
    // The "rotate" line in degrees counter-clockwise: 0, 90 ("true"), 180 or 270.
    int rotate = 0;
};

} // namespace engine
