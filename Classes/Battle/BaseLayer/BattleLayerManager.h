#pragma once

#include "engine/base/Ref.h"

class BattleLayer;
class BattlePartyStatusLayer;
class BattleStageLayer;

namespace Battle {
class StageInfoLayer;
}

// The battle system's way to the battle screen: the battle layer registers itself here, and the
// battle core reaches the layer and its sub-layers through it. This form shows nothing itself:
// the stage movies it starts have ended at once.
class BattleLayerManager : public engine::Ref {
public:
    ENGINE_CREATE_FUNC(BattleLayerManager)

    ~BattleLayerManager() override = default;

    virtual bool init() { return true; }

    // The battle layer, not retained (it is owned by the battle scene); none before the battle
    // screen exists.
    virtual BattleLayer* getBattleLayer() { return _battleLayer; }
    void setBattleLayer(BattleLayer* layer) { _battleLayer = layer; }
    // The battle layer's sub-layers; none without a battle layer.
    BattleStageLayer* getStageLayer();
    BattlePartyStatusLayer* getPartyStatusLayer();
    Battle::StageInfoLayer* getStageInfoLayer();

    // stand-in: the player's HP display setting applied to the units and to the enemies.
    void updateHPDisplayOfUnits() {}
    void updateHPDisplayOfEnemies() {}
    void setupForEnemiesByStageNum(int /*index*/) {}
    void startMovieOfStageInfo() {}
    void startMovieOfPVPStageInfo() {}
    bool isPlayingEnemyDead() const { return false; }
    bool isFinishRunAction() const { return true; }
    virtual void setupForBeforeResurrection() {}

private:
    BattleLayer* _battleLayer = nullptr;
};
