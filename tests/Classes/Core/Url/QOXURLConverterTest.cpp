#include "Core/Url/QOXURLConverter.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/base/ValueObjects.h"
#include "engine/platform/FileUtils.h"
#include "support/TempAppDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct PathCase {
    std::string url;
    std::string path;
};

TEST(QOXURLConverterTest, PlacesThePartBeforeTheQueryUnderPhtml)
{
    const std::vector<PathCase> cases = {
        {"/img/a.png?v=3", "phtml/img/a.png"},
        {"img/a.png", "phtml/img/a.png"},
        {"img/a.png?v=3?w=4", "phtml/img/a.png"},
        {"?v=3", ""},
        {"", ""},
        {"/", "phtml/"},
        {"phtml/sp/image/com/header.png", "phtml/sp/image/com/header.png"},
        {"/phtml/sp/a.png", "phtml/phtml/sp/a.png"},
        {"phtmlx/a.png", "phtml/phtmlx/a.png"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(QOXURLConverter::pathInPhtml(c.url), c.path) << c.url;
        engine::String text(c.url);
        EXPECT_EQ(QOXURLConverter::pathInPhtml(&text), c.path) << c.url;
        EXPECT_EQ(QOXURLConverter::pathInPhtml(static_cast<const engine::Ref*>(&text)), c.path) << c.url;
    }
}

TEST(QOXURLConverterTest, GivesTheEmptyPathForNoStringOrAnotherObject)
{
    EXPECT_EQ(QOXURLConverter::pathInPhtml(static_cast<const engine::String*>(nullptr)), "");
    EXPECT_EQ(QOXURLConverter::pathInPhtml(static_cast<const engine::Ref*>(nullptr)), "");
    engine::Integer* number = engine::Integer::create(3);
    EXPECT_EQ(QOXURLConverter::pathInPhtml(static_cast<const engine::Ref*>(number)), "");
    engine::AutoreleasePool::getInstance().clear();
}

TEST(QOXURLConverterTest, ResolvesOnlyPlainNamesFoundInsideTheSearchPaths)
{
    testsupport::TempAppDir dir;
    engine::FileUtils* files = engine::FileUtils::getInstance();
    files->resetForTests();
    ASSERT_TRUE(files->createDirectory(dir.file("pack/phtml/img")));
    ASSERT_TRUE(files->writeStringToFile("x", dir.file("pack/phtml/img/a.png")));
    ASSERT_TRUE(files->writeStringToFile("x", dir.file("outside.png")));
    files->addSearchPath(dir.file("pack/"));

    const std::vector<PathCase> cases = {
        {"/img/a.png?v=3", "phtml/img/a.png"},
        {"img/a.png", "phtml/img/a.png"},
        {"img/b.png", ""},
        {"../../outside.png", ""},
        {"img/../../../outside.png", ""},
        {std::string("img/a.png\0", 10) + "x", ""},
        {std::string("img/a.png") + '\x01', ""},
        {"img\\a.png", ""},
        {"?v=3", ""},
        {"", ""},
    };
    for (const auto& c : cases) {
        engine::String text(c.url);
        EXPECT_EQ(QOXURLConverter::resolvedPathInPhtml(&text), c.path) << c.url;
    }
    EXPECT_EQ(QOXURLConverter::resolvedPathInPhtml(nullptr), "");
    files->resetForTests();
}

} // namespace
