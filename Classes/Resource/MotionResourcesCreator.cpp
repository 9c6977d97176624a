/*
 * Turns a character's record into a set of source paths and copies or rewrites those files into
 * its numbered folder. sourcesOf() makes the main choices first (boss or not, land or fly, own
 * picture or fallback); copyTextures(), copyMotions() and copyAtlases() then work from its result.
 * Textures and motions are requested by separate public calls, and the remake flag affects only
 * the atlases. A failed copy, read or write is logged, and the work goes on with the next file.
 */
#include "Resource/MotionResourcesCreator.h"

#include "Battle/Action/BattleAttackTypeConfig.h"
#include "Battle/BattleCharacter.h"
#include "Battle/Character.h"
#include "Core/File/KWFileUtils.h"
#include "Resource/ResourcesManager.h"
#include "engine/base/Array.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"
#include "engine/scene/TextureCache.h"

#include <cstdio>

namespace {

constexpr const char* kTag = "MotionResourcesCreator";
constexpr const char* kSpineFolder = "battle_tmp/spine";
constexpr const char* kSkinFolder = "images/character_skin";
constexpr const char* kCharacterSpine = "spine/character";
constexpr const char* kAtlasName = "character.atlas";

// Fits patterns of two strings followed by a number; text beyond 1023 characters is cut off. A
// path with a third string needs its own snprintf.
std::string formatted(const char* format, const char* a, const char* b, int n)
{
    char text[1024];
    std::snprintf(text, sizeof text, format, a, b, n);
    return text;
}

// The full path of a texture source, or of its kind's fallback when the engine finds no file for
// the source; empty when neither is found.
std::string resolvedTexture(const std::string& source, const std::string& fallback)
{
    engine::FileUtils* files = engine::FileUtils::getInstance();
    std::string path = files->fullPathForFilename(source);
    return path.empty() ? files->fullPathForFilename(fallback) : path;
}

// "spine/character/<part>/<folder>/" resolved to the directory where the probe file is found, so
// every file of the set comes from the same place; empty when the probe is nowhere.
std::string resolvedFolder(const char* part, const std::string& folder, const char* probe)
{
    char relative[512];
    std::snprintf(relative, sizeof relative, "%s/%s/%s/", kCharacterSpine, part, folder.c_str());
    const std::string found = engine::FileUtils::getInstance()->fullPathForFilename(std::string(relative) + probe);
    if (found.empty()) {
        engine::Log::warning(kTag, std::string("no ") + probe + " under " + relative);
        return {};
    }
    // Cuts the probe's name off the end and keeps the slash: ".../motion/land/base.json" with the
    // probe "base.json" leaves ".../motion/land/".
    return found.substr(0, found.size() - std::string(probe).size());
}

// An empty source stands for a lookup that failed earlier; it is logged as a missing file without
// calling copyFiles().
void copyInto(const std::string& from, const std::string& to)
{
    if (from.empty() || !KWFileUtils::copyFiles(from.c_str(), to.c_str())) {
        engine::Log::warning(kTag,
                             "could not copy " + (from.empty() ? std::string("a missing file") : from) + " to " + to);
    }
}

// Counting "\r" as blank lets the empty lines of a text with "\r\n" endings still separate atlas
// pages.
bool isBlankLine(const std::string& line)
{
    return line.find_first_not_of(" \t\r") == std::string::npos;
}

std::string trimmed(const std::string& line)
{
    const std::size_t first = line.find_first_not_of(" \t\r");
    const std::size_t last = line.find_last_not_of(" \t\r");
    return first == std::string::npos ? std::string() : line.substr(first, last - first + 1);
}

} // namespace

// Everything one character's files are chosen by, worked out once.
struct MotionResourcesCreator::Sources {
    // When null, the sub textures are left out and copyCharacterMotionFiles() skips the character.
    BattleAttackTypeConfig* config = nullptr;
    // W + "battle_tmp/spine/<n>/".
    std::string folder;
    // "land", "fly" or "boss".
    std::string motionFolder;
    // The special boss type, empty for other characters.
    std::string bossType;
    // Full paths of the texture sources by their name in the spine folder: those copied (a special
    // boss has an icon in place of a face) and the atlas pages a remade atlas points at.
    std::vector<std::pair<std::string, std::string>> copies;
    std::vector<std::pair<std::string, std::string>> pages;
};

bool MotionResourcesCreator::init()
{
    return true;
}

// Writers and readers of a folder must both ask here to agree on it: forced 999 gives 999 for
// character 12, while forced 0 gives 12.
int MotionResourcesCreator::getCharacterDirNumber(unsigned int characterNumber) const
{
    return _forcedDirNumber >= 1 ? _forcedDirNumber : static_cast<int>(characterNumber);
}

