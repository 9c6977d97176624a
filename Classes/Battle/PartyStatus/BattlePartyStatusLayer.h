#pragma once

#include "engine/scene/Layer.h"

class BattleActionResultData;
class BattleCharacter;
class BattleUnitStatusLayer;

// The unit status panels under the stage. This form shows no panels: each call of the battle
// steps is accepted, and every enter and drop-out animation has finished at once.
class BattlePartyStatusLayer : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(BattlePartyStatusLayer)

    // The per-frame update the steps call with the frame time (0 settles a first frame).
    void update(float /*dt*/) override {}

    void setupForBattleStart() {}
    void updateUnitStatusLayers() {}
    void updateUnitStatusLayerForChangeUnit() {}
    void enterBattleStatusLayers() {}
    bool isFinishedEnterBattleStatusLayers() const { return true; }
    void dropoutBattleStatusLayers() {}
    bool isFinishedDropoutBattleStatusLayers() const { return true; }
    void updateHpLayersAllCharacter(bool /*value*/) {}
    void setupForNextStage() {}
    void setupForBattleEnd() {}
    void saveCommandSelectInfo() {}
    void reloadCommandSelectInfo() {}
    void transformed(BattleCharacter* /*character*/) {}
    void setupForBeforeAction() {}
    void updateSetupStage(int /*index*/) {}
    void setupForResurrection() {}
    // The panel of unit `number` after a result on it, or after its action with that command
    // (-1: none).
    virtual void updateUnitStatusLayer(unsigned int /*number*/, BattleActionResultData* /*result*/) {}
    virtual void updateUnitStatusLayer(unsigned int /*number*/, int /*commandId*/) {}
    void updateHPDisplayOfCharacters() {}
    // The panel of unit `number`; none while no panels exist.
    BattleUnitStatusLayer* getUnitStatusLayerByNumber(unsigned int /*number*/) const { return nullptr; }
};
