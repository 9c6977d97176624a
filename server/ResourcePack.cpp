/*
 * Packs a folder into zip archives held in memory and describes them as a JSON download list.
 * build() checks the version, gathers the files into a sorted map with one group per archive, and
 * passes the groups one at a time to makeArchive(). The first failure ends the build with a reason
 * in error and no pack. listJson() works from the finished pack alone and reads nothing from disk.
 */
#include "server/ResourcePack.h"

#include <zip.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <sstream>
#include <system_error>

namespace server {
namespace {

namespace fs = std::filesystem;

// 2020-01-02 03:04:06 UTC: every entry gets it, so the archives do not change with the checkout.
constexpr std::time_t kEntryTime = 1577934246;
// Also the group key that build() looks up to put this archive first. A top-level folder named
// "base" gives the same key, so its files share this archive.
constexpr const char* kTopArchive = "base.zip";

// Takes the text apart at the dots; each part must be digits and there must be three of them.
// "1.0.0" passes, "1.0" stops at two parts, and "1..0" fails at its empty part.
bool isVersion(const std::string& text)
{
    int parts = 0;
    std::size_t start = 0;
    // "<=" lets an empty part at the very end be seen: for "1.0.0." start reaches 6, the size, and
    // the part from there is empty, so the text is refused.
    while (start <= text.size()) {
        std::size_t dot = text.find('.', start);
        std::size_t end = dot == std::string::npos ? text.size() : dot;
        if (end == start || !std::all_of(text.begin() + static_cast<long>(start), text.begin() + static_cast<long>(end),
                                         [](unsigned char c) { return std::isdigit(c) != 0; })) {
            return false;
        }
        ++parts;
        if (dot == std::string::npos) {
            break;
        }
        start = dot + 1;
    }
    return parts == 3;
}

// A JSON string holding the text (file names and URLs: control characters are escaped too).
std::string jsonText(const std::string& text)
{
    std::string out = "\"";
    // Unsigned, so that the bytes of UTF-8 text from 0x80 up are not taken for control characters;
    // they pass through unchanged.
    for (unsigned char c : text) {
        if (c < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof(escaped), "\\u%04x", c);
            out += escaped;
            continue;
        }
        if (c == '"' || c == '\\') {
            out += '\\';
        }
        out += static_cast<char>(c);
    }
    return out + "\"";
}

struct PackFile {
    std::string name; // from the pack's top, "/" separated
    std::string bytes;
};

// The zip file of the files, in the given order; empty with error set when libzip fails.
std::string makeArchive(const std::vector<PackFile>& files, std::string& error)
{
    zip_error_t zipError;
    zip_error_init(&zipError);
    zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &zipError);
    if (buffer == nullptr) {
        error = zip_error_strerror(&zipError);
        zip_error_fini(&zipError);
        return "";
    }
    // Kept past zip_close, which would otherwise free it with the archive.
    zip_source_keep(buffer);
    zip_t* archive = zip_open_from_source(buffer, ZIP_TRUNCATE, &zipError);
    if (archive == nullptr) {
        error = zip_error_strerror(&zipError);
        zip_error_fini(&zipError);
        zip_source_free(buffer);
        return "";
    }
    // From here on errors are read from the archive itself.
    zip_error_fini(&zipError);
    for (const PackFile& file : files) {
        // libzip does not copy these bytes (the last argument leaves them ours), and compresses
        // them only in zip_close, so files must outlive that call.
        zip_source_t* source = zip_source_buffer(archive, file.bytes.data(), file.bytes.size(), 0);
        zip_int64_t index = source != nullptr ? zip_file_add(archive, file.name.c_str(), source, ZIP_FL_ENC_UTF_8) : -1;
        if (index < 0) {
            // zip_file_add takes the source over only when it succeeds; until then it has to be
            // freed here.
            zip_source_free(source);
            // The message belongs to the archive, so it is copied before zip_discard.
            error = "\"" + file.name + "\": " + zip_strerror(archive);
            zip_discard(archive);
            zip_source_free(buffer);
            return "";
        }
        auto entry = static_cast<zip_uint64_t>(index);
        zip_file_set_mtime(archive, entry, kEntryTime, 0);
        zip_set_file_compression(archive, entry, ZIP_CM_DEFLATE, 0);
        // The upper 16 bits carry the Unix mode: a regular file, rw-r--r--.
        zip_file_set_external_attributes(archive, entry, 0, ZIP_OPSYS_UNIX, 0100644u << 16);
    }
    // A failed close leaves the archive open, hence the discard.
    if (zip_close(archive) != 0) {
        error = zip_strerror(archive);
        zip_discard(archive);
        zip_source_free(buffer);
        return "";
    }
    std::string bytes;
    // If the buffer does not open, bytes stays empty and the check below reports it.
    if (zip_source_open(buffer) == 0) {
        char chunk[8192];
        zip_int64_t count = 0;
        while ((count = zip_source_read(buffer, chunk, sizeof(chunk))) > 0) {
            bytes.append(chunk, static_cast<std::size_t>(count));
        }
        zip_source_close(buffer);
    }
    zip_source_free(buffer);
    if (bytes.empty()) {
        error = "the archive could not be read back";
    }
    return bytes;
}

} // namespace

