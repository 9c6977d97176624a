#pragma once

#include "Core/Scene/KWLayer.h"
#include "Debug/TestBattleEditBox.h"

#include "engine/base/Ref.h"
#include "engine/text/Label.h"
#include "engine/ui/Control.h"
#include "engine/ui/ControlSlider.h"
#include "engine/ui/EditBoxDelegate.h"

#include <string>
#include <vector>

class BattleCharacter;
class TestBattleEnemy;
class TestBattleUnit;

// The AT gauge test's controls over the hidden party panel, on two sliding pages: the first sets
// the agility and AT speed factor of the test unit and the test enemy (the only survivors of the
// AT set-up), adds buffs, switches resistance and resets the waits; the second runs the battle's
// end-by-wait monitor with a chosen limit. Every frame it shows each survivor's agility, wait and
// progress of the last frame. A side without its test character is left out everywhere.
class TestBattleATLayer : public KWLayer, public engine::EditBoxDelegate {
public:
    enum Tag : int {
        kTagUnitAgilitySlider = 100,
        kTagEnemyAgilitySlider = 101,
        kTagATSpeedRateSlider = 102,
        kTagUnitAgilityUp = 103,
        kTagUnitAgilityDown = 104,
        kTagEnemyAgilityUp = 105,
        kTagEnemyAgilityDown = 106,
        kTagWaitReset = 107,
        kTagBuffUp = 108,
        kTagBuffDown = 109,
        kTagResistOn = 110,
        kTagResistOff = 111,
        kTagSlideLeft = 112,
        kTagSlideRight = 113,
        kTagEndWaitBox = 114,
        kTagEndWaitStart = 115,
        kTagEndWaitStop = 116,
    };
    static constexpr float kDefaultATSpeedRate = 0.0005f;
    static constexpr float kResetWait = 200.0f;
    static constexpr float kAgilityStep = 10.0f;
    static constexpr int kBuffValue = 50;
    static constexpr float kSlideDuration = 0.5f;

    ENGINE_CREATE_FUNC(TestBattleATLayer)
    ~TestBattleATLayer() override;

    // The layer, the test numbers (the enemy's is the one the AT set-up keeps alive) and the pages.
    bool init() override;
    // The controls built on the layer's size, the start values, and the per-frame update.
    void onEnter() override;
    // The frame, then the agility, wait, progress and end-wait displays.
    void update(float dt) override;

    void editBoxReturn(engine::EditBox* /*editBox*/) override {}
    virtual int getTestUnitNumber() const { return _testUnitNumber; }
    virtual int getTestEnemyNumber() const { return _testEnemyNumber; }
    virtual engine::Label* getUnitAgilityLabel() const { return _unitAgilityLabel.get(); }
    virtual engine::Label* getEnemyAgilityLabel() const { return _enemyAgilityLabel.get(); }
    virtual engine::ControlSlider* getUnitAgilitySlider() const { return _unitAgilitySlider.get(); }
    virtual engine::ControlSlider* getEnemyAgilitySlider() const { return _enemyAgilitySlider.get(); }
    virtual engine::Label* getUnitWaitLabel() const { return _unitWaitLabel.get(); }
    virtual engine::Label* getEnemyWaitLabel() const { return _enemyWaitLabel.get(); }
    virtual engine::Label* getUnitProgressLabel() const { return _unitProgressLabel.get(); }
    virtual engine::Label* getEnemyProgressLabel() const { return _enemyProgressLabel.get(); }
    virtual engine::Label* getATSpeedRateLabel() const { return _atSpeedRateLabel.get(); }
    virtual engine::ControlSlider* getATSpeedRateSlider() const { return _atSpeedRateSlider.get(); }
    virtual TestBattleEditBox* getEndWaitEditBox() const { return _endWaitEditBox.get(); }
    virtual engine::Label* getEndWaitMonitorLabel() const { return _endWaitMonitorLabel.get(); }
    virtual engine::Layer* getContainerLayer() const { return _containerLayer.get(); }

    // The battle's character of the test number when it is a test character of that side; none
    // otherwise (also without a battle).
    TestBattleUnit* getTestUnit() const;
    TestBattleEnemy* getTestEnemy() const;

    // The slider's value plus the delta becomes the character's test agility and the slider's
    // value (clamped by the slider, whose handler then sets the agility again).
    void updateCharacterAgility(BattleCharacter* character, float delta);
    void updateCharacterAgilityBySlider(BattleCharacter* character, engine::ControlSlider* slider);
    // Both test characters' AT speed factor, and the rate label.
    void updateATRateBySlider(engine::ControlSlider* slider);
    // An agility buff of +50 (up) or -50 for 3 turns on both test characters.
    void addBuff(bool up);
    // On: a resistance buff for 99 turns on both; off: both lose their down buffs' effect.
    void setResistBuffEnabled(bool on);
    void resetWait();
    // -1 towards the first page, +1 towards the second; nothing past either end or for 0.
    void slideContainer(int direction);
    // The battle's end monitor counts the box's wait (0 when it is no number) and the AT layer
    // shows its symbol icons.
    void startEndWait();
    void stopEndWait();

    void updateAgilityLabel();
    void updateCharacterWait();
    void updateCharacterProgress();
    void updateEndWait();

    // The controls' handlers, by the sender's tag.
    void actionOfSlider(engine::Ref* sender, engine::Control::EventType event);
    void actionOfButton(engine::Ref* sender, engine::Control::EventType event);

    std::string getDumpClassName() const override { return "TestBattleATLayer"; }

protected:
    void initSubLayers();
    void initEndWaitController(const engine::Vec2& origin);
    void setupForStart();

private:
    engine::Label* addLabel(engine::Node* parent, const std::string& text, float fontSize,
                            const engine::Vec2& position);
    engine::ControlSlider* addSlider(float minimum, float maximum, int tag, const engine::Vec2& position);
    void addButton(engine::Node* parent, const char* title, int tag, const engine::Vec2& position,
                   const engine::Size& size);
    void takeProgressController();
    // Both test characters that exist.
    std::vector<BattleCharacter*> testCharacters() const;

    int _testUnitNumber = 0;
    int _testEnemyNumber = 0;
    std::vector<int> _pages;
    engine::RefPtr<engine::Layer> _containerLayer;
    engine::RefPtr<engine::Label> _unitAgilityLabel;
    engine::RefPtr<engine::Label> _enemyAgilityLabel;
    engine::RefPtr<engine::ControlSlider> _unitAgilitySlider;
    engine::RefPtr<engine::ControlSlider> _enemyAgilitySlider;
    engine::RefPtr<engine::Label> _unitWaitLabel;
    engine::RefPtr<engine::Label> _enemyWaitLabel;
    engine::RefPtr<engine::Label> _unitProgressLabel;
    engine::RefPtr<engine::Label> _enemyProgressLabel;
    engine::RefPtr<engine::Label> _atSpeedRateLabel;
    engine::RefPtr<engine::ControlSlider> _atSpeedRateSlider;
    engine::RefPtr<TestBattleEditBox> _endWaitEditBox;
    engine::RefPtr<engine::Label> _endWaitMonitorLabel;
};
