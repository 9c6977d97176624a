#pragma once

#include <cstdint>
#include <string>

namespace testsupport {

// Writes zip archives in memory, for fixtures that are easier to describe than to keep as files:
// entries stored or deflated under any name bytes (zero bytes and backslashes included), Unix
// modes (so a link entry can be made), and on request the 64-bit directory records (every size
// and offset then sits in the 64-bit extra fields, as writers that always use them do).
class ZipBuilder {
public:
    // One entry's data as it goes into the archive; made once, it can be added many times.
    struct Payload {
        std::string bytes; // as stored
        std::uint32_t crc = 0;
        std::uint64_t size = 0; // once unpacked
        std::uint16_t method = 0;
    };
    static Payload deflated(const std::string& data, int level = 6);
    static Payload stored(const std::string& data);

    static constexpr std::uint32_t kFileMode = 0100644;
    static constexpr std::uint32_t kFolderMode = 040755;
    static constexpr std::uint32_t kLinkMode = 0120777;

    explicit ZipBuilder(bool zip64 = false) : _zip64(zip64) {}

    void add(const std::string& name, const Payload& payload, std::uint32_t unixMode = kFileMode);
    void add(const std::string& name, const std::string& data) { add(name, deflated(data)); }
    // A folder entry; the name should end with "/".
    void addFolder(const std::string& name) { add(name, stored(""), kFolderMode); }

    int entryCount() const { return _count; }
    // The whole archive.
    std::string bytes() const;
    bool writeTo(const std::string& path) const;

private:
    bool _zip64;
    int _count = 0;
    std::string _body;    // local headers and data
    std::string _central; // central directory records
};

} // namespace testsupport
