#pragma once

class KWLabelRollNumber;

// Hears a rolling number arrive at its after number.
class KWLabelRollNumberDelegate {
public:
    virtual ~KWLabelRollNumberDelegate() = default;

    // Called once per roll, in the frame the number reaches its after number.
    virtual void onRollFinish(KWLabelRollNumber* label) = 0;
};
