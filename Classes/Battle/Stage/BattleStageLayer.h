#pragma once

#include "Battle/AT/BenchWarmerDisplay.h"
#include "Battle/Action/BattleEffectBaseLayer.h"
#include "Battle/PartyStatus/BattleProgressController.h"
#include "Battle/Stage/BattleBGLayer.h"
#include "Battle/Stage/BattleComboLayer.h"
#include "Battle/Stage/BattleStageEffectLayer.h"
#include "Battle/Stage/BattleStageEffectSides.h"
#include "Battle/Stage/BattleStageHeaderLayer.h"
#include "Battle/Stage/PartyEffectController.h"

#include "engine/base/Array.h"
#include "engine/base/Geometry.h"
#include "engine/scene/Layer.h"

#include <string>
#include <vector>

namespace engine {
class Dictionary;
class Node;
} // namespace engine

class BattleCharacterLayer;
class BattleDataManager;
class BattleLayerEffect;
class BattleStageData;

// The stage of the battle screen: the background, the ten unit views and eleven enemy views
// (dummies in the empty slots), the layers effects play on, the header with the drop counters, the
// combo counter and the bench row. It places the characters by the formations, makes them enter,
// idle, die, leave and come in from the bench, and forwards per-character work to the views. It
// does not schedule itself: the battle steps call update(dt).
class BattleStageLayer : public engine::Layer {
public:
    static constexpr int kUnitViews = 10;
    static constexpr int kEnemyViews = 11;
    static constexpr int kPartyStatusEffectTag = 101;
    static constexpr int kClearTimeRecordTag = 102;
    static constexpr int kTurnCounterTag = 10000;
    static constexpr int kWaitCounterTag = 10001;
    static constexpr int kDeadSoundMappingNo = 1211;

    ENGINE_CREATE_FUNC(BattleStageLayer)

    ~BattleStageLayer() override;

    // The layer, the two stage-effect lists and the progress controller; false when one cannot
    // be made.
    bool init() override;
    // Builds the sub-layers and the character views; false when a layer cannot be made.
    bool initSubLayers();
    void setupForBattleStart();
    // The per-frame update the steps call with the frame time (0 settles a first frame).
    void update(float dt) override;

    virtual BattleEffectBaseLayer* getEffectBaseLayer() { return _effectBaseLayer.get(); }
    virtual engine::Layer* getCharacterInfoLayer() { return _characterInfoLayer.get(); }
    virtual BattleStageHeaderLayer* getHeaderLayer() { return _headerLayer.get(); }
    virtual BattleBGLayer* getBGLayer() { return _bgLayer.get(); }
    virtual BattleStageEffectLayer* getStageEffectBackLayer() { return _stageEffectBackLayer.get(); }
    virtual BattleStageEffectLayer* getStageEffectFrontLayer() { return _stageEffectFrontLayer.get(); }
    virtual engine::Array* getStageEffectsInStage() { return _stageEffectsInStage.get(); }
    virtual engine::Array* getStageEffectsInBattle() { return _stageEffectsInBattle.get(); }
    BattleComboLayer* getComboLayer() const { return _comboLayer.get(); }
    Battle::BenchWarmerDisplay* getBenchWarmerDisplay() const { return _benchWarmers.get(); }
    Battle::PartyEffectController* getPartyEffectController() const { return _partyEffectController.get(); }
    // The pause, play-speed and auto buttons ride on the header; none before the header is made.
    BattleProgressController* getProgressController() const;
    engine::Array* getCharacterLayers() const { return _characterLayers.get(); }
    engine::Array* getUnitLayers() const { return _unitLayers.get(); }
    engine::Array* getEnemyLayers() const { return _enemyLayers.get(); }

    // The stage layer's width and the height from the bottom of its container to the top of the
    // screen.
    engine::Size getVisibleSizeForFitTop() const;
    void setupBackGround(int id);
    void setupHeaderLayers();
    void initUpperUIPosition();
    // The quest's retry is open: the header grows by its retry information.
    bool isOpenRetry() const;

    // ---- formations and waves -----------------------------------------------------------------
    void setupUnitFormation();
    void setupEnemyFormationByStageNum(int wave);
    void setupForEnemiesByStageNum(int wave);
    void setupForNextStage();
    void setupForBeforeResurrectionEnemy();

    // ---- entering and idling ------------------------------------------------------------------
    void enterStageByUnits(float duration);
    void enterStageByUnits() { enterStageByUnits(1.0f); }
    void enterStageByEnemies(float duration);
    void enterStageByEnemies() { enterStageByEnemies(1.0f); }
    void completedEnterStageByUnits();
    void completedEnterStageByEnemies();
    void moveStageStart(float duration);
    void moveStageStartToUnit(float duration);
    void moveStageStartToUnit(engine::Dictionary* data);
    void playIdlingUnits();
    void setCharacterInfoDisplayForUnits(bool show);
    void setCharacterInfoDisplayForEnemies(bool show);
    void setupForBattleStartInit(int index);
    void playComboCountsEffect(int targetNumber);
    void updateComboLayre(float dt);

    // ---- action phases ------------------------------------------------------------------------
    void setupForInActionInit();
    void setupForBeforeAction();
    void setupForBeforePlay();
    void setupForAfterPlay() { resetDirectionSettings(); }
    void resetDirectionSettings();
    void setupForAfterAction();
    // No engine action runs on the stage and every unit and enemy view has finished its run.
    bool isFinishRunAction();

