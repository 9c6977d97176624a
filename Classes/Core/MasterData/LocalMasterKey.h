#pragma once

#include "Core/MasterData/MultipleStateKey.h"

// A master-table column named in the three states of a record.
class LocalMasterKey : public MultipleStateKey {
public:
    static constexpr const char* STATE_JSON = "json";
    static constexpr const char* STATE_SAVE = "save";
    static constexpr const char* STATE_DICTIONARY = "dictionary";

    // Autoreleased; a null name leaves that state without a name.
    static LocalMasterKey* create(const char* jsonName, const char* saveName, const char* dictionaryName);
};
