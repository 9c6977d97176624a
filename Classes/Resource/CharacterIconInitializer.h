#pragma once

#include "Process/OrderProcessor.h"

#include <string>

// Renders the units' face icons at battle start, one unit (by character number) per step: the
// unit's icon skeleton ("icon.json" of its motion resources, with their atlas) in its set-up pose
// inside the status icon's frame, 100 x 100, saved with its alpha channel as iconFilePath(number).
// The unit status panels show that picture in place of the card picture.
//
// A unit whose skeleton or atlas is missing gets no picture of its own, so its panel keeps the
// placeholder face (the card picture, or the placeholder card), and one log line names the unit; an
// unknown number does nothing. Either way the step finishes, so the battle goes on.
class CharacterIconInitializer : public OrderProcessor {
public:
    ENGINE_CREATE_FUNC(CharacterIconInitializer)
    ~CharacterIconInitializer() override;

    void execute() override;

    // Where the icon of the unit number goes: the app folder's "battle_tmp/images/<number>/unit_icon.png".
    static std::string iconFilePath(unsigned int characterNumber);
};
