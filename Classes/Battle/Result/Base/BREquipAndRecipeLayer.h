#pragma once

#include "Battle/Result/Base/BattleResultPageLayer.h"

// The page of the equipment and recipes gained. Until its contents are built it is the shared page shape alone: its
// layout plays "start", and the page then plays "end" (at once, or when the auto cycle steps it).
class BREquipAndRecipeLayer : public BattleResultPageLayer {
public:
    static constexpr const char* kLoaderName = "BREquipAndRecipeLayer";
    static constexpr const char* kLayoutFile = "ccbi/battleresult/BREquipAndRecipeLayer.ccbi";

    ENGINE_CREATE_FUNC(BREquipAndRecipeLayer)

    // The page read from its layout; null (with a log line) when the file cannot be read.
    static BREquipAndRecipeLayer* createFromCcbi();
};
