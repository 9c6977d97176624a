#include "engine/actions/CallFuncN.h"

#include "engine/platform/Log.h"
#include "engine/scene/Node.h"

namespace engine {

CallFuncN* CallFuncN::create(const std::function<void(Node*)>& function)
{
    return createWithInit<CallFuncN>(function);
}

CallFuncN* CallFuncN::create(Ref* selectorTarget, SEL_CALLFUNCN selector)
{
    return createWithInit<CallFuncN>(selectorTarget, selector);
}

CallFuncN::~CallFuncN()
{
    if (_selectorTarget) {
        _selectorTarget->release();
    }
}

bool CallFuncN::init(const std::function<void(Node*)>& function)
{
    if (!function) {
        Log::error("CallFuncN", "needs a function");
        return false;
    }
    _function = function;
    return true;
}

bool CallFuncN::init(Ref* selectorTarget, SEL_CALLFUNCN selector)
{
    if (selectorTarget == nullptr || selector == nullptr) {
        Log::error("CallFuncN", "needs an object and a member function");
        return false;
    }
    selectorTarget->retain();
    _selectorTarget = selectorTarget;
    _selector = selector;
    return true;
}

CallFuncN* CallFuncN::clone() const
{
    if (_function) {
        return create(_function);
    }
    return create(_selectorTarget, _selector);
}

CallFuncN* CallFuncN::reverse() const
{
    return clone();
}

void CallFuncN::update(float)
{
    RefPtr<Node> keepNode(_target);
    if (_function) {
        std::function<void(Node*)> function = _function;
        function(_target);
        return;
    }
    RefPtr<Ref> keepTarget(_selectorTarget);
    (_selectorTarget->*_selector)(_target);
}

} // namespace engine
