#pragma once

#include "engine/base/Ref.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Array;
class Dictionary;
class SkeletonData;
} // namespace engine

class BattleCharacter;
class SpineData;

// The skeletal-animation data of characters, cached by master id: each character's atlas and four
// motions, gathered into a temporary folder and loaded once. Beside the cache: the battle's map
// from character numbers to master ids, and named lists of master ids that screens showing unit
// motions want kept when the cache is trimmed.
class MotionResources : public engine::Ref {
public:
    ENGINE_CREATE_FUNC(MotionResources)
    MotionResources();
    ~MotionResources() override;

    virtual bool init();
    // The cached spine data by master id (decimal text); null until initSpineData().
    virtual engine::Dictionary* getSpineData() const { return _spineData.get(); }

    // Releases the cached data and starts an empty cache.
    void initSpineData();
    void releaseSpineData();
    // Nothing when the cache holds the character's master id already. Otherwise its motion files
    // are copied (remake mode) into the folder, its atlas "character.atlas" and four motions read
    // from there and cached under the master id. Starts the cache when there is none.
    void setupCharacterSpineData(BattleCharacter* character, int folderNumber);
    // The same for every character of the array. Returns this set.
    MotionResources* setupCharactersSpineData(engine::Array* characters, int folderNumber);

    // The skeleton of the motion file ("base.json", "attack.json", "damage.json" or "icon.json") of
    // the master id the character list gives the number; null for anything not loaded.
    std::shared_ptr<const engine::SkeletonData> getSkeletonData(unsigned int characterNumber,
                                                                const std::string& jsonFile) const;
    // Null when the id is not cached.
    SpineData* getSpineDataByMasterId(int masterId) const;
    void removeSpineData(int masterId);

    // ---- character list ------------------------------------------------------------------------
    void addCharacterIDToList(unsigned int characterNumber, int masterId);
    void resetCharacterIDList() { _characterList.clear(); }
    // The battle's units and the enemies of the wave at the index; with at least one, the list is
    // made again from their numbers and master ids.
    void setupCharacterIDList(int battleIndex);
    // The same for the running wave.
    void setupForStageStart();
    // 0 when the number is not listed.
    int getMasterIdByCharacterNumber(unsigned int characterNumber) const;
    // Every character of the battle, each form of a transformation included; null outside a battle.
    engine::Array* getAllCharactersInBattle() const;

    // ---- keep lists ----------------------------------------------------------------------------
    void replaceKeepIds(const std::string& key, const std::vector<int>& ids);
    // Empty for an unknown key.
    std::vector<int> getKeepIds(const std::string& key) const;
    std::map<std::string, std::vector<int>> getKeepIdsAll() const { return _keepLists; }
    // With an empty list the whole cache goes; otherwise every master id not in the list.
    void removeSpineDataToLeaveSome(const std::vector<int>& ids);
    // Keeps the ids of every keep list (none kept when there are no lists).
    void removeSpineDataToLeaveKeepIds();

    // Each cached id with its action count, the character list and the total; "< MotionResources >
    // Resources data is none." when nothing is cached.
    std::string description() const;

private:
    engine::RefPtr<engine::Dictionary> _spineData;
    std::map<unsigned int, int> _characterList;
    std::map<std::string, std::vector<int>> _keepLists;
};