MotionResourcesCreator::Sources MotionResourcesCreator::sourcesOf(BattleCharacter* character) const
{
    Sources sources;
    Character* record = character->getCharacterData();
    const int masterId = record->getMasterID();
    sources.bossType = record->getSpecialBossType();
    const bool boss = !sources.bossType.empty();
    // A character without an attack type moves and fights as type 1 on land.
    const int attackType = record->getAttackType() == 0 ? 1 : record->getAttackType();
    sources.config = ResourcesManager::sharedManager()->getAttackTypeConfigByType(attackType);
    // Tested first, so a boss type outranks both the attack type and the move.
    if (boss) {
        sources.motionFolder = "boss";
    } else if (record->getAttackType() == 0) {
        sources.motionFolder = "land";
    } else {
        // The record keeps its move within 1..2; any other value would find no folder.
        const int move = record->getMove();
        sources.motionFolder = move == 0 || move == 1 ? "land" : move == 2 ? "fly" : "";
    }
    // The closing slash matters because file names are appended directly: number 999 gives
    // "battle_tmp/spine/999/" under the writable path.
    sources.folder = formatted("%s%s/%d/", KWFileUtils::writablePathForApp().c_str(), kSpineFolder,
                               getCharacterDirNumber(character->getCharacterNumber()));

    const char* bodyKind = boss ? "boss" : "base";
    // Master id 123 looks for "images/character_skin/base/123.png" and then for "base/2.png"
    // beside it; a boss uses the "boss" folder for both.
    const std::pair<std::string, std::string> body{
        "base.png", resolvedTexture(formatted("%s/%s/%d.png", kSkinFolder, bodyKind, masterId),
                                    formatted("%s/%s/%d.png", kSkinFolder, bodyKind, 2))};
    const std::pair<std::string, std::string> face{
        "face.png", resolvedTexture(formatted("%s/%s/%d.png", kSkinFolder, "face", masterId),
                                    formatted("%s/%s/%d.png", kSkinFolder, "face", 2))};
    const std::pair<std::string, std::string> effect{
        "effect.png",
        resolvedTexture(formatted("%s/%s/effect_%d.png", kSkinFolder, "effect", character->getAttackAttributeType()),
                        formatted("%s/%s/effect_%d.png", kSkinFolder, "effect", 1))};
    sources.copies.push_back(body);
    if (boss) {
        sources.copies.emplace_back("icon.png",
                                    resolvedTexture(formatted("%s/%s/%d-icon.png", kSkinFolder, "boss", masterId),
                                                    formatted("%s/%s/%d-icon.png", kSkinFolder, "boss", 10095)));
    } else {
        sources.copies.push_back(face);
    }
    sources.copies.push_back(effect);
    sources.pages = {body, face, effect};
    if (sources.config) {
        // A key "wing" with master id 123 looks for "sub/wing_123.png", then "sub/dummy_1.png".
        // Either way the entry is named "wing.png", the name an atlas page line must have to be
        // matched, and it joins both lists so that copied and remade atlases can use it.
        for (const std::string& key : sources.config->getSubTextureKeys()) {
            char source[512];
            std::snprintf(source, sizeof source, "%s/%s/%s_%d.png", kSkinFolder, "sub", key.c_str(), masterId);
            char fallback[512];
            std::snprintf(fallback, sizeof fallback, "%s/%s/%s_%d.png", kSkinFolder, "sub", "dummy", 1);
            const std::pair<std::string, std::string> sub{key + ".png", resolvedTexture(source, fallback)};
            sources.copies.push_back(sub);
            sources.pages.push_back(sub);
        }
    }
    return sources;
}

void MotionResourcesCreator::copyCharacterTextureFiles(engine::Array* characters)
{
    if (!characters) {
        return;
    }
    for (engine::Ref* item : *characters) {
        if (auto* character = dynamic_cast<BattleCharacter*>(item); character && character->getCharacterData()) {
            copyTextures(sourcesOf(character));
        }
    }
}

void MotionResourcesCreator::copyTextures(const Sources& sources) const
{
    for (const auto& [name, source] : sources.copies) {
        const std::string target = sources.folder + name;
        // A texture of an earlier battle's character in this folder must not be reused.
        engine::TextureCache::getInstance()->removeTextureForKey(target);
        copyInto(source, target);
    }
}

void MotionResourcesCreator::copyCharacterMotionFiles(engine::Array* characters, bool remake)
{
    if (!characters) {
        return;
    }
    for (engine::Ref* item : *characters) {
        auto* character = dynamic_cast<BattleCharacter*>(item);
        if (!character || !character->getCharacterData()) {
            continue;
        }
        Sources sources = sourcesOf(character);
        // copyMotions() and copyAtlases() read file names from the configuration without testing
        // it, so this check must stay ahead of them. It skips a boss too, although a boss's file
        // names come from its boss type.
        if (!sources.config) {
            continue;
        }
        copyMotions(sources);
        copyAtlases(sources, remake);
    }
}

