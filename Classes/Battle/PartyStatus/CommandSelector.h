#pragma once

#include "engine/scene/Layer.h"

// A row of four command buttons tagged from 1001. This form shows no buttons and remembers no
// selection.
class CommandSelector : public engine::Layer {
public:
    static constexpr int kButtonTagOfDefault = 1001;

    ENGINE_CREATE_FUNC(CommandSelector)

    int getButtonTagOfDefault() const { return kButtonTagOfDefault; }
    virtual void setSelectingCommand(int /*tag*/) {}
};
