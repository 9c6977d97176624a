#pragma once

#include "engine/base/Array.h"
#include "engine/base/Ref.h"

namespace engine {
class Dictionary;
}

// One direction of an action for one executor and one target: what it shows. This form holds
// only its effects and its wait-finish flag.
class DirectionData : public engine::Ref {
public:
    ENGINE_CREATE_FUNC(DirectionData)

    virtual bool init();

    // Whether the direction's motions and effects are waited for by default.
    virtual bool getWaitFinish() { return _waitFinish; }
    virtual void setWaitFinish(bool wait) { _waitFinish = wait; }

    // Null is ignored.
    void addEffect(engine::Dictionary* effect);
    engine::Array* getEffects() const { return _effects.get(); }

private:
    bool _waitFinish = true;
    engine::RefPtr<engine::Array> _effects;
};