void MotionResourcesCreator::copyCharacterMotionFiles(engine::Array* characters)
{
    copyCharacterMotionFiles(characters, true);
}

// Renames the sources to four fixed names, so readers need not know the attack type. For a boss
// type "x" the sources are "x/x.json", "x/x-base.json", "x/x-damage.json" and "x/x-icon.json"
// under the boss folder, while the "base.json" probe is looked for directly in that folder.
void MotionResourcesCreator::copyMotions(const Sources& sources) const
{
    const std::string from = resolvedFolder("motion", sources.motionFolder, "base.json");
    const std::string& t = sources.bossType;
    // In the order attack, base, damage, icon.
    const std::pair<const char*, std::string> motions[] = {
        {"attack.json", t.empty() ? sources.config->getMotionFileNameAttack() : t + "/" + t + ".json"},
        {"base.json", t.empty() ? sources.config->getMotionFileNameBase() : t + "/" + t + "-base.json"},
        {"damage.json", t.empty() ? sources.config->getMotionFileNameDamage() : t + "/" + t + "-damage.json"},
        {"icon.json", t.empty() ? sources.config->getMotionFileNameIcon() : t + "/" + t + "-icon.json"},
    };
    for (const auto& [name, source] : motions) {
        // With no source folder an empty path is passed, so each motion is logged as missing
        // instead of being looked up by its bare name.
        copyInto(from.empty() ? std::string() : from + source, sources.folder + name);
    }
}

// For a boss type "x", "x.atlas" becomes "character.atlas" and "x_icon.atlas" keeps its name;
// other characters have one atlas, named by the configuration.
void MotionResourcesCreator::copyAtlases(const Sources& sources, bool remake) const
{
    const std::string from = resolvedFolder("atlas", sources.motionFolder, kAtlasName);
    const std::string& t = sources.bossType;
    std::vector<std::pair<std::string, std::string>> atlases;
    if (t.empty()) {
        atlases.emplace_back(sources.config->getAtlasFileName(), kAtlasName);
    } else {
        atlases.emplace_back(t + ".atlas", kAtlasName);
        atlases.emplace_back(t + "_icon.atlas", t + "_icon.atlas");
    }
    for (const auto& [source, name] : atlases) {
        const std::string path = from.empty() ? std::string() : from + source;
        const std::string target = sources.folder + name;
        // An atlas copied unchanged keeps its short page names, which copyCharacterTextureFiles()
        // matches by giving the textures those names in the same folder.
        if (!remake) {
            copyInto(path, target);
            continue;
        }
        std::string text;
        if (path.empty() || !KWFileUtils::readFile(text, path.c_str())) {
            engine::Log::warning(kTag, "could not read the atlas " + (path.empty() ? source : path));
            continue;
        }
        if (!KWFileUtils::writeFile(replaceAtlasPageNames(text, sources.pages), target.c_str())) {
            engine::Log::warning(kTag, "could not write " + target);
        }
    }
}

// Walks the text line by line, with pageLineNext marking where a page name may stand. In
// "face.png", "size: 64,64", a blank line, "base.png", the first and last lines are looked up in
// the table; the size line is copied as it is.
std::string MotionResourcesCreator::replaceAtlasPageNames(const std::string& atlas,
                                                          const std::vector<std::pair<std::string, std::string>>& pages)
{
    std::string out;
    out.reserve(atlas.size());
    bool pageLineNext = true;
    std::size_t start = 0;
    while (start < atlas.size()) {
        std::size_t end = atlas.find('\n', start);
        const bool lastLine = end == std::string::npos;
        if (lastLine) {
            end = atlas.size();
        }
        std::string line = atlas.substr(start, end - start);
        if (isBlankLine(line)) {
            pageLineNext = true;
        } else if (pageLineNext) {
            // Cleared even when the name matches no entry, so the lines that follow, region names
            // among them, are not taken for page names.
            pageLineNext = false;
            const std::string name = trimmed(line);
            for (const auto& [page, path] : pages) {
                // An entry with an empty path, meaning its texture was not found, leaves the page
                // name as it was.
                if (name == page && !path.empty()) {
                    // A line that ended in "\r" keeps its line ending.
                    line = path + (!line.empty() && line.back() == '\r' ? "\r" : "");
                    break;
                }
            }
        }
        out += line;
        if (!lastLine) {
            out += '\n';
        }
        // Steps over the newline. On a last line without one, end is the text's size, so start
        // passes it and the loop stops; no newline is added to the output.
        start = end + 1;
    }
    return out;
}
