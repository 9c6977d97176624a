#pragma once

#include "engine/actions/CallFunc.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/scene/Node.h"

namespace engine {
class Dictionary;
class Label;
} // namespace engine

// A self-contained node that shows a pair of damage numbers (the hit and the running total) at a
// point, keeping the total of the hits it was given.
class BattleDamageLayer : public engine::Node {
public:
    ENGINE_CREATE_FUNC(BattleDamageLayer)

    ~BattleDamageLayer() override;

    bool init() override;
    void resetParameters();
    void setCallBackFunction(engine::Ref* target, engine::SEL_CALLFUNC member);
    // Calls the callback when one is set.
    void finishNotification();
    // Moves the node to `position` and plays the hit's number (not for recoveries) and the total
    // (a recovery number for recoveries) at its centre; "damage_value_total" is written into `data`.
    void displayDamage(const engine::Vec2& position, engine::Dictionary* data);
    // Fades the node out over a second, then removes it.
    void fadeOutDamage();

    int getTotalDamage() const { return _totalDamage; }
    int getLastDamage() const { return _lastDamage; }
    engine::Label* getLabel() const { return _label.get(); }

    std::string getDumpClassName() const override { return "BattleDamageLayer"; }

private:
    void playNumber(int effectId, engine::Dictionary* data);

    int _totalDamage = 0;
    int _lastDamage = 0;
    engine::Ref* _callbackTarget = nullptr;
    engine::SEL_CALLFUNC _callbackMember = nullptr;
    engine::RefPtr<engine::Label> _label;
};
