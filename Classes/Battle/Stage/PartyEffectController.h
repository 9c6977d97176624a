#pragma once

#include "Battle/Action/BattleLayerEffect.h"

#include "engine/base/Ref.h"

#include <vector>

namespace engine {
class Node;
}

namespace Battle {

class PartyData;

// Shows and removes the party-wide effects of the two sides: while a side holds the wall buff
// (id 6) a wall effect stands on the stage-effect layer, one per side at most.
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
    // Plays the effect when the effect node is a stage-effect layer; nothing for null.
    void playOnStageEffectLayer(BattleLayerEffect* effect);
    // A wall for each side that newly holds the wall buff, units first.
    void appearEffectsIfNeeded();
    // Dismisses and drops the records whose side no longer holds a buff of their id.
    void dismissEffectsIfNeeded();

    // The records of side 1 for force 1, else those of side 2.
    std::vector<Buff>& referBuffStorage(int force) { return force == 1 ? _unitBuffs : _enemyBuffs; }
    const std::vector<Buff>& referBuffStorage(int force) const { return force == 1 ? _unitBuffs : _enemyBuffs; }
    engine::Node* getEffectNode() const { return _effectNode; }

private:
    // The wall's effect for the side, shown; null when it cannot be made.
    BattleLayerEffect* appearWall(int force);

    // Owned by the data manager and the stage layer, which outlive the controller.
    PartyData* _partyData = nullptr;
    engine::Node* _effectNode = nullptr;
    std::vector<Buff> _unitBuffs;
    std::vector<Buff> _enemyBuffs;
};

} // namespace Battle
