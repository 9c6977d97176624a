/*
 * Drives the page for choosing training materials, both units and counted pieces, with simulated
 * taps and stepped frames, then checks its grids, its read-outs and the parameters it hands to the
 * next page. Tests that need other data call serveMatesWith before openMates, since the page
 * builds itself from that reply; a link passed to openMates restores an earlier choice. The page
 * has one select layer holding a unit picker and a piece picker, and shows one of them at a time.
 * Units and pieces form one choice, so the limit, experience, Silver and level count both
 * together. The row cases and one coin test work without an opened page.
 */
#include "MixMatePageFixture.h"

#include "Core/Scene/ModalCloseInTapLayer.h"
#include "Core/Widget/KWAlertLayer.h"
#include "QOX/PageMenu/QOXBaseScene.h"
#include "QOX/Unit/QOXUnitContainerSelector.h"
#include "QOX/Unit/QOXUnitHelper.h"
#include "QOX/Unit/QOXUnitPickerByRecommend.h"
#include "UnitMenu/Evolution/QOXEvoMateDetailDialog.h"
#include "UnitMenu/Mix/QOXUnitIconMixInfo.h"
#include "support/LogCapture.h"
#include "support/NodeSearch.h"

#include "engine/ui/ControlButton.h"
#include "engine/ui/Menu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// The links in the tests spell these ids out as text, for example "5000000101_5000000104", so a
// changed constant has to be changed there as well.
constexpr long long kArcher = 5000000101LL; // 180 experience, 200 Silver
constexpr long long kLocked = 5000000102LL; // locked
constexpr long long kCleric = 5000000104LL; // 400 experience, the trained unit's skill
constexpr long long kBlade = 5000000105LL;  // 650 experience, locked
constexpr long long kLancer = 5000000106LL; // the trained unit's own master and skill
// Level cap given to the trained unit in the tap cases. Pieces give 300 experience each, so a unit
// starting at 3800 is brought to this cap by a single one.
constexpr int kCap = 40;
// Links and replies below write this id as the text 20312, so the two must stay equal.
constexpr int kStone = MixMatePageFixture::kStone;
constexpr int kTideStone = MixMatePageFixture::kTideStone;
constexpr int kGaleStone = MixMatePageFixture::kGaleStone;
constexpr int kEmberCrystal = MixMatePageFixture::kEmberCrystal;
constexpr int kTideCrystal = MixMatePageFixture::kTideCrystal;

using Rows = QOXPickerRows::Rows;
using Layer = QOXUnitListMixMateSelectLayer;

// Adds tab lookups, text read-outs and tap helpers to the page fixture. The lookups are static and
// return null when a picker or icon is absent; the tap helpers need the fixture's finger and frame
// drivers, so they are members.
class QOXUnitListMixMateLayerTest : public MixMatePageFixture {
protected:
    // Finds a tab in the unit grid's own menu. A null result covers a missing picker, menu or tab
    // alike, and tapTab turns it into a test failure.
    static engine::Node* unitTab(QOXUnitListMixMateLayer* page, int mode)
    {
        auto* picker = dynamic_cast<QOXUnitPickerByRecommend*>(pickerOf(page));
        return picker != nullptr && picker->getModeSelectMenu() != nullptr
                   ? picker->getModeSelectMenu()->getChildByTag(mode)
                   : nullptr;
    }
    // The material grid has a tab menu of its own. A tap has to go to the menu of the grid that is
    // showing: this one to leave the materials, unitTab to leave the units.
    static engine::Node* mateTab(QOXUnitListMixMateLayer* page, int mode)
    {
        QOXMatePicker* picker = layerOf(page) != nullptr ? layerOf(page)->getMatePicker() : nullptr;
        return picker != nullptr && picker->getModeSelectMenu() != nullptr
                   ? picker->getModeSelectMenu()->getChildByTag(mode)
                   : nullptr;
    }
    // Lists the visible tabs of the unit grid in the fixed order of the loop, not in their order
    // on screen, so expected lists must be written in that order. It reads each tab's own visible
    // flag, which is why it gives results even while the unit grid itself is hidden.
    static std::vector<int> shownTabs(QOXUnitListMixMateLayer* page)
    {
        std::vector<int> tabs;
        for (int mode :
             {Layer::kModeAll, Layer::kModeRecommend, Layer::kModeSkill, Layer::kModeUnit, Layer::kModeMate}) {
            if (engine::Node* tab = unitTab(page, mode); tab != nullptr && tab->isVisible()) {
                tabs.push_back(mode);
            }
        }
        return tabs;
    }
    // Joins the two labels of the level read-out with a bar, so one comparison covers both:
    // "30/50" with its arrow on the left and "50/55" on the right. A missing left label reads
    // "(none)". The select layer must exist, as it is used without a check.
    static std::string levelText(QOXUnitListMixMateLayer* page)
    {
        Layer* layer = layerOf(page);
        engine::Label* left = layer->getLevelLeftLabel();
        return (left != nullptr ? left->getString() : "(none)") + "|" + layer->getLevelLabel()->getString();
    }
    // Null when the unit has no icon on the grid, or when its icon carries custom info of another
    // type; callers assert on it before use.
    static QOXUnitIconMixInfo* mixInfoOf(QOXUnitListMixMateLayer* page, long long memberCardId)
    {
        QOXUnitIcon* icon = iconOf(page, unitOf(page, memberCardId));
        return icon != nullptr ? dynamic_cast<QOXUnitIconMixInfo*>(icon->getCustomInfo()) : nullptr;
    }
    // Takes a copy, so the caller's list keeps its order. Used where a tab's filter matters but
    // the sort order does not.
    static std::vector<long long> sorted(std::vector<long long> ids)
    {
        std::sort(ids.begin(), ids.end());
        return ids;
    }
    // Taps the tab and lets the page redraw.
    void tapTab(engine::Node* tab)
    {
        // ASSERT macros return from the function they stand in, so they need a void helper, and a
        // failure here ends the helper while the calling test runs on.
        ASSERT_NE(tab, nullptr);
        ASSERT_TRUE(_fingers.tap(tab));
        _driver.stepFrames(3);
    }
    // Looks the icon up by id on each call, so repeated taps hold no icon pointer across redrawn
    // frames.
    void tapMate(QOXUnitListMixMateLayer* page, int masterCardId)
    {
        QOXUnitMateIcon* icon = mateIconOf(page, masterCardId);
        ASSERT_NE(icon, nullptr);
        ASSERT_TRUE(_fingers.tap(icon));
        _driver.stepFrames(2);
    }
};

