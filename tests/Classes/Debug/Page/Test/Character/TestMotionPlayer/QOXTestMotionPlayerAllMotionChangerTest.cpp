/*
 * Tests a panel that offers three motion categories and a table of the animations in the chosen
 * category's file. The panel asks its observer for the number and names of the rows, and tells it
 * when a skeleton or an animation is to change. UnitStandIn plays that observer: it answers from a
 * small table of files and records the change requests. Its answers depend on the file it was last
 * told to load, so rows match a category only if the panel announces the skeleton before it reads
 * the rows again.
 */
#include "Debug/Page/Test/Character/TestMotionPlayer/QOXTestMotionPlayerAllMotionChanger.h"

#include "Classes/Collection/MotionPlayer/MotionPlayerPanelFixture.h"

#include "Debug/Page/Test/Character/TestMotionPlayer/QOXTestMotionPlayerAllMotionChangerObserver.h"
#include "Debug/Page/Test/Character/TestMotionPlayer/QOXTestMotionPlayerMotionTableCell.h"

#include "engine/scene/LayerColor.h"
#include "engine/text/Label.h"
#include "engine/ui/ControlButton.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

// The player's side: the animations of the file it last loaded, and what it was asked.
class UnitStandIn : public QOXTestMotionPlayerAllMotionChangerObserver {
public:
    // Indexing the map with an unknown file name inserts an empty list, so such a file counts as
    // having no animations. The name lookup below uses at, which throws for an index outside the
    // list.
    int getMotionCount(QOXTestMotionPlayerAllMotionChanger*) override { return static_cast<int>(files[shown].size()); }
    std::string getMotionName(QOXTestMotionPlayerAllMotionChanger*, int index) override
    {
        return files[shown].at(static_cast<std::size_t>(index));
    }
    void changeSkeleton(QOXTestMotionPlayerAllMotionChanger*, const std::string& file) override
    {
        // Switches the source of both row queries, so any count or name asked for after this call
        // belongs to the new file.
        shown = file;
        heard.push_back("skeleton " + file);
    }
    // Leaves the shown file alone: playing an animation does not change which rows are listed.
    void changeAnimation(QOXTestMotionPlayerAllMotionChanger*, const std::string& file,
                         const std::string& animation) override
    {
        heard.push_back("animation " + file + " " + animation);
    }

    // The lists overlap and differ in length, so rows left over from another category show up in a
    // comparison. "play" and "idling" are in two files, "attack1" and "dash" in one each.
    std::map<std::string, std::vector<std::string>> files = {
        {"attack.json", {"play", "idling", "attack1"}},
        {"base.json", {"play", "walk", "dash", "idling"}},
        {"damage.json", {"damage", "dead"}},
    };
    // Matches the category the panel starts on, since entering sends no skeleton request that
    // would set it.
    std::string shown = "attack.json";
    // Change requests in the order they came. Row queries are not recorded, and tests clear the
    // list just before the tap they want to look at.
    std::vector<std::string> heard;
};

