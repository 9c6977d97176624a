/*
 * Loads the material list dialog from its layout, hands it counts and containers, has it draw a
 * category and reads the result back from its nodes. The helpers walk from the list node to the
 * scroll view, to the one grid node inside it and on to the icons, or find the label shown when
 * there is nothing to list. Most tests set the data first and call update after it, since that
 * call names the category to draw. Two tables cover the categories and the grid's geometry; the
 * remaining tests cover scrolling, tabs, the detail card and how long the counts stay readable.
 */
#include "QOX/Unit/QOXUnitMateListDialog.h"

#include "Classes/QOX/Unit/MateWidgetFixture.h"
#include "Core/Widget/MenuItemImageWithTitle.h"
#include "QOX/Unit/QOXUnitMateIcon.h"
#include "UnitMenu/Evolution/QOXEvoMateDetailDialog.h"

#include "engine/director/Director.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/ScrollView.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

// The unit list's layout: a 600 x 340 container whose list node stands at y 200 and button node
// at y 50 before the dialog grows by 720.
constexpr float kContainerHeight = 340.0f;
constexpr float kListNodeY = 200.0f;
constexpr float kMenuNodeY = 50.0f;

class QOXUnitMateListDialogTest : public MateWidgetFixture {
protected:
    // Without an argument this loads the unit list's layout, the one the numbers above describe; a
    // test for the other layout passes its file.
    QOXUnitMateListDialog* dialog(const char* file = QOXUnitMateListDialog::kUnitListLayoutFile)
    {
        return onPage(QOXUnitMateListDialog::createFromCcbi(file));
    }
    // Materials 101, 102, ... each held `id - 100` times, as training materials.
    static QOXUnitMateContainer* trainingMates(int count)
    {
        QOXUnitMateContainer* container = QOXUnitMateContainer::create();
        auto* possession = engine::Dictionary::create();
        std::vector<int> ids;
        for (int id = 101; id < 101 + count; ++id) {
            // Both the key and the count go in as text: material 103 is stored as "3" under "103".
            possession->setObject(engine::String::create(std::to_string(id - 100)), std::to_string(id));
            ids.push_back(id);
        }
        container->initMates(possession, ids);
        return container;
    }
    // Null means the dialog built no scroll view, which is what a category without materials is
    // expected to do.
    static engine::ScrollView* viewOf(QOXUnitMateListDialog* shown)
    {
        for (engine::Node* child : shown->getListNode()->getChildren()) {
            if (auto* view = dynamic_cast<engine::ScrollView*>(child)) {
                return view;
            }
        }
        return nullptr;
    }
    // The icons of the grid in their order, as (card id, held count).
    static std::vector<std::pair<int, int>> iconsOf(QOXUnitMateListDialog* shown)
    {
        std::vector<std::pair<int, int>> icons;
        for (QOXUnitMateIcon* icon : iconNodes(shown)) {
            icons.emplace_back(icon->getCardID(), icon->getNumOfPossession());
        }
        return icons;
    }
    static std::vector<QOXUnitMateIcon*> iconNodes(QOXUnitMateListDialog* shown)
    {
        std::vector<QOXUnitMateIcon*> icons;
        engine::ScrollView* view = viewOf(shown);
        // The grid is expected to be the container's single child. Any other number yields an
        // empty list, which also keeps front() below from being called on no children.
        if (view == nullptr || view->getContainer()->getChildrenCount() != 1) {
            return icons;
        }
        for (engine::Node* child : view->getContainer()->getChildren().front()->getChildren()) {
            if (auto* icon = dynamic_cast<QOXUnitMateIcon*>(child)) {
                icons.push_back(icon);
            }
        }
        return icons;
    }
    // Returns the text of the label that replaces the grid, or "(none)" when there is no label;
    // the category table uses that same word. The place is checked on the way: 360 below the list
    // node, half of the 720 the view can reach.
    static std::string noneText(QOXUnitMateListDialog* shown)
    {
        for (engine::Node* child : shown->getListNode()->getChildren()) {
            if (auto* label = dynamic_cast<engine::Label*>(child)) {
                EXPECT_EQ(label->getPosition(), engine::Vec2(0.0f, -360.0f));
                return label->getString();
            }
        }
        return "(none)";
    }
    // Returns every selected tab, so a highlight left on the previous tab fails a comparison just
    // as a missing one does. The tags are the category numbers.
    static std::vector<int> highlightedTabs(QOXUnitMateListDialog* shown)
    {
        std::vector<int> tags;
        for (engine::Node* child : shown->getCategoryMenu()->getChildren()) {
            if (auto* item = dynamic_cast<engine::MenuItem*>(child); item != nullptr && item->isSelected()) {
                tags.push_back(item->getTag());
            }
        }
        return tags;
    }
    // Gives the screen point of a node's own origin. For an icon that is a good place to tap, as
    // it draws around its origin; for the scroll view it is the lower left corner.
    static engine::Vec2 onScreen(engine::Node* node) { return node->convertToWorldSpace(engine::Vec2::ZERO); }
};

