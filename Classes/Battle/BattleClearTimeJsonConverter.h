#pragma once

#include "Core/Json/KWJSONConverter.h"

class KWJSON;
class StorableValueMap;

// Turns the battle-start document's "time" object into the clear-time file's content: every
// member under its own name as text.
class BattleClearTimeJsonConverter : public KWJSONConverter {
public:
    ENGINE_CREATE_FUNC(BattleClearTimeJsonConverter)

    // Every member of the object as text ("0" for a null or container member) into the map;
    // nothing for a missing object or another kind of value.
    void all(KWJSON* time, StorableValueMap& map);
};
