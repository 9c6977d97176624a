/*
 * Validates the view and planes first, so a refused camera is logged and never allocated.
 */
#include "engine/scene/Camera.h"

#include "engine/platform/Log.h"

namespace engine {

Camera* Camera::createOrthographic(float width, float height, float nearPlane, float farPlane)
{
    // The negated comparisons also refuse NaN, which a test such as width <= 0 would let through.
    // A negative near plane is accepted.
    if (!(width > 0.0f) || !(height > 0.0f) || !(farPlane > nearPlane)) {
        Log::writef(LogLevel::Warning, "Camera", "no orthographic camera of %g x %g between %g and %g", width, height,
                    nearPlane, farPlane);
        return nullptr;
    }
    return finishCreate(new (std::nothrow) Camera(), [&](Camera* camera) {
        camera->_projection = Projection::Orthographic;
        camera->_width = width;
        camera->_height = height;
        camera->_nearPlane = nearPlane;
        camera->_farPlane = farPlane;
        return true;
    });
}

} // namespace engine
