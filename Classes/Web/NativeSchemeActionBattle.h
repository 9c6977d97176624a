#pragma once

#include "Web/NativeSchemeAction.h"

// "native://battle/...": the battle start. The action itself does nothing; its host sends the
// battle-start request (the URL transition through a BattleStartConnectionLayer).
class NativeSchemeActionBattle : public NativeSchemeAction {
public:
    static constexpr const char* kName = "battle";

    ENGINE_CREATE_FUNC(NativeSchemeActionBattle)

    std::string getName() const override { return kName; }
};
