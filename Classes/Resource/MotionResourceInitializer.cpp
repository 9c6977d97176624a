/*
 * Feeds MotionResources from a queue of master ids: init() clears its spine data, then execute()
 * loads the character named by the waiting process and marks that process finished.
 */
#include "Resource/MotionResourceInitializer.h"

#include "Battle/BattleDataManager.h"
#include "Battle/System.h"
#include "Resource/MotionResources.h"
#include "Resource/MotionResourcesCreator.h"
#include "Resource/ResourcesManager.h"

#include <cstdlib>

MotionResourceInitializer::~MotionResourceInitializer() = default;

bool MotionResourceInitializer::init()
{
    if (!OrderProcessor::init()) {
        return false;
    }
    if (MotionResources* motions = ResourcesManager::sharedManager()->getMotionResources()) {
        motions->initSpineData();
    }
    return true;
}

void MotionResourceInitializer::execute()
{
    Process* process = getProcessOfStandBy();
    MotionResources* motions = ResourcesManager::sharedManager()->getMotionResources();
    if (process == nullptr || motions == nullptr) {
        return;
    }
    BattleDataManager* manager = Battle::System::sharedSystem()->getDataManager();
    BattleCharacter* character =
        manager != nullptr ? manager->getCharacterByMasterID(std::atoi(process->name.c_str())) : nullptr;
    // An id that matches no character arrives here as null; setupCharacterSpineData() returns at
    // once for it, so the step still finishes.
    motions->setupCharacterSpineData(character, MotionResourcesCreator::TEMP_DIR_NUMBER_MOTION_RESOURCE);
    process->status = PROCESS_STATUS_FINISHED;
}
