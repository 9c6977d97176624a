#pragma once

#include "Web/NativeSchemeAction.h"

// "native://battle": The battle start. Nothing of its own: the web layer sends the battle-start request
// "battle/start", the URL transition a BattleStartConnectionLayer.
class NativeSchemeActionBattle : public NativeSchemeAction {
public:
    NATIVE_SCHEME_ACTION(NativeSchemeActionBattle, "battle")
};
