#pragma once

#include "Battle/Action/BattleLayerEffect.h"
#include "Battle/Action/CutinSupport.h"

// The cut-in of strong commands: the cut-in layout (id 44) for two seconds with the executor's
// portrait in its holder, its contents clipped to its background and the command's name, mirrored
// for an enemy with the name still readable. Its sound always plays half a second in.
class CharacterCutinV3Effect : public BattleLayerEffect {
public:
    ENGINE_CREATE_FUNC(CharacterCutinV3Effect)

    ~CharacterCutinV3Effect() override;

    // Writes "SEMappingNo" 1210 and "SEDelay" 0.5 into the data it is given.
    void setup(engine::Dictionary* data) override;
    void play(engine::Node* node) override;

    bool isEnemy() const { return _enemy; }
    CutinSupport::PortraitMotion* getIconMotion() const { return _iconMotion.get(); }

    std::string getDumpClassName() const override { return "CharacterCutinV3Effect"; }

private:
    bool _enemy = false;
    engine::RefPtr<CutinSupport::PortraitMotion> _iconMotion;
};
