#pragma once

#include "Battle/Action/BattleLayerEffect.h"

#include "engine/base/Ref.h"

#include <vector>

namespace engine {
class Node;
}

namespace Battle {

class PartyData;

// The party-wide effects of the two sides (the wall buff's visual) on the front stage-effect
// layer. This form shows no effect of its own accord: it keeps the records it is given, and
// dismisses those whose buff the side no longer holds.
class PartyEffectController : public engine::Ref {
public:
    // One shown effect: the buff id and its effect node (retained, a child of the effect layer).
    struct Buff {
        int buffId = 0;
        engine::RefPtr<BattleLayerEffect> effect;
    };

    // Null party data makes a controller that does nothing.
    static PartyEffectController* create(PartyData* partyData, engine::Node* effectNode);

    virtual bool init(PartyData* partyData, engine::Node* effectNode);

    // The first record of the side (1 units, else enemies) with the buff id into `out`; false
    // when there is none.
    bool getBuff(Buff& out, int force, int buffId) const;
    void addBuff(int force, const Buff& buff);
    // The effects of buffs that newly appeared; none in this form.
    void appearEffectsIfNeeded() {}
    // Dismisses and drops the records whose side no longer holds a buff of their id.
    void dismissEffectsIfNeeded();

    engine::Node* getEffectNode() const { return _effectNode; }

private:
    std::vector<Buff>& referBuffStorage(int force) { return force == 1 ? _unitBuffs : _enemyBuffs; }
    const std::vector<Buff>& referBuffStorage(int force) const { return force == 1 ? _unitBuffs : _enemyBuffs; }

    // Owned by the data manager and the stage layer, which outlive the controller.
    PartyData* _partyData = nullptr;
    engine::Node* _effectNode = nullptr;
    std::vector<Buff> _unitBuffs;
    std::vector<Buff> _enemyBuffs;
};

} // namespace Battle
