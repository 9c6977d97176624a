#pragma once

#include "Process/OrderProcessor.h"

// Renders the status icons of the units into the battle's temporary image folders, one unit (by
// character number) per step. The unit status panels it renders with come with the battle
// screens; until then a step finishes its unit without writing an icon.
class CharacterIconInitializer : public OrderProcessor {
public:
    ENGINE_CREATE_FUNC(CharacterIconInitializer)
    ~CharacterIconInitializer() override;

    void execute() override;
};
