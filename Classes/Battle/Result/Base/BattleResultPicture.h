#pragma once

#include <string>

namespace engine {
class Sprite;
}

// The pictures the result document names: a path under "phtml/" that the server gives, so it is
// checked as a resource name before it is looked up, and it is looked up only inside the search
// paths. A path that is refused or names no picture leaves the sprite as its layout shows it.
class BattleResultPicture {
public:
    static constexpr const char* kFolder = "phtml/";
    static constexpr const char* kEmptyPicture = "images/common/empty.png";

    // The sprite takes the picture "phtml/" + path; false (the sprite unchanged) for no sprite, a
    // refused path or a picture that does not load.
    static bool setServerPicture(engine::Sprite* sprite, const std::string& path);
    // The PvP start page's pictures: "phtml/" + path, or the empty picture when the result names
    // none; false (the sprite unchanged) as above.
    static bool setPvPPicture(engine::Sprite* sprite, const std::string& path);
    // The sprite takes the picture of the resource file; false (the sprite unchanged) as above.
    static bool setPicture(engine::Sprite* sprite, const std::string& file);
};