TEST_F(QOXUnitListMixMateLayerTest, TheListOpensOnTheCountedMaterialsWithTheTabsOfSeparateLists)
{
    QOXUnitListMixMateLayer* page = openMates();
    ASSERT_NE(page, nullptr);
    Layer* layer = layerOf(page);
    ASSERT_NE(layer, nullptr);
    // The count is asserted first because the next line indexes the first request.
    ASSERT_EQ(requestsOn(kMatesPath).size(), 1u);
    EXPECT_EQ(requestsOn(kMatesPath)[0].method, "POST");
    EXPECT_EQ(layer->getObserver(), page);
    EXPECT_EQ(layer->getUnitListLayer(), page);

    // Nothing was restored, so the counted materials show, with the sort off.
    ASSERT_NE(layer->getMatePicker(), nullptr);
    // The visible grid sits at x 0 while the hidden one waits a full layer width to the right.
    // Both the flag and the position are checked, as each grid has to agree in both.
    EXPECT_TRUE(layer->getMatePicker()->isVisible());
    EXPECT_FLOAT_EQ(layer->getMatePicker()->getPositionX(), 0.0f);
    EXPECT_FALSE(pickerOf(page)->isVisible());
    EXPECT_FLOAT_EQ(pickerOf(page)->getPositionX(), layer->getContentSize().width);
    EXPECT_EQ(layer->getMatePicker()->getModeType(), Layer::kModeMate);
    EXPECT_FALSE(layer->getSortButton()->isEnabled());
    EXPECT_EQ(shownTabs(page), (std::vector<int>{Layer::kModeSkill, Layer::kModeUnit, Layer::kModeMate}));
    // Each picker keeps its own mode: the hidden unit grid is already on the units tab while the
    // materials show. The mode alone therefore does not tell which grid is in front.
    EXPECT_EQ(pickerOf(page)->getModeType(), Layer::kModeUnit);
    EXPECT_FLOAT_EQ(layer->getMatePicker()->getLineHeight(), 152.0f);
    EXPECT_FLOAT_EQ(layer->getMatePicker()->getTopExtraLineHeight(), 102.0f);
    EXPECT_FLOAT_EQ(layer->getMatePicker()->getBottomExtraLineHeight(), 260.0f);
    EXPECT_FLOAT_EQ(pickerOf(page)->getLineHeight(), 134.0f);
    EXPECT_FLOAT_EQ(pickerOf(page)->getTopExtraLineHeight(), 114.0f);
    EXPECT_FLOAT_EQ(pickerOf(page)->getBottomExtraLineHeight(), 186.0f);

    // The Training Stones share the trained unit's attribute: they lead, alone in their row.
    EXPECT_EQ(layer->getMatePicker()->getDataIds(), (Rows{{0, 0, 0, 0}, {kStone}, {-1, -1, -1, -1}, {0, 0, 0, 0}}));
    EXPECT_EQ(layer->getMatePicker()->getBaseUnit(), sourceOf(page)->getBaseUnit());
    ASSERT_NE(mateIconOf(page, kStone), nullptr);
    EXPECT_EQ(mateIconOf(page, kStone)->getNumOfPossession(), 5);
    EXPECT_EQ(coverOpacity(mateIconOf(page, kStone)), 0);

    EXPECT_EQ(layer->getExpLabel()->getString(), "0");
    EXPECT_EQ(layer->getCoinLabel()->getString(), "0");
    EXPECT_EQ(layer->getHasCoinLabel()->getString(), "3,000");
    // With nothing chosen both halves give the same level. The arrow belongs to the left label and
    // the leading space to the right one, so both are part of the expected text.
    EXPECT_EQ(levelText(page), "24 \u21D2| 24");
    EXPECT_TRUE(layer->getSelectionCountNode()->isVisible());
    EXPECT_EQ(layer->getSelectionCountLabel()->getString(), "0/10");

    ASSERT_NE(page->getHintDisplay(), nullptr);
    EXPECT_EQ(page->getHintDisplay()->getTextList(), (std::vector<std::string>{QOXUnitListMixMateLayer::kDefaultHint}));
    EXPECT_FLOAT_EQ(page->getHintDisplay()->getPositionY(), QOXBaseScene::getFooterLayerRect().size.height);
    EXPECT_EQ(page->getExtraSortIds(), (std::vector<int>{21}));
    EXPECT_EQ(page->getDisabledFilterMenus(), (std::vector<int>{QOXUnitListBaseLayer::kFilterMenuLocked}));
    EXPECT_TRUE(page->isCanSelectFilteredUnit());
}

