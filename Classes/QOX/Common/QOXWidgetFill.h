#pragma once

#include <string>

namespace engine {
class Label;
class Sprite;
} // namespace engine

// How the menu widgets put a picture of a path on one of their sprites, or a number or a text on a
// label. The pictures come through the engine's texture cache; a picture that does not load leaves
// the sprite as it was (the cache logs it), and a null sprite or label is skipped.
class QOXWidgetFill {
public:
    // The sprite made again from the whole picture, so it takes the picture's size and the centre
    // anchor; false when it was left as it was.
    static bool reinitialise(engine::Sprite* sprite, const std::string& file);
    // The sprite shows the whole picture and keeps its other settings; false when left as it was.
    static bool show(engine::Sprite* sprite, const std::string& file);
    // The value in decimal.
    static void showNumber(engine::Label* label, int value);
    // A text shows the label with it; an empty text hides the label.
    static void showText(engine::Label* label, const std::string& text);
    // The rarity frame laid over a reward's own background: the frame of the rarity above 3, the
    // rarity-3 frame below, which also takes the destination colour (one, destination colour) so
    // that the background shows through.
    static void showRarityFrame(engine::Sprite* frame, int rare);

private:
    static constexpr const char* kRarityFramePrefix = "phtml/img/qox/incentive/bg/ev_bg";
};
