#include "Classes/Debug/DebugSceneTestFixture.h"

#include "Debug/Page/TitleUnitViewer.h"

#include "engine/platform/FileUtils.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/Texture2D.h"
#include "engine/text/Label.h"
#include "engine/ui/ScrollView.h"
#include "support/ResourcePack.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using Debug::TitleUnitViewer;

// The title pictures on the device are 80 x 80; picture 7 is missing, so the 48 x 48 loading
// picture stands in for it.
constexpr int kMissing = 7;

class TitleUnitViewerTest : public DebugSceneTestFixture {
protected:
    void SetUp() override
    {
        DebugSceneTestFixture::SetUp();
        engine::FileUtils* files = engine::FileUtils::getInstance();
        const std::string folder = _dir.file("pack/images/title/new20150406");
        ASSERT_TRUE(files->createDirectory(folder));
        const std::string picture = testsupport::serverResourcesPath() + "phtml/sp/image/card/ss/100002.png";
        for (int number = 1; number <= 35; ++number) {
            if (number == kMissing) {
                continue;
            }
            char name[16];
            // Padded to two digits, so 8 becomes /08.png, which takes 8 of the 16 bytes with its
            // closing null.
            std::snprintf(name, sizeof name, "/%02d.png", number);
            ASSERT_TRUE(files->copyFile(picture, folder + name));
        }
    }

    // Keeps the order of the children, so picture k is found at index k - 1. Children of other
    // types, such as the drawn lines, are left out.
    static std::vector<TitleUnitViewer::Image*> images(engine::Node* contents)
    {
        std::vector<TitleUnitViewer::Image*> found;
        for (engine::Node* child : contents->getChildren()) {
            if (auto* image = dynamic_cast<TitleUnitViewer::Image*>(child)) {
                found.push_back(image);
            }
        }
        return found;
    }
    // Gives the first label among the direct children, or null when there is none.
    static engine::Label* scaleLabel(TitleUnitViewer::Image* image)
    {
        for (engine::Node* child : image->getChildren()) {
            if (auto* label = dynamic_cast<engine::Label*>(child)) {
                return label;
            }
        }
        return nullptr;
    }
};

TEST_F(TitleUnitViewerTest, ThirtyFivePicturesLieInSevenRowsOfFiveAtTheirScalesAndOffsets)
{
    auto* page = openDebugPageAs<TitleUnitViewer>(TitleUnitViewer::kPageId);
    ASSERT_NE(page, nullptr);
    auto* scroll = dynamic_cast<engine::ScrollView*>(
        testsupport::findNode(page, [](engine::Node* node) { return dynamic_cast<engine::ScrollView*>(node); }));
    ASSERT_NE(scroll, nullptr);
    EXPECT_EQ(scroll->getViewSize(), page->getContentSize());
    EXPECT_EQ(scroll->getDirection(), engine::ScrollView::Direction::VERTICAL);
    engine::Node* contents = scroll->getContainer();
    ASSERT_NE(contents, nullptr);

    // Each row rises by its tallest picture (88 where a picture is scaled 1.1) plus 50.
    const std::vector<float> rowBases = {100.0f, 238.0f, 368.0f, 498.0f, 636.0f, 766.0f, 896.0f};
    // Pictures 4 and 20 are the scaled ones, so the step after their rows is 88 + 50 = 138, as
    // from 100 to 238, and the other steps are 130. The height comes to 1126; picture 31 is lifted
    // by 30 in the last row, but that adds nothing to it.
    EXPECT_EQ(contents->getContentSize(), engine::Size(640.0f, 896.0f + 80.0f + 50.0f + 100.0f));

    ASSERT_FALSE(contents->getChildren().empty());
    // The lines must be the first child, ahead of the pictures, with one command for each row.
    auto* lines = dynamic_cast<engine::DrawNode*>(contents->getChildren().front());
    ASSERT_NE(lines, nullptr);
    ASSERT_EQ(lines->getCommands().size(), rowBases.size());
    for (std::size_t row = 0; row < rowBases.size(); ++row) {
        const engine::DrawNode::Command& line = lines->getCommands()[row];
        EXPECT_EQ(line.points.front(), engine::Vec2(0.0f, rowBases[row])) << "row " << row;
        EXPECT_EQ(line.points.back(), engine::Vec2(640.0f, rowBases[row])) << "row " << row;
        // A command stores half the width, so the line is 2 wide.
        EXPECT_FLOAT_EQ(line.radius * 2.0f, 2.0f);
        EXPECT_EQ(line.color, engine::Color4F(0.0f, 1.0f, 0.0f, 1.0f));
    }

    const std::vector<TitleUnitViewer::Image*> found = images(contents);
    ASSERT_EQ(found.size(), 35u);
    for (int k = 1; k <= 35; ++k) {
        SCOPED_TRACE("picture " + std::to_string(k));
        TitleUnitViewer::Image* image = found[static_cast<std::size_t>(k - 1)];
        const float scale = k == 4 || k == 20 ? 1.1f : 1.0f;
        const float lift = k == 31 ? 30.0f : 0.0f;
        // Columns count from 1, rows from 0. Picture 20 gives column 5 and row 3, so x is 640 / 6
        // * 5 = 533.33 and y is 636. Picture 31 gives column 1 and row 6, so y is 896 + 30 = 926.
        const float column = static_cast<float>((k - 1) % 5 + 1);
        const float base = rowBases[static_cast<std::size_t>((k - 1) / 5)];
        EXPECT_FLOAT_EQ(image->getScaleX(), scale);
        EXPECT_FLOAT_EQ(image->getScaleY(), scale);
        EXPECT_EQ(image->getAnchorPoint(), engine::Vec2(0.5f, 0.0f));
        EXPECT_NEAR(image->getPosition().x, 640.0f / 6.0f * column, 1e-3);
        EXPECT_NEAR(image->getPosition().y, base + lift, 1e-3);
        engine::Label* label = scaleLabel(image);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getString(), scale > 1.0f ? "x 1.10" : "x 1.00");
        EXPECT_EQ(label->getSystemFontName(), "Helvetica-Bold");
        EXPECT_FLOAT_EQ(label->getSystemFontSize(), 20.0f);
        EXPECT_EQ(label->getAnchorPoint(), engine::Vec2(0.5f, 0.0f));
        // On the middle of the picture's top edge, as its row sees it.
        const engine::Rect box = image->getBoundingBox();
        // The label's position is in the picture's own unscaled units, so it goes through world
        // space before it is compared with the box. On picture 4 a local height of 80 becomes 88,
        // which puts the label at 100 + 88 = 188.
        const engine::Vec2 onRow = contents->convertToNodeSpace(image->convertToWorldSpace(label->getPosition()));
        EXPECT_NEAR(onRow.x, box.origin.x + box.size.width / 2.0f, 1e-3);
        EXPECT_NEAR(onRow.y, box.origin.y + box.size.height, 1e-3);
    }
}

