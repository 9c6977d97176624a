/*
 * Reads prepared archives through ZipReader and checks the listing, the entry details, the chunked
 * reading and the answers to wrong use. The normal order is open, openEntry, readEntry until it
 * gives 0 or a negative count, then closeEntry, which tells whether the entry was read to its end
 * intact. readWhole walks that order and keeps the outcome of its steps in an EntryRead. Other
 * tests break the order on purpose and expect failure values, with the reader still usable where
 * it holds an open archive.
 */
#include "engine/archive/ZipReader.h"

#include "support/TempAppDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

using engine::ZipReader;

std::string fixture(const std::string& name)
{
    return std::string(DH_TEST_DATA_DIR) + "/archive/" + name;
}

// What opening one entry and reading it to its end gave: the bytes, the size of each read, whether a
// read failed and what closeEntry() said.
struct EntryRead {
    bool opened = false;
    std::string bytes;
    std::vector<std::int64_t> readSizes;
    bool readFailed = false;
    bool closedIntact = false;
};

// Reads in steps of kChunkSize until the end or a failure. An entry that did not open returns at
// once with the default values, and closeEntry() is not called for it. After a failed read the
// entry is still closed, because the reader refuses to open a second entry while one is open and
// the callers go on with the same reader.
EntryRead readWhole(ZipReader& reader, int index)
{
    EntryRead result;
    result.opened = reader.openEntry(index);
    if (!result.opened) {
        return result;
    }
    char buffer[ZipReader::kChunkSize];
    for (;;) {
        // A negative count is a failure and 0 is the end. Neither is added to readSizes, so an
        // entry without content leaves that list empty.
        std::int64_t count = reader.readEntry(buffer, sizeof(buffer));
        if (count < 0) {
            result.readFailed = true;
            break;
        }
        if (count == 0) {
            break;
        }
        result.readSizes.push_back(count);
        result.bytes.append(buffer, static_cast<std::size_t>(count));
    }
    result.closedIntact = reader.closeEntry();
    return result;
}

// Byte i is (i * 7 + 3) % 256: 3, 10, 17 and so on, up to 255 at i = 36 and then 6 at i = 37. The
// content of images/pattern.bin in good.zip must follow the same formula.
std::string pattern(std::size_t size)
{
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i) {
        bytes[i] = static_cast<char>((i * 7 + 3) % 256);
    }
    return bytes;
}

std::string repeated(const std::string& line, int times)
{
    std::string text;
    for (int i = 0; i < times; ++i) {
        text += line;
    }
    return text;
}

TEST(ZipReaderTest, ListsEntriesInArchiveOrderWithLongNamesWhole)
{
    ZipReader reader;
    ASSERT_TRUE(reader.open(fixture("good.zip")));
    ASSERT_EQ(reader.entryCount(), 5);
    // 5 + 591 + 4 characters make the 600 checked below.
    std::string longName = "long/" + std::string(591, 'n') + ".txt";
    std::vector<std::string> expected = {"readme.txt", "images/", "images/pattern.bin", "empty.txt", longName};
    for (int i = 0; i < reader.entryCount(); ++i) {
        EXPECT_EQ(reader.entryName(i), expected[static_cast<std::size_t>(i)]) << "entry " << i;
    }
    EXPECT_EQ(reader.entryName(4)->size(), 600u);
    // With five entries the valid indexes are 0 to 4; one past the end and a negative index both
    // give no name.
    EXPECT_EQ(reader.entryName(5), std::nullopt);
    EXPECT_EQ(reader.entryName(-1), std::nullopt);
}

TEST(ZipReaderTest, EntryInfoGivesDeclaredSizesLinksAndZeroBytesInNames)
{
    struct Case {
        std::string archive;
        int index;
        std::string name;
        std::uint64_t size;
        bool isSymlink;
        bool nameHasZeroByte;
    };
    // The sizes are those the archive declares, not those found by reading: lie.txt is expected to
    // show its stated 10, and no entry is opened in this test.
    std::vector<Case> cases = {
        {"good.zip", 0, "readme.txt", 1120, false, false},
        {"good.zip", 2, "images/pattern.bin", 20000, false, false},
        {"hostile/symlink.zip", 1, "link", 4, true, false},
        {"hostile/size_lie.zip", 1, "lie.txt", 10, false, false},
        // libzip shows the stored zero byte as a blank; the flag tells the truth.
        {"hostile/nul.zip", 1, "evil.txt .png", 4, false, true},
        {"hostile/nul.zip", 0, "ok.txt", 9, false, false},
    };
    for (const Case& c : cases) {
        ZipReader reader;
        ASSERT_TRUE(reader.open(fixture(c.archive))) << c.archive;
        std::optional<ZipReader::EntryInfo> info = reader.entryInfo(c.index);
        ASSERT_TRUE(info) << c.archive << " " << c.index;
        EXPECT_EQ(info->name, c.name) << c.archive;
        EXPECT_EQ(info->size, c.size) << c.archive << " " << c.name;
        EXPECT_EQ(info->isSymlink, c.isSymlink) << c.archive << " " << c.name;
        EXPECT_EQ(info->nameHasZeroByte, c.nameHasZeroByte) << c.archive << " " << c.name;
        EXPECT_FALSE(reader.entryInfo(reader.entryCount())) << c.archive;
    }
    // A reader that never opened an archive has no entry details to give.
    ZipReader closed;
    EXPECT_FALSE(closed.entryInfo(0));
}

