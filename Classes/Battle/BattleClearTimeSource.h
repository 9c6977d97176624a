#pragma once

#include "Core/Save/StorableValueMap.h"

class KWJSON;

// The clear-time records of the stage, kept in "sv_cleartime.plist" in the user's writable folder
// from the battle-start document's "time" object, every member as text. The battle screens read
// "best" (the best clear time in seconds) and "enable" (1 when clear-time records apply).
class BattleClearTimeSource : public StorableValueMap {
public:
    static constexpr const char* FILE_NAME = "sv_cleartime.plist";
    static constexpr const char* JSON_KEY = "time";

    // The map of the file, empty until loaded.
    BattleClearTimeSource();
    // The same, filled from the document's "time" member (nothing when it has none).
    explicit BattleClearTimeSource(KWJSON* json);
};
