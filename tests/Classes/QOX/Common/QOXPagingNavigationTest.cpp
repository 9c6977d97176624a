/*
 * Builds rows of page dots and checks their number, places and looks. A setup call makes one mark
 * for each page, spreads the marks evenly over the given size and lights the first; update then
 * moves the light to another index. Picture marks and drawn marks share the same array and the
 * same parent node, so a new setup of either kind replaces the marks there. The tests therefore
 * fetch the marks again after a second setup.
 */
#include "Classes/QOX/MenuFrameFixture.h"

#include "QOX/Common/QOXPagingNavigation.h"
#include "QOX/Common/QOXPagingNavigationMarkDraw.h"
#include "QOX/Common/QOXPagingNavigationMarkSprite.h"

#include "engine/base/Array.h"
#include "engine/scene/TextureCache.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr engine::Color4F kColor{0.2f, 0.4f, 0.6f, 1.0f};

class QOXPagingNavigationTest : public MenuFrameFixture {
protected:
    // An element of another type becomes a null entry instead of being dropped, so the size still
    // equals the array's count. The pointers are borrowed and go stale once the navigation
    // replaces or removes its marks.
    template <typename Mark> static std::vector<Mark*> marksOf(QOXPagingNavigation* navigation)
    {
        std::vector<Mark*> marks;
        for (engine::Ref* object : *navigation->getMarks()) {
            marks.push_back(dynamic_cast<Mark*>(object));
        }
        return marks;
    }
    static engine::Texture2D* texture(const char* path) { return engine::TextureCache::getInstance()->addImage(path); }
};

TEST_F(QOXPagingNavigationTest, PictureDotsSpreadOverTheAreaAndTheCurrentOneIsWhite)
{
    // The navigation never gets a parent here, so this reference keeps it alive through the test.
    engine::RefPtr<QOXPagingNavigation> navigation(QOXPagingNavigation::create());
    navigation->setupUseSprite(3, engine::Size(300.0f, 20.0f), 0.5f);
    std::vector<QOXPagingNavigationMarkSprite*> marks = marksOf<QOXPagingNavigationMarkSprite>(navigation.get());
    ASSERT_EQ(marks.size(), 3u);
    // Three marks split the width into four parts: 300 / 4 = 75, giving 75, 150 and 225. The
    // height is halved, 20 / 2 = 10.
    const float xs[] = {75.0f, 150.0f, 225.0f};
    for (std::size_t i = 0; i < marks.size(); ++i) {
        ASSERT_NE(marks[i], nullptr);
        EXPECT_EQ(marks[i]->getPosition(), engine::Vec2(xs[i], 10.0f));
        EXPECT_FLOAT_EQ(marks[i]->getScale(), 0.5f);
        EXPECT_EQ(marks[i]->getParent(), navigation.get());
    }
    // The cache gives the same texture for the same path, so comparing pointers tells which
    // picture a mark shows.
    engine::Texture2D* white = texture(QOXPagingNavigationMarkSprite::kActiveImage);
    engine::Texture2D* gray = texture(QOXPagingNavigationMarkSprite::kPassiveImage);
    ASSERT_NE(white, nullptr);
    ASSERT_NE(gray, nullptr);
    EXPECT_EQ(marks[0]->getTexture(), white);
    navigation->update(1);
    EXPECT_EQ(marks[0]->getTexture(), gray);
    EXPECT_EQ(marks[1]->getTexture(), white);
    EXPECT_EQ(marks[2]->getTexture(), gray);
    // Index 3 is one past the last of three marks. No mark matches, so all turn gray and none
    // stays lit.
    navigation->update(3);
    for (QOXPagingNavigationMarkSprite* mark : marks) {
        EXPECT_EQ(mark->getTexture(), gray);
    }
}

