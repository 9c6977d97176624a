#pragma once

#include "engine/base/Geometry.h"

#include <functional>

namespace engine {
class ScrollView;
}

// Turns a drag across a paged scroll view into a page turn. It notes where the content stood when
// the view first reports a drag; when the view reports the drag over it stops the view's own
// deceleration (the pages move whole) and tells which way the pages turn: back when the content
// moved right by more than the share of the view's width, on when it moved left by as much,
// otherwise the page springs back into place.
class PageSwipe {
public:
    // What the pager does when a drag has ended.
    struct Turns {
        std::function<void()> previous; // the content moved right
        std::function<void()> next;     // the content moved left
        std::function<void()> stay;     // the page springs back into place
    };

    explicit PageSwipe(float share) : _share(share) {}

    // Called from the view's scroll report; calls one of the turns once a drag has ended.
    void onScrolled(engine::ScrollView* view, const Turns& turns);

private:
    float _share;
    bool _dragging = false;
    engine::Vec2 _startOffset;
};
