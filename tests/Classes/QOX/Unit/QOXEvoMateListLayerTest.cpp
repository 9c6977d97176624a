/*
 * Checks how a list layer presents a unit's evolution materials in one of two views: a normal row
 * of five slots taken from the unit's own master record, or a board with one page per evolution
 * record of its card. Tests hand updateEvoMate() a master and a dictionary of held counts, then
 * compare what slotsOf() reads back from the five tagged slots. Null counts hide the slots in both
 * views, while an empty dictionary means nothing is held and leaves them showing dark. Evolution
 * records are added before the list is updated, and tests that turn pages let settle() run before
 * they read the index or the label.
 */
#include "Classes/QOX/Unit/MateWidgetFixture.h"

#include "Core/Widget/KWPageView.h"
#include "QOX/Unit/QOXEvoMateDivListBoard.h"
#include "QOX/Unit/QOXEvoMateDivListLayer.h"
#include "QOX/Unit/QOXEvoMateListLayer.h"
#include "QOX/Unit/QOXEvoMateNormalListLayer.h"
#include "QOX/Unit/QOXEvoMateSlots.h"

#include "engine/layout/AnimationManager.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TextureCache.h"
#include "engine/text/Label.h"
#include "support/NodeSearch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace {

// The sample pack has small pictures for these two cards. Small ids such as 7 have none and fall
// back to the "undefined" picture.
constexpr int kPictured = 100002;
// A second pictured card lets a test tell two board pages apart by the evolved unit they show.
constexpr int kPictured2 = 100003;

// What one slot shows: hidden, or its text and whether the dark cover is on.
struct Slot {
    // While this is false the other two fields keep their defaults, so hidden slots compare equal
    // whatever text their nodes still hold.
    bool shown = false;
    std::string text;
    bool dark = false;
    bool operator==(const Slot&) const = default;
};

Slot hidden()
{
    return {};
}
Slot lit(const std::string& text)
{
    return {true, text, false};
}
Slot dark(const std::string& text)
{
    return {true, text, true};
}

// Reads the five slots in tag order 101 to 105, so the index in the result is the material's place
// in the record. It works for the normal row and for a board page alike, because both use the same
// tags.
std::vector<Slot> slotsOf(engine::Node* layer)
{
    std::vector<Slot> slots;
    for (int tag = 101; tag <= 105; ++tag) {
        engine::Node* slot = layer->getChildByTag(tag);
        // A slot that is missing from the layout reads the same as one that is switched off.
        if (slot == nullptr || !slot->isVisible()) {
            slots.push_back(hidden());
            continue;
        }
        // A visible slot must have both the count label and the dark cover as direct children,
        // since neither lookup is checked for null.
        slots.push_back({true, slot->getChildByTag<engine::Label>(QOXEvoMateSlots::kTagCount)->getString(),
                         slot->getChildByTag(QOXEvoMateSlots::kTagDarkCover)->isVisible()});
    }
    return slots;
}

// Compares texture pointers rather than file names, which relies on the cache handing back the
// same texture for the same file. A node that is null or no sprite gives false.
bool shows(const engine::Node* node, const std::string& file)
{
    auto* sprite = dynamic_cast<const engine::Sprite*>(node);
    return sprite != nullptr && sprite->getTexture() == engine::TextureCache::getInstance()->addImage(file);
}

// Builds a master whose evo_flg is set, with the five material ids in slot order. An id of 0 means
// no material, so {7, 7, 9, 0, 0} uses three slots. Tests for a unit that cannot evolve clear the
// flag afterwards.
QOXUnit::Master evolvingMaster(int card, std::array<int, 5> materials)
{
    QOXUnit::Master master;
    master.m_card_id = card;
    master.evo_flg = 1;
    master.evo_mate1_id = materials[0];
    master.evo_mate2_id = materials[1];
    master.evo_mate3_id = materials[2];
    master.evo_mate4_id = materials[3];
    master.evo_mate5_id = materials[4];
    return master;
}

