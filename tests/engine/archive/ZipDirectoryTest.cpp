/*
 * Writes the bytes of archives made by ZipBuilder to a temporary file and checks what ZipDirectory
 * reads from its descriptor. One test compares names, sizes, offsets and link flags of sound
 * archives in both directory formats; the other expects cut or foreign bytes to give a failure, a
 * reason and no entries.
 */
#include "engine/archive/ZipDirectory.h"

#include "support/TempAppDir.h"
#include "support/ZipBuilder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

using engine::ZipDirectory;
using testsupport::ZipBuilder;

// Reads the directory of the bytes written to a file; false when it does not read.
bool readDirectory(const testsupport::TempAppDir& dir, const std::string& bytes, ZipDirectory& directory,
                   std::string* why = nullptr)
{
    std::string path = dir.file("archive.zip");
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before it is opened again for reading.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    // Callers look at the entries after the file is closed, so the directory must hold them itself
    // by the time this returns.
    bool read = directory.read(file, why);
    ::close(file);
    return read;
}

TEST(ZipDirectoryTest, ReadsStoredNamesWholeInBothDirectoryFormats)
{
    // The explicit length keeps the zero byte: 8 characters, the zero, then 4 more. Without it the
    // string would end after "evil.txt".
    const std::string zero("evil.txt\0.png", 13);
    const std::string longName = std::string(300, 'l') + "/" + std::string(299, 'm');
    for (bool zip64 : {false, true}) {
        ZipBuilder builder(zip64);
        builder.add("ok.txt", "harmless\n");
        builder.add(zero, ZipBuilder::stored("nul"));
        builder.add(longName, ZipBuilder::deflated(std::string(5000, 'x')));
        builder.add("link", ZipBuilder::stored("/tmp"), ZipBuilder::kLinkMode);
        testsupport::TempAppDir dir;
        ZipDirectory directory;
        ASSERT_TRUE(readDirectory(dir, builder.bytes(), directory)) << zip64;
        const std::vector<ZipDirectory::Entry>& entries = directory.entries();
        ASSERT_EQ(entries.size(), 4u) << zip64;
        EXPECT_EQ(entries[0].name, "ok.txt");
        EXPECT_EQ(entries[0].localHeaderOffset, 0u);
        EXPECT_EQ(entries[1].name, zero) << zip64;
        EXPECT_TRUE(entries[1].hasZeroByteInName());
        EXPECT_FALSE(entries[0].hasZeroByteInName());
        EXPECT_EQ(entries[2].name, longName) << zip64;
        EXPECT_EQ(entries[2].size, 5000u) << zip64;
        // Method 8 is deflate in the zip format; 5000 equal bytes shrink far below the 100 checked
        // next.
        EXPECT_EQ(entries[2].method, 8) << zip64;
        EXPECT_LT(entries[2].compressedSize, 100u) << zip64;
        EXPECT_TRUE(entries[3].isSymlink()) << zip64;
        EXPECT_FALSE(entries[2].isSymlink()) << zip64;
        EXPECT_GT(entries[3].localHeaderOffset, entries[2].localHeaderOffset) << zip64;
        EXPECT_LT(entries[3].localHeaderOffset, directory.directoryOffset()) << zip64;
    }
}

TEST(ZipDirectoryTest, RefusesWhatIsNoWholeArchive)
{
    ZipBuilder builder;
    builder.add("a.txt", "a\n");
    const std::string whole = builder.bytes();
    ZipBuilder builder64(true);
    builder64.add("a.txt", "a\n");
    const std::string whole64 = builder64.bytes();
    // The last 22 bytes are the end record. The cut directory keeps that record, which then points
    // at bytes that are gone; the 64-bit case drops the 56-byte record and its 20-byte locator but
    // leaves the classic end record.
    std::vector<std::pair<const char*, std::string>> cases = {
        {"empty", ""},
        {"text", "this is not a zip archive"},
        {"cut before the end record", whole.substr(0, whole.size() - 4)},
        {"cut inside the directory", whole.substr(0, 40) + whole.substr(whole.size() - 22)},
        {"64-bit record missing",
         whole64.substr(0, whole64.size() - 22 - 20 - 56) + whole64.substr(whole64.size() - 22)},
    };
    testsupport::TempAppDir dir;
    for (const auto& [name, bytes] : cases) {
        ZipDirectory directory;
        std::string why;
        EXPECT_FALSE(readDirectory(dir, bytes, directory, &why)) << name;
        EXPECT_FALSE(why.empty()) << name;
        EXPECT_TRUE(directory.entries().empty()) << name;
    }
    // A failed open() gives -1, so read() has to turn it down, here also without a place for the
    // reason.
    ZipDirectory directory;
    EXPECT_FALSE(directory.read(-1));
}

} // namespace
