#pragma once

#include "engine/base/Value.h"

// The command each character of a deck had selected on its command buttons: a map from the
// character number (as text) to the selected button tag (as text). The deck info keeps it in its
// file so that the choice survives from battle to battle. The player's selection type (whether a
// chosen skill stays chosen) is a stored setting beside it.
class CommandSelectInfo {
public:
    static constexpr const char* kSelectionTypeKey = "commandSelectionType";
    // A chosen skill holds until it has been used once and is not restored at a wave's start.
    static constexpr int SELECTION_TYPE_ONCE = 1;
    // A chosen skill holds until the player changes it and is restored at each wave.
    static constexpr int SELECTION_TYPE_KEEP = 2;

    // A map copied from the stored value when it is a value map; any other value gives an empty map.
    explicit CommandSelectInfo(const engine::Value& value);
    virtual ~CommandSelectInfo() = default;

    const engine::ValueMap& getSelectedTagMap() const { return _selectedTagMap; }
    // Replaced by the stored value when it is a value map; kept otherwise.
    void setSelectedTagMap(const engine::Value& value);
    void resetSelectedTagMap() { _selectedTagMap.clear(); }

    void setSelectedTag(int characterNumber, int tag);
    // The stored tag of the character; `defaultTag` when none (or a null value) is stored.
    int getSelectedTag(int characterNumber, int defaultTag) const;

    // The stored setting, SELECTION_TYPE_KEEP when none is stored.
    static int getSelectionType();
    static void setSelectionType(int type);

private:
    engine::ValueMap _selectedTagMap;
};
