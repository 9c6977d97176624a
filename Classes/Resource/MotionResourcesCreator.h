#pragma once

#include "engine/base/Ref.h"

#include <string>
#include <utility>
#include <vector>

namespace engine {
class Array;
}

class BattleCharacter;

// Gathers battle characters' skeletal files from the downloaded resources into their folders of
// the battle's temporary directory (W + "battle_tmp/spine/<n>/", W the app data folder), because
// the skeletal runtime reads an atlas and its skeletons from one folder: the textures, the four
// motion files under fixed names and the atlas "character.atlas". In remake mode the atlas is
// rewritten to name the source textures by full path, so no texture needs copying.
//
// Sources: motions and atlases under "spine/character/{motion,atlas}/<land|fly|boss>/", textures
// under "images/character_skin/<kind>/", each with a fallback picture of its kind. A missing
// attack-type configuration skips the character; a failed copy is logged and the runtime later
// finds no file.
class MotionResourcesCreator : public engine::Ref {
public:
    // The forced folder used when skeleton data is built for the cache.
    static constexpr int TEMP_DIR_NUMBER_MOTION_RESOURCE = 999;

    ENGINE_CREATE_FUNC(MotionResourcesCreator)

    virtual bool init();
    virtual int getForcingUseCharacterDirNumber() const { return _forcedDirNumber; }
    virtual void setForcingUseCharacterDirNumber(int number) { _forcedDirNumber = number; }

    // The forced folder number when it is 1 or more, else the character's number.
    int getCharacterDirNumber(unsigned int characterNumber) const;

    // For each battle character: body, face (or, for a special boss, its icon), effect and sub
    // textures into its folder. A null or empty array does nothing.
    void copyCharacterTextureFiles(engine::Array* characters);
    // For each battle character with an attack-type configuration: its four motion files, then its
    // atlas, copied as it is or (remake) rewritten to name the source textures.
    void copyCharacterMotionFiles(engine::Array* characters, bool remake);
    void copyCharacterMotionFiles(engine::Array* characters);

    // The atlas text with every page line (the first line of the text and the first after a blank
    // line) whose name is one of the table's replaced by that entry's path. Other lines are left
    // alone, so a region "interface.png" or "base.png.old" survives a rewrite of "face.png" and
    // "base.png".
    static std::string replaceAtlasPageNames(const std::string& atlas,
                                             const std::vector<std::pair<std::string, std::string>>& pages);

private:
    // What one character's files are chosen by.
    struct Sources;
    Sources sourcesOf(BattleCharacter* character) const;
    void copyTextures(const Sources& sources) const;
    void copyMotions(const Sources& sources) const;
    void copyAtlases(const Sources& sources, bool remake) const;

    int _forcedDirNumber = 0;
};
