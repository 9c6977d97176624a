#pragma once

#include "Battle/BattleBuffEffect.h"
#include "Battle/PartyEffect.h"
#include "Battle/SaveDataSource.h"

#include <vector>

namespace engine {
class Array;
class Dictionary;
} // namespace engine

class SaveValueSink;

namespace Battle {

// The party-wide status effects of the two sides, one pack per side. The data manager owns it for
// the whole battle; its effects change every AT frame.
class PartyData : public SaveDataSource {
public:
    enum Force : int {
        FORCE_UNITS = 1,
        FORCE_ENEMIES = 2,
    };

    struct Pack {
        Force force = FORCE_UNITS;
        PartyEffect effect;
    };

    static constexpr const char* kSaveName = "sv_battle_party_data.plist";

    // Two packs, the units' side and then the enemies' side, with empty effects.
    PartyData();
    ~PartyData() override;

    // {"pack": one {"force": text, "effect": the effect's saved dictionary} per pack, in order}.
    SaveData* saveData() override;
    // The same as saveData: the effects are all the state there is.
    SaveData* saveDataFast() override;
    // The values of both into the dictionary open in `out`.
    void writeSaveValues(SaveValueSink& out) const;
    // The dictionary unchanged: the saved form is the set-up form.
    engine::Dictionary* restoredLoadData(engine::Dictionary* saved) override;
    // The quick dictionary unchanged.
    engine::Dictionary* restoredLoadDataFast(engine::Dictionary* savedFast, engine::Dictionary* setup) override;

    // Every dictionary of the "pack" array sets up the effect of the pack of its "force" (the first
    // pack for a force no pack has) from its "effect" dictionary, when it has one. Null changes
    // nothing.
    void setup(engine::Dictionary* data);
    void setupPackList(engine::Array* packs);
    void setupPackByForce(engine::Dictionary* pack);

    // The pack of the force, or the first pack when no pack has it.
    Pack& referPackByForce(int force);
    // Every pack's effect runs down by dt and drops what has ended.
    void update(float dt);
    void update() { update(0.0f); }

private:
    static engine::Dictionary* convertToDictionary(const Pack& pack);
    static void writePack(SaveValueSink& out, const Pack& pack);
    static void updateEffectStatus(PartyEffect& effect, float dt);

    std::vector<Pack> _packs;
};

} // namespace Battle
