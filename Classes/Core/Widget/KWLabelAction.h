#pragma once

#include "engine/base/Ref.h"

class KWLabel;

// Something a label plays on its letters (KWLabel::runActionOfLetters).
class KWLabelAction : public engine::Ref {
public:
    ~KWLabelAction() override;

    // Nothing for a null label.
    virtual void run(KWLabel* label) = 0;
};
