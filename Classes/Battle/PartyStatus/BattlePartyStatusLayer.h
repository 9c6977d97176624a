#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/Layer.h"

#include <string>
#include <vector>

class BattleActionResultData;
class BattleCharacter;
class BattleUnitStatusLayer;
class CommandSelectInfo;

// The unit status panels under the stage: up to five panels of the units on the field stacked from
// the top, the others waiting off screen. It slides them in and out as units enter and leave the
// field, forwards HP, buffs and executed commands to the right panel, keeps each unit's command
// choice in the deck information across waves, and every 4 seconds of play lets the panels glow
// together.
class BattlePartyStatusLayer : public engine::Layer {
public:
    static constexpr int kPanelCount = 10;
    static constexpr int kOnScreenCount = 5;
    static constexpr int kTagEnter = 100;
    static constexpr int kTagDropout = 101;
    static constexpr float kSynchronizedInterval = 4.0f;

    ENGINE_CREATE_FUNC(BattlePartyStatusLayer)

    std::string getDumpClassName() const override { return "BattlePartyStatusLayer"; }

    ~BattlePartyStatusLayer() override;

    // The panels, off screen; false when one cannot be made.
    bool init() override;
    void createLayers();
    void initDisplayOrders();

    virtual const std::vector<int>& getStatusLayerDisplayOrders() const { return _displayOrders; }
    virtual bool getInitedBattleFlag() const { return _initedBattle; }
    virtual float getElapsedTimeUnitSynchronizedAction() const { return _elapsedSynchronized; }
    virtual void setElapsedTimeUnitSynchronizedAction(float seconds) { _elapsedSynchronized = seconds; }

    // Every 4 seconds of frame time the panels in battle run their synchronized effects.
    void update(float dt) override;

    // The first wave's set-up (once per battle): panels filled, laid out, their choices restored,
    // and sliding in.
    void updateSetupStage(int index);
    void setupForResurrection();
    void setupWithUnits();
    // Five on-screen places from the top, then five off screen.
    std::vector<engine::Vec2> getPositionsOfUnitLayers() const;
    void enterBattleStatusLayers();
    void dropoutBattleStatusLayers();
    bool isFinishedDropoutBattleStatusLayers() const { return isFinishedAction(kTagDropout); }
    bool isFinishedEnterBattleStatusLayers() const
    {
        return isFinishedAction(kTagEnter) && isFinishedActionOfIcon(kTagEnter);
    }
    bool isFinishedAction(int tag) const;
    bool isFinishedActionOfIcon(int tag) const;

    // The panel of unit `number`; none for numbers without one.
    BattleUnitStatusLayer* getUnitStatusLayerByNumber(unsigned int number) const;
    // Panel i belongs to the i-th unit of the party.
    const std::vector<BattleUnitStatusLayer*>& getUnitStatusLayers() const { return _statusLayers; }

    void updateUnitStatusLayer(unsigned int number);
    // The panel of unit `number` after a result on it, or after its action with that command
    // (-1: none).
    virtual void updateUnitStatusLayer(unsigned int number, BattleActionResultData* result);
    virtual void updateUnitStatusLayer(unsigned int number, int commandId);
    void updateUnitStatusLayers();
    void updateHpLayers(unsigned int number, int value);
    void updateHpLayersAllCharacter(int value);
    void updateHPDisplayOfCharacters();
    // A transformed unit's panel is built again for its new form.
    void transformed(BattleCharacter* character);

    void loadCommandSelectInfo(BattleUnitStatusLayer* panel);
    void loadCommandSelectInfo();
    void reloadCommandSelectInfo();
    // The choices go into the deck information, which is saved unless the battle plays itself.
    void saveCommandSelectInfo();

    void setupForNextStage();
    void setupForBattleEnd();
    void setupForBattleStart();
    void setupForBeforeResult();
    void setupForBeforeAction() {}
    // After units moved between field and bench: the field panels take the places of the
    // formation's order, new ones waiting left of the screen to slide in.
    void updateUnitStatusLayerForChangeUnit();

private:
    static BattleCharacter* characterOf(unsigned int number);
    static CommandSelectInfo* selectInfo();
    void setupPanels();

    // Counted; also children of this layer.
    std::vector<BattleUnitStatusLayer*> _statusLayers;
    std::vector<int> _displayOrders;
    bool _initedBattle = false;
    float _elapsedSynchronized = 0.0f;
};
