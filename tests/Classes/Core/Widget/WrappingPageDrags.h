#pragma once

// Drags across a 640-wide wrap-around pager (see WrappingPageStrip) standing on position 2 of
// three pages: past a fifth of the width (128 points) the page turns, short of it it springs back.
namespace widgettest {

struct WrappingPageDrag {
    const char* name;
    float dx;
    int position; // where the pager stands once the drag has ended
};

inline constexpr WrappingPageDrag kWrappingPageDragsFromTheSecond[] = {
    {"150 to the left goes on", -150.0f, 3},
    {"120 to the left springs back", -120.0f, 2},
    {"150 to the right goes back", 150.0f, 1},
    {"120 to the right springs back", 120.0f, 2},
};

} // namespace widgettest