class QOXTestMotionPlayerAllMotionChangerTest : public MotionPlayerPanelFixture {
protected:
    QOXTestMotionPlayerAllMotionChanger* load(QOXTestMotionPlayerAllMotionChangerObserver* observer)
    {
        QOXTestMotionPlayerAllMotionChanger* changer = QOXTestMotionPlayerAllMotionChanger::createFromCcbi();
        if (changer != nullptr) {
            // Done before the panel is shown, so that its source of rows is in place by then. The
            // observer may be null, which one test uses.
            changer->setObserver(observer);
        }
        return show(changer);
    }
    static engine::TableView* table(QOXTestMotionPlayerAllMotionChanger* changer)
    {
        return dynamic_cast<engine::TableView*>(changer->getChildByTag(QOXTestMotionPlayerAllMotionChanger::kTableTag));
    }
    static std::string title(QOXTestMotionPlayerAllMotionChanger* changer)
    {
        auto* label =
            dynamic_cast<engine::Label*>(changer->getChildByTag(QOXTestMotionPlayerAllMotionChanger::kTitleTag));
        // Gives a missing label a text that no expected title equals, so the comparison fails
        // without a null access.
        return label != nullptr ? label->getString() : "<no title>";
    }
    static engine::ControlButton* button(QOXTestMotionPlayerAllMotionChanger* changer, int tag)
    {
        return dynamic_cast<engine::ControlButton*>(changer->getChildByTag(tag));
    }
    // The names of the rows on show, in row order.
    static std::vector<std::string> rows(QOXTestMotionPlayerAllMotionChanger* changer)
    {
        std::vector<std::string> names;
        engine::TableView* list = table(changer);
        for (ssize_t i = 0; list != nullptr && i < list->getNumberOfCells(); ++i) {
            auto* cell = dynamic_cast<QOXTestMotionPlayerMotionTableCell*>(list->cellAtIndex(i));
            names.push_back(cell != nullptr && cell->getLabel() != nullptr ? cell->getLabel()->getString() : "<none>");
        }
        return names;
    }

    // googletest builds a new fixture for each test, so the shown file and the record start afresh
    // every time.
    UnitStandIn _unit;
};

TEST_F(QOXTestMotionPlayerAllMotionChangerTest, StartsOnTheAttackCategoryWithTheRowsOfTheFileOnShow)
{
    QOXTestMotionPlayerAllMotionChanger* changer = load(&_unit);
    ASSERT_NE(changer, nullptr);
    EXPECT_EQ(changer->getDumpClassName(), "QOXTestMotionPlayerAllMotionChanger");
    EXPECT_EQ(changer->getContentSize(), engine::Size(640.0f, 400.0f));
    EXPECT_EQ(changer->getSelectedMotionName(), "attack.json");
    EXPECT_EQ(changer->getSelectedCategoryName(), "[攻撃系]");
    // The starting animation is not simply the first row: "play" is row 0 and "idling" is row 1.
    EXPECT_EQ(changer->getSelectedAnimationName(), "idling");
    EXPECT_EQ(title(changer), "[攻撃系] idling");
    EXPECT_EQ(rows(changer), (std::vector<std::string>{"play", "idling", "attack1"}));
    // The buttons share one x and stand 50 apart, with the basic category on top.
    const struct {
        int tag;
        const char* title;
        float y;
    } buttons[] = {{104, "基本", 430.0f}, {105, "攻撃系", 380.0f}, {106, "ダメージ系", 330.0f}};
    for (const auto& b : buttons) {
        engine::ControlButton* found = button(changer, b.tag);
        ASSERT_NE(found, nullptr) << b.title;
        EXPECT_EQ(found->getCurrentTitle(), b.title);
        EXPECT_EQ(found->getPosition(), engine::Vec2(85.0f, b.y)) << b.title;
    }
    EXPECT_TRUE(_unit.heard.empty()) << "entering loads nothing";
}

TEST_F(QOXTestMotionPlayerAllMotionChangerTest, ACategoryLoadsItsFileAndSetsTheTitleAndTheRows)
{
    QOXTestMotionPlayerAllMotionChanger* changer = load(&_unit);
    ASSERT_NE(changer, nullptr);
    // Each case moves to a category other than the one on show: from attack to damage, then base,
    // then back to attack. The button with tag 104 reads 基本 while its category appears in the
    // title as [ベース], so the two texts must not be taken for one another.
    const struct {
        int tag;
        const char* file;
        const char* title;
        std::vector<std::string> rows;
    } cases[] = {
        {106, "damage.json", "[ダメージ系] damage", {"damage", "dead"}},
        {104, "base.json", "[ベース] walk", {"play", "walk", "dash", "idling"}},
        {105, "attack.json", "[攻撃系] idling", {"play", "idling", "attack1"}},
    };
    for (const auto& c : cases) {
        _unit.heard.clear();
        _touch.tap(centreOf(button(changer, c.tag)));
        // Comparing the whole record shows that a category tap sends one skeleton request and no
        // animation request, even though the title already names an animation.
        EXPECT_EQ(_unit.heard, (std::vector<std::string>{std::string("skeleton ") + c.file})) << c.file;
        EXPECT_EQ(changer->getSelectedMotionName(), c.file);
        EXPECT_EQ(title(changer), c.title);
        EXPECT_EQ(rows(changer), c.rows) << c.file;
    }
}

