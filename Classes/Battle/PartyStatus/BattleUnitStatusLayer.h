#pragma once

#include "engine/scene/Layer.h"

#include <string>

class CommandSelector;

// The status panel of one unit. This form holds only the panel's command buttons (a row drawn by
// its selector); it shows no figures yet.
class BattleUnitStatusLayer : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(BattleUnitStatusLayer)

    std::string getDumpClassName() const override { return "BattleUnitStatusLayer"; }

    ~BattleUnitStatusLayer() override;

    // The command row; false when it cannot be made.
    bool init() override;

    // The panel's command buttons.
    CommandSelector* getCommandsLayer() const { return _commandsLayer; }

private:
    // Counted; also a child of the panel.
    CommandSelector* _commandsLayer = nullptr;
};
