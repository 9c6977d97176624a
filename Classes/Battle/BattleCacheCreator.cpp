/*
 * Works off queued orders one per call and can load the layout files of a command's effects ahead
 * of play. For the command cache key, execute calls the createCommandCache without arguments,
 * which is empty; the overload with a command id is a separate entry that walks the directions and
 * runs each fitting effect empty.
 */
#include "Battle/BattleCacheCreator.h"

#include "Battle/Action/BattleEffectCreator.h"
#include "Battle/Action/BattleLayerEffect.h"
#include "Core/Json/DataConverter.h"
#include "Resource/ResourcesManager.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"

#include <set>
#include <string>

namespace {

constexpr const char* kLayoutFileSuffix = ".ccbi";

std::string textIn(engine::Dictionary* dictionary, const std::string& key)
{
    auto* text = dynamic_cast<engine::String*>(dictionary->objectForKey(key));
    return text != nullptr ? text->getString() : std::string();
}

} // namespace

BattleCacheCreator::~BattleCacheCreator() = default;

void BattleCacheCreator::execute()
{
    Process* process = getProcessOfStandBy();
    if (process == nullptr) {
        return;
    }
    // Finished before any work and whatever its name, so an unknown key does not stay on stand-by.
    process->status = PROCESS_STATUS_FINISHED;
    if (process->name == PROCESS_COMMAND_CACHE) {
        createCommandCache();
    }
}

void BattleCacheCreator::createCommandCache()
{
}

void BattleCacheCreator::createCommandCache(int commandId)
{
    ResourcesManager* resources = ResourcesManager::sharedManager();
    engine::Dictionary* directionData = resources != nullptr ? resources->loadCommandDirectionData(commandId) : nullptr;
    engine::Array* directions =
        directionData != nullptr ? DataConverter::toArrayObject(directionData->objectForKey("Directions")) : nullptr;
    if (directions == nullptr) {
        return;
    }
    std::set<std::string> cached;
    for (engine::Ref* item : *directions) {
        auto* direction = dynamic_cast<engine::Dictionary*>(item);
        if (direction == nullptr) {
            continue;
        }
        for (const std::string& key : direction->keys()) {
            // Keys match by prefix, so "Effect" and "Effect2" both count.
            auto* effect =
                key.starts_with("Effect") ? dynamic_cast<engine::Dictionary*>(direction->objectForKey(key)) : nullptr;
            if (effect == nullptr) {
                continue;
            }
            const std::string name = textIn(effect, "Name");
            const std::string path = textIn(effect, "Filepath");
            // The insert stands last on purpose: a path is noted only once name and suffix have
            // passed, so a nameless entry does not block a later, named one with the same file.
            if (name.empty() || !path.ends_with(kLayoutFileSuffix) || !cached.insert(path).second) {
                continue;
            }
            if (BattleLayerEffect* made = BattleEffectCreator::createEffectByName(name)) {
                made->setup(effect);
                made->executeEmpty();
            }
        }
    }
}