class QOXEvoMateListLayerTest : public MateWidgetFixture {
protected:
    // Puts the list on the page and runs one frame, so that it has entered the scene before a test
    // looks at it. The board's "loop" timeline is expected to be running by then.
    QOXEvoMateListLayer* placedList()
    {
        QOXEvoMateListLayer* list = onPage(QOXEvoMateListLayer::create());
        list->setPosition(engine::Vec2(0.0f, 400.0f));
        _driver.stepFrames(1);
        return list;
    }
    static KWPageView* pages(QOXEvoMateListLayer* list) { return list->getDivListBoard()->getOrCreatePageView(); }
    // The material layer is the first child of the page's holder node. The result is null when the
    // page does not exist, is empty, or holds something of another kind.
    static QOXEvoMateDivListLayer* page(QOXEvoMateListLayer* list, int index)
    {
        engine::Node* holder = pages(list)->getPage(index);
        return holder != nullptr && !holder->getChildren().empty()
                   ? dynamic_cast<QOXEvoMateDivListLayer*>(holder->getChildren().front())
                   : nullptr;
    }
    static std::string pageLabel(QOXEvoMateListLayer* list)
    {
        return list->getDivListBoard()->getPageLabel()->getString();
    }
    // An arrow starts an automatic scroll that takes several frames. The page index and label are
    // compared after it has ended; 600 is the limit passed to the wait.
    void settle(QOXEvoMateListLayer* list)
    {
        _driver.stepUntil([&] { return !pages(list)->isAutoScroll(); }, 600);
    }
};

TEST_F(QOXEvoMateListLayerTest, BothViewsComeFromTheirLayoutsHiddenAtTheCentre)
{
    QOXEvoMateListLayer* list = placedList();
    EXPECT_EQ(list->getContentSize(), engine::Size(640.0f, 100.0f));
    QOXEvoMateNormalListLayer* normal = list->getNormalListLayer();
    QOXEvoMateDivListBoard* board = list->getDivListBoard();
    ASSERT_NE(normal, nullptr);
    ASSERT_NE(board, nullptr);
    for (engine::Node* view : {static_cast<engine::Node*>(normal), static_cast<engine::Node*>(board)}) {
        EXPECT_FALSE(view->isVisible());
        EXPECT_EQ(view->getParent(), list);
        EXPECT_EQ(view->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));
        // The middle of the 640 by 100 list. Together with the centred anchor it keeps either view
        // centred whatever its own size is.
        EXPECT_EQ(view->getPosition(), engine::Vec2(320.0f, 50.0f));
    }
    EXPECT_NE(normal->getEvoMateText(), nullptr);
    EXPECT_NE(board->getMateList(), nullptr);
    EXPECT_NE(board->getLeftArrowNode(), nullptr);
    EXPECT_NE(board->getRightArrowNode(), nullptr);
    EXPECT_NE(board->getPageLabel(), nullptr);
    ASSERT_NE(board->getCCBAnimationManager(), nullptr);
    EXPECT_EQ(board->getCCBAnimationManager()->getRunningSequenceName(), "loop") << "started on entering";
    EXPECT_FALSE(logged("not of the kind"));
}

// With the flag cleared, neither the two material ids nor the three held pieces of material 7 may
// light a slot. No evolution record exists for card 555 here, so the board stays hidden too.
TEST_F(QOXEvoMateListLayerTest, AUnitThatCannotEvolveShowsOnlyTheText)
{
    QOXEvoMateListLayer* list = placedList();
    QOXUnit::Master master = evolvingMaster(103, {7, 9, 0, 0, 0});
    master.m_card_id = 555;
    master.evo_flg = 0;
    list->updateEvoMate(master, counts({{7, 3}}));
    QOXEvoMateNormalListLayer* normal = list->getNormalListLayer();
    EXPECT_TRUE(normal->isVisible());
    EXPECT_FALSE(list->getDivListBoard()->isVisible());
    EXPECT_EQ(slotsOf(normal), std::vector<Slot>(5, hidden()));
    EXPECT_TRUE(normal->getEvoMateText()->isVisible());
}

