#pragma once

#include "Core/Widget/CCBCustomLabelTTF.h"

#include <string>

// A label with a black outline, put on again each time it enters the scene.
class CCBLabelTTFStroke : public CCBCustomLabelTTF {
public:
    ENGINE_CREATE_FUNC(CCBLabelTTFStroke)

    CCBLabelTTFStroke() = default;

    void onEnter() override;

    // An opaque black outline a tenth of the font size wide, cut to a whole number; a font below
    // 10 points gets none (the engine refuses a width of 0).
    void applyEffect();

    std::string getDumpClassName() const override { return "CCBLabelTTFStroke"; }
};
