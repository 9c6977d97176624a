#pragma once

#include "Battle/Result/Base/BattleResultLayer.h"

#include <string>

namespace engine {
class Node;
}

// The contents layer of a PvP result. It has no header, keeps no result data and no page state
// (so the auto cycle never finds a page to come) and does not listen for the back key. Until its
// pages are built its layout plays "start" into "end", and then the result follows RESULT_URL.
class PvPBattleResultLayer : public BattleResultLayer {
public:
    static constexpr const char* kLoaderName = "PvPBattleResultLayer";
    static constexpr const char* kLayoutFile = "ccbi/battleresult/PvPBattleResultLayer.ccbi";

    ENGINE_CREATE_FUNC(PvPBattleResultLayer)

    // The layer read from its layout; null (with a log line) when the file cannot be read.
    static PvPBattleResultLayer* createFromCcbi();

    // The engine's entry only.
    void onEnter() override;

protected:
    // Its own "start" plays "end"; its own "end" ends the result.
    void handleCompletion(const std::string& name, engine::Node* node) override;
};
