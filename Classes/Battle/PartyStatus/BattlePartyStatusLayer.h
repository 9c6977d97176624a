#pragma once

#include "engine/scene/Layer.h"

#include <string>
#include <vector>

class BattleActionResultData;
class BattleCharacter;
class BattleUnitStatusLayer;

// The unit status panels under the stage. This form makes the ten panels (each with its command
// buttons) and keeps them off screen; it shows no figures: each call of the battle steps is
// accepted, and every enter and drop-out animation has finished at once.
class BattlePartyStatusLayer : public engine::Layer {
public:
    static constexpr int kPanelCount = 10;

    ENGINE_CREATE_FUNC(BattlePartyStatusLayer)

    std::string getDumpClassName() const override { return "BattlePartyStatusLayer"; }

    ~BattlePartyStatusLayer() override;

    // The panels; false when one cannot be made.
    bool init() override;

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
    // The panel of unit `number` (1 to 10); none for other numbers.
    BattleUnitStatusLayer* getUnitStatusLayerByNumber(unsigned int number) const;
    // Panel i belongs to the i-th unit of the party.
    const std::vector<BattleUnitStatusLayer*>& getUnitStatusLayers() const { return _statusLayers; }

private:
    // Counted; also children of this layer.
    std::vector<BattleUnitStatusLayer*> _statusLayers;
};
