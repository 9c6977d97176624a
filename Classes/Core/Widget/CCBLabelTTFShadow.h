#pragma once

#include "Core/Widget/CCBCustomLabelTTF.h"

#include <string>

// A label with a soft drop shadow, put on again each time it enters the scene.
class CCBLabelTTFShadow : public CCBCustomLabelTTF {
public:
    ENGINE_CREATE_FUNC(CCBLabelTTFShadow)

    CCBLabelTTFShadow() = default;

    void onEnter() override;

    // The engine label's shadow: black at alpha 1 (of 255), offset (3, -3), blur radius 1.
    void applyEffect();

    std::string getDumpClassName() const override { return "CCBLabelTTFShadow"; }
};
