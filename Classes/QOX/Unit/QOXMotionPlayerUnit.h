#pragma once

#include "Battle/Action/BattleCharacterMotion.h"
#include "Battle/Action/CharacterMotion.h"
#include "Battle/BattleCharacterForMotion.h"

#include "engine/base/Ref.h"
#include "engine/scene/Layer.h"

#include <string>

namespace engine {
class SkeletonAnimation;
class Touch;
} // namespace engine

class BattleCharacter;

// One unit shown as its animated battle skeleton outside battle (the motion player of the
// collection, the garden's walkers, the training confirmation). It makes a display-only battle
// character from a small configuration, has the character's skeleton data prepared, and plays
// battle motions by id on itself, keeping the loop flag, speed and scale from one motion to the
// next; the two idling-charge motions add the charge or chant effect of the unit's attack
// attribute. The unit stands on its position (anchor at the middle of its bottom edge); its size,
// facing and, when allowed, its place by dragging can be changed.
class QOXMotionPlayerUnit : public engine::Layer {
public:
    static constexpr float kContentSide = 100.0f;
    static constexpr float kMinSizeRate = 0.1f;
    static constexpr float kMaxSizeRate = 5.0f;
    // The tag of the charge or chant effect among the unit's children.
    static constexpr int kEffectTag = 1;
    static constexpr const char* kEffectLoaderName = "BattleCCBEffectCharacter";

    ENGINE_CREATE_FUNC(QOXMotionPlayerUnit)

    QOXMotionPlayerUnit() = default;
    // Takes the character off the motion before both are let go.
    ~QOXMotionPlayerUnit() override;

    bool init() override;
    // A 100 x 100 unit of the configured character, its skeleton data ready, playing its current
    // motion (idling at first) at its size.
    virtual void setup(BattleCharacterForMotion::Config& config);
    virtual BattleCharacterMotion* getMotion() const { return _motion.get(); }
    virtual BattleCharacterForMotion* getCharacter() const { return _character.get(); }

    // A new character of the configuration replaces the held one; a configuration that makes none
    // keeps it.
    void setCharacter(BattleCharacterForMotion::Config& config);
    // The character's skeleton data cached by the motion resources, or, without them, its motion
    // files copied for the battle's data manager. Nothing for null.
    static void updateResources(BattleCharacterForMotion* character, BattleCharacterForMotion::Config& config);
    // Plays the held motion's id again, or idling when none is held.
    void setupSpine(BattleCharacterForMotion* character);
    // The motion of the id (ids outside the table give idling) in place of the held one, with its
    // loop flag, speed and skeleton scale; nothing without a character.
    void playMotion(MotionID motionId);
    // The held motion played again with the loop flag and speed; nothing without a motion.
    void updatePlayConfig(bool loop, float timeScale);
    // Null without a motion.
    engine::SkeletonAnimation* getSkeletonNode() const;

    // The size rate, kept between 0.1 and 5.0; the node's scale is not changed here.
    void updateSizeRate(float rate);
    float getSizeRate() const { return _sizeRate; }
    // The node's scale from the size rate and the direction.
    void updateScale();
    // Smaller or larger by that fraction of the current size.
    void scaleDown(float step);
    void scaleUp(float step);
    // +1 (as drawn) for d at least 1, -1 (mirrored) otherwise; nothing when d is the direction.
    void updateDirection(float direction);
    float getDirection() const { return _direction; }

    // Whether the touch lands inside the unit's rectangle; false for null.
    bool isContainsTouchPoint(engine::Touch* touch) const;
    void setMoveEnabled(bool enabled) { _moveEnabled = enabled; }
    bool isMoveEnabled() const { return _moveEnabled; }
    // While moving is allowed, the unit follows the touch's last move.
    void traceTouchPoint(engine::Touch* touch);

    // The charge effect for idling-attack, the chant effect for idling-magic, of the character's
    // attack attribute, in place of an earlier effect of the node; nothing unless all are given.
    static void applyEffect(engine::Node* node, BattleCharacterMotion* motion, BattleCharacter* character);
    // The effect file of the motion for the character's attack attribute; "" for other motions.
    static std::string effectPathOf(BattleCharacterMotion* motion, BattleCharacter* character);

    std::string getDumpClassName() const override { return "QOXMotionPlayerUnit"; }

protected:
    void initSubLayers();

private:
    float _sizeRate = 1.0f;
    float _direction = 1.0f;
    bool _moveEnabled = false;
    engine::RefPtr<BattleCharacterMotion> _motion;
    engine::RefPtr<BattleCharacterForMotion> _character;
};
