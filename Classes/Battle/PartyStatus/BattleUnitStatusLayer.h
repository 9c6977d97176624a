#pragma once

#include "engine/scene/Layer.h"

class CommandSelector;

// The status panel of one unit. This form has no command row.
class BattleUnitStatusLayer : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(BattleUnitStatusLayer)

    virtual CommandSelector* getCommandsLayer() { return nullptr; }
};
