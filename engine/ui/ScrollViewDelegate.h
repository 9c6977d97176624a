#pragma once

namespace engine {

class ScrollView;

// What a scroll view tells its owner. Both calls do nothing unless overridden.
class ScrollViewDelegate {
public:
    virtual ~ScrollViewDelegate() = default;

    // After every change of the content offset: a drag, a deceleration or bounce step, each frame
    // of an animated scroll, a setContentOffset.
    virtual void scrollViewDidScroll(ScrollView* /*view*/) {}
    // After the zoom scale changed.
    virtual void scrollViewDidZoom(ScrollView* /*view*/) {}
};

} // namespace engine
