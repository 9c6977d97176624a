#pragma once

#include "engine/base/Ref.h"

namespace engine {

// A point or rotation in three dimensions, for the camera only: the stand-in draws in 2D.
struct Vec3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    bool operator==(const Vec3&) const = default;
};

// A view of the scene. The null renderer draws every scene with its default view, so a camera
// only keeps what it was given: its projection and its place, for the code that builds one.
class Camera : public Ref {
public:
    enum class Projection { Perspective, Orthographic };

    // A camera over a `width` x `height` view between the two planes; null for a view with no
    // area or planes in the wrong order.
    static Camera* createOrthographic(float width, float height, float nearPlane, float farPlane);

    Projection getProjection() const { return _projection; }
    float getViewWidth() const { return _width; }
    float getViewHeight() const { return _height; }
    float getNearPlane() const { return _nearPlane; }
    float getFarPlane() const { return _farPlane; }

    void setPosition3D(const Vec3& position) { _position = position; }
    const Vec3& getPosition3D() const { return _position; }
    void setRotation3D(const Vec3& rotation) { _rotation = rotation; }
    const Vec3& getRotation3D() const { return _rotation; }

private:
    Camera() = default;

    Projection _projection = Projection::Orthographic;
    float _width = 0.0f;
    float _height = 0.0f;
    float _nearPlane = 0.0f;
    float _farPlane = 0.0f;
    Vec3 _position;
    Vec3 _rotation;
};

} // namespace engine
