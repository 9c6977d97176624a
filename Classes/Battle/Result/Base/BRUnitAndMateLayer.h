#pragma once

#include "Battle/Result/Base/BattleResultPageLayer.h"

// The page of the units and material units gained. Until its contents are built it is the shared page shape alone: its
// layout plays "start", and the page then plays "end" (at once, or when the auto cycle steps it).
class BRUnitAndMateLayer : public BattleResultPageLayer {
public:
    static constexpr const char* kLoaderName = "BRUnitAndMateLayer";
    static constexpr const char* kLayoutFile = "ccbi/battleresult/BRUnitAndMateLayer.ccbi";

    ENGINE_CREATE_FUNC(BRUnitAndMateLayer)

    // The page read from its layout; null (with a log line) when the file cannot be read.
    static BRUnitAndMateLayer* createFromCcbi();
};
