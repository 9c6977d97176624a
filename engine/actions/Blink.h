#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

// Hides and shows the target `blinks` times over the duration: each blink is hidden for the first
// half of its slice and shown for the second. The visibility the target had is put back at the
// end (and when the action is stopped early).
class Blink : public ActionInterval {
public:
    static Blink* create(float duration, int blinks);
    Blink() = default;
    bool init(float duration, int blinks);

    Blink* clone() const override;
    Blink* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

    int getBlinks() const { return _blinks; }

private:
    int _blinks = 1;
    bool _originalVisible = true;
};

} // namespace engine
