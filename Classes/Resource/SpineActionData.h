#pragma once

#include "engine/base/Ref.h"

#include <memory>
#include <string>

namespace engine {
class Atlas;
class SkeletonData;
} // namespace engine

// One loaded motion of a character: the motion file's name and the skeleton data read from it.
class SpineActionData : public engine::Ref {
public:
    ENGINE_CREATE_FUNC(SpineActionData)
    ~SpineActionData() override;

    virtual bool init();

    // Forgets any earlier data, remembers the name and reads the file from the character's folder
    // of the battle's temporary directory ("battle_tmp/spine/<folder>/<file>", found through the
    // search paths) at scale 1 with the atlas. False, with no data (and the runtime's log line),
    // when it cannot be read.
    bool createActionWithJson(const std::string& file, int folder, std::shared_ptr<const engine::Atlas> atlas);
    // A name is kept and equals the file.
    bool isThisFile(const std::string& file) const;
    const std::string& getFileName() const { return _fileName; }
    // Null when nothing was read.
    std::shared_ptr<const engine::SkeletonData> getSkeletonData() const { return _skeletonData; }
    void releaseAction();

private:
    std::string _fileName;
    std::shared_ptr<const engine::SkeletonData> _skeletonData;
};