struct NormalCase {
    const char* name;
    std::array<int, 5> materials;
    std::map<int, int> held;
    bool withCounts;
    std::vector<Slot> slots;
};

// Slots are served from left to right, and each use of a material takes one from its held count.
// With {7, 7, 9} and one 7 held, the first slot is lit and the second is dark because it would
// need a second piece. The text shows the total held in both slots, not what is left over.
TEST_F(QOXEvoMateListLayerTest, TheNormalRowLightsSlotsAsFarAsTheHeldCountsReach)
{
    // The cases also fix the text rules: 99 is still written as a number while 100 and 120 both
    // read "Full", a material missing from the counts reads as 0, and the normal row's numbers end
    // in a space.
    const NormalCase cases[] = {
        {"a material in two slots with one held", {7, 7, 9, 0, 0}, {{7, 1}, {9, 5}}, true,
         {lit("Held:1 "), dark("Held:1 "), lit("Held:5 "), hidden(), hidden()}},
        {"three slots of one material with two held", {7, 7, 7, 9, 0}, {{7, 2}}, true,
         {lit("Held:2 "), lit("Held:2 "), dark("Held:2 "), dark("Held:0 "), hidden()}},
        {"full counts", {7, 8, 0, 0, 0}, {{7, 120}, {8, 100}}, true,
         {lit("Held:Full"), lit("Held:Full"), hidden(), hidden(), hidden()}},
        {"99 held", {7, 0, 0, 0, 0}, {{7, 99}}, true, {lit("Held:99 "), hidden(), hidden(), hidden(), hidden()}},
        {"no counts", {7, 9, 0, 0, 0}, {}, false, std::vector<Slot>(5, hidden())},
    };
    QOXEvoMateListLayer* list = placedList();
    // One list serves all the cases, so each update must also clear what the one before left
    // behind. The last case, for example, has to hide the slot that "99 held" lit.
    for (const NormalCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Stays null for the case without counts, which differs from an empty dictionary: null
        // hides the whole row.
        engine::Dictionary* held = nullptr;
        if (c.withCounts) {
            held = engine::Dictionary::create();
            for (const auto& [id, count] : c.held) {
                held->setObject(engine::String::create(std::to_string(count)), std::to_string(id));
            }
        }
        list->updateEvoMate(evolvingMaster(555, c.materials), held);
        EXPECT_EQ(slotsOf(list->getNormalListLayer()), c.slots);
        // The flag is set in these cases, so the text stays hidden even when no slot is shown.
        EXPECT_FALSE(list->getNormalListLayer()->getEvoMateText()->isVisible());
    }
}

// Asks the layer directly for its map from slot tag to "cover is on", without a page or an update.
// Slots with no material count as dark here although the row hides them, which is why 104 and 105
// are true throughout.
TEST_F(QOXEvoMateListLayerTest, DarkCoversAreWorkedOutSlotBySlot)
{
    QOXEvoMateNormalListLayer* normal = QOXEvoMateNormalListLayer::createFromCcbi();
    ASSERT_NE(normal, nullptr);
    const QOXUnit::Master master = evolvingMaster(555, {7, 7, 9, 0, 0});
    const std::map<int, bool> allDark{{101, true}, {102, true}, {103, true}, {104, true}, {105, true}};
    EXPECT_EQ(normal->getEvoMateBlackVisible(master, nullptr), allDark);
    // One 7 covers slot 101 but not 102, and the five 9s cover 103.
    EXPECT_EQ(normal->getEvoMateBlackVisible(master, counts({{7, 1}, {9, 5}})),
              (std::map<int, bool>{{101, false}, {102, true}, {103, false}, {104, true}, {105, true}}));
    // Two 7s cover both 101 and 102. Material 9 has no entry, so it counts as 0 and 103 turns
    // dark.
    EXPECT_EQ(normal->getEvoMateBlackVisible(master, counts({{7, 2}})),
              (std::map<int, bool>{{101, false}, {102, false}, {103, true}, {104, true}, {105, true}}));
    // Counts held as numbers read the same as texts.
    auto* numbers = engine::Dictionary::create();
    numbers->setObject(engine::Integer::create(2), "7");
    // A float of 1.0 must count as one whole piece, enough to light slot 103.
    numbers->setObject(engine::Float::create(1.0f), "9");
    EXPECT_EQ(normal->getEvoMateBlackVisible(master, numbers),
              (std::map<int, bool>{{101, false}, {102, false}, {103, false}, {104, true}, {105, true}}));
}