TEST_F(QOXUnitMateListDialogTest, ReadingTheLayoutGrowsItBySevenHundredTwentyAroundItsMiddle)
{
    QOXUnitMateListDialog* shown = dialog();
    ASSERT_NE(shown, nullptr);
    ASSERT_NE(shown->getContainerNode(), nullptr);
    ASSERT_NE(shown->getTitleLabel(), nullptr);
    ASSERT_NE(shown->getCategoryMenu(), nullptr);
    ASSERT_NE(shown->getBGFrame(), nullptr);
    // The container grows from 340 to 1060, and the frame has to take the same height.
    EXPECT_FLOAT_EQ(shown->getContainerNode()->getContentSize().height, kContainerHeight + 720.0f);
    EXPECT_FLOAT_EQ(shown->getBGFrame()->getPreferredSize().height, kContainerHeight + 720.0f);
    // Half of the growth goes each way: the list node rises from 200 to 560 and the button node
    // sinks from 50 to -310.
    EXPECT_FLOAT_EQ(shown->getListNode()->getPosition().y, kListNodeY + 360.0f);
    EXPECT_FLOAT_EQ(shown->getMenuNode()->getPosition().y, kMenuNodeY - 360.0f);
    // The frame stays centred where the layout put it, in the middle of the screen.
    const engine::Rect frame = shown->getBGFrame()->getBoundingBox();
    // The frame's box is measured in the container's space, so its middle is added to the
    // container's place on the screen to compare it with half the window height.
    EXPECT_FLOAT_EQ(onScreen(shown->getContainerNode()).y + frame.getMidY(),
                    engine::Director::getInstance()->getWinSize().height / 2.0f);
    // The message is built only when the check fails, so front() is not called on an empty log.
    EXPECT_TRUE(logLines().empty()) << logLines().front();
}

// `category` is also the tag of the tab expected to be lit. `none` is the label's text, or
// "(none)" when a grid is expected instead.
struct CategoryCase {
    const char* name;
    int category;
    bool withTraining;
    std::vector<std::pair<int, int>> icons;
    const char* title;
    const char* none;
};

class QOXUnitMateListCategoryTest : public QOXUnitMateListDialogTest,
                                    public ::testing::WithParamInterface<CategoryCase> {};

TEST_P(QOXUnitMateListCategoryTest, EachCategoryListsItsMaterialsAscendingWithTheirCounts)
{
    const CategoryCase& c = GetParam();
    QOXUnitMateListDialog* shown = dialog();
    ASSERT_NE(shown, nullptr);
    // Material 205 is held but not common, 101 is both, and 102 is common but not held, which
    // tells the two evolution categories apart.
    shown->setEvoMates(counts({{205, 1}, {101, 3}}), {101, 102});
    // When this is skipped the dialog has been given no training container at all, and the
    // category must fall back to its label.
    if (c.withTraining) {
        shown->setMixMateContainer(mates({{31, 4, 0}, {12, 2, 0}}));
    }
    shown->update(nullptr, static_cast<QOXUnitMateListDialog::Category>(c.category));
    // The counts come in as 205 before 101 and 31 before 12, so a list that kept the order of its
    // input would fail here.
    EXPECT_EQ(iconsOf(shown), c.icons);
    EXPECT_EQ(shown->getTitleLabel()->getString(), c.title);
    EXPECT_EQ(noneText(shown), c.none);
    EXPECT_EQ(highlightedTabs(shown), std::vector<int>{c.category});
}