std::optional<ResourcePack> ResourcePack::build(const std::string& folder, const std::string& version,
                                                std::string& error)
{
    if (!isVersion(version)) {
        error = "resource pack version \"" + version + "\" is not three numbers joined by \".\"";
        return std::nullopt;
    }
    std::error_code code;
    if (!fs::is_directory(folder, code)) {
        error = "resource pack folder \"" + folder + "\" is not a folder";
        return std::nullopt;
    }
    // Archive name -> its files by name (sorted, so the archives do not depend on the walk's order).
    std::map<std::string, std::map<std::string, std::string>> groups;
    const fs::path root(folder);
    // A failed step sets code instead of throwing and ends the loop; the check after the loop
    // tells that from an ordinary end.
    for (auto it = fs::recursive_directory_iterator(root, code); !code && it != fs::recursive_directory_iterator();
         it.increment(code)) {
        // is_regular_file follows links, so the separate link test is what keeps linked files out.
        if (!it->is_regular_file(code) || it->is_symlink(code) || it->path().extension() == ".py") {
            continue;
        }
        std::string name = it->path().lexically_relative(root).generic_string();
        std::ifstream in(it->path(), std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // A file that did not open has failed without reaching its end, so it is reported here and
        // not packed as an empty one.
        if (!in.good() && !in.eof()) {
            error = "resource pack file \"" + name + "\" cannot be read";
            return std::nullopt;
        }
        std::size_t slash = name.find('/');
        // "sounds/se/hit.mp3" goes into "sounds.zip" and keeps its whole path as entry name;
        // "a.txt" goes into "base.zip".
        std::string archive = slash == std::string::npos ? kTopArchive : name.substr(0, slash) + ".zip";
        groups[archive][name] = std::move(bytes);
    }
    if (code) {
        error = "resource pack folder \"" + folder + "\" cannot be read: " + code.message();
        return std::nullopt;
    }
    if (groups.empty()) {
        error = "resource pack folder \"" + folder + "\" holds no file";
        return std::nullopt;
    }
    ResourcePack pack;
    pack._version = version;
    auto top = groups.find(kTopArchive);
    // Name order alone would put an "audio.zip" ahead of "base.zip", so the top archive is placed
    // first by hand.
    std::vector<std::string> order;
    if (top != groups.end()) {
        order.push_back(kTopArchive);
    }
    for (const auto& [name, files] : groups) {
        if (name != kTopArchive) {
            order.push_back(name);
        }
    }
    for (const std::string& name : order) {
        std::vector<PackFile> files;
        for (const auto& [fileName, bytes] : groups[name]) {
            files.push_back(PackFile{fileName, bytes});
        }
        std::string bytes = makeArchive(files, error);
        if (bytes.empty()) {
            error = "resource pack archive \"" + name + "\": " + error;
            return std::nullopt;
        }
        pack._archives.push_back(Archive{name, std::move(bytes)});
    }
    return pack;
}

// Versions are compared as text, so any other text, a higher number included, gets the list. A
// pack "1.0.0" with two archives answers "0.9.0" with
// "versions":{"1.0.0":["base.zip","fonts.zip"]}.
std::string ResourcePack::listJson(const std::string& clientVersion, const std::string& archiveRoot) const
{
    if (clientVersion == _version) {
        return "{\"error_cd\":0}";
    }
    std::string names;
    for (const Archive& archive : _archives) {
        names += (names.empty() ? "" : ",") + jsonText(archive.name);
    }
    return "{\"error_cd\":1,\"host\":" + jsonText(archiveRoot) + ",\"versions\":{" + jsonText(_version) + ":[" + names +
           "]}}";
}

} // namespace server
