/*
 * Reads one motion file into skeleton data, resolving its path through SpineData and handing the
 * reader the character's shared atlas.
 */
#include "Resource/SpineActionData.h"

#include "Resource/SpineData.h"
#include "engine/skeleton/SkeletonJson.h"

SpineActionData::~SpineActionData() = default;

bool SpineActionData::init()
{
    return true;
}

bool SpineActionData::createActionWithJson(const std::string& file, int folder,
                                           std::shared_ptr<const engine::Atlas> atlas)
{
    releaseAction();
    // Set before the read, so even a motion that fails to load can be found by its name.
    _fileName = file;
    engine::SkeletonJson reader(std::move(atlas));
    reader.setScale(1.0f);
    _skeletonData = reader.readSkeletonDataFile(SpineData::relativePathInFolder(folder, file));
    return _skeletonData != nullptr;
}

bool SpineActionData::isThisFile(const std::string& file) const
{
    return !_fileName.empty() && _fileName == file;
}

// Only the data goes; the name stays, so isThisFile still matches afterwards.
void SpineActionData::releaseAction()
{
    _skeletonData.reset();
}