// Evolution lists each common id, 102 with a count of 0 included, while special evolution lists
// only held ids that are not common, here 205. The case names become part of the test names, so
// they must be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, QOXUnitMateListCategoryTest,
    ::testing::Values(
        CategoryCase{"Training", 1, true, {{12, 2}, {31, 4}}, "Training Mats Held", "(none)"},
        CategoryCase{
            "TrainingWithoutMaterials", 1, false, {}, "Training Mats Held", "Training Mats not currently owned"},
        CategoryCase{"EvolutionListsEveryCommonId", 2, true, {{101, 3}, {102, 0}}, "Evolve Mats Held", "(none)"},
        CategoryCase{
            "SpecialEvolutionListsTheOthersHeld", 3, true, {{205, 1}}, "Special Evolution Mats Held", "(none)"}),
    [](const ::testing::TestParamInfo<CategoryCase>& info) { return std::string(info.param.name); });

TEST_F(QOXUnitMateListDialogTest, HeldMaterialsThatAreAllCommonLeaveTheSpecialCategoryEmpty)
{
    QOXUnitMateListDialog* shown = dialog(QOXUnitMateListDialog::kEvoListLayoutFile);
    ASSERT_NE(shown, nullptr);
    // The one held id is also the one common id, so nothing is left for the special category.
    shown->setEvoMates(counts({{101, 3}}), {101});
    shown->update(nullptr, QOXUnitMateListDialog::kCategorySpecialEvolution);
    EXPECT_EQ(noneText(shown), "Special Evolution Mats not currently owned");
    EXPECT_EQ(viewOf(shown), nullptr);
    // Without any counts the common ids still show, held 0 times.
    shown->setEvoMates(nullptr, {101});
    // The same dialog goes from the label back to a grid, so this also checks that a redraw
    // recovers from an empty category.
    shown->update(nullptr, QOXUnitMateListDialog::kCategoryEvolution);
    EXPECT_EQ(iconsOf(shown), (std::vector<std::pair<int, int>>{{101, 0}}));
}

TEST_F(QOXUnitMateListDialogTest, AHeldIdThatIsNoNumberIsLeftOutWithALogLine)
{
    auto* held = counts({{205, 1}});
    held->setObject(engine::String::create("2"), "x7");
    // Called without a dialog, as the method is static. The unreadable key is dropped on its own
    // and 205 beside it still comes through.
    EXPECT_EQ(QOXUnitMateListDialog::getSpecialMates(held, {}), (std::map<int, int>{{205, 1}}));
    ASSERT_EQ(logLines().size(), 1u);
    EXPECT_NE(logLines().front().find("\"x7\""), std::string::npos) << logLines().front();
}

TEST_F(QOXUnitMateListDialogTest, TabsTappedSwitchTheCategoryInPlace)
{
    QOXUnitMateListDialog* shown = dialog();
    ASSERT_NE(shown, nullptr);
    shown->setEvoMates(counts({{205, 1}, {101, 3}}), {101});
    shown->setMixMateContainer(mates({{12, 2, 0}}));
    shown->update(nullptr, QOXUnitMateListDialog::kCategoryTraining);
    _driver.stepFrames(1);

    // The tab is found by its tag, 3 for special evolution. No update call follows from the test:
    // the tap alone has to redraw the grid, the title and the highlight.
    ASSERT_TRUE(_fingers.tap(shown->getCategoryMenu()->getChildByTag(3)));
    EXPECT_EQ(shown->getCategory(), 3);
    EXPECT_EQ(iconsOf(shown), (std::vector<std::pair<int, int>>{{205, 1}}));
    EXPECT_EQ(highlightedTabs(shown), std::vector<int>{3});
    EXPECT_EQ(decideSounds(), 1);

    ASSERT_TRUE(_fingers.tap(shown->getCategoryMenu()->getChildByTag(2)));
    EXPECT_EQ(iconsOf(shown), (std::vector<std::pair<int, int>>{{101, 3}}));
    EXPECT_EQ(shown->getTitleLabel()->getString(), "Evolve Mats Held");
    EXPECT_EQ(highlightedTabs(shown), std::vector<int>{2});
}

// `rows` is the number of materials divided by four and rounded up, and `viewHeight` is 120 a row
// but at most 720. Thirty materials make 8 rows, or 960, so the view stops at 720 and a navigator
// is needed.
struct GridCase {
    const char* name;
    int materials;
    int rows;
    float viewHeight;
    bool navigator;
};

