#pragma once

#include "engine/text/Label.h"

#include <string>

// The base of the labels a layout file creates by class name and that decorate themselves when
// they enter the scene. It starts in the engine label's default font; the file's font settings are
// applied by the label loader.
class CCBCustomLabelTTF : public engine::Label {
public:
    ENGINE_CREATE_FUNC(CCBCustomLabelTTF)

    CCBCustomLabelTTF() = default;
    ~CCBCustomLabelTTF() override;

    bool init() override;

    std::string getDumpClassName() const override { return "CCBCustomLabelTTF"; }
};
