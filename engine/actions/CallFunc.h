#pragma once

#include "engine/actions/ActionInstant.h"

#include <functional>

namespace engine {

// A member function without arguments, or with one engine object, called by CallFunc.
using SEL_CALLFUNC = void (Ref::*)();
using SEL_CALLFUNCO = void (Ref::*)(Ref*);

#define ENGINE_CALLFUNC_SELECTOR(selector) static_cast<::engine::SEL_CALLFUNC>(&selector)
#define ENGINE_CALLFUNCO_SELECTOR(selector) static_cast<::engine::SEL_CALLFUNCO>(&selector)

// Calls a function once, at its point in a sequence. The member-function forms keep the object
// they call (and the bound argument) alive for as long as the action lives.
class CallFunc : public ActionInstant {
public:
    static CallFunc* create(const std::function<void()>& function);
    static CallFunc* create(Ref* selectorTarget, SEL_CALLFUNC selector);
    // Calls selectorTarget->selector(object).
    static CallFunc* create(Ref* selectorTarget, SEL_CALLFUNCO selector, Ref* object);
    CallFunc() = default;
    ~CallFunc() override;
    bool init(const std::function<void()>& function);
    bool init(Ref* selectorTarget, SEL_CALLFUNC selector, SEL_CALLFUNCO selectorWithObject, Ref* object);

    CallFunc* clone() const override;
    CallFunc* reverse() const override;
    void update(float t) override;

    Ref* getSelectorTarget() const { return _selectorTarget; }
    Ref* getObject() const { return _object; }

private:
    std::function<void()> _function;
    Ref* _selectorTarget = nullptr;
    SEL_CALLFUNC _selector = nullptr;
    SEL_CALLFUNCO _selectorWithObject = nullptr;
    Ref* _object = nullptr;
};

} // namespace engine