class QOXUnitMateListGridTest : public QOXUnitMateListDialogTest, public ::testing::WithParamInterface<GridCase> {};

TEST_P(QOXUnitMateListGridTest, TheGridIsFourToARowFromTheTopInAViewCappedAtSevenHundredTwenty)
{
    const GridCase& c = GetParam();
    QOXUnitMateListDialog* shown = dialog();
    ASSERT_NE(shown, nullptr);
    shown->setMixMateContainer(trainingMates(c.materials));
    shown->update(nullptr, QOXUnitMateListDialog::kCategoryTraining);

    const std::vector<QOXUnitMateIcon*> icons = iconNodes(shown);
    ASSERT_EQ(icons.size(), static_cast<std::size_t>(c.materials));
    for (std::size_t i = 0; i < icons.size(); ++i) {
        const auto column = static_cast<float>(i % 4);
        const auto row = static_cast<float>(i / 4);
        // Positions are relative to the middle of the grid. The columns stand at -174, -58, 58 and
        // 174; with three rows the heights are 120, 0 and -120.
        EXPECT_EQ(icons[i]->getPosition(),
                  engine::Vec2(-174.0f + 116.0f * column, 60.0f * static_cast<float>(c.rows - 1) - 120.0f * row))
            << i;
        // The dialog itself observes each icon, which is how a tap on a material reaches it.
        EXPECT_EQ(icons[i]->getObserver(), shown);
    }
    engine::ScrollView* view = viewOf(shown);
    ASSERT_NE(view, nullptr);
    const float gridHeight = 120.0f * static_cast<float>(c.rows);
    // The view is as wide as four columns of 116 and hangs down from the list node, its top edge
    // at y 0. For eight rows the content offset is 720 - 960 = -240, which puts the top row at the
    // top of the view.
    EXPECT_EQ(view->getViewSize(), engine::Size(464.0f, c.viewHeight));
    EXPECT_EQ(view->getContentSize(), engine::Size(464.0f, gridHeight));
    EXPECT_EQ(view->getPosition(), engine::Vec2(-232.0f, -c.viewHeight));
    EXPECT_EQ(view->getDirection(), engine::ScrollView::Direction::VERTICAL);
    EXPECT_FALSE(view->isBounceable());
    EXPECT_EQ(view->getDelegate(), shown);
    // The grid's top row shows at the view's top.
    EXPECT_EQ(view->getContentOffset(), engine::Vec2(0.0f, c.viewHeight - gridHeight));
    // The grid node stands in the middle of the content. For eight rows that is 480, and the first
    // row, 420 above it, lies at 900, half a row below the top edge.
    EXPECT_EQ(view->getContainer()->getChildren().front()->getPosition(), engine::Vec2(232.0f, gridHeight / 2.0f));

    ScrollNavigator* navigator = shown->getScrollNavigator();
    ASSERT_EQ(navigator != nullptr, c.navigator);
    if (navigator != nullptr) {
        EXPECT_EQ(navigator->getParent(), shown->getListNode());
        // The navigator is 12 points to the right of the view's edge at 232. Anchored at its
        // bottom, it spans the full 720 up to the list node's level.
        EXPECT_EQ(navigator->getPosition(), engine::Vec2(244.0f, -720.0f));
        EXPECT_EQ(navigator->getAnchorPoint(), engine::Vec2(0.5f, 0.0f));
        EXPECT_FLOAT_EQ(navigator->getContentSize().height, 720.0f);
    }
}

// Twenty-four is the boundary: six rows fill 720 exactly, nothing is left to scroll and no
// navigator is made.
INSTANTIATE_TEST_SUITE_P(Table, QOXUnitMateListGridTest,
                         ::testing::Values(GridCase{"OneMaterial", 1, 1, 120.0f, false},
                                           GridCase{"NineInThreeRows", 9, 3, 360.0f, false},
                                           GridCase{"TwentyFourFitTheView", 24, 6, 720.0f, false},
                                           GridCase{"ThirtyScrollWithANavigator", 30, 8, 720.0f, true}),
                         [](const ::testing::TestParamInfo<GridCase>& info) { return std::string(info.param.name); });

