#pragma once

#include "engine/base/Ref.h"

#include <memory>
#include <string>

namespace engine {
class Array;
class Atlas;
} // namespace engine

class SpineActionData;

// One character's skeletal animation: its atlas and its four motions ("base.json", "attack.json",
// "damage.json", "icon.json"), read from the character's folder of the battle's temporary
// directory.
class SpineData : public engine::Ref {
public:
    // The motions of every character, in the order they are read.
    static constexpr const char* kMotionFiles[] = {"base.json", "attack.json", "damage.json", "icon.json"};

    ENGINE_CREATE_FUNC(SpineData)
    SpineData();
    ~SpineData() override;

    virtual bool init();
    // The actions (SpineActionData), in the order they were made.
    virtual engine::Array* getActions() const { return _actions.get(); }

    // "battle_tmp/spine/<folder>/<file>": where the runtime finds a character's file through the
    // search paths.
    static std::string relativePathInFolder(int folder, const std::string& file);

    // Forgets any earlier atlas and reads the file from the folder; false, with no atlas, when it
    // cannot be read.
    bool createAtlas(const std::string& file, int folder);
    // New actions for the four motion files, each read with this atlas (an action whose file
    // cannot be read has no skeleton data).
    void createActions(int folder);
    // The action of the file, or null.
    SpineActionData* getActionDataByJsonFile(const std::string& file) const;
    std::shared_ptr<const engine::Atlas> getAtlas() const { return _atlas; }
    void releaseAtlas();
    void releaseActions();

private:
    std::shared_ptr<const engine::Atlas> _atlas;
    engine::RefPtr<engine::Array> _actions;
};
