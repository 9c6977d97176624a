/*
 * Loads a character's atlas and motions from one numbered folder. createAtlas has to run before
 * createActions, because each motion is read with the atlas held at that moment. The action list
 * is made once in init and afterwards only emptied and refilled, so the other methods use it
 * without a null check.
 */
#include "Resource/SpineData.h"

#include "Resource/SpineActionData.h"
#include "engine/base/Array.h"
#include "engine/skeleton/Atlas.h"

#include <cstdio>

namespace {

constexpr const char* kSpineFolder = "battle_tmp/spine";

} // namespace

SpineData::SpineData() = default;

SpineData::~SpineData() = default;

bool SpineData::init()
{
    _actions = engine::Array::create();
    return _actions.get() != nullptr;
}

std::string SpineData::relativePathInFolder(int folder, const std::string& file)
{
    char path[1024];
    // Folder 3 and "icon.json" give "battle_tmp/spine/3/icon.json".
    std::snprintf(path, sizeof path, "%s/%d/%s", kSpineFolder, folder, file.c_str());
    return path;
}

bool SpineData::createAtlas(const std::string& file, int folder)
{
    releaseAtlas();
    _atlas = engine::Atlas::createFromFile(relativePathInFolder(folder, file));
    return _atlas != nullptr;
}

void SpineData::createActions(int folder)
{
    releaseActions();
    for (const char* file : kMotionFiles) {
        SpineActionData* action = SpineActionData::create();
        if (!action) {
            continue;
        }
        // The result is not checked: an unreadable motion still enters the list, so a lookup finds
        // it and its getSkeletonData() gives null.
        action->createActionWithJson(file, folder, _atlas);
        _actions->addObject(action);
    }
}

SpineActionData* SpineData::getActionDataByJsonFile(const std::string& file) const
{
    for (engine::Ref* item : *_actions) {
        auto* action = dynamic_cast<SpineActionData*>(item);
        if (action && action->isThisFile(file)) {
            return action;
        }
    }
    return nullptr;
}

void SpineData::releaseAtlas()
{
    _atlas.reset();
}

void SpineData::releaseActions()
{
    _actions->removeAllObjects();
}
