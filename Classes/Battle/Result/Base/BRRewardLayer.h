#pragma once

#include "Battle/Result/Base/BattleResultPageLayer.h"

// The page of one event reward. Until its contents are built it is the shared page shape alone,
// knowing which reward it stands for.
class BRRewardLayer : public BattleResultPageLayer {
public:
    static constexpr const char* kLoaderName = "BRRewardLayer";
    static constexpr const char* kLayoutFile = "ccbi/battleresult/BRRewardLayer.ccbi";

    ENGINE_CREATE_FUNC(BRRewardLayer)

    // The page of reward `index` read from its layout; null (with a log line) when the file
    // cannot be read.
    static BRRewardLayer* createFromCcbiWithIndex(int index);

    int getIndex() const { return _index; }

private:
    int _index = 0;
};