TEST_F(TitleUnitViewerTest, AMissingPictureShowsTheLoadingPictureWithItsScaleLabel)
{
    auto* page = openDebugPageAs<TitleUnitViewer>(TitleUnitViewer::kPageId);
    ASSERT_NE(page, nullptr);
    auto* scroll = dynamic_cast<engine::ScrollView*>(
        testsupport::findNode(page, [](engine::Node* node) { return dynamic_cast<engine::ScrollView*>(node); }));
    ASSERT_NE(scroll, nullptr);
    const std::vector<TitleUnitViewer::Image*> found = images(scroll->getContainer());
    ASSERT_EQ(found.size(), 35u);
    // Picture 7 is at index 6, which makes found[kMissing] further down picture 8.
    TitleUnitViewer::Image* missing = found[kMissing - 1];
    ASSERT_NE(missing->getTexture(), nullptr);
    EXPECT_NE(missing->getTexture()->getPath().find("images/download/loading_win.png"), std::string::npos)
        << missing->getTexture()->getPath();
    EXPECT_EQ(missing->getContentSize(), engine::Size(48.0f, 48.0f));
    ASSERT_NE(scaleLabel(missing), nullptr);
    EXPECT_EQ(scaleLabel(missing)->getString(), "x 1.00");
    // Its neighbour is the device's own picture.
    EXPECT_NE(found[kMissing]->getTexture()->getPath().find("new20150406/08.png"), std::string::npos);
}

TEST_F(TitleUnitViewerTest, NoContentsMakeNoScrollViewAndEnteringAgainBuildsNoSecondOne)
{
    auto* page = openDebugPageAs<TitleUnitViewer>(TitleUnitViewer::kPageId);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->createScroll(engine::Size(640.0f, 960.0f), nullptr), nullptr);

    // Removing the page drops its parent's reference; without this one the page could be destroyed
    // before it is added again.
    engine::RefPtr<TitleUnitViewer> kept(page);
    engine::Node* parent = page->getParent();
    ASSERT_NE(parent, nullptr);
    page->removeFromParent();
    // Adding the page back enters it a second time, with the scroll view of the first time still
    // among its children.
    parent->addChild(page);
    int views = 0;
    for (engine::Node* child : page->getChildren()) {
        // The comparison adds 0 or 1 for each direct child.
        views += dynamic_cast<engine::ScrollView*>(child) != nullptr;
    }
    EXPECT_EQ(views, 1);
}

} // namespace
