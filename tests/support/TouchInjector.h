#pragma once

#include "engine/base/Geometry.h"
#include "engine/input/EventKeyboard.h"

namespace engine {
class Node;
}

namespace testsupport {

class FrameDriver;

// Plays fingers and keys into the engine the way the platform does: each phase is queued on the
// director's event dispatcher and delivered in the next frame's input phase, and frames run
// through the FrameDriver between phases, so a press held for 1 s is 1 s of frame time and of
// Clock time. Points are in scene coordinates (origin bottom left, y up).
class TouchInjector {
public:
    explicit TouchInjector(FrameDriver& driver) : _driver(driver) {}

    // One phase, then one frame.
    void began(const engine::Vec2& point, int id = 0);
    void moved(const engine::Vec2& point, int id = 0);
    void ended(const engine::Vec2& point, int id = 0);
    void cancelled(const engine::Vec2& point, int id = 0);

    // Down, one frame, up, one frame: held for one frame.
    void tap(const engine::Vec2& point, int id = 0);
    // A tap in the middle of the node's box on screen; no tap (and false) for no node.
    bool tap(const engine::Node* node, int id = 0);
    // Down, `seconds` of frames, up, one frame: the up comes exactly `seconds` after the down.
    void longPress(const engine::Vec2& point, double seconds, int id = 0);
    // Down at `from`, one move per frame in even steps reaching `to` after `seconds`, up at `to`.
    void drag(const engine::Vec2& from, const engine::Vec2& to, double seconds, int id = 0);
    // A quick drag (0.1 s), well inside the game's flick window.
    void flick(const engine::Vec2& from, const engine::Vec2& to, int id = 0);

    // Press and release in one frame.
    void pressKey(engine::KeyCode code);
    void keyDown(engine::KeyCode code);
    void keyUp(engine::KeyCode code);

private:
    FrameDriver& _driver;
};

} // namespace testsupport
