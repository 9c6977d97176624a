#pragma once

#include "Battle/Result/Base/BattleResultPageLayer.h"

// The page of the first-clear prize. Until its contents are built it is the shared page shape alone: its layout plays
// "start", and the page then plays "end" (at once, or when the auto cycle steps it).
class BRFirstClearLayer : public BattleResultPageLayer {
public:
    static constexpr const char* kLoaderName = "BRFirstClearLayer";
    static constexpr const char* kLayoutFile = "ccbi/battleresult/BRFirstClearLayer.ccbi";

    ENGINE_CREATE_FUNC(BRFirstClearLayer)

    // The page read from its layout; null (with a log line) when the file cannot be read.
    static BRFirstClearLayer* createFromCcbi();
};
