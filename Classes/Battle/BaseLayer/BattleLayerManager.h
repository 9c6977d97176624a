#pragma once

#include "engine/base/Ref.h"

namespace engine {
class Array;
}

class BattleActionData;
class BattleActionResultData;
class BattleATLayer;
class BattleLayer;
class BattlePartyStatusLayer;
class BattleStageLayer;

namespace Battle {
class StageInfoLayer;
}

// The battle core's door to the battle screen: the battle layer registers itself here, and each
// request of the core becomes calls on the battle layer's stage, AT gauge, party status and stage
// information layers. It draws nothing and keeps no battle state. Before a battle layer has
// registered (and after it is gone) every getter gives none and every request does nothing: the
// running actions count as ended and no enemy as dying.
class BattleLayerManager : public engine::Ref {
public:
    ENGINE_CREATE_FUNC(BattleLayerManager)

    ~BattleLayerManager() override = default;

    virtual bool init() { return true; }
    // Prepares the stage, party status and AT layers for a resurrection after a continue.
    virtual void setupForBeforeResurrection();
    // The battle layer, not retained (it is owned by the battle scene); none before the battle
    // screen exists.
    virtual BattleLayer* getBattleLayer() { return _battleLayer; }
    void setBattleLayer(BattleLayer* layer) { _battleLayer = layer; }

    // The battle layer's sub-layers; none without a battle layer.
    BattleStageLayer* getStageLayer();
    BattleATLayer* getATLayer();
    BattlePartyStatusLayer* getPartyStatusLayer();
    Battle::StageInfoLayer* getStageInfoLayer();

    // ---- the phases of an action --------------------------------------------------------------
    void setupForBeforeAction();
    void setupForBeforePlay();
    void setupForAfterPlay();
    void setupForAfterAction();

    // ---- waves and results --------------------------------------------------------------------
    void setupForEnemiesByStageNum(int index);
    // True while at least one enemy view plays its death.
    bool isPlayingEnemyDead();
    // True when the stage runs no action and every view has finished its run.
    bool isFinishRunAction();
    // The party status panel of the result's target, when that target is a unit.
    void updateCharacterLayers(BattleActionResultData* result);
    void applyFinishActionResultsOnLayer(engine::Array* results, int number);
    // Only for a unit number: the panel with the command id of the action data's last action
    // (-1 without action data, action ids or that command).
    void updateUnitStatusLayer(int number, BattleActionData* actionData);
    void updateUnitStatusLayer(int number) { updateUnitStatusLayer(number, nullptr); }
    // That character's HP bars on the stage; the party status bars of every unit.
    void updateHPLayersOfCharacter(int number, int value);
    void updateHPDisplayOfUnits();
    void updateHPDisplayOfEnemies();

    // ---- stage-start movies -------------------------------------------------------------------
    void startMovieOfStageInfo();
    void startMovieOfPVPStageInfo();
    void tutoStartMovieOfStageInfo();
    void tutoStartMovieOfStageInfoToAfter();

private:
    BattleLayer* _battleLayer = nullptr;
};
