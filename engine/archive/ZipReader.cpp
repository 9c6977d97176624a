#include "engine/archive/ZipReader.h"

#include "engine/archive/ZipDirectory.h"
#include "engine/platform/Log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <utility>
#include <vector>
#include <zip.h>

namespace engine {
namespace {

constexpr const char* kTag = "ZipReader";

// Which entries' stored names hold a zero byte, in central-directory order (libzip's index order).
// libzip shows such a byte as a blank, so the stored bytes are read here. Empty when the directory
// cannot be read this way (libzip has read it already; the names then count as clean).
std::vector<bool> namesWithZeroByte(const std::string& path)
{
    std::vector<bool> flags;
    int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) {
        return flags;
    }
    ZipDirectory directory;
    if (directory.read(file)) {
        for (const ZipDirectory::Entry& entry : directory.entries()) {
            flags.push_back(entry.hasZeroByteInName());
        }
    }
    ::close(file);
    return flags;
}

} // namespace

ZipReader::~ZipReader()
{
    close();
}

bool ZipReader::open(const std::string& path)
{
    close();
    int errorCode = 0;
    // Consistency checks make libzip compare the central directory with the rest of the file, so a
    // damaged archive is refused here rather than half-read later.
    zip_t* archive = zip_open(path.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &errorCode);
    if (archive == nullptr) {
        zip_error_t error;
        zip_error_init_with_code(&error, errorCode);
        Log::writef(LogLevel::Error, kTag, "cannot open \"%s\": %s", path.c_str(), zip_error_strerror(&error));
        zip_error_fini(&error);
        return false;
    }
    _archive = archive;
    _path = path;
    _namesWithZeroByte = namesWithZeroByte(path);
    return true;
}

void ZipReader::close()
{
    if (_entry != nullptr) {
        zip_fclose(_entry);
        _entry = nullptr;
        _entryIndex = -1;
    }
    if (_archive != nullptr) {
        // Nothing was changed, so the archive is dropped without being rewritten.
        zip_discard(_archive);
        _archive = nullptr;
    }
    _path.clear();
    _namesWithZeroByte.clear();
}

int ZipReader::entryCount() const
{
    if (_archive == nullptr) {
        return 0;
    }
    zip_int64_t count = zip_get_num_entries(_archive, 0);
    if (count < 0) {
        return 0;
    }
    return count > INT_MAX ? INT_MAX : static_cast<int>(count);
}

std::optional<std::string> ZipReader::entryName(int index) const
{
    if (_archive == nullptr || index < 0 || index >= entryCount()) {
        Log::writef(LogLevel::Warning, kTag, "entryName: no entry %d", index);
        return std::nullopt;
    }
    // The raw bytes, as stored: guessing an encoding would change the name's bytes.
    const char* name = zip_get_name(_archive, static_cast<zip_uint64_t>(index), ZIP_FL_ENC_RAW);
    if (name == nullptr) {
        Log::writef(LogLevel::Error, kTag, "entryName: entry %d of \"%s\": %s", index, _path.c_str(),
                    zip_strerror(_archive));
        return std::nullopt;
    }
    return std::string(name);
}

std::optional<ZipReader::EntryInfo> ZipReader::entryInfo(int index) const
{
    std::optional<std::string> name = entryName(index);
    if (!name) {
        return std::nullopt;
    }
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat_index(_archive, static_cast<zip_uint64_t>(index), 0, &stat) != 0 ||
        (stat.valid & (ZIP_STAT_SIZE | ZIP_STAT_COMP_SIZE)) != (ZIP_STAT_SIZE | ZIP_STAT_COMP_SIZE)) {
        Log::writef(LogLevel::Error, kTag, "entryInfo: entry %d of \"%s\": %s", index, _path.c_str(),
                    zip_strerror(_archive));
        return std::nullopt;
    }
    EntryInfo info;
    info.name = std::move(*name);
    info.size = stat.size;
    info.compressedSize = stat.comp_size;
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(_archive, static_cast<zip_uint64_t>(index), 0, &system, &attributes) == 0 &&
        system == ZIP_OPSYS_UNIX) {
        // The upper half holds the Unix st_mode.
        info.isSymlink = ((attributes >> 16) & S_IFMT) == S_IFLNK;
    }
    info.nameHasZeroByte = static_cast<std::size_t>(index) < _namesWithZeroByte.size() &&
                           _namesWithZeroByte[static_cast<std::size_t>(index)];
    return info;
}

bool ZipReader::openEntry(int index)
{
    if (_archive == nullptr) {
        Log::error(kTag, "openEntry: no archive is open");
        return false;
    }
    if (_entry != nullptr) {
        Log::writef(LogLevel::Error, kTag, "openEntry: entry %d is still open", _entryIndex);
        return false;
    }
    if (index < 0 || index >= entryCount()) {
        Log::writef(LogLevel::Error, kTag, "openEntry: no entry %d in \"%s\"", index, _path.c_str());
        return false;
    }
    zip_file_t* entry = zip_fopen_index(_archive, static_cast<zip_uint64_t>(index), 0);
    if (entry == nullptr) {
        Log::writef(LogLevel::Error, kTag, "openEntry: entry %d of \"%s\": %s", index, _path.c_str(),
                    zip_strerror(_archive));
        return false;
    }
    _entry = entry;
    _entryIndex = index;
    _entryAtEnd = false;
    _entryFailed = false;
    return true;
}

void ZipReader::logEntryError(const char* what)
{
    Log::writef(LogLevel::Error, kTag, "%s: entry %d of \"%s\": %s", what, _entryIndex, _path.c_str(),
                zip_file_strerror(_entry));
}

std::int64_t ZipReader::readEntry(void* buffer, std::size_t size)
{
    if (_entry == nullptr) {
        Log::error(kTag, "readEntry: no entry is open");
        return -1;
    }
    if (_entryFailed) {
        return -1;
    }
    if (buffer == nullptr && size > 0) {
        Log::error(kTag, "readEntry: null buffer");
        return -1;
    }
    // The CRC layer of libzip reports a mismatch as a read error once the data has run out, so the
    // read that would have said "end" fails instead.
    zip_int64_t count = zip_fread(_entry, buffer, size);
    if (count < 0) {
        logEntryError("readEntry");
        _entryFailed = true;
        return -1;
    }
    if (count == 0 && size > 0) {
        _entryAtEnd = true;
    }
    return count;
}

bool ZipReader::closeEntry()
{
    if (_entry == nullptr) {
        Log::error(kTag, "closeEntry: no entry is open");
        return false;
    }
    bool intact = _entryAtEnd && !_entryFailed;
    if (!_entryAtEnd && !_entryFailed) {
        Log::writef(LogLevel::Warning, kTag, "closeEntry: entry %d of \"%s\" closed before its end, unchecked",
                    _entryIndex, _path.c_str());
    }
    int closeError = zip_fclose(_entry);
    if (closeError != 0 && intact) {
        zip_error_t error;
        zip_error_init_with_code(&error, closeError);
        Log::writef(LogLevel::Error, kTag, "closeEntry: entry %d of \"%s\": %s", _entryIndex, _path.c_str(),
                    zip_error_strerror(&error));
        zip_error_fini(&error);
        intact = false;
    }
    _entry = nullptr;
    _entryIndex = -1;
    _entryAtEnd = false;
    _entryFailed = false;
    return intact;
}

} // namespace engine
