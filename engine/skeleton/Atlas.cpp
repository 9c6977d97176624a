/*
 * Turns atlas text into an Atlas, or into null plus one logged warning. The two factory functions
 * build a Reader for a single text and call read(), which walks the lines and then runs finish()
 * for whatever needs the whole text: page images, default original sizes and the bounds check. The
 * line walk is a small state machine: a blank line makes the next line a page name, a line without
 * a colon opens a region, and a line with one sets a property on the newest region or page. A
 * false result travels straight up to read(), so the first error ends the reading.
 */
#include "engine/skeleton/Atlas.h"

#include "engine/base/TextValue.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"
#include "engine/scene/TextureCache.h"

#include <climits>
#include <cstddef>
#include <string>
#include <utility>

namespace engine {

namespace {

// The result is a view into the caller's text, not a copy, so it lives no longer than that text.
// Stripping '\r' lets files with CRLF line ends parse like those with LF: a line holding only "\r"
// counts as blank.
std::string_view trim(std::string_view text)
{
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && (text[begin] == ' ' || text[begin] == '\t' || text[begin] == '\r')) {
        ++begin;
    }
    while (end > begin && (text[end - 1] == ' ' || text[end - 1] == '\t' || text[end - 1] == '\r')) {
        --end;
    }
    return text.substr(begin, end - begin);
}

// Empty pieces are kept, so "1,,2" gives three values and "1," gives two, which lets the count
// check in integers() refuse them. Even an empty value gives one (empty) piece, so callers may use
// front() and back() without checking.
std::vector<std::string_view> splitValues(std::string_view value)
{
    std::vector<std::string_view> values;
    std::size_t start = 0;
    while (true) {
        std::size_t comma = value.find(',', start);
        values.push_back(
            trim(value.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start)));
        if (comma == std::string_view::npos) {
            return values;
        }
        start = comma + 1;
    }
}

// Drops one leading plus sign before parsing: "+12" is handed to the number parser as "12".
bool parseInt(std::string_view text, int& out)
{
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
    }
    return TextValue::parseNumber(text, out);
}

} // namespace

// Reads atlas text line by line, keeping the first error.
class Atlas::Reader {
public:
    // One Reader serves one text, since the line counter and the per-page and per-region lists are
    // not reset between reads.
    Reader(std::string source, std::string imageFolder, Textures textures)
        : _source(std::move(source)), _imageFolder(std::move(imageFolder)), _textures(textures)
    {
    }

    // The atlas stays writable only in here, through _atlas; the caller receives it as const. On
    // failure the half-filled atlas is destroyed with the local pointer, so no partial result gets
    // out.
    std::shared_ptr<const Atlas> read(std::string_view text)
    {
        auto atlas = std::make_shared<Atlas>();
        _atlas = atlas.get();
        if (!readLines(text) || !finish()) {
            Log::warning("Atlas", _source + ": " + _error);
            return nullptr;
        }
        return atlas;
    }

private:
    // Prefixes the reason with the current _line, so code that runs after the line walk must set
    // _line first. It returns false so that callers can write "return fail(...)".
    bool fail(std::string reason)
    {
        _error = "line " + std::to_string(_line) + ": " + std::move(reason);
        return false;
    }

    bool readLines(std::string_view text)
    {
        // Starting with a page expected means a region or property can never come before a page,
        // which is what makes _pages.back() valid in the handlers below.
        bool expectPage = true;
        std::size_t start = 0;
        while (start <= text.size()) {
            std::size_t newline = text.find('\n', start);
            std::string_view line =
                text.substr(start, newline == std::string_view::npos ? std::string_view::npos : newline - start);
            // After the last line, start moves past text.size() to end the loop. Empty text still
            // makes one pass, as a blank line, and then fails for having no page.
            start = newline == std::string_view::npos ? text.size() + 1 : newline + 1;
            ++_line;
            std::string_view trimmed = trim(line);
            // A blank line ends a page; the next line names the next page's image.
            if (trimmed.empty()) {
                expectPage = true;
                continue;
            }
            if (expectPage) {
                // A colon here means a property line stands where an image name is due, for
                // example after a stray blank line in the middle of a page.
                if (trimmed.find(':') != std::string_view::npos) {
                    return fail("expected the image name of a page, found a property");
                }
                startPage(trimmed);
                expectPage = false;
                continue;
            }
            // The first colon splits the line, so any later colon stays part of the value.
            std::size_t colon = trimmed.find(':');
            if (colon == std::string_view::npos) {
                startRegion(trimmed);
                continue;
            }
            std::string_view key = trim(trimmed.substr(0, colon));
            std::string_view value = trim(trimmed.substr(colon + 1));
            bool ok = _inRegion ? regionProperty(key, value) : pageProperty(key, value);
            if (!ok) {
                return false;
            }
        }
        if (_atlas->_pages.empty()) {
            // No single line is to blame here, so the message is set directly instead of through
            // fail(), which would add a line number.
            _line = 0;
            _error = "no page";
            return false;
        }
        return true;
    }

