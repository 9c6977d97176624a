#pragma once

#include "engine/base/Geometry.h"

// The frame images the activity draws beside a rendering area narrower than the screen (a tablet
// showing the whole portrait design). Holds nothing: it asks the director each time.
class ScreenFrame {
public:
    // True when the GL viewport is not empty and narrower than the frame.
    bool needsAdd() const;
    // Asks the activity to draw the frame: the viewport's height and the width left on each side.
    void add() const;

    // The area of the frame, in whole pixels, that shows the design area (centred).
    static engine::Size viewportSize();
};