TEST_F(QOXUnitListMixMateLayerTest, ALinkWithoutAUnitToOpenLeavesNoWarning)
{
    // Must be created before the page opens, since the warnings of interest would be logged while
    // the link is being restored.
    testsupport::LogCapture log(testsupport::LogCapture::Format::TagAndMessage, engine::LogLevel::Warning);
    QOXUnitListMixMateLayer* page = openMates(Fields{{"mix_mates", "20312"}});
    ASSERT_NE(page, nullptr);
    // The piece is restored although the link has no "mates" entry, so the empty log is not merely
    // the result of a link that was ignored.
    EXPECT_EQ(selectedPieces(page, kStone), 1);
    EXPECT_EQ(log.lines(), std::vector<std::string>{});
}

TEST_F(QOXUnitListMixMateLayerTest, TheLinksChoiceIsRestoredOnTheUnitGridWithItsMarksAndReadOuts)
{
    // Ids in a link are joined by underscores, and a repeated material id stands for several
    // pieces: the stone written twice restores two of them.
    QOXUnitListMixMateLayer* page = openMates(Fields{{"mates", "5000000101_5000000104"}, {"mix_mates", "20312_20312"}});
    ASSERT_NE(page, nullptr);
    Layer* layer = layerOf(page);
    EXPECT_EQ(sourceOf(page)->getUnitSelector()->countSelected(), 2);
    EXPECT_EQ(selectedPieces(page, kStone), 2);
    // Restored units bring up the unit grid first, unlike an opening without a link, which starts
    // on the materials.
    EXPECT_TRUE(pickerOf(page)->isVisible());
    EXPECT_FALSE(layer->getMatePicker()->isVisible());
    EXPECT_TRUE(layer->getSortButton()->isEnabled());

    // 180 + 400 + 2 x 300 experience: level 36; 200 + 400 + 2 x 100 Silver, which the player has.
    EXPECT_EQ(layer->getExpLabel()->getString(), "1,180");
    EXPECT_EQ(layer->getCoinLabel()->getString(), "800");
    EXPECT_EQ(layer->getCoinLabel()->getColor(), engine::Color3B::WHITE);
    EXPECT_EQ(levelText(page), "24 \u21D2| 36");
    EXPECT_EQ(layer->getLevelLabel()->getColor(), Layer::kRaisedColour);
    // Two units and two pieces: the counter adds both kinds.
    EXPECT_EQ(layer->getSelectionCountLabel()->getString(), "4/10");

    // Each icon shows what it would give; the units of the trained unit's skill carry the mark;
    // the locked ones are greyed with their number.
    QOXUnitIconMixInfo* cleric = mixInfoOf(page, kCleric);
    ASSERT_NE(cleric, nullptr);
    auto* clericExp = cleric->getChildByTag<engine::Label>(QOXUnitIconMixInfo::kTagExpLabel);
    ASSERT_NE(clericExp, nullptr);
    EXPECT_EQ(clericExp->getString(), "400");
    engine::Node* clericMark = cleric->getChildByTag(QOXUnitIconMixInfo::kTagSkillMark);
    ASSERT_NE(clericMark, nullptr);
    EXPECT_TRUE(clericMark->isVisible());
    EXPECT_EQ(cleric->getLocalZOrder(), QOXUnitListMixMateLayer::kMixInfoZOrder);
    QOXUnitIconMixInfo* archer = mixInfoOf(page, kArcher);
    ASSERT_NE(archer, nullptr);
    engine::Node* archerMark = archer->getChildByTag(QOXUnitIconMixInfo::kTagSkillMark);
    ASSERT_NE(archerMark, nullptr);
    EXPECT_FALSE(archerMark->isVisible());
    QOXUnitIcon* locked = iconOf(page, unitOf(page, kLocked));
    ASSERT_NE(locked, nullptr);
    EXPECT_TRUE(locked->isGrayout());
    QOXUnitIconMixInfo* lockedInfo = mixInfoOf(page, kLocked);
    ASSERT_NE(lockedInfo, nullptr);
    auto* lockedExp = lockedInfo->getChildByTag<engine::Label>(QOXUnitIconMixInfo::kTagExpLabel);
    ASSERT_NE(lockedExp, nullptr);
    EXPECT_EQ(lockedExp->getTextColor().r, 188);
    // A tap on a locked unit chooses nothing.
    ASSERT_TRUE(_fingers.tap(locked));
    _driver.stepFrames(2);
    // Selection numbers start at 1, so 0 means not chosen.
    EXPECT_EQ(unitOf(page, kLocked)->getSelectionNumber(), 0);

    // Back after a new choice gives back what the page arrived with.
    ASSERT_TRUE(_fingers.tap(layer->getClearButton()));
    _driver.stepFrames(2);
    EXPECT_EQ(sourceOf(page)->getUnitSelector()->countSelected(), 0);
    EXPECT_EQ(selectedPieces(page, kStone), 0);
    EXPECT_EQ(layer->getExpLabel()->getString(), "0");
    // The choice is empty by now, so the ids found under page 7 below cannot come from it. They
    // show that Back returns the choice the page arrived with.
    ASSERT_TRUE(_fingers.tap(layer->getBackButton()));
    ASSERT_TRUE(_driver.stepUntil([] { return shownPage() != nullptr && shownPage()->getPageId() == 7; }));
    engine::Dictionary* back = menuScene()->getUrlParametersById(7);
    ASSERT_NE(back, nullptr);
    // The joined list of the link comes back as separate keys numbered from 1. Comparing with a
    // std::string makes the check compare the text and not the pointers.
    EXPECT_EQ(back->valueForKey("mate1")->getCString(), std::string("5000000101"));
    EXPECT_EQ(back->valueForKey("mate2")->getCString(), std::string("5000000104"));
    EXPECT_EQ(back->valueForKey("mix_mate1")->getCString(), std::string("20312"));
    EXPECT_EQ(back->valueForKey("mix_mate2")->getCString(), std::string("20312"));
}