    void startPage(std::string_view name)
    {
        AtlasPage page;
        page.name = std::string(name);
        // The folder and name are joined with no separator added: "ui/" and "hero.png" give
        // "ui/hero.png".
        page.path = FileUtils::isAbsolutePath(page.name) ? page.name : _imageFolder + page.name;
        _atlas->_pages.push_back(std::move(page));
        // These lists grow together with _pages, so one index fits them all. startRegion() does
        // the same for the region lists.
        _pageLines.push_back(_line);
        _pageHasSize.push_back(false);
        // Properties that follow belong to the page again, until its first region line.
        _inRegion = false;
    }

    void startRegion(std::string_view name)
    {
        AtlasRegion region;
        region.name = std::string(name);
        // Regions refer to their page by index, because a pointer would dangle when _pages grows.
        region.page = static_cast<int>(_atlas->_pages.size()) - 1;
        _atlas->_regions.push_back(std::move(region));
        _regionLines.push_back(_line);
        _regionHasOrig.push_back(false);
        _inRegion = true;
    }

    // Reads exactly `count` comma-separated integers, each at least `minimum`.
    bool integers(std::string_view key, std::string_view value, std::size_t count, int minimum, int* out)
    {
        // The caller's array must have room for `count` integers. Values before a bad one have
        // already been written to it when this fails.
        std::vector<std::string_view> values = splitValues(value);
        if (values.size() != count) {
            return fail("\"" + std::string(key) + "\" needs " + std::to_string(count) + " value(s)");
        }
        for (std::size_t i = 0; i < count; ++i) {
            if (!parseInt(values[i], out[i])) {
                return fail("\"" + std::string(key) + "\" holds \"" + std::string(values[i]) + "\", not an integer");
            }
            if (out[i] < minimum) {
                return fail("\"" + std::string(key) + "\" is below " + std::to_string(minimum));
            }
        }
        return true;
    }

    bool pageProperty(std::string_view key, std::string_view value)
    {
        AtlasPage& page = _atlas->_pages.back();
        if (key == "size") {
            int size[2] = {0, 0};
            if (!integers(key, value, 2, 0, size)) {
                return false;
            }
            page.width = size[0];
            page.height = size[1];
            _pageHasSize.back() = true;
            return true;
        }
        if (key == "format") {
            page.format = std::string(value);
            return true;
        }
        if (key == "filter") {
            std::vector<std::string_view> values = splitValues(value);
            // A single word serves both filters, as front() and back() are then the same piece:
            // "Linear" sets both, while "Nearest,Linear" sets min to Nearest and mag to Linear.
            if (values.size() > 2 || values.front().empty()) {
                return fail("\"filter\" needs one or two values");
            }
            page.minFilter = std::string(values.front());
            page.magFilter = std::string(values.back());
            return true;
        }
        if (key == "repeat") {
            if (value != "none" && value != "x" && value != "y" && value != "xy") {
                return fail("\"repeat\" is \"" + std::string(value) + "\", not none, x, y or xy");
            }
            page.repeatX = value == "x" || value == "xy";
            page.repeatY = value == "y" || value == "xy";
            return true;
        }
        // Later layouts add page lines (premultiplied alpha, scale) that nothing here uses.
        return true;
    }

    bool regionProperty(std::string_view key, std::string_view value)
    {
        AtlasRegion& region = _atlas->_regions.back();
        int pair[2] = {0, 0};
        if (key == "rotate") {
            return rotation(value, region.rotate);
        }
        if (key == "xy") {
            if (!integers(key, value, 2, 0, pair)) {
                return false;
            }
            region.x = pair[0];
            region.y = pair[1];
            return true;
        }
        if (key == "size") {
            if (!integers(key, value, 2, 0, pair)) {
                return false;
            }
            region.width = pair[0];
            region.height = pair[1];
            return true;
        }
        if (key == "orig") {
            if (!integers(key, value, 2, 0, pair)) {
                return false;
            }
            region.originalWidth = pair[0];
            region.originalHeight = pair[1];
            _regionHasOrig.back() = true;
            return true;
        }
        if (key == "offset") {
            // Offsets may be negative, so INT_MIN as the minimum lets every integer through.
            if (!integers(key, value, 2, INT_MIN, pair)) {
                return false;
            }
            region.offsetX = pair[0];
            region.offsetY = pair[1];
            return true;
        }
        if (key == "index") {
            return integers(key, value, 1, -1, &region.index);
        }
        // Nine-slice splits and pads, and the lines of later layouts, are not used here.
        return true;
    }