TEST_F(QOXUnitMateListDialogTest, TheNavigatorReadsOneAtTheTopAndFollowsADragToTheBottom)
{
    QOXUnitMateListDialog* shown = dialog();
    ASSERT_NE(shown, nullptr);
    shown->setMixMateContainer(trainingMates(30));
    shown->update(nullptr, QOXUnitMateListDialog::kCategoryTraining);
    _driver.stepFrames(1);
    ScrollNavigator* navigator = shown->getScrollNavigator();
    ASSERT_NE(navigator, nullptr);
    ASSERT_NE(navigator->getPointer(), nullptr);
    // The pointer is placed by its middle, so half its drawn height is what keeps it inside the
    // track: it runs from 720 minus that half at the top to that half at the bottom.
    const float half = navigator->getPointer()->getPreferredSize().height * navigator->getPointer()->getScaleY() / 2.0f;
    EXPECT_FLOAT_EQ(navigator->getPointer()->getPosition().y, 720.0f - half);
    // An offset of -240 in a range from -240 to 0 is the top of the list and reads 1. Sideways the
    // range has no width, and the result there is 0.
    EXPECT_EQ(QOXUnitMateListDialog::calclateOffsetPercentage(engine::Vec2(0.0f, -240.0f), engine::Vec2(0.0f, -240.0f),
                                                              engine::Vec2::ZERO),
              engine::Vec2(0.0f, 1.0f));

    // A finger drags the list up by more than it holds below: it stops at the bottom.
    engine::ScrollView* view = viewOf(shown);
    // Half of 464 and half of 720 from the lower left corner, so the drag starts in the middle of
    // the view.
    const engine::Vec2 middle = onScreen(view) + engine::Vec2(232.0f, 360.0f);
    // Eight rows leave 240 hidden below, so a drag of 400 goes well past the end; the second that
    // follows gives the list time to settle.
    _fingers.drag(middle, middle + engine::Vec2(0.0f, 400.0f), 0.5);
    _driver.stepSeconds(1.0);
    EXPECT_EQ(view->getContentOffset(), engine::Vec2::ZERO);
    EXPECT_FLOAT_EQ(navigator->getPointer()->getPosition().y, half);
    // The drag opened no card.
    EXPECT_EQ(shown->getChildByTag(QOXUnitMateListDialog::kTagDetailDialog), nullptr);
}

TEST_F(QOXUnitMateListDialogTest, ATabOverMaterialsScrolledOutOfViewSwitchesTheCategoryAlone)
{
    QOXUnitMateListDialog* shown = dialog();
    ASSERT_NE(shown, nullptr);
    shown->setMixMateContainer(trainingMates(30));
    shown->setEvoMates(counts({{205, 1}}), {});
    shown->update(nullptr, QOXUnitMateListDialog::kCategoryTraining);
    // At the bottom of the list the first rows stand hidden above the view, under the tabs.
    viewOf(shown)->setContentOffset(engine::Vec2::ZERO);
    _driver.stepFrames(1);
    engine::Node* tab = shown->getCategoryMenu()->getChildByTag(3);
    // The tab's middle on the screen, found as its origin plus half its size.
    const engine::Vec2 tabAt =
        onScreen(tab) + engine::Vec2(tab->getContentSize().width, tab->getContentSize().height) / 2.0f;
    // Makes sure the situation is real: at least one icon must stand within 60 points of the tab's
    // middle. Without that the tap below would prove nothing about materials hidden under the
    // tabs.
    bool covered = false;
    for (QOXUnitMateIcon* icon : iconNodes(shown)) {
        covered = covered || (onScreen(icon) - tabAt).length() < 60.0f;
    }
    ASSERT_TRUE(covered);

    ASSERT_TRUE(_fingers.tap(tab));
    EXPECT_EQ(shown->getCategory(), 3);
    // The hidden icon must not have taken the same tap, which would have opened a card.
    EXPECT_EQ(shown->getChildByTag(QOXUnitMateListDialog::kTagDetailDialog), nullptr);
}

