#pragma once

#include <string>

namespace engine {
class Label;
class Sprite;
} // namespace engine

// The further members of the point and ranking reward screens take only what the document gives:
// an empty value, or a member the layout does not have, leaves what the layout shows.
class QOXEventRewardMemberFill {
public:
    // The picture on the sprite; an empty path or an unbound sprite changes nothing, and a path
    // refused by the name check, found nowhere or not a picture keeps the shown one (one warning).
    static void picture(engine::Sprite* sprite, const std::string& path, const char* tag);
    // The text on the label; an empty text or an unbound label changes nothing.
    static void text(engine::Label* label, const std::string& text);
};