    // ---- characters ---------------------------------------------------------------------------
    // The first view whose character has the number; none.
    BattleCharacterLayer* getCharacterLayerByNo(unsigned int number) const;
    void updateHpLayers(unsigned int number, float value);
    void updateHpLayersAllCharacter(float value);
    void updateHpDisplayOfCharacters();
    void playDeadMotions();
    // New arrays of the enemy views playing their death, and of those whose death was played.
    engine::Array* getPlayingEnemyDead() const;
    engine::Array* getPlayedEnemyDead() const;

    // ---- drops --------------------------------------------------------------------------------
    bool isFinishDropItems() const;
    void updateForDropItems();
    void collectDropItems(bool countUp);
    void itemCountupFromCollect();
    void playCollectedEffectByDropItemType(int type);

    // ---- unit changes -------------------------------------------------------------------------
    void changeBattleUnit();
    void changeBattleUnitForAfter();
    void initBenchWarmers();
    void setupBenchWarmers();
    void updateBenchWarmers();
    void updateBenchWarmersPosition();

    // ---- stage effects (the stage's background effects and the special bosses' decorations) ---
    // An effect for the dictionary, not yet played, with executor and target 1, that neither holds
    // up the action nor leaves its layer when it ends; an effect without a tag takes the next tag
    // of its stage-effect layer. Null for a null dictionary or a name that gives no effect.
    BattleLayerEffect* createStageEffect(engine::Dictionary* data);
    // A stage layout effect of "ccbi/effects/bg/<name>.ccbi" for each name, on the add-layer
    // ("stage_back" or "stage_front"). The names come from the server: a name that is not a plain
    // relative one is refused with a log line. Null for no names or no add-layer.
    engine::Array* createStageEffectsData(const std::vector<std::string>& names, const std::string& addLayer);
    void addStageEffectsInStage(engine::Array* effects);
    void addStageEffectsInBattle(engine::Array* effects);
    // The stage's back and front background effects, made anew and played.
    void startStageEffectsInBattle();
    void startStageEffectsInStage();
    void endStageEffectsInStage();
    // Each effect on the back layer for "stage_back", else on the front one; an effect already
    // shown there is not played again.
    void playStageEffects(engine::Array* effects);
    // Ends every effect of the array by a delete effect on the effect's own layer; the array keeps
    // the ended effects.
    void endStageEffects(engine::Array* effects);
    // The delete effect that ends the effect; null for null.
    BattleLayerEffect* createStageEffectDelete(BattleLayerEffect* effect);
    // Every layout effect of the array runs the timeline (a layout without it ignores it).
    void changeStageEffectTimeLine(engine::Array* effects, const std::string& timeline);
    // The in-battle effects run "scroll" while the stage-start movie plays.
    void setupForStageInfoInit();
    void initStageEffectsInStage();
    void initStageEffectsInBattle();
    void releaseStageEffectsInStage();
    void releaseStageEffectsInBattle();

    // ---- party-status banner -----------------------------------------------------------------
    // Shows the banner of the stage's party status and powers down the units of its target
    // attributes; false, with nothing shown, when the stage has no status with data.
    bool playPartyStatusEffects();
    // True once no banner is left: a banner whose leaving move has ended is removed here.
    bool isFinishedPartyStatusEffects();

    // ---- end of a wave and of the battle ------------------------------------------------------
    void setupForStageWin();
    void setupForClear();
    void setupForBattleAfterEffect();
    void setupForBeforeResurrection();
    void setupForAfterResurrection();
    void startClearTimeRecordCheck();
    void playClearTimeRecordEffect();

    // ---- debug counters -----------------------------------------------------------------------
    void setupBattleEndParameters(engine::Node* node);
    void updateBattleEndParameters(engine::Node* node);

    std::string getDumpClassName() const override { return "BattleStageLayer"; }

private:
    template <typename T> bool addSubLayer(engine::RefPtr<T>& member, T* made, int zOrder);
    template <typename View> bool addCharacterViews(int count, engine::Array* characters, int firstNumber);
    void setupEnemyViews(int wave, bool dummyByViewCount);
    void enterStage(engine::Array* views, float duration);
    void completedEnterStage(engine::Array* views);
    BattleStageEffectSides stageEffectSides() const;
    void powerDownUnit(BattleCharacterLayer* view);
    void placeView(unsigned int number, const engine::Vec2& position, int zOrder);
    float retryInfoHeight() const;
    static BattleDataManager* dataManager();
    static BattleStageData* stageData();

    engine::RefPtr<engine::Array> _characterLayers;
    engine::RefPtr<engine::Array> _unitLayers;
    engine::RefPtr<engine::Array> _enemyLayers;
    engine::RefPtr<BattleBGLayer> _bgLayer;
    engine::RefPtr<BattleStageEffectLayer> _stageEffectBackLayer;
    engine::RefPtr<engine::Layer> _characterInfoLayer;
    engine::RefPtr<BattleStageEffectLayer> _stageEffectFrontLayer;
    engine::RefPtr<BattleStageHeaderLayer> _headerLayer;
    engine::RefPtr<Battle::BenchWarmerDisplay> _benchWarmers;
    engine::RefPtr<BattleComboLayer> _comboLayer;
    engine::RefPtr<BattleEffectBaseLayer> _effectBaseLayer;
    engine::RefPtr<Battle::PartyEffectController> _partyEffectController;
    engine::RefPtr<engine::Array> _stageEffectsInStage;
    engine::RefPtr<engine::Array> _stageEffectsInBattle;
};