// Material 7 is not among the held counts, yet its slot still gets a picture. Having no picture
// file and holding no piece are separate matters.
TEST_F(QOXEvoMateListLayerTest, ASlotShowsTheMaterialsPicture)
{
    QOXEvoMateListLayer* list = placedList();
    list->updateEvoMate(evolvingMaster(555, {kPictured, 7, 0, 0, 0}), counts({{kPictured, 1}}));
    engine::Node* slot = list->getNormalListLayer()->getChildByTag(101);
    EXPECT_TRUE(shows(slot->getChildByTag(QOXEvoMateSlots::kTagPicture), "phtml/sp/image/card/ss/100002.png"));
    EXPECT_TRUE(shows(list->getNormalListLayer()->getChildByTag(102)->getChildByTag(QOXEvoMateSlots::kTagPicture),
                      "phtml/sp/image/com/undefined.png"));
}

TEST_F(QOXEvoMateListLayerTest, EvolutionRecordsShowThePagedBoardInsteadOfTheUnitsOwnMaterials)
{
    // Two records for card 555 give two pages. The third belongs to card 556 and must not add a
    // page here.
    addEvolution(1, 555, kPictured, {7, 7, 9, 0, 0});
    addEvolution(2, 555, kPictured2, {9, 0, 0, 0, 0});
    addEvolution(3, 556, kPictured, {9, 0, 0, 0, 0});
    QOXEvoMateListLayer* list = placedList();
    QOXUnit::Master master = evolvingMaster(555, {8, 8, 8, 8, 8});
    // Records of the card decide for the board even when the flag is off, and the four-digit-free
    // master ids of 8 must appear nowhere in the slots.
    master.evo_flg = 0;
    list->updateEvoMate(master, counts({{7, 1}, {9, 120}}));
    EXPECT_TRUE(list->getDivListBoard()->isVisible());
    EXPECT_FALSE(list->getNormalListLayer()->isVisible());
    ASSERT_EQ(pages(list)->countPages(), 2);
    EXPECT_EQ(pages(list)->getCurrentPageIndex(), 0);
    EXPECT_EQ(pageLabel(list), "1/2");
    EXPECT_EQ(pages(list)->getParent(), list->getDivListBoard()->getMateList());
    EXPECT_EQ(pages(list)->getTag(), QOXEvoMateDivListBoard::kTagPageView);
    EXPECT_EQ(pages(list)->getContentSize(), list->getDivListBoard()->getMateList()->getContentSize());

    QOXEvoMateDivListLayer* first = page(list, 0);
    QOXEvoMateDivListLayer* second = page(list, 1);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // A board page shares the lighting rule of the normal row but words its counts differently:
    // there is no trailing space, and 120 is written out instead of becoming "Full".
    EXPECT_EQ(slotsOf(first), (std::vector<Slot>{lit("Held:1"), dark("Held:1"), lit("Held:120"), hidden(), hidden()}));
    EXPECT_EQ(slotsOf(second), (std::vector<Slot>{lit("Held:120"), hidden(), hidden(), hidden(), hidden()}));
    engine::Node* evolved = first->getChildByTag(QOXEvoMateDivListLayer::kTagEvolvedUnit);
    EXPECT_TRUE(evolved->isVisible());
    EXPECT_TRUE(shows(evolved->getChildByTag(QOXEvoMateDivListLayer::kTagEvolvedPicture),
                      "phtml/sp/image/card/ss/100002.png"));
    EXPECT_TRUE(shows(second->getChildByTag(QOXEvoMateDivListLayer::kTagEvolvedUnit)
                          ->getChildByTag(QOXEvoMateDivListLayer::kTagEvolvedPicture),
                      "phtml/sp/image/card/ss/100003.png"));
    const engine::Size size = pages(list)->getContentSize();
    // The layer sits in the middle of a holder that is as large as the page view, so it stays
    // centred when the page scrolls in.
    EXPECT_EQ(first->getPosition(), engine::Vec2(size.width / 2, size.height / 2));
    EXPECT_EQ(first->getParent()->getContentSize(), size);

    // Shown again for another unit, the board is rebuilt and starts on its first page.
    pages(list)->setCurrentPageIndex(1);
    list->updateEvoMate(evolvingMaster(556, {0, 0, 0, 0, 0}), counts({}));
    EXPECT_EQ(pages(list)->countPages(), 1);
    EXPECT_EQ(pageLabel(list), "1/1");
    // The counts are an empty dictionary, not null, so material 9 is shown dark with 0 held. The
    // old second page and its index must both be gone.
    EXPECT_EQ(slotsOf(page(list, 0)), (std::vector<Slot>{dark("Held:0"), hidden(), hidden(), hidden(), hidden()}));
    // And a unit without records goes back to the normal row.
    list->updateEvoMate(evolvingMaster(557, {7, 0, 0, 0, 0}), counts({{7, 1}}));
    EXPECT_TRUE(list->getNormalListLayer()->isVisible());
    EXPECT_FALSE(list->getDivListBoard()->isVisible());
}

