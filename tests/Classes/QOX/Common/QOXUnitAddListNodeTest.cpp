/*
 * Puts a unit list node on a test stage, fills it through update(ids, rarity) and reads the result
 * from its getters, from shared textures and from a dump of the node tree. The background's height
 * follows the number of icon rows, five icons to a row, while the rarity picks the heading
 * picture. Two tests point the file lookup at a temporary folder before creating the node, to see
 * what it does when pictures or the layout itself cannot be found.
 */
#include "Classes/QOX/PackWidgetStage.h"

#include "QOX/Common/QOXUnitAddListNode.h"

#include "engine/platform/FileUtils.h"
#include "engine/render/TreeDump.h"
#include "engine/scene/TextureCache.h"
#include "support/ResourcePack.h"
#include "support/TempAppDir.h"
#include "support/TreeDumpReader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

// The pack's unit pictures, taken in turn.
std::vector<int> unitIds(int count)
{
    const int pictures[] = {100002, 100003, 100004};
    std::vector<int> ids;
    for (int i = 0; i < count; ++i) {
        // The ids repeat every three places, so index 5 gives pictures[2], which is 100004.
        ids.push_back(pictures[i % 3]);
    }
    return ids;
}

bool shows(const engine::Sprite* sprite, const std::string& file)
{
    // Compares texture pointers, which works because the cache hands back the same texture for a
    // path already loaded. The null checks come first so that two nulls never count as a match.
    return sprite != nullptr && sprite->getTexture() != nullptr &&
           sprite->getTexture() == engine::TextureCache::getInstance()->addImage(file);
}

class QOXUnitAddListNodeTest : public PackWidgetStage {
protected:
    QOXUnitAddListNode* showList()
    {
        QOXUnitAddListNode* list = QOXUnitAddListNode::createFromCcbi();
        if (list != nullptr) {
            list->setPosition(engine::Vec2(170, 600));
            scene->addChild(list);
            driver.stepFrames(1);
        }
        return list;
    }

    // The nodes the dump shows right below the node at `index`.
    static std::vector<int> childrenOf(const testsupport::DumpTree& tree, int index)
    {
        std::vector<int> children;
        // below() also yields deeper descendants, so the parent test keeps the direct children
        // only, in the order of the dump.
        for (int below : tree.below(index)) {
            if (tree.parentOf(below) == index) {
                children.push_back(below);
            }
        }
        return children;
    }
};

TEST_F(QOXUnitAddListNodeTest, TheBackgroundGrowsOneRowForEachFurtherFiveUnits)
{
    QOXUnitAddListNode* list = showList();
    ASSERT_NE(list, nullptr);
    ASSERT_NE(list->getBg(), nullptr);
    ASSERT_NE(list->getRarity(), nullptr);
    ASSERT_NE(list->getUnitNode(), nullptr);
    const struct {
        int units;
        // The height is 180 for the first row and 120 for each further one: 6 units need two rows,
        // 300, and 11 need three, 420. No units still leaves one row's height. One node runs
        // through all the cases, so the step from 11 to 0 and then 2 also proves that old icons
        // are removed and the background shrinks again.
        float height;
    } cases[] = {{1, 180}, {5, 180}, {6, 300}, {11, 420}, {0, 180}, {2, 180}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.units);
        list->update(unitIds(c.units), 3);
        EXPECT_EQ(list->getUnitNode()->getChildrenCount(), static_cast<std::size_t>(c.units));
        EXPECT_EQ(list->getBg()->getContentSize(), engine::Size(620, c.height));
        EXPECT_EQ(list->getContentSize(), engine::Size(620, c.height));
    }
}