TEST(ZipReaderTest, ReadsEveryEntryInChunksAndChecksItsCrc)
{
    struct Case {
        int index;
        std::string content;
        std::vector<std::int64_t> readSizes;
    };
    // The 20000 bytes come as two full chunks of 8192 and a rest of 3616. Entries 1 (a folder) and
    // 3 (an empty file) give no reads at all, yet have to open and close as intact. The first text
    // is 28 bytes long and repeated 40 times, which makes 1120.
    std::vector<Case> cases = {
        {0, repeated("DuskHollow archive fixture.\n", 40), {1120}},
        {1, "", {}},
        {2, pattern(20000), {8192, 8192, 3616}},
        {3, "", {}},
        {4, "long name\n", {10}},
    };
    ZipReader reader;
    ASSERT_TRUE(reader.open(fixture("good.zip")));
    for (const Case& c : cases) {
        EntryRead read = readWhole(reader, c.index);
        ASSERT_TRUE(read.opened) << "entry " << c.index;
        EXPECT_FALSE(read.readFailed) << "entry " << c.index;
        EXPECT_TRUE(read.closedIntact) << "entry " << c.index;
        EXPECT_EQ(read.bytes, c.content) << "entry " << c.index;
        EXPECT_EQ(read.readSizes, c.readSizes) << "entry " << c.index;
    }
}

TEST(ZipReaderTest, ReportsACorruptedEntryAndStillReadsTheIntactOne)
{
    struct Case {
        int index;
        bool intact;
    };
    // Damage has to show twice, as a failed read and as a false closeEntry(). The intact entry
    // comes last, so it also shows that two failures before it do not spoil the reader.
    std::vector<Case> cases = {{0, false}, {1, false}, {2, true}};
    ZipReader reader;
    ASSERT_TRUE(reader.open(fixture("crc_mismatch.zip")));
    ASSERT_EQ(reader.entryCount(), 3);
    for (const Case& c : cases) {
        EntryRead read = readWhole(reader, c.index);
        ASSERT_TRUE(read.opened) << "entry " << c.index;
        EXPECT_EQ(read.closedIntact, c.intact) << "entry " << c.index;
        EXPECT_EQ(read.readFailed, !c.intact) << "entry " << c.index;
    }
    // A second pass over the same entry shows that it can be opened again after it was closed.
    EXPECT_EQ(readWhole(reader, 2).bytes, "This entry is left as it was written.\n");
}

TEST(ZipReaderTest, RefusesFilesThatAreNotWholeArchives)
{
    testsupport::TempAppDir dir;
    std::ofstream(dir.file("text.zip")) << "this is not a zip archive\n";
    // Constructing the stream already creates the file; as nothing is written, it stays at zero
    // bytes.
    std::ofstream(dir.file("empty.zip")).flush();
    // Besides files with wrong content, the list holds a file that does not exist and a folder.
    std::vector<std::string> paths = {fixture("truncated.zip"), dir.file("text.zip"), dir.file("empty.zip"),
                                      dir.file("missing.zip"),  dir.path(),           ""};
    for (const std::string& path : paths) {
        ZipReader reader;
        EXPECT_FALSE(reader.open(path)) << path;
        EXPECT_FALSE(reader.isOpen()) << path;
        EXPECT_EQ(reader.entryCount(), 0) << path;
        EXPECT_EQ(reader.entryName(0), std::nullopt) << path;
        EXPECT_FALSE(reader.openEntry(0)) << path;
    }
}

TEST(ZipReaderTest, EntryClosedBeforeItsEndIsNotReportedIntact)
{
    ZipReader reader;
    ASSERT_TRUE(reader.open(fixture("good.zip")));
    ASSERT_TRUE(reader.openEntry(2));
    char buffer[ZipReader::kChunkSize];
    // One chunk is 8192 of the entry's 20000 bytes, so its checksum cannot have been confirmed
    // when it is closed.
    EXPECT_EQ(reader.readEntry(buffer, sizeof(buffer)), 8192);
    EXPECT_FALSE(reader.closeEntry());

    // The archive stays usable: the same entry reads whole afterwards.
    EXPECT_TRUE(readWhole(reader, 2).closedIntact);
}

TEST(ZipReaderTest, MisuseGivesFailureNotACrash)
{
    ZipReader reader;
    char buffer[16];
    // No archive is open yet, so there is neither an entry to read nor one to close.
    EXPECT_EQ(reader.readEntry(buffer, sizeof(buffer)), -1);
    EXPECT_FALSE(reader.closeEntry());

    ASSERT_TRUE(reader.open(fixture("good.zip")));
    EXPECT_FALSE(reader.openEntry(5));
    EXPECT_FALSE(reader.openEntry(-1));
    ASSERT_TRUE(reader.openEntry(0));
    // Only one entry can be open at a time. The refusal leaves entry 0 open, and the next calls
    // work on that one.
    EXPECT_FALSE(reader.openEntry(1));
    EXPECT_EQ(reader.readEntry(nullptr, 8), -1);
    // The first close ends entry 0, of which nothing was read, so it is not intact; the second
    // finds no open entry. Both answer false.
    EXPECT_FALSE(reader.closeEntry());
    EXPECT_FALSE(reader.closeEntry());

    // Closing the archive with an entry open releases both.
    ASSERT_TRUE(reader.openEntry(0));
    reader.close();
    EXPECT_FALSE(reader.isOpen());
    EXPECT_EQ(reader.readEntry(buffer, sizeof(buffer)), -1);
}

} // namespace
