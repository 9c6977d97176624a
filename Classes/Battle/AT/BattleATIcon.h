#pragma once

#include "Battle/Action/CharacterMotion.h"

#include "engine/base/Geometry.h"
#include "engine/scene/Layer.h"

#include <string>

class BattleCharacter;
class BattleCharacterMotion;

// One character's small figure on the AT gauge. It walks from the left toward the action end as
// the character's wait runs down, dashes when its turn is near, and stands still where an
// abnormal state that stops AT caught it. The layer is 40 x 40 and placed by its bottom centre.
class BattleATIcon : public engine::Layer {
public:
    static constexpr float kSide = 40.0f;
    // Where a figure waits off the gauge, to the left; the enemy row lies 30 above the unit row.
    static constexpr float kOffGaugeX = -200.0f;
    static constexpr float kEnemyRowY = 30.0f;
    static constexpr int kBGLayerTag = 200;

    ENGINE_CREATE_FUNC(BattleATIcon)

    ~BattleATIcon() override;

    std::string getDumpClassName() const override { return "BattleATIcon"; }

    bool init() override;

    // Binds the figure to the character: shown and enabled only while the character is on the
    // field; off the gauge until its wait places it. Nothing for null.
    virtual void setupWithCharacter(BattleCharacter* character);
    // Every frame: follows the character's life, state and wait.
    void update(float dt) override;
    virtual void setEnable(bool enable);
    virtual bool isEnable() const { return _enable; }
    // The next wave: a figure in use dashes off to the right, one not in use hides.
    virtual void getOutForView();
    virtual void enterBattle();
    virtual void dropoutBattle();
    // The push-back of an action: the damage motion, then the place of the new wait.
    virtual void playWaitBack(float wait);
    virtual void playMotion(MotionID motionId);
    // Back where the character's figure stood when AT stopped it, if it stood anywhere.
    virtual void setPositionAtStoppingWait();
    // Moves the figure when forced or while it follows the wait; otherwise it stays put.
    virtual void setPositionOnBar(const engine::Vec2& position, bool force);
    virtual void changeMotion(MotionID motionId);
    virtual void updateMotion(BattleCharacter* character);
    virtual void updatePosition(float wait);
    // The figures carry no number; kept for the callers that ask.
    virtual void setupNumberIcon() {}
    virtual unsigned int getTargetCharacterNumber() const { return _targetCharacterNumber; }
    virtual bool getUpdatePositionFlag() const { return _updatePositionFlag; }
    virtual engine::Node* getNumberIcon() const { return _numberIcon; }
    virtual engine::Layer* getBGLayer() const { return _bgLayer; }

    // The motion whose skeleton is shown, or null.
    BattleCharacterMotion* getMotion() const { return _motion; }

protected:
    // Target number, visible, enabled and off-gauge position are the subclass's; this empties the
    // BG layer's geometry as every figure needs it.
    void setupBGLayer();
    // Lets go of the kept motion and keeps the given one (or none).
    void keepMotion(BattleCharacterMotion* motion);
    void setTargetCharacterNumber(unsigned int number) { _targetCharacterNumber = number; }
    void setUpdatePositionFlag(bool flag) { _updatePositionFlag = flag; }

private:
    bool _enable = false;
    bool _updatePositionFlag = true;
    unsigned int _targetCharacterNumber = 0;
    BattleCharacterMotion* _motion = nullptr;
    engine::Layer* _bgLayer = nullptr;
    engine::Node* _numberIcon = nullptr;
};