TEST_F(QOXUnitAddListNodeTest, IconsStandInRowsOfFiveGoingDown)
{
    QOXUnitAddListNode* list = showList();
    ASSERT_NE(list, nullptr);
    list->update(unitIds(11), 4);
    driver.stepFrames(1);

    testsupport::DumpTree tree(engine::dumpTree(scene));
    const std::vector<int> lists = tree.ofKind("QOXUnitAddListNode");
    ASSERT_EQ(lists.size(), 1u);
    // The order of the children matters below: the background comes first, then the heading, then
    // the node that holds the icons.
    const std::vector<int> parts = childrenOf(tree, lists[0]);
    ASSERT_EQ(parts.size(), 3u);
    EXPECT_EQ(tree.nodes()[parts[0]].kind, "Scale9Sprite");
    EXPECT_EQ(tree.nodes()[parts[0]].field("size"), "(620,420)");
    EXPECT_EQ(tree.nodes()[parts[1]].kind, "Sprite");
    const std::vector<int> icons = childrenOf(tree, parts[2]);
    ASSERT_EQ(icons.size(), 11u);
    for (std::size_t i = 0; i < icons.size(); ++i) {
        SCOPED_TRACE(i);
        const testsupport::DumpNode& icon = tree.nodes()[icons[i]];
        EXPECT_EQ(icon.kind, "Sprite");
        EXPECT_EQ(icon.field("size"), "(80,80)");
        // Icon 7 stands in column 7 % 5 = 2 and row 7 / 5 = 1, so at (240, -120). The rows go down
        // because y grows upwards.
        EXPECT_FLOAT_EQ(icon.x(), 120.0f * static_cast<float>(i % 5));
        EXPECT_FLOAT_EQ(icon.y(), -120.0f * static_cast<float>(i / 5));
        EXPECT_TRUE(tree.shown(icons[i]));
    }
    auto* sixth = dynamic_cast<engine::Sprite*>(list->getUnitNode()->getChildren()[5]);
    EXPECT_TRUE(shows(sixth, "phtml/sp/image/card/ss/100004.png"));
}

TEST_F(QOXUnitAddListNodeTest, TheHeadingFollowsTheRarityWhileItsPictureLoads)
{
    QOXUnitAddListNode* list = showList();
    ASSERT_NE(list, nullptr);
    // Read before any update(), so a new node already shows the heading for rarity 3.
    EXPECT_TRUE(shows(list->getRarity(), "phtml/sp/image/gacha/line_new_3.png"));
    list->update(unitIds(1), 4);
    EXPECT_TRUE(shows(list->getRarity(), "phtml/sp/image/gacha/line_new_4.png"));
    // Rarity 9 leads to no new heading, and the one for rarity 4 stays up instead of going blank.
    list->updateRarity(9);
    EXPECT_TRUE(shows(list->getRarity(), "phtml/sp/image/gacha/line_new_4.png"));
}

TEST_F(QOXUnitAddListNodeTest, AUnitWithoutAnIconShowsTheUndefinedPicture)
{
    QOXUnitAddListNode* list = showList();
    ASSERT_NE(list, nullptr);
    // The id 999999 has no icon in the pack. Its place is taken by the substitute picture, so the
    // unit after it keeps its own position and the count stays 3.
    list->update({100002, 999999, 100003}, 3);
    ASSERT_EQ(list->getUnitNode()->getChildrenCount(), 3u);
    auto* missing = dynamic_cast<engine::Sprite*>(list->getUnitNode()->getChildren()[1]);
    EXPECT_TRUE(shows(missing, "phtml/sp/image/com/undefined.png"));
}

// A pack without the undefined picture: an icon that cannot be made ends the list there.
TEST_F(QOXUnitAddListNodeTest, AnIconThatCannotBeMadeEndsTheListAndKeepsTheBackground)
{
    testsupport::TempAppDir pack;
    const std::string server = testsupport::serverResourcesPath();
    for (const char* file : {QOXUnitAddListNode::kLayoutFile, "phtml/sp/image/gacha/unit_add_list_bg.png",
                             "phtml/sp/image/gacha/line_new_3.png", "phtml/sp/image/card/ss/100002.png"}) {
        std::filesystem::create_directories(std::filesystem::path(pack.file(file)).parent_path());
        std::filesystem::copy_file(server + file, pack.file(file));
    }
    // The reset has to come before the new path is added and before the node is created; otherwise
    // pictures could still be found through the paths set earlier.
    engine::FileUtils::getInstance()->resetForTests();
    engine::FileUtils::getInstance()->addSearchPath(pack.path());

    QOXUnitAddListNode* list = showList();
    ASSERT_NE(list, nullptr);
    list->update(unitIds(1), 3);
    // Seven units would need two rows and a height of 300. The bad id at index 2 stops the list
    // after two icons, and the background stays at the 180 it had after the update with one unit.
    std::vector<int> ids(7, 100002);
    ids[2] = 999999;
    list->update(ids, 3);
    EXPECT_EQ(list->getUnitNode()->getChildrenCount(), 2u);
    EXPECT_EQ(list->getBg()->getContentSize(), engine::Size(620, 180));
}

TEST_F(QOXUnitAddListNodeTest, NoLayoutFileGivesNoNode)
{
    testsupport::TempAppDir empty;
    engine::FileUtils::getInstance()->resetForTests();
    engine::FileUtils::getInstance()->addSearchPath(empty.path());
    EXPECT_EQ(QOXUnitAddListNode::createFromCcbi(), nullptr);
}

} // namespace