TEST_F(QOXPagingNavigationTest, DrawnDotsAreDimmedWhilePassiveAndTakeTwoForNoRadius)
{
    engine::RefPtr<QOXPagingNavigation> navigation(QOXPagingNavigation::create());
    navigation->setupUseDrawNode(2, engine::Size(90.0f, 30.0f), 0.0f, kColor);
    std::vector<QOXPagingNavigationMarkDraw*> marks = marksOf<QOXPagingNavigationMarkDraw>(navigation.get());
    ASSERT_EQ(marks.size(), 2u);
    // Two marks split 90 into three parts of 30, and 30 / 2 gives the height of 15.
    EXPECT_EQ(marks[0]->getPosition(), engine::Vec2(30.0f, 15.0f));
    EXPECT_EQ(marks[1]->getPosition(), engine::Vec2(60.0f, 15.0f));
    for (QOXPagingNavigationMarkDraw* mark : marks) {
        // Each mark draws a single dot at its own origin, because the node's position already
        // places it. The radius of 0 asked for has become 2.
        ASSERT_EQ(mark->getCommands().size(), 1u);
        EXPECT_FLOAT_EQ(mark->getCommands()[0].radius, 2.0f);
        EXPECT_EQ(mark->getCommands()[0].points, (std::vector<engine::Vec2>{engine::Vec2::ZERO}));
    }
    EXPECT_FLOAT_EQ(marks[0]->getCommands()[0].color.a, 1.0f);
    // The passive mark differs in alpha alone: 0.3 instead of 1, with blue still at the 0.6 of
    // kColor.
    EXPECT_FLOAT_EQ(marks[1]->getCommands()[0].color.a, 0.3f);
    EXPECT_FLOAT_EQ(marks[1]->getCommands()[0].color.b, 0.6f);

    navigation->setupUseDrawNode(1, engine::Size(90.0f, 30.0f), 5.0f, kColor);
    marks = marksOf<QOXPagingNavigationMarkDraw>(navigation.get());
    ASSERT_EQ(marks.size(), 1u);
    EXPECT_FLOAT_EQ(marks[0]->getCommands()[0].radius, 5.0f);
    // One child and not three: the two earlier marks left the node as well as the array.
    EXPECT_EQ(navigation->getChildrenCount(), 1u);
}

TEST_F(QOXPagingNavigationTest, NoCountChangesNothingAndRemoveTakesEveryMarkAway)
{
    engine::RefPtr<QOXPagingNavigation> navigation(QOXPagingNavigation::create());
    navigation->setupUseSprite(2, engine::Size(60.0f, 10.0f), 1.0f);
    // A count of zero or less must return before the old marks are cleared, so the two from the
    // first setup remain.
    navigation->setupUseSprite(0, engine::Size(60.0f, 10.0f), 1.0f);
    navigation->setupUseDrawNode(-1, engine::Size(60.0f, 10.0f), 3.0f, kColor);
    EXPECT_EQ(navigation->getMarks()->count(), 2u);
    navigation->removeMarkAll();
    EXPECT_EQ(navigation->getMarks()->count(), 0u);
    EXPECT_EQ(navigation->getChildrenCount(), 0u);
}

TEST_F(QOXPagingNavigationTest, PlacingStopsAtTheFirstElementThatIsNoMark)
{
    engine::Array* marks = engine::Array::create();
    QOXPagingNavigationMarkDraw* first = QOXPagingNavigationMarkDraw::create();
    QOXPagingNavigationMarkDraw* last = QOXPagingNavigationMarkDraw::create();
    marks->addObject(first);
    marks->addObject(engine::Node::create());
    marks->addObject(last);
    QOXPagingNavigation::setupPosition(marks, engine::Size(400.0f, 40.0f));
    // The plain node still counts for the spacing, 400 / 4 = 100, but placing ends when it is
    // reached, so the last mark keeps its zero position.
    EXPECT_EQ(first->getPosition(), engine::Vec2(100.0f, 20.0f));
    EXPECT_EQ(last->getPosition(), engine::Vec2::ZERO);
    // A null array must simply return; getting past this call is the whole check.
    QOXPagingNavigation::setupPosition(nullptr, engine::Size(400.0f, 40.0f));
}

} // namespace
