#pragma once

#include "Core/Save/StorableValueMap.h"

#include "engine/base/Geometry.h"
#include "engine/base/Value.h"

#include <vector>

class KWJSON;

// The formations of the battle, kept in "sv_formation.plist" in the user's writable folder from
// the battle-start document: "party" holds a list of formations of which the first is the
// party's, "enemy" one formation per wave index. A formation is a list of places, a place a map
// of texts with at least "x" and "y".
class BattleFormationSource : public StorableValueMap {
public:
    static constexpr const char* FILE_NAME = "sv_formation.plist";
    static constexpr const char* JSON_KEY = "formation";

    // The map of the file, empty until loaded.
    BattleFormationSource();
    // The same, filled from the document's "formation" member (nothing when it has none).
    explicit BattleFormationSource(KWJSON* json);

    // The first formation under "party" into `values`; unchanged when there is none.
    void extructParty(engine::ValueVector& values) const;
    // The formation at the wave index under "enemy"; unchanged when there is none.
    void extructEnemyInStage(engine::ValueVector& values, int waveIndex) const;
    // When `value` is a list whose element at the index is itself a list, that element replaces
    // `values`; otherwise `values` stays as it was.
    static void extruct(engine::ValueVector& values, const engine::Value& value, int index);

    // The point ("x", "y") of every place that is a non-empty map, appended. A place without
    // both coordinates is left out: it could only put a character at a made-up spot.
    static void createPositionList(std::vector<engine::Point>& points, const engine::ValueVector& values);
};
