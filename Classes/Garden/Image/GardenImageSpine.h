#pragma once

#include "Garden/Image/GardenImage.h"
#include "QOX/Unit/QOXMotionPlayerUnit.h"

#include <array>
#include <string>

// A garden unit's picture: its battle skeleton playing battle motions. The touch area is the
// skeleton's bounding box made smaller, the collision area the unit's ground shadow (the region of
// its "fx-shadow" slot). While the unit is dragged in the editor the skeleton glows: white where it
// may be put down, red where it may not.
class GardenImageSpine : public QOXMotionPlayerUnit, public GardenImage {
public:
    static constexpr const char* kShadowSlotName = "fx-shadow";
    static constexpr const char* kBrightColorUniform = "u_brightColor";
    static constexpr const char* kBrightVertexShader = "shader/bright.vsh";
    static constexpr const char* kBrightFragmentShader = "shader/bright.fsh";
    // The bounding box includes weapons and effects drawn far from the body.
    static constexpr float kTouchAreaRate = 0.6f;

    using Color = std::array<float, 3>;

    ENGINE_CREATE_FUNC(GardenImageSpine)

    GardenImageSpine() = default;
    ~GardenImageSpine() override;

    void updateScale(float scale) override;
    void updateDirectionX(float x) override;
    void playMotion(MotionID motion, bool loop, float speed, float scale) override;
    void playTimeLine() override {}
    engine::Size getTouchAreaSize() const override;
    engine::Size getCollisionAreaSize() const override;

    // Both glows need a skeleton node; each replaces the other and starts again from no colour.
    void playDragAnimation();
    void playDragNoEntryAnimation();
    // The standard program again, no glow scheduled.
    void stopDragAnimation();
    bool isPlayingDragAnimation() const;
    bool isPlayingDragNoEntryAnimation() const;
    // One step of the glow: the colour moves by its velocity and bounces between 0 and its maximum.
    void updateDragAnimation(float dt);
    void updateDragNoEntryAnimation(float dt);

    // The areas of a skeleton drawn at the scale (the product of every scale between the skeleton
    // and the garden object), made positive; zero for a null skeleton, and the collision area zero
    // too without an "fx-shadow" slot showing a region.
    static engine::Size touchAreaOf(const engine::SkeletonAnimation* skeleton, const engine::Vec2& scale);
    static engine::Size collisionAreaOf(const engine::SkeletonAnimation* skeleton, const engine::Vec2& scale);

    const Color& getDragColor() const { return _color; }
    const Color& getDragVelocity() const { return _velocity; }
    const Color& getDragMaximum() const { return _maximum; }

    std::string getDumpClassName() const override { return "GardenImageSpine"; }

private:
    void startGlow(const Color& velocity, const Color& maximum, engine::SEL_SCHEDULE step);
    void stepGlow(float dt);
    // The skeleton's scale times this picture's: what the skeleton is drawn at in the object.
    engine::Vec2 drawnScaleOf(const engine::SkeletonAnimation* skeleton) const;

    Color _color{};
    Color _velocity{};
    Color _maximum{};
};
