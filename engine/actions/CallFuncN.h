#pragma once

#include "engine/actions/ActionInstant.h"

#include <functional>

namespace engine {

// A member function that receives the node the action runs on.
using SEL_CALLFUNCN = void (Ref::*)(Node*);

#define ENGINE_CALLFUNCN_SELECTOR(selector) static_cast<::engine::SEL_CALLFUNCN>(&selector)

// Calls a function with the action's target once, at its point in a sequence.
class CallFuncN : public ActionInstant {
public:
    static CallFuncN* create(const std::function<void(Node*)>& function);
    // The selector target is kept alive as long as the action lives.
    static CallFuncN* create(Ref* selectorTarget, SEL_CALLFUNCN selector);
    CallFuncN() = default;
    ~CallFuncN() override;
    bool init(const std::function<void(Node*)>& function);
    bool init(Ref* selectorTarget, SEL_CALLFUNCN selector);

    CallFuncN* clone() const override;
    CallFuncN* reverse() const override;
    void update(float t) override;

private:
    std::function<void(Node*)> _function;
    Ref* _selectorTarget = nullptr;
    SEL_CALLFUNCN _selector = nullptr;
};

} // namespace engine
