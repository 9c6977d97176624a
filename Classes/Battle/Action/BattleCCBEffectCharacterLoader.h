#pragma once

#include "Battle/Action/BattleCCBEffectCharacter.h"
#include "Battle/Action/BattleCCBEffectLoaderOf.h"

// Builds the roots of the layouts of BattleCCBEffectCharacter.
class BattleCCBEffectCharacterLoader
    : public BattleCCBEffectLoaderOf<BattleCCBEffectCharacterLoader, BattleCCBEffectCharacter> {};
