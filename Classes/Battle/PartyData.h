#pragma once

#include "Battle/SaveDataSource.h"

namespace engine {
class Dictionary;
}

namespace Battle {

// The party-wide status effects of the two sides. For now it only gives its save file, which
// holds no effects yet; the effects join it with the battle.
class PartyData : public SaveDataSource {
public:
    static constexpr const char* kSaveName = "sv_battle_party_data.plist";

    PartyData() = default;
    ~PartyData() override = default;

    // {"pack": the packs}, no pack yet.
    SaveData* saveData() override;
    // The same as saveData.
    SaveData* saveDataFast() override;
    // The dictionary unchanged.
    engine::Dictionary* restoredLoadData(engine::Dictionary* saved) override;
    // The quick dictionary unchanged.
    engine::Dictionary* restoredLoadDataFast(engine::Dictionary* savedFast, engine::Dictionary* setup) override;
};

} // namespace Battle
