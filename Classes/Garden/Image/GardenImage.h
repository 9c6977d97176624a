#pragma once

#include "Battle/Action/CharacterMotion.h"

#include "engine/base/Geometry.h"

// What a garden object asks of its picture, whatever the picture is: scale and facing, a unit
// motion, and the sizes of the areas it is touched in and collides with. A plain interface, not a
// node: each picture derives from its own engine node and from this.
class GardenImage {
public:
    virtual ~GardenImage() = default;

    virtual void updateScale(float scale) = 0;
    // Pictures that neither turn nor play keep these empty.
    // x is the movement direction: +1 right, -1 left.
    virtual void updateDirectionX(float x) { (void)x; }
    virtual void playMotion(MotionID motion, bool loop, float speed, float scale)
    {
        (void)motion;
        (void)loop;
        (void)speed;
        (void)scale;
    }
    virtual void playTimeLine() {}
    // Both sizes are positive whatever the node's mirroring; zero unless a picture says otherwise.
    virtual engine::Size getTouchAreaSize() const { return {}; }
    virtual engine::Size getCollisionAreaSize() const { return {}; }
    virtual float getDirectionRight() const { return 1.0f; }
    virtual float getDirectionLeft() const { return -getDirectionRight(); }
};
