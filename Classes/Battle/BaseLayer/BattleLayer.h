#pragma once

#include "Battle/AT/BattleATLayer.h"
#include "Battle/Action/ActionItemOperator.h"
#include "Battle/PartyStatus/BattlePartyStatusLayer.h"
#include "Battle/Stage/BattleStageLayer.h"
#include "Battle/Stage/StageInfoLayer.h"
#include "Core/Scene/KWLayer.h"

class BattleDataSettingLayer;
class BattleTalkLayer;
class DragControllerLayer;

// The root layer of the battle screen: it owns the stage, the AT gauge, the party status area, the
// stage information and the action item operator, and shows the battle's dialogs and directions.
// This form builds its sub-layers without a layout and shows no dialog or direction: a direction
// has ended as soon as it is asked for, and one that ends by reserving a step reserves it then.
class BattleLayer : public KWLayer {
public:
    ENGINE_CREATE_FUNC(BattleLayer)

    ~BattleLayer() override;

    // Makes the action item operator; false when it cannot be made.
    bool init() override;
    // Registers the layer with the battle's layer manager; called once right after creation.
    virtual void setupForInit();
    // The battle system's frame, then the action item operator's, with the frame time.
    void update(float dt) override;

    virtual BattleStageLayer* getStageLayer() { return _stageLayer.get(); }
    virtual BattleATLayer* getATLayer() { return _atLayer.get(); }
    virtual BattlePartyStatusLayer* getPartyStatusLayer() { return _partyStatusLayer.get(); }
    virtual Battle::StageInfoLayer* getStageInfoLayer() { return _stageInfoLayer.get(); }
    virtual BattleTalkLayer* getTalkLayer() { return _talkLayer; }
    // None: no loading layer is shown.
    virtual BattleDataSettingLayer* getDataSettingLayer() { return nullptr; }
    virtual ActionItemOperator* getActionItemOperator() { return _actionItemOperator.get(); }
    // None: the command buttons take no touches yet.
    virtual DragControllerLayer* getDragControllerLayer() { return nullptr; }

    virtual void displayDataSettingLayer() {}
    void dismissDataSettingLayer() {}
    // Builds the sub-layers (stage, AT gauge, party status, stage information).
    virtual void setupForBattleStart();
    // Removes and releases the sub-layers.
    virtual void removeLayers();

    // Plays the task properties as one action item of the operator.
    void startActionByOperator(engine::Array* properties);
    void resetAllActionByOperator();
    bool isFinishedAllActionOperation() const;
    void setupHpDisplayOfCharacters() {}

    void setupTalkLayer();
    void removeTalkLayer();
    void setupEndTalkLayer(int /*index*/) {}
    void updateEndTalkLayer(float /*dt*/) {}
    bool isEndTalked() const { return true; }
    void removeEndTalkLayer() {}
    void setupStageWinLayer() {}
    bool isEndStageWinDirection() const { return true; }
    void removeStageWinLayer() {}
    // The clear direction ends at once and reserves the end step.
    void setupClearLayer();
    // The game-over layer is passed at once, as by a touch: the end step is reserved.
    void setupGameOverLayer();
    // The continue dialog is declined at once: game over is reserved.
    void displayContinueLayer();
    // The after-battle effect ends at once and reserves the end step.
    void displayBattleAfterEffectLayer();
    // No pause menu is shown: the battle stays paused until it is played again.
    void displayPauseLayer() {}
    // The failed-load dialog is answered at once: back to the top is reserved.
    void displayFailedLoadDialog();

private:
    template <typename T> void addSubLayer(engine::RefPtr<T>& member);

    engine::RefPtr<BattleStageLayer> _stageLayer;
    engine::RefPtr<BattleATLayer> _atLayer;
    engine::RefPtr<BattlePartyStatusLayer> _partyStatusLayer;
    engine::RefPtr<Battle::StageInfoLayer> _stageInfoLayer;
    // A child of this layer, not counted.
    BattleTalkLayer* _talkLayer = nullptr;
    engine::RefPtr<ActionItemOperator> _actionItemOperator;
};
