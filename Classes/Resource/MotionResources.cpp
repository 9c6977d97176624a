/*
 * Loads characters' spine data on demand and serves it by master id. setupCharacterSpineData() has
 * a MotionResourcesCreator fill a folder, reads a SpineData from it and stores that in a
 * dictionary keyed by the id as text. Callers that know only a character number go through the
 * character list, which setupForStageStart() refills for the running wave, to reach the same
 * entries. The keep lists decide what removeSpineDataToLeaveKeepIds() spares.
 */
#include "Resource/MotionResources.h"

#include "Battle/BattleCharacter.h"
#include "Battle/BattleCharacterOwner.h"
#include "Battle/Character.h"
#include "Resource/MotionResourcesCreator.h"
#include "Resource/SpineActionData.h"
#include "Resource/SpineData.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/platform/Log.h"

#include <algorithm>
#include <set>

namespace {

constexpr const char* kTag = "MotionResources";
constexpr const char* kAtlasName = "character.atlas";

// Storing, lookup, removal and trimming must share this one key form or they would miss each
// other's entries; id 1203 becomes "1203".
std::string keyOf(int masterId)
{
    return std::to_string(masterId);
}

void addCharactersOf(engine::Array* from, engine::Array* to)
{
    if (from) {
        to->addObjectsFromArray(from);
    }
}

} // namespace

MotionResources::MotionResources() = default;

MotionResources::~MotionResources() = default;

bool MotionResources::init()
{
    return true;
}

void MotionResources::initSpineData()
{
    releaseSpineData();
    _spineData = engine::Dictionary::create();
}

// Leaves the pointer null, which the lookup, removal and trimming methods accept; the next
// setupCharacterSpineData() starts a new cache.
void MotionResources::releaseSpineData()
{
    _spineData.reset();
}

void MotionResources::setupCharacterSpineData(BattleCharacter* character, int folderNumber)
{
    if (!character || !character->getCharacterData()) {
        return;
    }
    if (!_spineData) {
        initSpineData();
    }
    const std::string key = keyOf(character->getCharacterData()->getMasterID());
    // Two units sharing a master id thus cause one copy and one load.
    if (_spineData->hasKey(key)) {
        return;
    }
    MotionResourcesCreator* creator = MotionResourcesCreator::create();
    SpineData* data = SpineData::create();
    engine::Array* one = engine::Array::create();
    if (!creator || !data || !one) {
        return;
    }
    creator->setForcingUseCharacterDirNumber(folderNumber);
    // The creator takes arrays, so the single character is wrapped in one. The copy has to come
    // before createAtlas() and createActions(), which read the folder it fills. With a shared
    // folder such as 999 each character's files replace the last one's, so copying and reading
    // must stay paired per character.
    one->addObject(character);
    creator->copyCharacterMotionFiles(one, true);
    // Asks the creator instead of using folderNumber, because a value below 1 means the
    // character's own number: 999 gives 999, but 0 for character 12 gives 12.
    const int folder = creator->getCharacterDirNumber(character->getCharacterNumber());
    // A missing atlas is only logged: the motions are still read and the entry is cached, so later
    // calls for this id return at the hasKey() test.
    if (!data->createAtlas(kAtlasName, folder)) {
        engine::Log::warning(kTag, "no atlas for the master id " + key);
    }
    data->createActions(folder);
    _spineData->setObject(data, key);
}

MotionResources* MotionResources::setupCharactersSpineData(engine::Array* characters, int folderNumber)
{
    if (characters) {
        for (engine::Ref* item : *characters) {
            setupCharacterSpineData(dynamic_cast<BattleCharacter*>(item), folderNumber);
        }
    }
    return this;
}

// Goes from number to master id through the character list, then from master id to the cache, so a
// loaded character still gives null here until its number is listed.
std::shared_ptr<const engine::SkeletonData> MotionResources::getSkeletonData(unsigned int characterNumber,
                                                                             const std::string& jsonFile) const
{
    const auto listed = _characterList.find(characterNumber);
    if (listed == _characterList.end()) {
        return nullptr;
    }
    SpineData* data = getSpineDataByMasterId(listed->second);
    SpineActionData* action = data ? data->getActionDataByJsonFile(jsonFile) : nullptr;
    return action ? action->getSkeletonData() : nullptr;
}