// ---- counted-material taps ---------------------------------------------------------------

struct MateTapCase {
    // Becomes the end of the test's name, so it must be unique within the suite and made of
    // letters and digits only.
    const char* name;
    int held;
    // The most units and pieces that may be chosen together.
    int limit;
    // Experience the trained unit starts with; it decides whether the taps reach the level cap.
    int baseExp;
    const char* restoredUnits; // the link's "mates"; units restored open the unit grid
    int taps;
    int pieces;
    // Opacity of the cover over the material icon after the last tap: 0 when it is clear, 100 when
    // greyed because the limit or the cap is reached, and a value of its own when none are held.
    int cover;
};

class QOXUnitListMixMateTapTest : public QOXUnitListMixMateLayerTest,
                                  public ::testing::WithParamInterface<MateTapCase> {};

TEST_P(QOXUnitListMixMateTapTest, TapsChooseUpToTheHeldCountAndTheLimitAndGiveBackAtTheCap)
{
    const MateTapCase& c = GetParam();
    // The reply values are written as JSON text, so the limit carries its own quotes, and the held
    // count is a quoted object with the material id as its key.
    serveMatesWith({{"mix_mate_num", "{\"20312\": \"" + std::to_string(c.held) + "\"}"},
                    {"multi_selection", "\"" + std::to_string(c.limit) + "\""},
                    {"base", baseOf(10011, kCap, c.baseExp)}});
    std::optional<Fields> link;
    if (*c.restoredUnits != '\0') {
        link = Fields{{"mates", c.restoredUnits}};
    }
    QOXUnitListMixMateLayer* page = openMates(link);
    ASSERT_NE(page, nullptr);
    if (link) {
        // The restored unit has opened the unit grid, so the test must change to the materials
        // before a stone can be tapped. The tab comes from the unit grid's menu, the one showing
        // now.
        tapTab(unitTab(page, Layer::kModeMate));
    }
    for (int i = 0; i < c.taps; ++i) {
        tapMate(page, kStone);
    }
    EXPECT_EQ(selectedPieces(page, kStone), c.pieces);
    // The number drawn on the icon must agree with the pieces counted in the selection.
    EXPECT_EQ(mateIconOf(page, kStone)->getNumOfSelection(), c.pieces);
    EXPECT_EQ(coverOpacity(mateIconOf(page, kStone)), c.cover);
}

// The limit cases stay clear of the level cap, so only the limit can stop them: three stones bring
// 2400 to 3300, and the archer with two stones gives 2400 + 180 + 600 = 3180. The capped cases
// start at 3800, where one stone makes 4100, past what level 40 needs, while the limit of ten is
// still far off.
INSTANTIATE_TEST_SUITE_P(Cases, QOXUnitListMixMateTapTest,
                         ::testing::Values(
                             // Two held: the third and fourth taps are ignored.
                             MateTapCase{"HeldCount", 2, 10, 2400, "", 4, 2, 0},
                             // A limit of three pieces: the grid greys once it is reached.
                             MateTapCase{"Limit", 5, 3, 2400, "", 5, 3, 100},
                             // One unit already chosen counts against the limit of three.
                             MateTapCase{"LimitWithUnit", 5, 3, 2400, "5000000101", 4, 2, 100},
                             // At 3800 experience one piece brings the cap: the next tap gives it back, the one after
                             // takes it again.
                             MateTapCase{"CappedLevel", 5, 10, 3800, "", 3, 1, 100},
                             MateTapCase{"CappedLevelGivenBack", 5, 10, 3800, "", 2, 0, 0},
                             // None held: the cover of a material not owned, and no tap counts.
                             MateTapCase{"NoneHeld", 0, 10, 2400, "", 2, 0, QOXUnitMateIcon::kNotOwnedOpacity}),
                         [](const ::testing::TestParamInfo<MateTapCase>& info) {
                             return std::string(info.param.name);
                         });

// ---- read-outs -----------------------------------------------------------------------------

struct ReadOutCase {
    const char* name;
    // Chooses the form of the read-out: off shows levels alone, as in "24" to "33"; on shows level
    // over cap, as in "30/50" to "50/55".
    bool limitBreak;
    int baseMaster;
    // The cap before training. With limit break on, each chosen copy of the trained unit raises it
    // by 5, up to 60 in these cases.
    int baseLvMax;
    int baseExp;
    const char* mates;
    const char* mixMates;
    // Expected text in the form levelText builds, so the bar is the join between the two labels
    // and not something on screen.
    const char* level; // left | right
    engine::Color3B colour;
};

