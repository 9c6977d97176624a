#pragma once

#include "Core/Widget/KWLabelAction.h"
#include "engine/actions/CallFunc.h"
#include "engine/base/Ref.h"

// Types the text: every letter is hidden (scale 0), then letter i appears at once interval x i
// seconds after the start; `done` runs when the last letter appears.
class KWLabelActionTypewriter : public KWLabelAction {
public:
    // `done` may be null.
    static KWLabelActionTypewriter* create(float interval, engine::CallFunc* done);

    KWLabelActionTypewriter() = default;
    bool init(float interval, engine::CallFunc* done);

    void run(KWLabel* label) override;

private:
    float _interval = 0.0f;
    engine::RefPtr<engine::CallFunc> _done;
};
