#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/base/Color.h"

namespace engine {

// Adds signed amounts to the target's colour channels over the duration (each channel stays
// within 0..255).
class TintBy : public ActionInterval {
public:
    static TintBy* create(float duration, int deltaRed, int deltaGreen, int deltaBlue);
    TintBy() = default;
    bool init(float duration, int deltaRed, int deltaGreen, int deltaBlue);

    TintBy* clone() const override;
    TintBy* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

    int getDeltaRed() const { return _deltaR; }
    int getDeltaGreen() const { return _deltaG; }
    int getDeltaBlue() const { return _deltaB; }

private:
    int _deltaR = 0;
    int _deltaG = 0;
    int _deltaB = 0;
    Color3B _from;
};

} // namespace engine