class QOXUnitListMixMateReadOutTest : public QOXUnitListMixMateLayerTest,
                                      public ::testing::WithParamInterface<ReadOutCase> {};

TEST_P(QOXUnitListMixMateReadOutTest, TheLevelReadOutShowsBeforeAndAfterInItsColour)
{
    const ReadOutCase& c = GetParam();
    // Two copies of the limit-breakable unit (rarity 5) and two ordinary units of lower rarities,
    // each giving 1000 experience.
    serveMatesWith({{"limit_break_integration", c.limitBreak ? "1" : "0"},
                    {"base", baseOf(c.baseMaster, c.baseLvMax, c.baseExp)},
                    {"cards", R"([{"1": "6000000201", "2": "40051", "4": "1", "5": "50", "7": "0"},
                       {"1": "6000000202", "2": "40051", "4": "1", "5": "50", "7": "0"},
                       {"1": "6000000203", "2": "10012", "4": "1", "5": "30", "7": "0"},
                       {"1": "6000000204", "2": "10011", "4": "1", "5": "40", "7": "0"}])"},
                    {"exps", R"({"6000000201": 1000, "6000000202": 1000, "6000000203": 1000, "6000000204": 1000})"},
                    {"mate_separate", "0"}});
    QOXUnitListMixMateLayer* page = openMates(Fields{{"mates", c.mates}, {"mix_mates", c.mixMates}});
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->getLimitBreakIntegration(), c.limitBreak);
    EXPECT_EQ(levelText(page), c.level);
    EXPECT_EQ(layerOf(page)->getLevelLabel()->getColor(), c.colour);
    // The left part is drawn in the label's colour, ending where the right part begins.
    ASSERT_NE(layerOf(page)->getLevelLeftLabel(), nullptr);
    // The anchor puts the label's right edge on its position, and that position is the origin of
    // its parent, the right label. Longer text therefore grows to the left without covering the
    // new level.
    EXPECT_EQ(layerOf(page)->getLevelLeftLabel()->getAnchorPoint(), engine::Vec2(1.0f, 0.0f));
    EXPECT_EQ(layerOf(page)->getLevelLeftLabel()->getPosition(), engine::Vec2(0.0f, 0.0f));
    EXPECT_EQ(layerOf(page)->getLevelLeftLabel()->getParent(), layerOf(page)->getLevelLabel());
}

const engine::Color3B kWhite = engine::Color3B::WHITE;
const engine::Color3B kRed = engine::Color3B::RED;

// In these rows 100 experience goes with one level: 2400 reads 24, and three pieces of 300 make
// 3300, read as 33. Two rows end at the same 3000 + 2 x 1000 = 5000 and differ only by the cap.
// With one copy chosen the cap is 55, so level 50 is shown as a plain raise; with two ordinary
// units it stays 50, so the same level reads Max in red.
INSTANTIATE_TEST_SUITE_P(
    Cases, QOXUnitListMixMateReadOutTest,
    ::testing::Values(ReadOutCase{"Nothing", false, 10011, 40, 2400, "", "", "24 \u21D2| 24", kWhite},
                      ReadOutCase{"ThreePieces", false, 10011, 40, 2400, "", "20312_20312_20312", "24 \u21D2| 33",
                                  Layer::kRaisedColour},
                      ReadOutCase{"ToTheCap", false, 10011, 40, 3800, "", "20312", "38 \u21D2| Max", kRed},
                      ReadOutCase{"ThirtyToForty", false, 40051, 50, 3000, "6000000204", "", "30 \u21D2| 40",
                                  Layer::kRaisedColour},
                      ReadOutCase{"LimitBreakNothing", true, 40051, 50, 3000, "", "", "30/50\u21D2|30/50", kWhite},
                      // A copy raises the cap to 55 while the level reaches the old cap.
                      ReadOutCase{"LimitBreakCapRaised", true, 40051, 50, 3000, "6000000201_6000000204", "",
                                  "30/50\u21D2|50/55", Layer::kRaisedColour},
                      // Two copies raise it twice, to the highest cap 60.
                      ReadOutCase{"LimitBreakTwoCopies", true, 40051, 50, 3000, "6000000201_6000000202", "",
                                  "30/50\u21D2|50/60", Layer::kRaisedColour},
                      // An ordinary unit raises nothing: at the cap the read-out shows it in red.
                      ReadOutCase{"LimitBreakAtTheCap", true, 40051, 50, 3000, "6000000204_6000000203", "",
                                  "30/50\u21D2|Max/50", kRed}),
    [](const ::testing::TestParamInfo<ReadOutCase>& info) { return std::string(info.param.name); });

// ---- material rows -------------------------------------------------------------------------

struct MateRowsCase {
    const char* name;
    int baseMaster; // 0: no unit
    // The materials in list order, in which duplicates count as separate entries.
    std::vector<int> ids;
    // The expected rows, including the row of zeros at either end.
    Rows rows;
};

class QOXUnitListMixMateRowsTest : public QOXUnitListMixMateLayerTest,
                                   public ::testing::WithParamInterface<MateRowsCase> {};

