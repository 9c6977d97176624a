#include "Core/Url/QOXURLConverter.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/base/ValueObjects.h"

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

} // namespace
