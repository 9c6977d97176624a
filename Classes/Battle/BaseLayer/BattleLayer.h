#pragma once

#include "Battle/AT/BattleATLayer.h"
#include "Battle/Action/ActionItemOperator.h"
#include "Battle/Loading/BattleDataSettingLayer.h"
#include "Battle/PartyStatus/BattlePartyStatusLayer.h"
#include "Battle/Stage/BattleHideCommandLayer.h"
#include "Battle/Stage/BattleStageLayer.h"
#include "Battle/Stage/DragControllerLayer.h"
#include "Battle/Stage/StageInfoLayer.h"
#include "Core/Scene/KWLayer.h"
#include "Maintenance/KeyEventHandleLayerObserver.h"

#include "engine/layout/MemberVariableAssigner.h"

class BattleTalkLayer;
class ModalLayer;

// The root layer of the battle screen. Its layout gives five containers (stage, AT gauge, party
// status, battle information, stage information) into which it puts its sub-layers; it owns
// those, the action item operator and the dialogs and full-screen directions of the battle, drives
// the battle once a frame while its scene lets it run, and turns the back key into a pause.
class BattleLayer : public KWLayer, public engine::MemberVariableAssigner, public KeyEventHandleLayerObserver {
public:
    static constexpr const char* kLoaderName = "BattleLayer";
    static constexpr const char* kLayoutFile = "ccbi/battle/BattleLayer.ccbi";

    // Child tags of the full-screen directions and the failed-load dialog.
    static constexpr int kTagStageWin = 999;
    static constexpr int kTagClear = 1000;
    static constexpr int kTagGameOver = 1001;
    static constexpr int kTagFailedLoad = 1004;
    // Tags of the dialogs inside modal layers.
    static constexpr int kTagContinue = 1002;
    static constexpr int kTagPause = 1003;
    // The music a wave without its own plays.
    static constexpr int kDefaultBgmNumber = 31;
    // The party status area's left part (the unit pictures) takes no command touches.
    static constexpr float kDragControllerInset = 104.0f;

    ENGINE_CREATE_FUNC(BattleLayer)

    // The layer read from its layout file; null (with a log line) when the file cannot be read or
    // its root is another class.
    static BattleLayer* createFromCcbi();

    // Releases the operator, then removeLayers().
    ~BattleLayer() override;

    // ---- layout bindings ----------------------------------------------------------------------
    // The five containers, each a layer, by their names; any other name is declined.
    bool onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;

    // Makes the action item operator (once) and registers the layer with the battle's layer
    // manager; called once right after creation.
    virtual void setupForInit();
    // createLayers(), the AT icons, the battle's sound volumes and the running wave's music.
    virtual void setupForBattleStart();
    // Removes every child and releases the sub-layers and the containers.
    virtual void removeLayers();
    // Shows the loading screen in a modal layer and starts its start animation.
    virtual void displayDataSettingLayer();
    // The back key asks for a pause; other keys do nothing.
    void keyClick(int key) override;
    // Builds the sub-layers into the containers (into the layer itself for a missing container).
    virtual void createLayers();

    virtual BattleStageLayer* getStageLayer() { return _stageLayer.get(); }
    virtual BattleATLayer* getATLayer() { return _atLayer.get(); }
    virtual BattlePartyStatusLayer* getPartyStatusLayer() { return _partyStatusLayer.get(); }
    virtual Battle::StageInfoLayer* getStageInfoLayer() { return _stageInfoLayer.get(); }
    virtual BattleTalkLayer* getTalkLayer() { return _talkLayer; }
    // None when no loading screen is shown.
    virtual BattleDataSettingLayer* getDataSettingLayer() { return _dataSettingLayer.get(); }
    virtual ActionItemOperator* getActionItemOperator() { return _actionItemOperator.get(); }
    virtual DragControllerLayer* getDragControllerLayer() { return _dragControllerLayer.get(); }
    // Only in auto-battle stages.
    virtual BattleHideCommandLayer* getHideCommandLayer() { return _hideCommandLayer.get(); }

    engine::Layer* getCcbStageLayer() const { return _ccbStageLayer.get(); }
    engine::Layer* getCcbATLayer() const { return _ccbATLayer.get(); }
    engine::Layer* getCcbPartyStatusLayer() const { return _ccbPartyStatusLayer.get(); }
    engine::Layer* getCcbBattleInfoLayer() const { return _ccbBattleInfoLayer.get(); }
    engine::Layer* getCcbStageInfoLayer() const { return _ccbStageInfoLayer.get(); }

