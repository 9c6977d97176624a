#include "engine/actions/CallFunc.h"

#include "engine/platform/Log.h"

namespace engine {

CallFunc* CallFunc::create(const std::function<void()>& function)
{
    return createWithInit<CallFunc>(function);
}

CallFunc* CallFunc::create(Ref* selectorTarget, SEL_CALLFUNC selector)
{
    return createWithInit<CallFunc>(selectorTarget, selector, SEL_CALLFUNCO{nullptr}, static_cast<Ref*>(nullptr));
}

CallFunc* CallFunc::create(Ref* selectorTarget, SEL_CALLFUNCO selector, Ref* object)
{
    return createWithInit<CallFunc>(selectorTarget, SEL_CALLFUNC{nullptr}, selector, object);
}

CallFunc::~CallFunc()
{
    if (_selectorTarget) {
        _selectorTarget->release();
    }
    if (_object) {
        _object->release();
    }
}

bool CallFunc::init(const std::function<void()>& function)
{
    if (!function) {
        Log::error("CallFunc", "needs a function");
        return false;
    }
    _function = function;
    return true;
}

bool CallFunc::init(Ref* selectorTarget, SEL_CALLFUNC selector, SEL_CALLFUNCO selectorWithObject, Ref* object)
{
    if (selectorTarget == nullptr || (selector == nullptr && selectorWithObject == nullptr)) {
        Log::error("CallFunc", "needs an object and a member function");
        return false;
    }
    selectorTarget->retain();
    _selectorTarget = selectorTarget;
    _selector = selector;
    _selectorWithObject = selectorWithObject;
    if (object) {
        object->retain();
        _object = object;
    }
    return true;
}

CallFunc* CallFunc::clone() const
{
    if (_function) {
        return create(_function);
    }
    if (_selector) {
        return create(_selectorTarget, _selector);
    }
    return create(_selectorTarget, _selectorWithObject, _object);
}

CallFunc* CallFunc::reverse() const
{
    return clone();
}

void CallFunc::update(float)
{
    if (_function) {
        // A copy: the call may stop and release this action.
        std::function<void()> function = _function;
        function();
        return;
    }
    RefPtr<Ref> keepTarget(_selectorTarget);
    RefPtr<Ref> keepObject(_object);
    if (_selector) {
        (_selectorTarget->*_selector)();
    } else if (_selectorWithObject) {
        (_selectorTarget->*_selectorWithObject)(_object);
    }
}

} // namespace engine