// Calls the static row builder directly, without opening a page, so the unit and the id list can
// be combined freely, including no unit at all.
TEST_P(QOXUnitListMixMateRowsTest, TheMaterialsOfTheUnitsAttributeLeadTheRows)
{
    const MateRowsCase& c = GetParam();
    // The RefPtr holds the unit for the length of the test, as the builder is given only a bare
    // pointer.
    engine::RefPtr<QOXUnit> base = c.baseMaster != 0 ? QOXUnitHelper::createUnitByMateId(c.baseMaster, 1) : nullptr;
    // Starts with a row that no case expects, so the comparison fails if the builder appends to
    // old rows instead of replacing them.
    Rows rows{{9, 9, 9, 9}};
    Layer::setCollectedIdsOfMateList(rows, c.ids, base.get(), 1, 1);
    EXPECT_EQ(rows, c.rows);
}

// Up to four ids of the unit's attribute form a first row of their own, left short; the rest
// follow in list order in rows of four filled up with -1. So five ids with two matches give a row
// of two and a row of three plus one -1. A fifth match drops into the ordinary rows, and an empty
// list still gives one row of -1.
INSTANTIATE_TEST_SUITE_P(
    Cases, QOXUnitListMixMateRowsTest,
    ::testing::Values(
        // Ember (attribute 1): the stone and the crystal of its attribute first, not padded.
        MateRowsCase{"TwoOfTheAttribute",
                     10011,
                     {kStone, kTideStone, kGaleStone, kEmberCrystal, kTideCrystal},
                     {{0, 0, 0, 0}, {kStone, kEmberCrystal}, {kTideStone, kGaleStone, kTideCrystal, -1}, {0, 0, 0, 0}}},
        // Earth (attribute 4): none of its attribute, so the list order in rows of four.
        MateRowsCase{
            "NoneOfTheAttribute",
            10014,
            {kStone, kTideStone, kGaleStone, kEmberCrystal, kTideCrystal},
            {{0, 0, 0, 0}, {kStone, kTideStone, kGaleStone, kEmberCrystal}, {kTideCrystal, -1, -1, -1}, {0, 0, 0, 0}}},
        // An id the masters do not know is never of the attribute.
        MateRowsCase{"UnknownId", 10011, {29999, kStone}, {{0, 0, 0, 0}, {kStone}, {29999, -1, -1, -1}, {0, 0, 0, 0}}},
        // At most four lead.
        MateRowsCase{
            "FourAtMost",
            10011,
            {kStone, kEmberCrystal, kStone, kEmberCrystal, kStone},
            {{0, 0, 0, 0}, {kStone, kEmberCrystal, kStone, kEmberCrystal}, {kStone, -1, -1, -1}, {0, 0, 0, 0}}},
        MateRowsCase{"NoMaterials", 10011, {}, {{0, 0, 0, 0}, {-1, -1, -1, -1}, {0, 0, 0, 0}}},
        MateRowsCase{"NoUnit", 0, {kStone}, {{0, 0, 0, 0}, {kStone, -1, -1, -1}, {0, 0, 0, 0}}}),
    [](const ::testing::TestParamInfo<MateRowsCase>& info) { return std::string(info.param.name); });

// ---- coin ----------------------------------------------------------------------------------

TEST_F(QOXUnitListMixMateLayerTest, WithoutTheMenuSceneTheCoinCheckFailsAndNoAlertShows)
{
    // No scene takes this page in, so the RefPtr has to keep it alive.
    engine::RefPtr<QOXUnitListMixMateLayer> page = QOXUnitListMixMateLayer::create();
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->getMixDataSource(), nullptr);
    // A cost of 0 rules out the price as the reason for the refusal below: the check fails because
    // the held Silver cannot be found.
    EXPECT_EQ(page->getMixDataSource()->calcCoinOfMatesInSelection(), 0);
    int points = -1;
    EXPECT_FALSE(QOXUnitListMixMateLayer::heldSilver(points));
    EXPECT_FALSE(page->hasCoinRequiredForSelection()) << "no menu scene counts as not enough";
    EXPECT_NE(page->getActionSynchronizer(), nullptr);
}

// One price check: the pieces restored by the link, the colour their cost is drawn in, and whether
// the decision button leads on to the next page.
struct CoinCase {
    const char* name;
    const char* mixMates;
    engine::Color3B colour;
    // True when the decision opens page 9, false when the alert shows and the page stays.
    bool leaves;
};

class QOXUnitListMixMateCoinTest : public QOXUnitListMixMateLayerTest,
                                   public ::testing::WithParamInterface<CoinCase> {};