// Starts on page 1 of 3. Left wraps to 3/3, right wraps back to 1/3 and then moves on to 2/3, so
// both ends of the ring and a plain step are covered before the real buttons are tapped.
TEST_F(QOXEvoMateListLayerTest, TheArrowsGoRoundThePagesBothWaysAndTheLabelFollows)
{
    for (int id = 1; id <= 3; ++id) {
        addEvolution(id, 555, kPictured, {7, 0, 0, 0, 0});
    }
    QOXEvoMateListLayer* list = placedList();
    list->updateEvoMate(evolvingMaster(555, {0, 0, 0, 0, 0}), counts({{7, 1}}));
    list->getDivListBoard()->onPressedButtonOfLeft();
    // The index and label below are read after the scroll has come to rest.
    settle(list);
    EXPECT_EQ(pages(list)->getCurrentPageIndex(), 2);
    EXPECT_EQ(pageLabel(list), "3/3");
    list->getDivListBoard()->onPressedButtonOfRight();
    settle(list);
    EXPECT_EQ(pages(list)->getCurrentPageIndex(), 0);
    EXPECT_EQ(pageLabel(list), "1/3");
    list->getDivListBoard()->onPressedButtonOfRight();
    settle(list);
    EXPECT_EQ(pageLabel(list), "2/3");
    // The arrow buttons of the layout, pressed on screen.
    ASSERT_TRUE(_fingers.tap(list->getDivListBoard()->getRightArrowNode()));
    settle(list);
    EXPECT_EQ(pageLabel(list), "3/3");
    ASSERT_TRUE(_fingers.tap(list->getDivListBoard()->getLeftArrowNode()));
    settle(list);
    EXPECT_EQ(pageLabel(list), "2/3");
}