    // Plays the task properties as one action item of the operator.
    void startActionByOperator(engine::Array* properties);
    // Hides the busy indicator and takes the scene's keys.
    void onEnter() override;
    void onExit() override;
    // While the layer runs: the battle system's frame, the action item operator's, then the
    // hide-command layer shown exactly in auto mode.
    void update(float dt) override;

    // The destination's size, anchor, scale and visibility from the source; its place (0, 0).
    static void copyLayerProperty(engine::Node* dst, engine::Node* src);
    // The picture hanging from the top edge of the party status area, centred, in the container.
    static void addBackground(engine::Node* container, engine::Node* partyStatus);

    // ---- action items -------------------------------------------------------------------------
    void resetAllActionByOperator();
    bool isFinishedAllActionOperation() const;

    // ---- loading screen -----------------------------------------------------------------------
    void dismissDataSettingLayer();

    // ---- talk ---------------------------------------------------------------------------------
    void setupTalkLayer();
    void removeTalkLayer();
    void setupEndTalkLayer(int stageIndex);
    void updateEndTalkLayer(float dt);
    bool isEndTalked() const;
    void removeEndTalkLayer();

    // ---- full-screen directions ---------------------------------------------------------------
    void setupStageWinLayer();
    void removeStageWinLayer();
    bool isEndStageWinDirection() const;
    void setupClearLayer();
    void removeClearLayer();
    void setupGameOverLayer();
    void removeGameOverLayer();
    // Any modal dialog goes first; a failed-load dialog already shown stays the only one.
    void displayFailedLoadDialog();

    // ---- dialogs in modal layers --------------------------------------------------------------
    void displayContinueLayer();
    // The pause menu: the command buttons stop reacting and the screen may turn off.
    void displayPauseLayer();
    // Closes the pause menu, undoes what showing it did and resumes the battle.
    void dismissPauseLayer();
    void actionOfPausingLayer(int actionId);
    void displayBattleAfterEffectLayer();

    // ---- HP display and keys ------------------------------------------------------------------
    void setupHpDisplayOfCharacters();
    // Pauses through the stage's progress controller unless a modal layer is shown, the battle is
    // the tutorial, or the current step may not be paused.
    void actionOfBackKeyEvent();

    std::string getDumpClassName() const override { return "BattleLayer"; }

protected:
    // A modal layer without close button, with a black background of that opacity, showing the
    // node, displayed on the managing scene (kept undisplayed without one).
    ModalLayer* displayInModal(engine::Node* contents, unsigned char opacity);
    // Keeps the loading screen that dismissDataSettingLayer() takes away, for layers that build
    // their own.
    void setDataSettingLayer(BattleDataSettingLayer* layer) { _dataSettingLayer = layer; }
    // Takes the drag controller off the layer and lets it go, for layers without command buttons.
    void releaseDragControllerLayer();

private:
    void dismissModal();
    // Into the container, or into the layer itself without one.
    void addToContainer(engine::Node* container, engine::Node* layer);
    void createDragControllerLayer();
    void setContainer(engine::RefPtr<engine::Layer>& slot, engine::Node* node, const std::string& name);

    engine::RefPtr<engine::Layer> _ccbStageLayer;
    engine::RefPtr<engine::Layer> _ccbATLayer;
    engine::RefPtr<engine::Layer> _ccbPartyStatusLayer;
    engine::RefPtr<engine::Layer> _ccbBattleInfoLayer;
    engine::RefPtr<engine::Layer> _ccbStageInfoLayer;
    engine::RefPtr<BattleStageLayer> _stageLayer;
    engine::RefPtr<BattleATLayer> _atLayer;
    engine::RefPtr<BattlePartyStatusLayer> _partyStatusLayer;
    engine::RefPtr<Battle::StageInfoLayer> _stageInfoLayer;
    // A child of this layer, not counted.
    BattleTalkLayer* _talkLayer = nullptr;
    engine::RefPtr<BattleDataSettingLayer> _dataSettingLayer;
    engine::RefPtr<ActionItemOperator> _actionItemOperator;
    engine::RefPtr<DragControllerLayer> _dragControllerLayer;
    engine::RefPtr<BattleHideCommandLayer> _hideCommandLayer;
};
