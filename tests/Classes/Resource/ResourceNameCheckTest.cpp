/*
 * Runs ResourceNameCheck against real files in a temporary folder to pin which resource names may
 * become a path. The fixture writes two files inside the one search path and one beside it; the
 * parameterised suite passes a table of names to resolve and compares each result with the row's
 * flag. The last test gives full paths to existing files, and expects a log line for the refusal.
 */
#include "Resource/ResourceNameCheck.h"

#include "engine/platform/FileUtils.h"
#include "support/EngineTestFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::FileUtils;

// One search path "res/" inside the temporary folder, holding "phtml/item.png"; beside it, outside
// every search path, "secret.png", which no name from outside may reach.
class ResourceNameCheckTest : public testsupport::EngineTestFixture {
protected:
    std::vector<std::string> searchPaths() const override { return {_dir.file("res/")}; }

    void SetUp() override
    {
        EngineTestFixture::SetUp();
        FileUtils* files = FileUtils::getInstance();
        ASSERT_TRUE(files->createDirectory(_dir.file("res/phtml")));
        ASSERT_TRUE(files->writeStringToFile("png", _dir.file("res/phtml/item.png")));
        // This file has to exist, or the case with dots inside a segment would come back empty as
        // a missing file.
        ASSERT_TRUE(files->writeStringToFile("png", _dir.file("res/phtml/..item.png")));
        ASSERT_TRUE(files->writeStringToFile("secret", _dir.file("secret.png")));
    }
};

struct NameCase {
    const char* label;
    std::string name;
    bool resolves;
};

class ResourceNameCheckCase : public ResourceNameCheckTest, public ::testing::WithParamInterface<NameCase> {};

TEST_P(ResourceNameCheckCase, ResolvesOnlyPlainNamesInsideTheSearchPaths)
{
    const NameCase& c = GetParam();
    const std::string resolved = ResourceNameCheck::resolve(c.name);
    if (c.resolves) {
        // Searching backwards from position 0 can match at the front only, so a result of 0 means
        // the path begins with the search path.
        EXPECT_EQ(resolved.rfind(_dir.file("res/"), 0), 0u) << resolved;
    } else {
        EXPECT_EQ(resolved, "");
    }
    EXPECT_EQ(resolved.find("secret"), std::string::npos) << resolved;
}

// The length 19 in the embedded NUL row is 14 characters of name, the NUL and 4 of ".jpg"; without
// it the string would stop at the NUL and equal the plain name. In "phtml/../../secret.png" the
// second step up leaves "res/" and would land on a real file.
INSTANTIATE_TEST_SUITE_P(
    Names, ResourceNameCheckCase,
    ::testing::Values(NameCase{"Plain", "phtml/item.png", true},
                      // Dots inside a segment are a file name, not a step up.
                      NameCase{"DotsInsideASegment", "phtml/..item.png", true},
                      NameCase{"CurrentFolderSegment", "./phtml/item.png", true},
                      NameCase{"Missing", "phtml/none.png", false}, NameCase{"Empty", "", false},
                      NameCase{"ParentSegment", "../secret.png", false},
                      NameCase{"ParentSegmentInside", "phtml/../../secret.png", false},
                      NameCase{"ParentSegmentLast", "phtml/..", false}, NameCase{"Absolute", "/etc/passwd", false},
                      NameCase{"AbsoluteInsideTheSearchPath", std::string("/") + "res/phtml/item.png", false},
                      NameCase{"Backslash", "phtml\\item.png", false},
                      NameCase{"BackslashParent", "..\\secret.png", false},
                      NameCase{"Newline", "phtml/item.png\n", false},
                      NameCase{"EmbeddedNul", std::string("phtml/item.png\0.jpg", 19), false},
                      NameCase{"Delete", "phtml/\x7fitem.png", false}),
    [](const ::testing::TestParamInfo<NameCase>& info) { return std::string(info.param.label); });

TEST_F(ResourceNameCheckTest, AnAbsolutePathToARealFileIsRefusedWithALogLine)
{
    EXPECT_EQ(ResourceNameCheck::resolve(_dir.file("secret.png")), "");
    EXPECT_TRUE(logged("refused an unsafe resource name"));
    // A full path is unsafe even when it leads into the search path: the form of the name decides,
    // not its target.
    EXPECT_FALSE(ResourceNameCheck::isSafeName(_dir.file("res/phtml/item.png")));
}

} // namespace
