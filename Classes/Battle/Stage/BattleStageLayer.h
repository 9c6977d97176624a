#pragma once

#include "Battle/PartyStatus/BattleProgressController.h"

#include "engine/scene/Layer.h"

class BattleCharacterLayer;

// The battle stage: the background, the character views, the drops, the combo and the stage's
// effects. This form shows nothing: each call of the battle steps is accepted, and every entry,
// effect and drop it is asked for has finished at once.
class BattleStageLayer : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(BattleStageLayer)

    // Makes the progress controller; false when it cannot be made.
    bool init() override;

    // The per-frame update the steps call with the frame time (0 settles a first frame).
    void update(float dt) override;

    // stand-in: the stage's views, built when the battle screen is built.
    void initSubLayers() {}
    // stand-in: the stage prepared for the battle's start.
    void setupForBattleStart() {}
    void enterStageByUnits(float /*duration*/) {}
    void enterStageByUnits() { enterStageByUnits(1.0f); }
    void enterStageByEnemies(float /*duration*/) {}
    void enterStageByEnemies() { enterStageByEnemies(1.0f); }
    void completedEnterStageByUnits() {}
    void completedEnterStageByEnemies() {}
    void playIdlingUnits() {}
    // False: no party status effect is shown.
    bool playPartyStatusEffects() { return false; }
    bool isFinishedPartyStatusEffects() const { return true; }
    void setupForStageInfoInit() {}
    void changeBattleUnit() {}
    void changeBattleUnitForAfter() {}
    void setCharacterInfoDisplayForUnits(bool /*display*/) {}
    void setupForBattleStartInit(int /*index*/) {}
    void updateComboLayre(float /*dt*/) {}
    void setupForInActionInit() {}
    void updateHpLayersAllCharacter(bool /*value*/) {}
    void collectDropItems(bool /*count*/) {}
    void updateForDropItems() {}
    bool isFinishDropItems() const { return true; }
    void playDeadMotions() {}
    void setupForStageWin() {}
    void setupForNextStage() {}
    void setupForClear() {}
    void setupForBattleAfterEffect() {}
    void setupForAfterResurrection() {}
    // The record check is done at once: the clear direction is reserved.
    void startClearTimeRecordCheck();
    void playClearTimeRecordEffect() {}
    void endStageEffectsInStage() {}
    void startStageEffectsInStage() {}
    // The view of that character; none while no views exist.
    BattleCharacterLayer* getCharacterLayerByNo(unsigned int /*number*/) const { return nullptr; }
    BattleProgressController* getProgressController() const { return _progressController.get(); }

private:
    engine::RefPtr<BattleProgressController> _progressController;
};