TEST_P(QOXUnitListMixMateCoinTest, TheCostIsRedAboveTheHeldSilverAndTheDecisionAlerts)
{
    const CoinCase& c = GetParam();
    // Raises the cost of one piece from 100 to 1000 Silver, so a few pieces reach the 3000 held.
    serveMatesWith({{"point_one", "1000"}});
    QOXUnitListMixMateLayer* page = openMates(Fields{{"mix_mates", c.mixMates}});
    ASSERT_NE(page, nullptr);
    Layer* layer = layerOf(page);
    EXPECT_EQ(layer->getCoinLabel()->getColor(), c.colour);

    ASSERT_TRUE(_fingers.tap(layer->getDecisionButton()));
    _driver.stepFrames(3);
    if (c.leaves) {
        EXPECT_TRUE(_driver.stepUntil([] { return shownPage() != nullptr && shownPage()->getPageId() == 9; }));
        // A paid choice has left the page, so the alert checks below apply only to the other case.
        return;
    }
    auto* modal = dynamic_cast<ModalCloseInTapLayer*>(shownModal());
    ASSERT_NE(modal, nullptr);
    // The alert sits somewhere below the modal layer, so it is searched for by type.
    auto* alert = dynamic_cast<KWAlertLayer*>(
        testsupport::findNode(modal, [](engine::Node* node) { return dynamic_cast<KWAlertLayer*>(node) != nullptr; }));
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->getMessage(), QOXUnitListMixMateLayer::kNotEnoughCoinMessage);
    EXPECT_TRUE(alert->isHandleTouchOnlyOnFrame());
    EXPECT_FLOAT_EQ(alert->getFrameSize().height, QOXUnitListMixMateLayer::kAlertFrameHeight);
    EXPECT_EQ(shownPage(), page) << "the page stays";
    // Presses OK through the alert's own handler. The modal may take some frames to go, hence the
    // wait before the page is checked again.
    alert->menuAlertPressByTag(KWAlertLayer::kTagOkButton);
    EXPECT_TRUE(_driver.stepUntil([] { return shownModal() == nullptr; }));
    EXPECT_EQ(shownPage(), page);
}

// The two rows stand on either side of the boundary: 3 x 1000 equals the 3000 held and passes in
// white, while 4 x 1000 is above it, turns red and is refused.
INSTANTIATE_TEST_SUITE_P(Cases, QOXUnitListMixMateCoinTest,
                         ::testing::Values(
                             // 3000 Silver held: three pieces at 1000 are paid exactly.
                             CoinCase{"EqualToTheHeld", "20312_20312_20312", engine::Color3B::WHITE, true},
                             CoinCase{"AboveTheHeld", "20312_20312_20312_20312", engine::Color3B::RED, false}),
                         [](const ::testing::TestParamInfo<CoinCase>& info) { return std::string(info.param.name); });

// ---- choosing and deciding -----------------------------------------------------------------

TEST_F(QOXUnitListMixMateLayerTest, TheDecisionOpensTheConfirmationWithTheChosenUnitsAndPieces)
{
    // Without a link the page opens on the materials, so the stones can be tapped straight away.
    QOXUnitListMixMateLayer* page = openMates();
    ASSERT_NE(page, nullptr);
    Layer* layer = layerOf(page);
    tapMate(page, kStone);
    tapMate(page, kStone);
    EXPECT_EQ(layer->getExpLabel()->getString(), "600");

    // The units tab keeps the choice (the reply asks not to reset it), with the sort on again.
    tapTab(mateTab(page, Layer::kModeUnit));
    EXPECT_TRUE(pickerOf(page)->isVisible());
    EXPECT_FALSE(layer->getMatePicker()->isVisible());
    EXPECT_TRUE(layer->getSortButton()->isEnabled());
    EXPECT_EQ(pickerOf(page)->getModeType(), Layer::kModeUnit);
    // The pieces stay chosen while their grid is hidden, so what follows adds to them: 600 + 180
    // experience, 2 x 100 + 200 Silver, and three of ten in the counter.
    EXPECT_EQ(selectedPieces(page, kStone), 2);
    QOXUnitIcon* archer = iconOf(page, unitOf(page, kArcher));
    ASSERT_NE(archer, nullptr);
    ASSERT_TRUE(_fingers.tap(archer));
    _driver.stepFrames(2);
    EXPECT_EQ(unitOf(page, kArcher)->getSelectionNumber(), 1);
    EXPECT_EQ(layer->getExpLabel()->getString(), "780");
    EXPECT_EQ(layer->getCoinLabel()->getString(), "400");
    EXPECT_EQ(layer->getSelectionCountLabel()->getString(), "3/10");

    ASSERT_TRUE(_fingers.tap(layer->getDecisionButton()));
    ASSERT_TRUE(_driver.stepUntil([] { return shownPage() != nullptr && shownPage()->getPageId() == 9; }));
    engine::Dictionary* conf = menuScene()->getUrlParametersById(9);
    ASSERT_NE(conf, nullptr);
    EXPECT_EQ(conf->valueForKey("mate1")->getCString(), std::string("5000000101"));
    EXPECT_EQ(conf->valueForKey("mix_mate1")->getCString(), std::string("20312"));
    EXPECT_EQ(conf->valueForKey("mix_mate2")->getCString(), std::string("20312"));
    // The keys just past the last chosen unit and piece must be absent, which shows that nothing
    // beyond the choice is passed on.
    EXPECT_EQ(conf->objectForKey("mate2"), nullptr);
    EXPECT_EQ(conf->objectForKey("mix_mate3"), nullptr);
}

