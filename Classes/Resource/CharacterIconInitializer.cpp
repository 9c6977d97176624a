#include "Resource/CharacterIconInitializer.h"

#include "Battle/BattleCharacter.h"
#include "Battle/BattleDataManager.h"
#include "Battle/Character.h"
#include "Battle/PartyStatus/BattleUnitStatusIcon.h"
#include "Battle/System.h"
#include "Core/File/KWFileUtils.h"
#include "Resource/MotionResources.h"
#include "Resource/ResourcesManager.h"
#include "Resource/SpineActionData.h"
#include "Resource/SpineData.h"

#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/TextureCache.h"

#include <cstdio>
#include <cstdlib>

namespace {

constexpr const char* kTag = "CharacterIconInitializer";
// The status icon's picture rectangle.
const engine::Size kIconSize(100.0f, 100.0f);

// The unit's icon skeleton and its atlas, from the motion resources loaded at battle start; null
// parts when they are not there.
SpineData* spineDataOf(BattleCharacter* character)
{
    MotionResources* motions = ResourcesManager::sharedManager()->getMotionResources();
    Character* record = character->getCharacterData();
    return motions != nullptr && record != nullptr ? motions->getSpineDataByMasterId(record->getMasterID()) : nullptr;
}

// Renders and saves the unit's icon; false when its files are missing or the picture was not written.
bool renderIcon(BattleCharacter* character, const std::string& path)
{
    SpineData* spine = spineDataOf(character);
    SpineActionData* icon = spine != nullptr ? spine->getActionDataByJsonFile("icon.json") : nullptr;
    engine::RenderTexture* texture = BattleUnitStatusIcon::renderSkeletonIcon(
        kIconSize, character->getAttackAttributeType(), icon != nullptr ? icon->getSkeletonData() : nullptr,
        spine != nullptr ? spine->getAtlas() : nullptr);
    return texture != nullptr && texture->saveToFile(path, true);
}

} // namespace

CharacterIconInitializer::~CharacterIconInitializer() = default;

std::string CharacterIconInitializer::iconFilePath(unsigned int characterNumber)
{
    char path[1024];
    std::snprintf(path, sizeof path, "%s%s%s%u/%s", KWFileUtils::writablePathForApp().c_str(), "battle_tmp/", "images/",
                  characterNumber, "unit_icon.png");
    return path;
}

void CharacterIconInitializer::execute()
{
    Process* process = getProcessOfStandBy();
    if (process == nullptr) {
        return;
    }
    const int number = std::atoi(process->name.c_str());
    Battle::System* system = Battle::System::sharedSystem();
    BattleDataManager* manager = system != nullptr ? system->getDataManager() : nullptr;
    BattleCharacter* character = manager != nullptr && number > 0 ? manager->getCharacterByNumber(number) : nullptr;
    if (character != nullptr) {
        // A picture left by an earlier battle's unit of this number must not show for this one.
        const std::string path = iconFilePath(static_cast<unsigned int>(number));
        engine::FileUtils* files = engine::FileUtils::getInstance();
        if (files->isFileExist(path)) {
            engine::TextureCache::getInstance()->removeTextureForKey(path);
            files->removeFile(path);
        }
        if (!renderIcon(character, path)) {
            engine::Log::writef(engine::LogLevel::Warning, kTag,
                                "unit %d has no icon skeleton or atlas (or its icon was not written); its panel "
                                "keeps the placeholder face",
                                number);
        }
    }
    process->status = PROCESS_STATUS_FINISHED;
}
