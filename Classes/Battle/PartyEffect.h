#pragma once

#include "engine/base/Ref.h"

#include <vector>

namespace engine {
class Dictionary;
}

class BattleBuffEffect;

class SaveValueSink;

namespace Battle {

// The buffs that act on one side's whole party (the wall), in order of addition. The side's party
// pack holds it by value; copies share the same effect objects, as engine containers do.
class PartyEffect {
public:
    bool hasBuff() const { return !_buffs.empty(); }
    // Among the buffs of the same id, the first of the same plus-ness takes the new buff's
    // parameters; with none, the buff is appended. Null is ignored.
    void addBuff(BattleBuffEffect* effect);
    // The buffs of the id, in order; empty when there are none.
    std::vector<BattleBuffEffect*> getContainsedBuff(int buffId) const;
    void changeToInvalidBuff();
    void changeToInvalidBuff(int buffId);
    // Drops every buff that is no longer enabled.
    void removeInvalidBuff();
    // A buff whose value is used up (below 1) becomes invalid; then every buff's wait drops by the
    // amount (not below 0) and one that is then not enabled becomes invalid.
    void updateBuff(float amount);

    // {"buff_effects": the saved dictionary of every buff, in order} (autoreleased).
    engine::Dictionary* createSaveData() const;
    // Puts the "buff_effects" array into the dictionary; nothing for null.
    void addBuffToSaveData(engine::Dictionary* data) const;
    // The same array into the dictionary open in `out`.
    void addBuffToSaveData(SaveValueSink& out) const;
    // With a dictionary, the list becomes the buffs of its saved "buff_effects" array; elements
    // that are not dictionaries or name no buff are skipped. Null changes nothing.
    void setup(engine::Dictionary* data);

private:
    std::vector<engine::RefPtr<BattleBuffEffect>> _buffs;
};

} // namespace Battle
