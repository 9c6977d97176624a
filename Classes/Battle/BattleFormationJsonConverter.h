#pragma once

#include "Core/Json/KWJSONConverter.h"

#include "engine/base/Value.h"

class KWJSON;
class StorableValueMap;

// Turns the battle-start document's "formation" object into the formation file's content: under
// each member name that holds an array (the party's, the waves' enemies'), a list of formations;
// a formation is a list of places; a place is a map of its members as texts.
class BattleFormationJsonConverter : public KWJSONConverter {
public:
    ENGINE_CREATE_FUNC(BattleFormationJsonConverter)

    // Every array member of the formation object into the map under its own name; members of
    // another kind are left out. Nothing for a missing object.
    void all(KWJSON* formation, StorableValueMap& map);
    // One formation per element of the array.
    void createForce(KWJSON* array, engine::Value& value);
    // One place per element of the array.
    void createFormation(KWJSON* array, engine::Value& value);
    // Every member of the object as text, "0" for a null one; an element that is no object gives
    // an empty map.
    void createPlace(KWJSON* object, engine::Value& value);

private:
    using Maker = void (BattleFormationJsonConverter::*)(KWJSON*, engine::Value&);
    // A list of what `make` gives for each element of the array; empty for anything else.
    engine::Value listOf(KWJSON* array, Maker make);
};
