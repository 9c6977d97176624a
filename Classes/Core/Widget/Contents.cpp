/*
 * Makes container items, either plain or through an assigner, and logs when the assigner returns
 * none.
 */
#include "Core/Widget/Contents.h"

#include "Core/Widget/ContentsCreationAssigner.h"
#include "engine/platform/Log.h"

Contents* Contents::create(int id)
{
    return engine::createWithInit<Contents>(id);
}

Contents* Contents::createDependingOnAssigner(int id, ContentsCreationAssigner* assigner)
{
    if (assigner == nullptr) {
        return create(id);
    }
    Contents* item = assigner->contentsToCreation(id);
    if (item == nullptr) {
        engine::Log::writef(engine::LogLevel::Error, "Contents", "the assigner made no item for id %d", id);
        return nullptr;
    }
    // Container::getContentsByIds reads this back from its first item to make fillers of the same
    // kind.
    item->setAssigner(assigner);
    return item;
}

bool Contents::init(int id)
{
    _id = id;
    return true;
}