// A board page needs both a record and counts. The loop leaves out one at a time, and either gap
// must hide the evolved unit as well as the five slots.
TEST_F(QOXEvoMateListLayerTest, APageWithoutRecordOrCountsShowsNothingAndFadesInAndOut)
{
    QOXEvoMateDivListLayer* divided = onPage(QOXEvoMateDivListLayer::createFromCcbi());
    ASSERT_NE(divided, nullptr);
    auto* record = engine::Dictionary::create();
    // Column 3 is the card evolved into and column 4 the first material. Columns 5 to 8 are left
    // out, and missing columns must behave like slots without a material.
    record->setObject(engine::String::create("100002"), "3");
    record->setObject(engine::String::create("7"), "4");
    for (engine::Dictionary* heldCounts : {static_cast<engine::Dictionary*>(nullptr), counts({{7, 1}})}) {
        // The first pass gives the record with null counts, the second gives counts with a null
        // record.
        divided->updateEvoMate(heldCounts == nullptr ? record : nullptr, heldCounts);
        EXPECT_FALSE(divided->getChildByTag(QOXEvoMateDivListLayer::kTagEvolvedUnit)->isVisible());
        EXPECT_EQ(slotsOf(divided), std::vector<Slot>(5, hidden()));
    }
    divided->updateEvoMate(record, counts({{7, 1}}));
    EXPECT_TRUE(divided->getChildByTag(QOXEvoMateDivListLayer::kTagEvolvedUnit)->isVisible());
    EXPECT_EQ(slotsOf(divided), (std::vector<Slot>{lit("Held:1"), hidden(), hidden(), hidden(), hidden()}));

    divided->playEntry();
    EXPECT_EQ(divided->getOpacity(), 0);
    EXPECT_TRUE(divided->isCascadeOpacityEnabled());
    // The slots have to pass opacity on as well, or their pictures and labels would stay solid
    // while the layer fades.
    EXPECT_TRUE(divided->getChildByTag(101)->isCascadeOpacityEnabled());
    _driver.stepSeconds(0.45);
    EXPECT_EQ(divided->getOpacity(), 255);
    divided->playExit();
    _driver.stepSeconds(0.2);
    // Halfway through these 0.4 seconds the layer must still be on the scene, so the removal comes
    // at the end of the fade and not at its start.
    EXPECT_EQ(divided->getParent(), _scene);
    _driver.stepSeconds(0.2);
    // Searches the scene instead of asking the layer, because the test holds no reference of its
    // own and the pointer may no longer be valid once the layer is removed.
    EXPECT_EQ(testsupport::findNode(_scene, [](engine::Node* node) {
                  return dynamic_cast<QOXEvoMateDivListLayer*>(node) != nullptr;
              }),
              nullptr);
}

TEST_F(QOXEvoMateListLayerTest, TheBoardShowsInTheDumpWithItsPagesAndLabel)
{
    addEvolution(1, 555, kPictured, {7, 7, 0, 0, 0});
    addEvolution(2, 555, kPictured2, {9, 0, 0, 0, 0});
    QOXEvoMateListLayer* list = placedList();
    list->updateEvoMate(evolvingMaster(555, {0, 0, 0, 0, 0}), counts({{7, 1}, {9, 2}}));
    _driver.stepFrames(1);
    const testsupport::DumpTree tree = dumped();
    const std::vector<int> boards = tree.ofKind("QOXEvoMateDivListBoard");
    ASSERT_EQ(boards.size(), 1u);
    EXPECT_TRUE(tree.shown(boards[0]));
    EXPECT_EQ(tree.countBelow(boards[0], "QOXEvoMateDivListLayer"), 2);
    EXPECT_EQ(tree.nodes()[boards[0]].field("timeline"), "loop");
    const std::vector<std::string> texts = tree.shownTexts(boards[0]);
    EXPECT_NE(std::find(texts.begin(), texts.end(), "1/2"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Held:1"), texts.end());
    // The normal row may be absent from the dump or present but hidden; the loop accepts both.
    for (int index : tree.ofKind("QOXEvoMateNormalListLayer")) {
        EXPECT_FALSE(tree.shown(index));
    }
}

} // namespace