SpineData* MotionResources::getSpineDataByMasterId(int masterId) const
{
    return _spineData ? dynamic_cast<SpineData*>(_spineData->objectForKey(keyOf(masterId))) : nullptr;
}

void MotionResources::removeSpineData(int masterId)
{
    if (_spineData) {
        _spineData->removeObjectForKey(keyOf(masterId));
    }
}

// ---- character list ----------------------------------------------------------------------------

void MotionResources::addCharacterIDToList(unsigned int characterNumber, int masterId)
{
    _characterList[characterNumber] = masterId;
}

void MotionResources::setupCharacterIDList(int battleIndex)
{
    BattleCharacterOwner& owner = BattleCharacterOwner::current();
    engine::Array* characters = engine::Array::create();
    addCharactersOf(owner.getUnits(), characters);
    addCharactersOf(owner.getEnemiesOfBattle(battleIndex), characters);
    if (characters->count() == 0) {
        return;
    }
    // Cleared only once characters were found, so a call that finds none leaves the previous list
    // in place.
    resetCharacterIDList();
    for (engine::Ref* item : *characters) {
        auto* character = dynamic_cast<BattleCharacter*>(item);
        if (character && character->getCharacterData()) {
            // Units come before enemies in the array, so if a number occurred twice the enemy's
            // master id would be kept.
            addCharacterIDToList(character->getCharacterNumber(), character->getCharacterData()->getMasterID());
        }
    }
}

void MotionResources::setupForStageStart()
{
    setupCharacterIDList(BattleCharacterOwner::current().getRunningBattleDataIndex());
}

int MotionResources::getMasterIdByCharacterNumber(unsigned int characterNumber) const
{
    const auto listed = _characterList.find(characterNumber);
    return listed == _characterList.end() ? 0 : listed->second;
}

engine::Array* MotionResources::getAllCharactersInBattle() const
{
    return BattleCharacterOwner::current().getAllCharactersInBattle();
}

// ---- keep lists --------------------------------------------------------------------------------

void MotionResources::replaceKeepIds(const std::string& key, const std::vector<int>& ids)
{
    _keepLists[key] = ids;
}

std::vector<int> MotionResources::getKeepIds(const std::string& key) const
{
    const auto found = _keepLists.find(key);
    return found == _keepLists.end() ? std::vector<int>{} : found->second;
}

void MotionResources::removeSpineDataToLeaveSome(const std::vector<int>& ids)
{
    if (!_spineData) {
        return;
    }
    if (ids.empty()) {
        _spineData->removeAllObjects();
        return;
    }
    std::set<std::string> kept;
    for (int id : ids) {
        kept.insert(keyOf(id));
    }
    // With 1, 2 and 3 cached and the ids {2, 9}, entries 1 and 3 go, 2 stays and 9 has no effect.
    for (const std::string& key : _spineData->keys()) {
        if (!kept.count(key)) {
            _spineData->removeObjectForKey(key);
        }
    }
}

void MotionResources::removeSpineDataToLeaveKeepIds()
{
    std::vector<int> ids;
    for (const auto& [key, list] : _keepLists) {
        ids.insert(ids.end(), list.begin(), list.end());
    }
    removeSpineDataToLeaveSome(ids);
}

std::string MotionResources::description() const
{
    if (!_spineData || _spineData->count() == 0) {
        return "< MotionResources > Resources data is none.";
    }
    std::string text;
    for (const auto& [key, value] : *_spineData) {
        auto* data = dynamic_cast<SpineData*>(value);
        const std::size_t actions = data && data->getActions() ? data->getActions()->count() : 0;
        text += "[" + key + "] = (SpineData) action[" + std::to_string(actions) + "]\n";
    }
    text += "# CharacterIDList\n";
    for (const auto& [number, id] : _characterList) {
        text += "[" + std::to_string(number) + "] = " + std::to_string(id) + "\n";
    }
    text += "[total] data: " + std::to_string(_spineData->count()) + "\n";
    return text;
}