TEST_F(QOXTestMotionPlayerAllMotionChangerTest, ATouchedRowPlaysItsAnimationOfTheChosenFile)
{
    QOXTestMotionPlayerAllMotionChanger* changer = load(&_unit);
    ASSERT_NE(changer, nullptr);
    // Moves away from the starting file first. Row 2 is "dash" in base.json but "attack1" in
    // attack.json, so using the wrong file would show in the record.
    _touch.tap(centreOf(button(changer, 104)));
    engine::TableViewCell* dash = table(changer)->cellAtIndex(2);
    ASSERT_NE(dash, nullptr);
    // Drops the skeleton request caused by the category tap, leaving only what the row tap sends.
    _unit.heard.clear();
    _touch.tap(centreOf(dash));
    EXPECT_EQ(_unit.heard, (std::vector<std::string>{"animation base.json dash"}));
    EXPECT_EQ(changer->getSelectedAnimationName(), "dash");
    EXPECT_EQ(title(changer), "[ベース] dash");
}

TEST_F(QOXTestMotionPlayerAllMotionChangerTest, RowsAlternateTheirBandsFromTheFirstAndSitBehindTheName)
{
    QOXTestMotionPlayerAllMotionChanger* changer = load(&_unit);
    ASSERT_NE(changer, nullptr);
    // base.json has four animations, enough rows to see the pattern repeat; the starting file has
    // only three.
    _touch.tap(centreOf(button(changer, 104)));
    // Even rows are the fainter ones at 60 and odd rows the darker ones at 100, counted from row
    // 0.
    const int expected[] = {60, 100, 60, 100};
    for (int i = 0; i < 4; ++i) {
        auto* cell = dynamic_cast<QOXTestMotionPlayerMotionTableCell*>(table(changer)->cellAtIndex(i));
        ASSERT_NE(cell, nullptr) << i;
        // The tag is the row's index.
        EXPECT_EQ(cell->getTag(), i);
        EXPECT_EQ(cell->getContentSize(), engine::Size(470.0f, 60.0f));
        auto* band =
            dynamic_cast<engine::LayerColor*>(cell->getChildByTag(QOXTestMotionPlayerMotionTableCell::kBandTag));
        ASSERT_NE(band, nullptr) << i;
        EXPECT_EQ(band->getColor(), engine::Color3B::BLACK);
        EXPECT_EQ(band->getOpacity(), expected[i]) << i;
        // The band is a sibling of the name inside the cell, so the lower z-order is what keeps it
        // from being drawn over the text.
        EXPECT_LT(band->getLocalZOrder(), cell->getLabel()->getLocalZOrder()) << "the name stays readable";
    }
}

// File, category and title are known to the panel itself, so a button still changes them without
// an observer. Row names come only from the observer, so the table stays empty before and after
// the tap.
TEST_F(QOXTestMotionPlayerAllMotionChangerTest, WithoutAnObserverTheListIsEmptyAndTheButtonsOnlyRetitle)
{
    QOXTestMotionPlayerAllMotionChanger* changer = load(nullptr);
    ASSERT_NE(changer, nullptr);
    EXPECT_TRUE(rows(changer).empty());
    _touch.tap(centreOf(button(changer, 106)));
    EXPECT_EQ(title(changer), "[ダメージ系] damage");
    EXPECT_EQ(changer->getSelectedMotionName(), "damage.json");
    EXPECT_TRUE(rows(changer).empty());
    // The panel has no highlight, so its highlight calls do nothing.
    changer->updateHighLight(button(changer, 104));
    EXPECT_EQ(changer->getHighLight(), nullptr);
}

} // namespace
