#pragma once

#include "Battle/Result/Base/BRRewardLayer.h"

// The event reward page of a PvP result: the quest reward page in the PvP layout.
class PvPBRRewardLayer : public BRRewardLayer {
public:
    static constexpr const char* kLoaderName = "PvPBRRewardLayer";
    static constexpr const char* kLayoutFile = "ccbi/battleresult/PvPBRRewardLayer.ccbi";

    ENGINE_CREATE_FUNC(PvPBRRewardLayer)

    // The page of reward `index` read from its layout; null (with a log line) when the file
    // cannot be read.
    static PvPBRRewardLayer* createFromCcbiWithIndex(int index);
};