TEST_F(QOXUnitListMixMateLayerTest, TheSkillTabShowsTheUnitsOfTheSkillAndTheMaterialsTabHidesTheUnits)
{
    // Units and pieces are not kept as separate lists here, which changes the tabs on offer, and a
    // change between the two grids is set to clear the choice.
    serveMatesWith({{"mate_separate", "0"}, {"reset_selection_mode", "1"}});
    QOXUnitListMixMateLayer* page = openMates(Fields{{"mates", "5000000101"}});
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(shownTabs(page), (std::vector<int>{Layer::kModeAll, Layer::kModeRecommend, Layer::kModeSkill}));
    EXPECT_EQ(pickerOf(page)->getModeType(), Layer::kModeAll);
    EXPECT_TRUE(pickerOf(page)->isVisible());
    EXPECT_EQ(shownOrder(page).size(), 11u);

    // The same skill as the trained unit (301): the cleric and the lancer. The grid stays, so the
    // choice does too.
    tapTab(unitTab(page, Layer::kModeSkill));
    EXPECT_EQ(sorted(shownOrder(page)), (std::vector<long long>{kCleric, kLancer}));
    // Changing between tabs of the unit grid only filters the same grid, so the restored archer
    // stays chosen even though this tab does not show it.
    EXPECT_EQ(sourceOf(page)->getUnitSelector()->countSelected(), 1);
    // Recommended: training materials of the trained unit's attribute.
    tapTab(unitTab(page, Layer::kModeRecommend));
    EXPECT_EQ(sorted(shownOrder(page)), (std::vector<long long>{5000000109LL, 5000000110LL}));
    tapTab(unitTab(page, Layer::kModeAll));
    EXPECT_EQ(shownOrder(page).size(), 11u);

    // The counted materials take the grid's place with the sort off; the page then greys nothing.
    page->onChangedListWithMate();
    _driver.stepFrames(2);
    // The change was requested on the page directly, because the tabs visible in this layout
    // include none for the materials.
    EXPECT_FALSE(pickerOf(page)->isVisible());
    EXPECT_TRUE(layerOf(page)->getMatePicker()->isVisible());
    EXPECT_FALSE(layerOf(page)->getSortButton()->isEnabled());
    EXPECT_TRUE(page->hasSetForceFilter());
    EXPECT_FALSE(layerOf(page)->getSelectionCountNode()->isVisible()) << "units and pieces are not apart";
    EXPECT_EQ(sourceOf(page)->getUnitSelector()->countSelected(), 0) << "a new grid resets the choice";
    page->onChangedListWithAll();
    _driver.stepFrames(2);
    EXPECT_TRUE(pickerOf(page)->isVisible());
    EXPECT_TRUE(layerOf(page)->getSortButton()->isEnabled());
    EXPECT_FALSE(page->hasSetForceFilter());
}

TEST_F(QOXUnitListMixMateLayerTest, LockingAChosenUnitTakesItOutOfTheChoice)
{
    QOXUnitListMixMateLayer* page = openMates(Fields{{"mates", "5000000101_5000000104"}});
    ASSERT_NE(page, nullptr);
    QOXUnit* archer = unitOf(page, kArcher);
    // The archer comes first in the link and so has number 1, with the cleric after it; that order
    // makes the renumbering visible further down.
    ASSERT_EQ(archer->getSelectionNumber(), 1);
    // The detail panel's lock button sets the flag, then tells the page.
    archer->setLockStatus(true);
    // The order matters: the page is told about a unit whose flag already reads locked, just as it
    // is after the panel's button.
    page->onSetUnitToLock(archer);
    _driver.stepFrames(2);
    EXPECT_EQ(archer->getSelectionNumber(), 0);
    EXPECT_EQ(unitOf(page, kCleric)->getSelectionNumber(), 1) << "the numbers close up";
    EXPECT_TRUE(iconOf(page, archer)->isGrayout());
    EXPECT_EQ(layerOf(page)->getExpLabel()->getString(), "400");
    // The choice is updated within two frames, while the request to the server is waited for
    // separately.
    EXPECT_TRUE(_driver.stepUntil([this] { return !requestsOn("mycardj/lock").empty(); }));

    // A new leader leaves the choice too.
    page->updateLeader(unitOf(page, kCleric));
    // This unit is not locked, so it leaves the choice only for being the new leader, and the
    // experience drops from 400 to 0.
    EXPECT_EQ(unitOf(page, kCleric)->getSelectionNumber(), 0);
    EXPECT_EQ(layerOf(page)->getExpLabel()->getString(), "0");
}

TEST_F(QOXUnitListMixMateLayerTest, ALongTapOnACountedMaterialShowsItsCardOnce)
{
    QOXUnitListMixMateLayer* page = openMates();
    ASSERT_NE(page, nullptr);
    QOXUnitMateIcon* stone = mateIconOf(page, kStone);
    ASSERT_NE(stone, nullptr);
    // The icon's position is relative to its parent, so the parent converts it to the world point
    // that the finger presses.
    _fingers.longPress(stone->getParent()->convertToWorldSpace(stone->getPosition()), 1.0);
    ASSERT_TRUE(_driver.stepUntil([] { return shownModal() != nullptr; }));
    auto* dialog = dynamic_cast<QOXEvoMateDetailDialog*>(testsupport::findNode(
        shownModal(), [](engine::Node* node) { return dynamic_cast<QOXEvoMateDetailDialog*>(node) != nullptr; }));
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isHandleTouchOnlyOnFrame());
    EXPECT_EQ(selectedPieces(page, kStone), 0) << "a long tap chooses nothing";
    // Kept to compare by pointer: the same top modal after a second request means no other card
    // was opened over it.
    ModalLayer* shown = shownModal();
    // While the card shows, another does not open over it.
    page->onShowDetailMate(stone);
    EXPECT_EQ(shownModal(), shown);
}

} // namespace
