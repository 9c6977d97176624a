#pragma once

#include "Battle/Result/Base/BattleResultPageLayer.h"

// The first page of a quest result: the coins, mana and experience gained. Until its contents are built it is the
// shared page shape alone: its layout plays "start", and the page then plays "end" (at once, or when the auto cycle
// steps it).
class BRStartLayer : public BattleResultPageLayer {
public:
    static constexpr const char* kLoaderName = "BRStartLayer";
    static constexpr const char* kLayoutFile = "ccbi/battleresult/BRStartLayer.ccbi";

    ENGINE_CREATE_FUNC(BRStartLayer)

    // The page read from its layout; null (with a log line) when the file cannot be read.
    static BRStartLayer* createFromCcbi();
};
