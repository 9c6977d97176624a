#pragma once

#include "Core/Widget/KWLabelAction.h"
#include "engine/actions/CallFunc.h"
#include "engine/base/Ref.h"

// Swells the text letter by letter: letter i, interval x i seconds after the start, grows to the
// swell scale in 0.2 seconds and shrinks back to 1 in 0.2 seconds; `done` runs when the last
// letter is back.
class KWLabelActionSwell : public KWLabelAction {
public:
    static constexpr float kHalfDuration = 0.2f;

    // `done` may be null.
    static KWLabelActionSwell* create(float interval, float scale, engine::CallFunc* done);

    KWLabelActionSwell() = default;
    bool init(float interval, float scale, engine::CallFunc* done);

    void run(KWLabel* label) override;

private:
    float _interval = 0.0f;
    float _scale = 1.0f;
    engine::RefPtr<engine::CallFunc> _done;
};
