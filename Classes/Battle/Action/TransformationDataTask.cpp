/*
 * Asks the battle data to transform the executor, packing the task's executor number and command
 * id into a request dictionary.
 */
#include "Battle/Action/TransformationDataTask.h"

#include "Battle/BattleDataManager.h"
#include "Battle/System.h"

#include "engine/base/ValueObjects.h"
#include "engine/platform/Log.h"

void TransformationDataTask::play()
{
    Battle::System* system = Battle::System::sharedSystem();
    BattleDataManager* data = system != nullptr ? system->getDataManager() : nullptr;
    // A missing system and a missing data manager both end here: the task logs an error and
    // transforms nothing.
    if (data == nullptr) {
        engine::Log::writef(engine::LogLevel::Error, "TransformationDataTask", "no battle data to transform in");
        return;
    }
    ActionTaskProperty* property = getProperty();
    engine::Dictionary* request = engine::Dictionary::create();
    request->setObject(engine::Integer::create(property->getExecutorNumber()), "executor_number");
    request->setObject(engine::Integer::create(property->getCommandId()), "id");
    data->transformCharacter(request);
}
