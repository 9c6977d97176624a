#pragma once

#include "Battle/Result/Base/BattleResultLayoutLayer.h"

// The indicator that stays on screen while the result's auto cycle runs. It binds nothing; its
// timelines run as its layout file sets them.
class BRAutoLayer : public BattleResultLayoutLayer {
public:
    static constexpr const char* kLoaderName = "BRAutoLayer";
    static constexpr const char* kLayoutFile = "ccbi/battleresult/BRAutoLayer.ccbi";

    ENGINE_CREATE_FUNC(BRAutoLayer)

    // The indicator read from its layout file; null (with a log line) when the file gives another class.
    static BRAutoLayer* createFromCcbi();

    BRAutoLayer() = default;
    ~BRAutoLayer() override = default;

    std::string getDumpClassName() const override { return "BRAutoLayer"; }
};