TEST_F(QOXUnitMateListDialogTest, ATappedMaterialOpensItsCardOnTopUntilItsCloseButton)
{
    // Both evolutions name material 205, so the card is expected to list two users for it.
    addEvolution(700, 5001, 6001, {205, 0, 0, 0, 0});
    addEvolution(701, 5002, 6002, {205, 0, 0, 0, 0});
    QOXUnitMateListDialog* shown = dialog();
    ASSERT_NE(shown, nullptr);
    shown->setEvoMates(counts({{205, 4}, {101, 3}}), {101});
    shown->update(nullptr, QOXUnitMateListDialog::kCategorySpecialEvolution);
    _driver.stepFrames(1);
    const std::vector<QOXUnitMateIcon*> icons = iconNodes(shown);
    ASSERT_EQ(icons.size(), 1u);

    _fingers.tap(onScreen(icons[0]));
    auto* card = dynamic_cast<QOXEvoMateDetailDialog*>(shown->getChildByTag(QOXUnitMateListDialog::kTagDetailDialog));
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(decideSounds(), 1);
    EXPECT_EQ(card->getObserver(), shown);
    EXPECT_EQ(card->getEvoMateDetail()->getUnitNumLabel()->getString(), "4");
    // Special evolution materials show their users.
    EXPECT_EQ(card->getEvoMateDetail()->getListNode()->getChildrenCount(), 2u);
    ASSERT_NE(card->getMenu(), nullptr);
    ASSERT_EQ(card->getMenu()->getChildrenCount(), 1u);
    auto* close = dynamic_cast<MenuItemImageWithTitle*>(card->getMenu()->getChildren().front());
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->getTag(), QOXUnitMateListDialog::kTagCloseButton);
    EXPECT_EQ(close->getLabel()->getString(), "Close");

    // A second tap on the material opens nothing more.
    _fingers.tap(onScreen(icons[0]));
    std::size_t cards = 0;
    for (engine::Node* child : shown->getChildren()) {
        // The comparison adds 1 for each child with the card's tag and 0 for the others.
        cards += child->getTag() == QOXUnitMateListDialog::kTagDetailDialog;
    }
    EXPECT_EQ(cards, 1u);

    ASSERT_TRUE(_fingers.tap(close));
    EXPECT_EQ(shown->getChildByTag(QOXUnitMateListDialog::kTagDetailDialog), nullptr);
    // One sound for opening and one for closing, so the second tap on the material made none.
    EXPECT_EQ(decideSounds(), 2);
    EXPECT_TRUE(logLines().empty()) << logLines().front();
}

TEST_F(QOXUnitMateListDialogTest, CommonAndTrainingMaterialsOpenTheShortCard)
{
    // An evolution that uses 101 does exist, so the empty list below comes from the category and
    // not from a lack of users.
    addEvolution(700, 5001, 6001, {101, 0, 0, 0, 0});
    QOXUnitMateListDialog* shown = dialog();
    ASSERT_NE(shown, nullptr);
    shown->setEvoMates(counts({{101, 3}}), {101});
    shown->update(nullptr, QOXUnitMateListDialog::kCategoryEvolution);
    _driver.stepFrames(1);
    // Calls the observer method directly, with no finger involved; at() throws if the grid came
    // out empty.
    shown->tappedIcon(iconNodes(shown).at(0));
    auto* card = dynamic_cast<QOXEvoMateDetailDialog*>(shown->getChildByTag(QOXUnitMateListDialog::kTagDetailDialog));
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->getEvoMateDetail()->getListNode()->getChildrenCount(), 0u);
    EXPECT_FALSE(card->getEvoMateDetail()->getEvoListTitleLabel()->isVisible());
}

TEST_F(QOXUnitMateListDialogTest, TheCountsHandedOverStayReadableAfterThePageLetsGoOfThem)
{
    QOXUnitMateListDialog* shown = dialog();
    ASSERT_NE(shown, nullptr);
    {
        // This reference keeps the counts alive while the pool is cleared, and the end of the
        // block drops it. After that the dialog can draw only from what it kept for itself.
        engine::RefPtr<engine::Dictionary> held(counts({{205, 1}}));
        shown->setEvoMates(held.get(), {});
        // Clearing the pool releases objects waiting there for the end of the frame; the dialog
        // survives it because the page holds it.
        engine::AutoreleasePool::getInstance().clear();
    }
    shown->update(nullptr, QOXUnitMateListDialog::kCategorySpecialEvolution);
    EXPECT_EQ(iconsOf(shown), (std::vector<std::pair<int, int>>{{205, 1}}));
}

} // namespace
