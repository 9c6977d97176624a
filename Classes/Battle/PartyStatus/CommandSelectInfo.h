#pragma once

#include "engine/base/Value.h"

// The command each character of a deck had selected on its command buttons: a map from the
// character number (as text) to the selected button tag. The deck info keeps it in its file so that
// the choice survives from battle to battle.
class CommandSelectInfo {
public:
    // A map copied from the stored value when it is a value map; any other value gives an empty map.
    explicit CommandSelectInfo(const engine::Value& value);
    virtual ~CommandSelectInfo() = default;

    const engine::ValueMap& getSelectedTagMap() const { return _selectedTagMap; }
    void resetSelectedTagMap() { _selectedTagMap.clear(); }

private:
    engine::ValueMap _selectedTagMap;
};
