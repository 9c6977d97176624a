#pragma once

// Hears the story's end menu: play again, end, previous story, next story. Every operation does
// nothing by default, so an observer takes only the choices it offers.
class SpeakEndLayerObserver {
public:
    virtual ~SpeakEndLayerObserver() = default;

    virtual void again() {}
    virtual void end() {}
    virtual void prev() {}
    virtual void next() {}
};
