#include "engine/actions/BezierTo.h"

#include "engine/platform/Log.h"
#include "engine/scene/Node.h"

namespace engine {

BezierTo* BezierTo::create(float duration, const BezierConfig& config)
{
    return createWithInit<BezierTo>(duration, config);
}

bool BezierTo::init(float duration, const BezierConfig& config)
{
    _absolute = config;
    return BezierBy::init(duration, config);
}

BezierTo* BezierTo::clone() const
{
    return create(_duration, _absolute);
}

BezierTo* BezierTo::reverse() const
{
    Log::error("BezierTo", "a path to fixed points has no reverse");
    return nullptr;
}

void BezierTo::startWithTarget(Node* target)
{
    BezierBy::startWithTarget(target);
    Vec2 start = target->getPosition();
    _config.controlPoint1 = _absolute.controlPoint1 - start;
    _config.controlPoint2 = _absolute.controlPoint2 - start;
    _config.endPosition = _absolute.endPosition - start;
}

} // namespace engine
