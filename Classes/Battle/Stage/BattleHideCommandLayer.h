#pragma once

#include "Core/Scene/KWLayer.h"

// The cover the battle layer puts over the command buttons in auto-battle stages, read from its
// layout.
class BattleHideCommandLayer : public KWLayer {
public:
    static constexpr const char* kLoaderName = "BattleHideCommandLayer";
    static constexpr const char* kLayoutFile = "ccbi/battle/auto_anime/BattleHideCommandLayer.ccbi";

    ENGINE_CREATE_FUNC(BattleHideCommandLayer)

    // The layer read from its layout; null (with a log line) when the file cannot be read or its
    // root is another class.
    static BattleHideCommandLayer* createFromCcbi();

    std::string getDumpClassName() const override { return "BattleHideCommandLayer"; }
};
