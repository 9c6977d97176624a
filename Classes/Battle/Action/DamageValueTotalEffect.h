#pragma once

#include "Battle/Action/BattleLayerEffect.h"
#include "Core/Widget/KWLabel.h"

#include "engine/base/Color.h"

#include <vector>

// The running total of an action's damage over its target: it shakes, then squashes away. Only
// one total per target is shown: a new one finishes the one before at once. A damage total also
// moves the target's HP bars.
class DamageValueTotalEffect : public BattleLayerEffect {
public:
    ENGINE_CREATE_FUNC(DamageValueTotalEffect)

    using BattleLayerEffect::setup;
    // Sets up from the damage dictionary and places the effect at `position` (the character
    // view's position).
    virtual void setup(engine::Dictionary* data, const engine::Vec2& position);
    // The default movement of the number, used when the data brings no "CCAction" of its own.
    virtual void runDefaultAction();
    virtual int getDamageOne() { return _damageOne; }
    virtual void setDamageOne(int damage) { _damageOne = damage; }
    virtual int getTargetNo() { return _targetNo; }
    virtual void setTargetNo(int number) { _targetNo = number; }
    virtual int getAttrAffinity() { return _attrAffinity; }
    virtual void setAttrAffinity(int affinity) { _attrAffinity = affinity; }
    virtual int getDamageType() { return _damageType; }
    virtual void setDamageType(int type) { _damageType = type; }

    void play(engine::Node* node) override;

    KWLabel* getLabel() const { return _label.get(); }

    std::string getDumpClassName() const override { return "DamageValueTotalEffect"; }

protected:
    // The size of the numbers for a 640-wide frame.
    static constexpr int kBaseFontSize = 37;
    // The kinds of result (`BattleActionResultData` types) that concern the numbers.
    static constexpr int kDamageTypeDamage = 1;
    static constexpr int kDamageTypeRecovery = 2;
    static constexpr int kDamageTypeMPRecovery = 4;

    // Font size and colour of a damage number by the attribute affinity of the hit; also keeps
    // the affinity.
    struct NumberLook {
        int size = 0;
        engine::Color3B color;
    };
    NumberLook lookByAffinity(engine::Dictionary* data, int baseSize);
    // "damage_target_no", or "executor_number" when the executor is the one hit.
    static int targetNumberOf(engine::Dictionary* data);
    // A base size for a 640-wide frame at the device's frame width, as a whole font size.
    static int scaledFontSize(int baseSize);
    // The set-up all numbers share: the id, no waiting and the duration fixed before the base keys
    // (so the data's "Duration" may override it), the hit's target, kind and value, the label of
    // the key's value at `labelPosition`, and the effect placed at `position`.
    void setupNumber(engine::Dictionary* data, const engine::Vec2& position, int id, float duration, const char* key,
                     const NumberLook& look, const engine::Vec2& labelPosition);
    // Finishes a number of this class that already shows for the same target on the node.
    template <typename T> void finishPreviousNumber(engine::Node* node);
    bool hasOwnMovement();
    void moveHPBars(int value);

    engine::RefPtr<KWLabel> _label;
    int _damageOne = 0;
    int _targetNo = 0;
    int _attrAffinity = 0;
    int _damageType = 0;
};

template <typename T> void DamageValueTotalEffect::finishPreviousNumber(engine::Node* node)
{
    if (node == nullptr) {
        return;
    }
    // A copy: finishing removes the old number from the list being walked.
    const std::vector<engine::Node*> children = node->getChildren();
    for (engine::Node* child : children) {
        auto* previous = dynamic_cast<T*>(child);
        if (previous != nullptr && previous != this && previous->getTag() == getTag()) {
            previous->forcedFinish();
        }
    }
}
