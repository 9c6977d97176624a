/*
 * Reads a text .fnt into lookup tables for pages, glyphs and kerning, and loads the page images
 * when an atlas is asked for. create resolves and reads the file, initWithString fixes the path
 * and runs parseContents, which hands each line to parseLine; checkComplete then tests what can
 * only be known once every line is in. These steps pass errors up as text, empty for success, and
 * initWithString logs the one that stopped it.
 */
#include "engine/text/BMFontConfiguration.h"

#include "engine/base/TextValue.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"
#include "engine/scene/TextureCache.h"
#include "engine/text/FontAtlas.h"

#include <filesystem>
#include <map>
#include <new>

namespace engine {

namespace {

constexpr const char* kTag = "BMFontConfiguration";

using Attributes = std::map<std::string_view, std::string_view>;

bool isBlank(char c)
{
    // The carriage return counts as a blank, so a line ending in CR LF, split at the LF, parses
    // like one ending in LF alone.
    return c == ' ' || c == '\t' || c == '\r';
}

std::size_t skipBlanks(std::string_view line, std::size_t pos)
{
    while (pos < line.size() && isBlank(line[pos])) {
        ++pos;
    }
    return pos;
}

std::size_t skipToken(std::string_view line, std::size_t pos)
{
    while (pos < line.size() && !isBlank(line[pos])) {
        ++pos;
    }
    return pos;
}

// Splits a line into its tag and its key=value pairs (views into the line). A token without "="
// is skipped. False when a quoted value has no closing quote.
bool splitLine(std::string_view line, std::string_view* tag, Attributes* attributes)
{
    // Blanks before the tag are allowed; a blank line gives an empty tag and no attributes.
    std::size_t pos = skipBlanks(line, 0);
    const std::size_t tagEnd = skipToken(line, pos);
    *tag = line.substr(pos, tagEnd - pos);
    pos = tagEnd;
    while ((pos = skipBlanks(line, pos)) < line.size()) {
        std::size_t keyEnd = pos;
        while (keyEnd < line.size() && !isBlank(line[keyEnd]) && line[keyEnd] != '=') {
            ++keyEnd;
        }
        // The token ended without an equals sign. pos moves to its end, where the loop skips the
        // blanks and tries the next token.
        if (keyEnd >= line.size() || line[keyEnd] != '=') {
            pos = keyEnd;
            continue;
        }
        const std::string_view key = line.substr(pos, keyEnd - pos);
        std::size_t valueStart = keyEnd + 1;
        std::size_t valueEnd = 0;
        // Quotes let a value hold blanks: file="my font.png" gives my font.png, without the
        // quotes. An unquoted value ends at the next blank.
        if (valueStart < line.size() && line[valueStart] == '"') {
            ++valueStart;
            valueEnd = line.find('"', valueStart);
            if (valueEnd == std::string_view::npos) {
                return false;
            }
            // Continues after the closing quote, so the quote is not taken for the start of a key.
            pos = valueEnd + 1;
        } else {
            valueEnd = skipToken(line, valueStart);
            pos = valueEnd;
        }
        (*attributes)[key] = line.substr(valueStart, valueEnd - valueStart);
    }
    return true;
}

// Reads the integer under key into out; an absent key leaves out as it is. False when the value
// is not a whole decimal integer.
bool readInt(const Attributes& attributes, std::string_view key, int* out)
{
    const auto found = attributes.find(key);
    if (found == attributes.end()) {
        return true;
    }
    const std::string_view text = found->second;
    // Parsed into a local so that a failed parse leaves out with the value it had.
    int value = 0;
    if (!TextValue::parseNumber(text, value)) {
        return false;
    }
    *out = value;
    return true;
}

std::string badNumber(std::string_view tag)
{
    return "bad number in a " + std::string(tag) + " line";
}

} // namespace

BMFontConfiguration* BMFontConfiguration::create(const std::string& fntFile)
{
    const std::string fullPath = FileUtils::getInstance()->fullPathForFilename(fntFile);
    if (fullPath.empty()) {
        Log::error(kTag, "bitmap font file not found: \"" + fntFile + "\"");
        return nullptr;
    }
    auto* config = new (std::nothrow) BMFontConfiguration();
    if (config == nullptr) {
        return nullptr;
    }
    if (!config->initWithString(FileUtils::getInstance()->getStringFromFile(fullPath), fullPath)) {
        // Deleted directly, since the object has not been handed to the autorelease pool yet.
        delete config;
        return nullptr;
    }
    config->autorelease();
    return config;
}

bool BMFontConfiguration::initWithString(std::string_view contents, const std::string& fntPath)
{
    std::error_code ignored;
    const std::filesystem::path absolute = std::filesystem::absolute(fntPath, ignored);
    // Must be set before parsing, because page lines are resolved against this path's folder. If
    // no absolute path can be formed, the path is kept as given.
    _filePath = absolute.empty() ? fntPath : absolute.lexically_normal().string();
    std::string error = parseContents(contents);
    // The completeness check runs only after a clean parse, so its message can't hide the line
    // that really failed.
    if (error.empty()) {
        error = checkComplete();
    }
    if (!error.empty()) {
        Log::error(kTag, _filePath + ": " + error);
        return false;
    }
    return true;
}

std::string BMFontConfiguration::parseContents(std::string_view contents)
{
    if (contents.empty()) {
        return "empty file";
    }
    if (contents.substr(0, 3) == "BMF") {
        return "binary .fnt files are not supported";
    }
    // Leading blanks and empty lines are passed over, so indented XML is recognised too.
    const std::size_t firstVisible = contents.find_first_not_of(" \t\r\n");
    if (firstVisible != std::string_view::npos && contents[firstVisible] == '<') {
        return "XML .fnt files are not supported";
    }
    std::size_t lineNumber = 0;
    std::size_t pos = 0;
    while (pos < contents.size()) {
        std::size_t end = contents.find('\n', pos);
        if (end == std::string_view::npos) {
            end = contents.size();
        }
        ++lineNumber;
        const std::string error = parseLine(contents.substr(pos, end - pos));
        if (!error.empty()) {
            return "line " + std::to_string(lineNumber) + ": " + error;
        }
        // Steps over the newline. For a last line without one, pos ends up beyond the size and the
        // loop stops.
        pos = end + 1;
    }
    return {};
}

// The tag and attributes are views into the line, so whatever is kept is converted or copied into
// the members before returning. An unknown or empty tag falls through to the end and counts as
// read.
std::string BMFontConfiguration::parseLine(std::string_view line)
{
    std::string_view tag;
    Attributes attributes;
    if (!splitLine(line, &tag, &attributes)) {
        return "unclosed quote";
    }
    if (tag == "info") {
        int size = 0;
        if (!readInt(attributes, "size", &size)) {
            return badNumber(tag);
        }
        _fontSize = size < 0 ? -size : size;
        return {};
    }
    if (tag == "common") {
        // The 0 stays when lineHeight is absent, so a missing value is refused by the same check
        // as a bad one.
        int lineHeight = 0;
        int base = 0;
        if (!readInt(attributes, "lineHeight", &lineHeight) || !readInt(attributes, "base", &base)) {
            return badNumber(tag);
        }
        if (lineHeight <= 0) {
            return "lineHeight must be above 0";
        }
        _lineHeight = lineHeight;
        _base = base;
        return {};
    }
    if (tag == "page") {
        // Stays -1 when the line has no id, which the check below refuses.
        int id = -1;
        if (!readInt(attributes, "id", &id)) {
            return badNumber(tag);
        }
        const auto file = attributes.find("file");
        if (id < 0 || file == attributes.end() || file->second.empty()) {
            return "a page needs an id of 0 or more and a file";
        }
        if (_pages.count(id) != 0) {
            return "page " + std::to_string(id) + " declared twice";
        }
        const std::filesystem::path pageFile(std::string(file->second));
        const std::filesystem::path folder = std::filesystem::path(_filePath).parent_path();
        // With the font at /a/fonts/x.fnt, the file ../img/p.png becomes /a/img/p.png; an absolute
        // page path is kept as written.
        _pages[id] = pageFile.is_absolute() ? pageFile.string() : (folder / pageFile).lexically_normal().string();
        return {};
    }
    if (tag == "char") {
        // Only the id is required here; an absent glyph field keeps its default of 0, which for
        // page means page 0.
        int id = -1;
        BMFontChar glyph;
        const bool numbersRead =
            readInt(attributes, "id", &id) && readInt(attributes, "x", &glyph.x) &&
            readInt(attributes, "y", &glyph.y) && readInt(attributes, "width", &glyph.width) &&
            readInt(attributes, "height", &glyph.height) && readInt(attributes, "xoffset", &glyph.xOffset) &&
            readInt(attributes, "yoffset", &glyph.yOffset) && readInt(attributes, "xadvance", &glyph.xAdvance) &&
            readInt(attributes, "page", &glyph.page);
        if (!numbersRead) {
            return badNumber(tag);
        }
        if (id < 0 || id > 0x10FFFF) {
            return "char id is not a Unicode code point";
        }
        if (glyph.width < 0 || glyph.height < 0) {
            return "char " + std::to_string(id) + " has a negative size";
        }
        // A repeated id replaces the earlier glyph. The page is not checked here, since its page
        // line may come later in the file.
        _chars[static_cast<char32_t>(id)] = glyph;
        return {};
    }
    if (tag == "kerning") {
        int first = -1;
        int second = -1;
        int amount = 0;
        if (!readInt(attributes, "first", &first) || !readInt(attributes, "second", &second) ||
            !readInt(attributes, "amount", &amount)) {
            return badNumber(tag);
        }
        if (first < 0 || second < 0 || first > 0x10FFFF || second > 0x10FFFF) {
            return "kerning needs first and second code points";
        }
        // The last line for a pair wins.
        _kernings[pairKey(static_cast<char32_t>(first), static_cast<char32_t>(second))] = amount;
        return {};
    }
    return {};
}

std::string BMFontConfiguration::checkComplete() const
{
    // parseLine stores only heights above 0, so 0 here means that no common line was read.
    if (_lineHeight <= 0) {
        return "no common line with a lineHeight";
    }
    if (_pages.empty()) {
        return "no page";
    }
    for (const auto& [id, glyph] : _chars) {
        if (_pages.count(glyph.page) == 0) {
            return "char " + std::to_string(id) + " is on page " + std::to_string(glyph.page) +
                   ", which is not declared";
        }
    }
    return {};
}

const BMFontChar* BMFontConfiguration::getCharacter(char32_t id) const
{
    const auto found = _chars.find(id);
    return found == _chars.end() ? nullptr : &found->second;
}

int BMFontConfiguration::getKerning(char32_t first, char32_t second) const
{
    const auto found = _kernings.find(pairKey(first, second));
    return found == _kernings.end() ? 0 : found->second;
}

// The first character fills the high 32 bits and the second the low 32, so the order of a pair
// matters: (65, 86) and (86, 65) get different keys. The cast must come before the shift, as a
// 32-bit value can't be shifted by 32.
std::uint64_t BMFontConfiguration::pairKey(char32_t first, char32_t second)
{
    return (static_cast<std::uint64_t>(first) << 32) | second;
}

FontAtlas* BMFontConfiguration::createFontAtlas() const
{
    auto* atlas = new (std::nothrow) FontAtlas();
    if (atlas == nullptr) {
        return nullptr;
    }
    for (const auto& [page, path] : _pages) {
        // Checked first so that a missing page gives this one line, not the texture cache's too.
        if (!FileUtils::getInstance()->isFileExist(path)) {
            Log::error(kTag, _filePath + ": page image not found: " + path);
            // Gives up the only reference, which frees the atlas and drops its hold on the pages
            // set so far.
            atlas->release();
            return nullptr;
        }
        Texture2D* texture = TextureCache::getInstance()->addImage(path);
        if (texture == nullptr) {
            Log::error(kTag, _filePath + ": page image does not load: " + path);
            atlas->release();
            return nullptr;
        }
        // The atlas takes its own reference to the texture, under the page id that the glyphs
        // name.
        atlas->setTexture(page, texture);
    }
    return atlas;
}

} // namespace engine