    // The words are shorthand for degrees, "true" being 90; any other number, such as 45 or -90,
    // is refused.
    bool rotation(std::string_view value, int& degrees)
    {
        if (value == "true") {
            degrees = 90;
            return true;
        }
        if (value == "false") {
            degrees = 0;
            return true;
        }
        int parsed = 0;
        if (!parseInt(value, parsed) || (parsed != 0 && parsed != 90 && parsed != 180 && parsed != 270)) {
            return fail("\"rotate\" is \"" + std::string(value) + "\", not true, false, 0, 90, 180 or 270");
        }
        degrees = parsed;
        return true;
    }

    // Loads the page images, fills the defaults that depend on other lines, and checks that
    // every region lies on its page.
    bool finish()
    {
        for (std::size_t i = 0; i < _atlas->_pages.size(); ++i) {
            AtlasPage& page = _atlas->_pages[i];
            if (_textures == Textures::Skip) {
                continue;
            }
            Texture2D* texture = TextureCache::getInstance()->addImage(page.path);
            if (texture == nullptr) {
                // Points the message back at the line that named the page, as _line now stands at
                // the end of the text.
                _line = _pageLines[i];
                return fail("the page image \"" + page.path + "\" cannot be loaded");
            }
            page.texture = texture;
            // A "size" line wins over the texture's real size. The regions are checked against the
            // size settled here, so this loop has to run before the next one.
            if (!_pageHasSize[i]) {
                page.width = texture->getPixelsWide();
                page.height = texture->getPixelsHigh();
                _pageHasSize[i] = true;
            }
        }
        for (std::size_t i = 0; i < _atlas->_regions.size(); ++i) {
            AtlasRegion& region = _atlas->_regions[i];
            // A flag is needed because 0 is a legal "orig" value and can't mark a missing line.
            // The default waits until now because "size" may come after other lines of its region.
            if (!_regionHasOrig[i]) {
                region.originalWidth = region.width;
                region.originalHeight = region.height;
            }
            // Only a page read with Textures::Skip and no "size" line gets here; there is no size
            // to check against.
            if (!_pageHasSize[region.page]) {
                continue;
            }
            const AtlasPage& page = _atlas->_pages[region.page];
            bool turned = region.rotate == 90 || region.rotate == 270;
            // A quarter turn swaps the sides: x 100, width 30, height 50 and rotate 90 reach to
            // 150, not 130. The sum is made in long long because two large ints could overflow.
            // Touching the page edge is allowed.
            long long right = static_cast<long long>(region.x) + (turned ? region.height : region.width);
            long long bottom = static_cast<long long>(region.y) + (turned ? region.width : region.height);
            if (right > page.width || bottom > page.height) {
                _line = _regionLines[i];
                return fail("the region \"" + region.name + "\" lies outside its page");
            }
        }
        return true;
    }

    std::string _source;
    std::string _imageFolder;
    Textures _textures;
    // Borrowed from the shared pointer inside read(), and meant for use only during that call.
    Atlas* _atlas = nullptr;
    std::string _error;
    // Counted from 1 during the line walk; finish() sets it back to the line an error belongs to.
    int _line = 0;
    bool _inRegion = false;
    std::vector<int> _pageLines;
    std::vector<bool> _pageHasSize;
    std::vector<int> _regionLines;
    std::vector<bool> _regionHasOrig;
};

std::shared_ptr<const Atlas> Atlas::createFromFile(const std::string& path)
{
    std::string fullPath = FileUtils::getInstance()->fullPathForFilename(path);
    if (fullPath.empty()) {
        Log::warning("Atlas", path + ": file not found");
        return nullptr;
    }
    Data data = FileUtils::getInstance()->getDataFromFile(fullPath);
    if (data.isNull()) {
        Log::warning("Atlas", path + ": cannot be read");
        return nullptr;
    }
    // Keeps the slash: "/data/ui/hero.atlas" gives "/data/ui/". Without a slash, rfind's npos plus
    // 1 wraps to 0 and the folder is empty.
    std::string folder = fullPath.substr(0, fullPath.rfind('/') + 1);
    Reader reader(path, folder, Textures::Load);
    // The text is only viewed, so `data` must outlive the read; the atlas copies the strings it
    // keeps.
    return reader.read(std::string_view(reinterpret_cast<const char*>(data.getBytes()), data.getSize()));
}

std::shared_ptr<const Atlas> Atlas::createFromText(std::string_view text, const std::string& imageFolder,
                                                   Textures textures)
{
    Reader reader("atlas text", imageFolder, textures);
    return reader.read(text);
}

// A linear search in file order. The pointer leads into the atlas's own list and is valid only
// while the atlas lives.
const AtlasRegion* Atlas::findRegion(std::string_view name) const
{
    for (const AtlasRegion& region : _regions) {
        if (region.name == name) {
            return &region;
        }
    }
    return nullptr;
}

// Tells apart the frames of a sequence, which share a name; pass -1 for a region whose text has no
// "index" line.
const AtlasRegion* Atlas::findRegion(std::string_view name, int index) const
{
    for (const AtlasRegion& region : _regions) {
        if (region.name == name && region.index == index) {
            return &region;
        }
    }
    return nullptr;
}

} // namespace engine
