/*
 * Checks the two small stores that keep one value each in a file: a text as it stands, and a map
 * as a property list. Each test saves with one object and reads with another on the same path, so
 * the result must have gone through the file. Both also cover the absent file, for which load
 * fails and remove succeeds.
 */
#include "Core/Save/StorableString.h"
#include "Core/Save/StorableValueMap.h"

#include "engine/platform/FileUtils.h"
#include "support/TempAppDir.h"

#include <gtest/gtest.h>

namespace {

using engine::FileUtils;
using engine::Value;

TEST(StorableStringTest, KeepsItsTextInItsFile)
{
    testsupport::TempAppDir dir;
    StorableString text(dir.file("note.txt"));
    EXPECT_FALSE(text.isFileExist());
    EXPECT_FALSE(text.load());
    EXPECT_EQ(text.get(), "");
    // Removing a file that does not exist counts as success, since the wanted state already holds.
    EXPECT_TRUE(text.remove());

    text.set("0.25,0.5");
    ASSERT_TRUE(text.save());
    EXPECT_EQ(FileUtils::getInstance()->getStringFromFile(dir.file("note.txt")), "0.25,0.5");

    StorableString again(dir.file("note.txt"));
    EXPECT_TRUE(again.load());
    EXPECT_EQ(again.get(), "0.25,0.5");
    EXPECT_TRUE(again.remove());
    EXPECT_FALSE(again.isFileExist());
}

TEST(StorableValueMapTest, KeepsItsMapInAPropertyList)
{
    testsupport::TempAppDir dir;
    StorableValueMap map(dir.file("sv_formation.plist"));
    EXPECT_TRUE(map.get("absent").isNull());
    map.set("count", Value(3));
    map.set("name", Value("party"));
    map.set("name", Value("deck"));
    ASSERT_TRUE(map.save());

    StorableValueMap reread(dir.file("sv_formation.plist"));
    // This entry is not in the file, so it shows that a successful load replaces the map instead
    // of merging into it.
    reread.set("stale", Value(1));
    ASSERT_TRUE(reread.load());
    // The count comes back equal to Value(3), a number and not the text "3".
    EXPECT_EQ(reread.get("count"), Value(3));
    EXPECT_EQ(reread.get("name"), Value("deck"));
    EXPECT_TRUE(reread.get("stale").isNull());

    // An absent or unreadable file leaves the map as it was.
    StorableValueMap other(dir.file("other.plist"));
    other.set("kept", Value(true));
    EXPECT_FALSE(other.load());
    // Now the file exists but can't be parsed, which is the other way for load to fail; "kept"
    // must survive both.
    ASSERT_TRUE(FileUtils::getInstance()->writeStringToFile("not a plist", dir.file("other.plist")));
    EXPECT_FALSE(other.load());
    EXPECT_EQ(other.get("kept"), Value(true));

    EXPECT_TRUE(reread.remove());
    EXPECT_FALSE(reread.isFileExist());
    EXPECT_TRUE(reread.remove());
}

} // namespace
