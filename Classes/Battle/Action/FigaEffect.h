#pragma once

#include "Battle/Action/BattleLayerEffect.h"

// The strongest fire spell: two fire balls with trails fly to the target over two seconds, the
// second from behind the caster at a random height, with a green end.
class FigaEffect : public BattleLayerEffect {
public:
    ENGINE_CREATE_FUNC(FigaEffect)

    void setup(engine::Dictionary* data) override;
    void play(engine::Node* node) override;

    std::string getDumpClassName() const override { return "FigaEffect"; }
};
