/*
 * Checks the item pages of the battle result, the nodes and pop-ups they open, and the level-up
 * page. Each test enters a result scene with a JSON reply before it creates a page, node or
 * pop-up. The opening tests then step frames and follow the page's cursor, which counts the items
 * opened so far, together with the enabled task and the running animation sequence; a page that
 * has opened everything ends up with its kTaskEnd task enabled. Parameterised suites cover what
 * depends on a record: marks, opening order, icon paths, stars and rows.
 */
#include "Classes/Battle/Result/ResultSceneTestFixture.h"

#include "Battle/Result/Base/BREquipAndRecipeLayer.h"
#include "Battle/Result/Base/BREquipDetailLayer.h"
#include "Battle/Result/Base/BREquipNode.h"
#include "Battle/Result/Base/BRLevelUpLayer.h"
#include "Battle/Result/Base/BRMateNode.h"
#include "Battle/Result/Base/BRNode.h"
#include "Battle/Result/Base/BRPossessionNode.h"
#include "Battle/Result/Base/BRUnitAndMateLayer.h"
#include "Battle/Result/Base/BRUnitDetailLayer.h"
#include "Battle/Result/Base/BattleResultPageLayer.h"
#include "Core/Audio/KWAudioEngine.h"
#include "Core/Timer/TaskComponent.h"

#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/SimpleAudioEngine.h"
#include "engine/layout/AnimationManager.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Texture2D.h"
#include "engine/text/Label.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr const char* kTexts = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0">
<dict>
    <key>ConnectionError_Retry_Contact</key><string>[contact]</string>
</dict>
</plist>
)";

// Handlers are called directly with this event and a null sender, so no touch has to be simulated.
constexpr auto kTouch = engine::Control::EventType::TOUCH_UP_INSIDE;

// "(no tasks)" means a null node or one without the component. An empty name means that the
// component is there but has no task enabled, which some tests expect, so the two must stay
// distinct.
std::string enabledTaskOf(engine::Node* node)
{
    auto* tasks = node != nullptr ? dynamic_cast<TaskComponent*>(node->getComponent(TaskComponent::kName)) : nullptr;
    return tasks != nullptr ? tasks->getNameOfEnabledTask() : "(no tasks)";
}

// As with the tasks, a node without a manager gets a text of its own, so it cannot pass for one
// that runs no sequence.
std::string runningOf(const engine::Node* node)
{
    engine::AnimationManager* manager = engine::AnimationManager::getFromNode(node);
    return manager != nullptr ? manager->getRunningSequenceName() : "(no manager)";
}

// Looks at direct children only and returns the first match in child order, or null. The pointer
// is not counted, so a caller that needs it after the child may have been removed must hold its
// own reference.
template <typename T> T* childOf(engine::Node* parent)
{
    if (parent == nullptr) {
        return nullptr;
    }
    for (engine::Node* child : parent->getChildren()) {
        if (auto* typed = dynamic_cast<T*>(child)) {
            return typed;
        }
    }
    return nullptr;
}

// Units first: "CARD_ID1".."CARD_IDn" of the given ids, none new; then mates and their counts.
std::string itemsDocument(int units, int mates, int sold)
{
    std::string doc = R"({"STAGE_NAME": "Gate", "RESULT_URL": "/quest/index", "FRIEND_FLG": 1, "CARD_NUM": )" +
                      std::to_string(units) + R"(, "MATE_NUM": )" + std::to_string(mates) + R"(, "POINT_SELL": )" +
                      std::to_string(sold);
    // Keys count from 1 while page items count from 0, so CARD_ID1 becomes item 0. No CARD_IS_NEW
    // key is written, so no pop-up interrupts the opening.
    for (int i = 1; i <= units; ++i) {
        doc += ", \"CARD_ID" + std::to_string(i) + "\": 100004";
    }
    // "MATE_NUM" alone is the number of mates, while "MATE_NUM1" is the count held by the first
    // one. Two mates give "MATE_NUM": 2, then "MATE_ID1": 5001, "MATE_NUM1": 2, and the same again
    // for 2.
    for (int i = 1; i <= mates; ++i) {
        doc += ", \"MATE_ID" + std::to_string(i) + "\": 5001, \"MATE_NUM" + std::to_string(i) + "\": 2";
    }
    return doc + "}";
}

class BRItemPagesTest : public ResultSceneTestFixture {
protected:
    BRItemPagesTest() : ResultSceneTestFixture(kTexts) {}

    void SetUp() override
    {
        ResultSceneTestFixture::SetUp();
        auto backend = std::make_unique<engine::NullAudioBackend>();
        // Taken before the move below, which leaves the unique_ptr empty.
        _audio = backend.get();
        engine::SimpleAudioEngine::getInstance().setBackend(std::move(backend));
        KWAudioEngine::resetForTests();
    }

    // The page added over the running result's layer, as the result layer adds it.
    template <typename T> T* show(T* page)
    {
        // Only records the failure, because a function returning a value cannot hold a fatal
        // assertion. Callers assert on the returned pointer before they use it.
        EXPECT_NE(page, nullptr);
        if (page != nullptr && layer() != nullptr) {
            layer()->addChild(page);
        }
        return page;
    }

    // The node on the stage, under the result layer.
    BRNode* showNode(const BattleResultData::getItemData& item)
    {
        BRNode* node = BRNode::createForItem(item);
        EXPECT_NE(node, nullptr);
        if (node != nullptr && layer() != nullptr) {
            layer()->addChild(node);
        }
        return node;
    }

    // The opened items of the page, noted each time its cursor moves, with whether the coin
    // display showed at that moment; until "taskWait" has run or `frames` have passed.
    std::vector<std::pair<int, bool>> openAll(BRUnitAndMateLayer* page, int frames = 900)
    {
        std::vector<std::pair<int, bool>> opened;
        int cursor = page->getCursor();
        // The frame limit turns a page that never finishes into a failed check instead of an
        // endless loop.
        for (int frame = 0; frame < frames && enabledTaskOf(page) != BattleResultPageLayer::kTaskEnd; ++frame) {
            _driver.stepFrames(1);
            if (page->getCursor() != cursor) {
                cursor = page->getCursor();
                // The cursor already stands one past the item just opened, so a move from 0 to 1
                // notes item 0. Two moves within a single frame would be noted as one, and a
                // caller comparing the indices in order would see the gap.
                opened.emplace_back(cursor - 1, page->getCoinNode()->isVisible());
            }
        }
        return opened;
    }

    // Searches everything logged since the last clearCalls(), so a test that asks about one
    // particular press has to clear the log just before it. The sound is matched as a part of the
    // call's text.
    bool decideSoundPlayed() const
    {
        for (const engine::AudioCall& call : _audio->calls()) {
            if (call.text().find(BattleResultLayoutLayer::kDecideSound) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    // Not owned: the audio engine holds the backend once SetUp has handed it over, and this
    // pointer serves to read and clear its calls.
    engine::NullAudioBackend* _audio = nullptr;
};

// ---- item nodes --------------------------------------------------------------------------------

struct MarkCase {
    const char* name;
    int kind;
    // The two flags put into the record come first, then the two marks expected on the node.
    bool isNew;
    bool isSell;
    bool newShown;
    bool soldShown;
};

class BRNodeMarkTest : public BRItemPagesTest, public ::testing::WithParamInterface<MarkCase> {};

TEST_P(BRNodeMarkTest, TheMarksShowByTheRecord)
{
    const MarkCase& c = GetParam();
    ASSERT_NE(enter(itemsDocument(0, 0, 0)), nullptr);
    BattleResultData::getItemData item;
    // 5001 serves every kind but the unit, equipment and recipe included, since only the marks are
    // checked here and not the picture.
    item.id = c.kind == BattleResultData::KIND_UNIT ? 100004 : 5001;
    item.kind = c.kind;
    item.isNew = c.isNew;
    item.isSell = c.isSell;
    BRNode* node = showNode(item);
    ASSERT_NE(node, nullptr);
    ASSERT_NE(node->getNewSprite(), nullptr);
    ASSERT_NE(node->getSellSprite(), nullptr);
    // A mark counts as shown when its opacity is not zero; its visibility flag is not looked at.
    // No frame has been stepped, so this is the state right after the node joins the layer.
    EXPECT_EQ(node->getNewSprite()->getOpacity() != 0, c.newShown);
    EXPECT_EQ(node->getSellSprite()->getOpacity() != 0, c.soldShown);
}

// Only a unit shows the sold mark. The same flag on a mate, a piece of equipment or a recipe is
// ignored, while the new mark still shows on equipment. The two marks do not exclude each other: a
// unit both new and sold shows both.
INSTANTIATE_TEST_SUITE_P(
    Records, BRNodeMarkTest,
    ::testing::Values(MarkCase{"SoldUnit", BattleResultData::KIND_UNIT, false, true, false, true},
                      MarkCase{"KeptUnit", BattleResultData::KIND_UNIT, false, false, false, false},
                      MarkCase{"NewSoldUnit", BattleResultData::KIND_UNIT, true, true, true, true},
                      MarkCase{"SoldFlagOnAMate", BattleResultData::KIND_MATERIAL, false, true, false, false},
                      MarkCase{"SoldFlagOnEquipment", BattleResultData::KIND_EQUIPMENT, true, true, true, false},
                      MarkCase{"SoldFlagOnARecipe", BattleResultData::KIND_RECIPE, false, true, false, false}),
    [](const ::testing::TestParamInfo<MarkCase>& info) { return std::string(info.param.name); });

TEST_F(BRItemPagesTest, AMateShowsItsCountAndPicture)
{
    ASSERT_NE(enter(itemsDocument(0, 0, 0)), nullptr);
    BattleResultData::getItemData item;
    item.id = 5001;
    item.kind = BattleResultData::KIND_MATERIAL;
    item.count = 3;
    // The factory chooses the class by kind, so a material must come back as the node type that
    // has a count label.
    auto* node = dynamic_cast<BRMateNode*>(showNode(item));
    ASSERT_NE(node, nullptr);
    ASSERT_NE(node->getCountLabel(), nullptr);
    EXPECT_EQ(node->getCountLabel()->getString(), "x3");
    ASSERT_NE(node->getAfterSprite()->getTexture(), nullptr);
    EXPECT_EQ(node->getAfterSprite()->getTexture()->getPixelsWide(), 80);
}

TEST_F(BRItemPagesTest, AnEquipmentPictureIsScaledToItsPlaceholdersWidth)
{
    ASSERT_NE(enter(itemsDocument(0, 0, 0)), nullptr);
    struct Case {
        int id;
        float scale;
        int pixels;
    };
    // 7001 is 160 pixels wide on an 80-point placeholder; 9999 has no picture: the placeholder stays.
    for (const Case& c : {Case{7001, 0.5f, 160}, Case{9999, 1.0f, 80}}) {
        SCOPED_TRACE(c.id);
        BattleResultData::getItemData item;
        item.id = c.id;
        item.kind = BattleResultData::KIND_EQUIPMENT;
        BRNode* node = showNode(item);
        ASSERT_NE(node, nullptr);
        // The factor is the placeholder's width over the picture's, 80 / 160 = 0.5, and it goes to
        // both axes so that the proportions stay. The texture's own pixel width is not touched by
        // scaling, which makes it the proof of which picture is in use.
        EXPECT_FLOAT_EQ(node->getAfterSprite()->getScaleX(), c.scale);
        EXPECT_FLOAT_EQ(node->getAfterSprite()->getScaleY(), c.scale);
        EXPECT_EQ(node->getAfterSprite()->getTexture()->getPixelsWide(), c.pixels);
    }
}

TEST_F(BRItemPagesTest, AUnitOfNoIdKeepsThePlaceholder)
{
    ASSERT_NE(enter(itemsDocument(0, 0, 0)), nullptr);
    BattleResultData::getItemData item;
    item.id = -1;
    // Held by a counted reference, because the node has no parent until the placeholder's texture
    // has been read. That texture is compared by address afterwards, so a swap made on joining the
    // layer would show.
    engine::RefPtr<BRNode> fresh(BRNode::createForItem(item));
    ASSERT_NE(fresh.get(), nullptr);
    const engine::Texture2D* placeholder = fresh->getAfterSprite()->getTexture();
    layer()->addChild(fresh.get());
    EXPECT_EQ(fresh->getAfterSprite()->getTexture(), placeholder);
}

// ---- units-and-mates page -----------------------------------------------------------------------

TEST_F(BRItemPagesTest, NoItemsWithSoldCoinsShowTheCoinsAtOnceAndWait)
{
    ASSERT_NE(enter(itemsDocument(0, 0, 50)), nullptr);
    BRUnitAndMateLayer* page = show(BRUnitAndMateLayer::createFromCcbi());
    ASSERT_NE(page, nullptr);
    // The coins are hidden at first although 50 were earned; they appear only during the frames
    // that openAll() steps.
    EXPECT_FALSE(page->getCoinNode()->isVisible());
    // With no items the cursor never moves, so nothing is noted, yet the call still runs the page
    // up to its wait.
    EXPECT_TRUE(openAll(page).empty());
    EXPECT_TRUE(page->getCoinNode()->isVisible());
    EXPECT_EQ(page->getCoinSellValueLabel()->getString(), "50");
    EXPECT_EQ(page->getAnimationManager()->getRunningSequenceName(), "wait");
}

struct OpeningCase {
    const char* name;
    // The first two numbers set how many items the reply lists, and the third is the coin sum,
    // where 0 means that the coin display must never show.
    int units;
    int mates;
    int sold;
    // Whether the coins showed as each item opened.
    std::vector<bool> coinsAtOpening;
};

class BRUnitAndMateOpeningTest : public BRItemPagesTest, public ::testing::WithParamInterface<OpeningCase> {};

TEST_P(BRUnitAndMateOpeningTest, ItemsOpenInOrderAndTheCoinsSlideInWithTheFirstMate)
{
    const OpeningCase& c = GetParam();
    ASSERT_NE(enter(itemsDocument(c.units, c.mates, c.sold)), nullptr);
    BRUnitAndMateLayer* page = show(BRUnitAndMateLayer::createFromCcbi());
    ASSERT_NE(page, nullptr);
    // Units take the first indices and mates follow on, so with 3 units the first mate is item 3.
    ASSERT_EQ(page->getFirstCount(), c.units);
    ASSERT_EQ(page->getSecondCount(), c.mates);
    const std::vector<std::pair<int, bool>> opened = openAll(page);
    std::vector<bool> coins;
    for (std::size_t k = 0; k < opened.size(); ++k) {
        // The k-th opening must be item k, which rules out an item skipped, opened twice or opened
        // out of turn.
        EXPECT_EQ(opened[k].first, static_cast<int>(k));
        coins.push_back(opened[k].second);
    }
    EXPECT_EQ(coins, c.coinsAtOpening);
    // Needed besides the list above: with units but no mates the coins come only after the last
    // item, when no opening is left to note them.
    EXPECT_EQ(page->getCoinNode()->isVisible(), c.sold > 0);
    EXPECT_EQ(enabledTaskOf(page), BattleResultPageLayer::kTaskEnd);
}

// With 3 units and 2 mates the coins are first seen as item 3 opens, hence three times false and
// then true twice. Without units the first mate is item 0, so they are there from the start.
// Without mates they stay hidden through every opening.
INSTANTIATE_TEST_SUITE_P(
    Results, BRUnitAndMateOpeningTest,
    ::testing::Values(OpeningCase{"NoCoins", 3, 2, 0, {false, false, false, false, false}},
                      OpeningCase{"CoinsWithTheFirstMate", 3, 2, 120, {false, false, false, true, true}},
                      OpeningCase{"CoinsAfterUnitsWithoutMates", 2, 0, 30, {false, false}},
                      OpeningCase{"CoinsBeforeMatesWithoutUnits", 0, 2, 30, {true, true}}),
    [](const ::testing::TestParamInfo<OpeningCase>& info) { return std::string(info.param.name); });

TEST_F(BRItemPagesTest, SevenUnitsFillRowsOfFive)
{
    ASSERT_NE(enter(itemsDocument(7, 0, 0)), nullptr);
    BRUnitAndMateLayer* page = show(BRUnitAndMateLayer::createFromCcbi());
    ASSERT_NE(page, nullptr);
    // Item i stands at x = (i % 5) * 120 and y = -(i / 5) * 120. Item 6 gives 6 % 5 = 1 and 6 / 5
    // = 1, so (120, -120); rows grow downwards. The places are checked before any frame is
    // stepped, so items are laid out ahead of their opening.
    const std::vector<engine::Vec2> expected = {{0, 0}, {120, 0}, {240, 0}, {360, 0}, {480, 0}, {0, -120}, {120, -120}};
    ASSERT_EQ(page->getFirstCount(), 7);
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        BRNode* node = page->getItem(i);
        EXPECT_EQ(node->getParent(), page->getUnitContainer());
        EXPECT_EQ(node->getIndex(), static_cast<std::uint32_t>(i));
        EXPECT_FLOAT_EQ(node->getPositionX(), expected[i].x);
        EXPECT_FLOAT_EQ(node->getPositionY(), expected[i].y);
    }
    // An index past the end or below zero gives null, so a caller may probe without checking the
    // counts first.
    EXPECT_EQ(page->getItem(7), nullptr);
    EXPECT_EQ(page->getItem(-1), nullptr);
}

TEST_F(BRItemPagesTest, HoldingsSpreadAcrossTheirContainerAndShowOnlyWhenThereAreAny)
{
    ASSERT_NE(enter(itemsDocument(0, 0, 0)), nullptr);
    BRUnitAndMateLayer* page = show(BRUnitAndMateLayer::createFromCcbi());
    ASSERT_NE(page, nullptr);
    // The size is fixed before the lines are set up, because their positions are worked out from
    // it.
    page->getPossessionContainer()->setContentSize(engine::Size(300, 60));
    page->setupPossessionNode({{"phtml/sp/image/result/possession_1.png", "12"},
                               {"phtml/sp/image/result/possession_2.png", "3"},
                               {"phtml/sp/image/result/possession_1.png", "0"}});
    const auto& lines = page->getPossessionContainer()->getChildren();
    ASSERT_EQ(lines.size(), 3u);
    // Three lines cut the width into four equal parts: 300 / 4 = 75, so they stand at 75, 150 and
    // 225, with no line on an edge. The height of 60 puts them halfway up, at 30.
    const float xs[] = {75, 150, 225};
    for (std::size_t k = 0; k < 3; ++k) {
        EXPECT_FLOAT_EQ(lines[k]->getPositionX(), xs[k]);
        EXPECT_FLOAT_EQ(lines[k]->getPositionY(), 30);
    }
    EXPECT_EQ(dynamic_cast<BRPossessionNode*>(lines[1])->getNumLabel()->getString(), "3");
    // Setting up the lines does not show them; that is left to taskWait(), called directly here
    // instead of stepping frames until the page gets there.
    EXPECT_FALSE(page->getPossessionContainer()->isVisible());
    page->taskWait();
    EXPECT_TRUE(page->getPossessionContainer()->isVisible());
    EXPECT_TRUE(page->getPossessionTitle()->isVisible());

    // A second set-up replaces the earlier lines. With an empty list the next taskWait() must hide
    // the container and its title again, although both were visible a moment ago.
    page->setupPossessionNode({});
    EXPECT_EQ(page->getPossessionContainer()->getChildrenCount(), 0u);
    page->taskWait();
    EXPECT_FALSE(page->getPossessionContainer()->isVisible());
    EXPECT_FALSE(page->getPossessionTitle()->isVisible());
}

// A picture path from the result document and whether the holdings line shows it.
struct IconCase {
    const char* name;
    const char* path;
    bool shown;
};

class BRPossessionIconTest : public BRItemPagesTest, public ::testing::WithParamInterface<IconCase> {};

TEST_P(BRPossessionIconTest, TheIconComesOnlyFromASafeExistingPath)
{
    const IconCase& c = GetParam();
    ASSERT_NE(enter(itemsDocument(0, 0, 0)), nullptr);
    // This line never joins a layer, so the counted reference alone keeps it alive.
    engine::RefPtr<BRPossessionNode> line(BRPossessionNode::createFromCcbi());
    ASSERT_NE(line.get(), nullptr);
    ASSERT_NE(line->getIconSprite(), nullptr);
    // The layout's own icon is the yardstick: a path that is not accepted must leave this very
    // texture in place, not clear it.
    const engine::Texture2D* layoutIcon = line->getIconSprite()->getTexture();
    line->updateIcon(c.path);
    EXPECT_EQ(line->getIconSprite()->getTexture() != layoutIcon, c.shown);
}

// Only the first path names a picture that may be loaded. The backslash and control character
// cases are that same path spelled differently, and they must leave the layout's icon as a missing
// file does.
INSTANTIATE_TEST_SUITE_P(
    Paths, BRPossessionIconTest,
    ::testing::Values(IconCase{"OfThePack", "phtml/sp/image/result/possession_2.png", true},
                      IconCase{"Missing", "phtml/sp/image/result/none.png", false}, IconCase{"Empty", "", false},
                      IconCase{"ClimbingOut", "phtml/../../localize/strings_eng.plist", false},
                      IconCase{"Absolute", "/etc/passwd", false},
                      IconCase{"Backslash", "phtml\\sp\\image\\result\\possession_2.png", false},
                      IconCase{"ControlCharacter", "phtml/sp/image/result/possession_2.png\t", false}),
    [](const ::testing::TestParamInfo<IconCase>& info) { return std::string(info.param.name); });

TEST_F(BRItemPagesTest, TheButtonWhileItemsOpenEndsThePageOnce)
{
    ASSERT_NE(enter(itemsDocument(3, 2, 0)), nullptr);
    BRUnitAndMateLayer* page = show(BRUnitAndMateLayer::createFromCcbi());
    ASSERT_NE(page, nullptr);
    // Past "start": the first items are opening.
    _driver.stepFrames(40);
    // Three units and two mates make five items, so a cursor from 1 to 4 proves that the press
    // falls in the middle of the opening.
    ASSERT_GT(page->getCursor(), 0);
    ASSERT_LT(page->getCursor(), 5);
    page->onPressButtonToUnitAndMate(nullptr, kTouch);
    EXPECT_TRUE(decideSoundPlayed());
    EXPECT_EQ(page->getAnimationManager()->getRunningSequenceName(), "end");
    const int cursor = page->getCursor();
    _audio->clearCalls();
    page->onPressButtonToUnitAndMate(nullptr, kTouch);
    // The items on their way open nothing more and "end" is not cut short.
    _driver.stepFrames(5);
    EXPECT_EQ(page->getCursor(), cursor);
    // Neither the opening nor the wait is left enabled, so no task remains that could open another
    // item.
    EXPECT_EQ(enabledTaskOf(page), "");
}

// ---- new items and their pop-ups ------------------------------------------------------------------

TEST_F(BRItemPagesTest, ANewUnitLetsThePageGoOnOnlyAfterItsPopUpAndItsEnd)
{
    // Only the first unit is flagged new, so one pop-up is expected. The second unit is there to
    // show whether the page goes on.
    ASSERT_NE(enter(R"({"STAGE_NAME": "Gate", "RESULT_URL": "/quest/index", "FRIEND_FLG": 1, "CARD_NUM": 2,
        "CARD_ID1": 100002, "CARD_IS_NEW1": 1, "CARD_NAME1": "Dusk Squire", "CARD_RARE1": 3, "CARD_HP1": 320,
        "CARD_COMMAND2_1": "Guard", "CARD_ID2": 100004})"),
              nullptr);
    BRUnitAndMateLayer* page = show(BRUnitAndMateLayer::createFromCcbi());
    ASSERT_NE(page, nullptr);
    BRUnitDetailLayer* detail = nullptr;
    for (int frame = 0; frame < 300 && detail == nullptr; ++frame) {
        _driver.stepFrames(1);
        detail = childOf<BRUnitDetailLayer>(page);
    }
    ASSERT_NE(detail, nullptr);
    // The pop-up is a child of the page, yet the item that opened it keeps a pointer to it as
    // well; both must name the same layer.
    EXPECT_EQ(page->getItem(0)->getDetailLayer(), detail);
    EXPECT_EQ(detail->getUnitData().name, "Dusk Squire");
    // The cursor moves on when an item opens, not when its pop-up closes, so it reads 1 while the
    // first unit is still being shown.
    EXPECT_EQ(page->getCursor(), 1);
    // The pop-up waits for its button: the second unit does not open meanwhile.
    _driver.stepFrames(120);
    EXPECT_EQ(page->getCursor(), 1);
    EXPECT_EQ(enabledTaskOf(detail), BRDetailLayer::kTaskEnd);

    detail->onPressButtonToUnitDetail(nullptr, kTouch);
    EXPECT_TRUE(decideSoundPlayed());
    for (int frame = 0; frame < 120 && page->getCursor() == 1; ++frame) {
        _driver.stepFrames(1);
        // Asked again after the step, because that very frame may have opened the second unit, and
        // then the condition below no longer has to hold.
        if (page->getCursor() == 1) {
            // Until the unit's own "end" is over the next one waits.
            EXPECT_TRUE(childOf<BRUnitDetailLayer>(page) != nullptr || runningOf(page->getItem(0)) == "end");
        }
    }
    EXPECT_EQ(childOf<BRUnitDetailLayer>(page), nullptr);
    // This also fails if the loop ran out of its 120 frames with the page still stuck on the first
    // unit.
    EXPECT_EQ(page->getCursor(), 2);
}

TEST_F(BRItemPagesTest, TwoNewEquipmentOpenOneAfterTheOther)
{
    // RECIPE_NUM is 6 but no recipe has keys of its own; they still count as items, which makes 2
    // + 6 = 8 on the page.
    ASSERT_NE(enter(R"({"STAGE_NAME": "Gate", "RESULT_URL": "/quest/index", "FRIEND_FLG": 1, "EQ_NUM": 2,
        "EQ_ID1": 7001, "EQ_IS_NEW1": 1, "EQ_NAME1": "Iron Ring", "EQ_RARE1": 7, "EQ_LV1": 4,
        "EQ_ID2": 7002, "EQ_IS_NEW2": 1, "EQ_NAME2": "Bronze Ring", "RECIPE_NUM": 6})"),
              nullptr);
    BREquipAndRecipeLayer* page = show(BREquipAndRecipeLayer::createFromCcbi());
    ASSERT_NE(page, nullptr);
    // The recipes are items 2 to 7, so item 7 is the sixth. Its place is counted among the recipes
    // and not over the whole page: 5 % 5 = 0 gives x = 0 and 5 / 5 = 1 gives y = -120.
    ASSERT_EQ(page->getSecondCount(), 6);
    // The sixth recipe starts the second row.
    EXPECT_FLOAT_EQ(page->getItem(7)->getPositionX(), 0);
    EXPECT_FLOAT_EQ(page->getItem(7)->getPositionY(), -120);

    std::vector<std::string> names;
    // Kept, so that the next pop-up cannot take its place in memory.
    engine::RefPtr<BREquipDetailLayer> last;
    for (int round = 0; round < 2; ++round) {
        BREquipDetailLayer* detail = nullptr;
        // The pop-up of the round before may still be a child of the page for some frames after
        // its button, so the search goes on until a different one turns up.
        for (int frame = 0; frame < 300 && (detail == nullptr || detail == last.get()); ++frame) {
            _driver.stepFrames(1);
            detail = childOf<BREquipDetailLayer>(page);
        }
        last = detail;
        ASSERT_NE(detail, nullptr);
        EXPECT_EQ(page->getCursor(), round + 1);
        names.push_back(detail->getEquipData().name);
        _driver.stepFrames(60);
        EXPECT_EQ(page->getCursor(), round + 1) << "nothing opens while the pop-up shows";
        // Cleared right before the press, so the check below concerns this button alone. Closing
        // an equipment pop-up plays no decide sound, unlike closing a unit's.
        _audio->clearCalls();
        detail->onPressButtonToEquipDetail(nullptr, kTouch);
        EXPECT_FALSE(decideSoundPlayed());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Iron Ring", "Bronze Ring"}));
    for (int frame = 0; frame < 900 && enabledTaskOf(page) != BattleResultPageLayer::kTaskEnd; ++frame) {
        _driver.stepFrames(1);
    }
    // Two pieces of equipment and six recipes have all been opened. The recipes, none of them new,
    // needed no button.
    EXPECT_EQ(page->getCursor(), 8);
    EXPECT_EQ(page->getAnimationManager()->getRunningSequenceName(), "wait");
}

TEST_F(BRItemPagesTest, NoEquipmentAndNoRecipesWaitAsSoonAsStartEnds)
{
    ASSERT_NE(enter(itemsDocument(0, 0, 0)), nullptr);
    BREquipAndRecipeLayer* page = show(BREquipAndRecipeLayer::createFromCcbi());
    ASSERT_NE(page, nullptr);
    // With nothing to open, only the "start" sequence stands before the wait, so a much shorter
    // limit than the 900 frames used elsewhere is enough.
    for (int frame = 0; frame < 60 && enabledTaskOf(page) != BattleResultPageLayer::kTaskEnd; ++frame) {
        _driver.stepFrames(1);
    }
    EXPECT_EQ(enabledTaskOf(page), BattleResultPageLayer::kTaskEnd);
    EXPECT_EQ(page->getCursor(), 0);
}

// ---- detail pop-ups -------------------------------------------------------------------------------

struct StarCase {
    const char* name;
    // Chooses which of the two pop-ups is built, since they take different records and hold
    // different numbers of stars.
    bool equipment;
    int rare;
    int shown;
};

class BRDetailStarTest : public BRItemPagesTest, public ::testing::WithParamInterface<StarCase> {};

TEST_P(BRDetailStarTest, StarsShowUpToWhatTheLayoutHolds)
{
    const StarCase& c = GetParam();
    ASSERT_NE(enter(itemsDocument(0, 0, 0)), nullptr);
    int shown = 0;
    if (c.equipment) {
        BattleResultData::equipData record;
        record.id = 7001;
        record.rare = c.rare;
        BREquipDetailLayer* detail = show(BREquipDetailLayer::createFromCcbiWithData(record));
        ASSERT_NE(detail, nullptr);
        for (int k = 0; k < BREquipDetailLayer::kStarCount; ++k) {
            // Every star up to the layer's kStarCount has to exist in the layout, even those that
            // the record leaves hidden.
            ASSERT_NE(detail->getStar(k), nullptr);
            shown += detail->getStar(k)->isVisible() ? 1 : 0;
        }
    } else {
        BattleResultData::unitData record;
        record.id = 100002;
        record.rare = c.rare;
        BRUnitDetailLayer* detail = show(BRUnitDetailLayer::createFromCcbiWithData(record));
        ASSERT_NE(detail, nullptr);
        for (int k = 0; k < BRUnitDetailLayer::kStarCount; ++k) {
            ASSERT_NE(detail->getStar(k), nullptr);
            shown += detail->getStar(k)->isVisible() ? 1 : 0;
        }
    }
    EXPECT_EQ(shown, c.shown);
}

// A rarity above the layout's stars is cut to what there is: 9 on a unit shows 5. The equipment
// pop-up has room for more, so 7 shows all 7 there, and a rarity of 0 shows none.
INSTANTIATE_TEST_SUITE_P(Rarities, BRDetailStarTest,
                         ::testing::Values(StarCase{"UnitRare0", false, 0, 0}, StarCase{"UnitRare3", false, 3, 3},
                                           StarCase{"UnitRare9", false, 9, 5}, StarCase{"EquipRare7", true, 7, 7},
                                           StarCase{"EquipRare2", true, 2, 2}),
                         [](const ::testing::TestParamInfo<StarCase>& info) { return std::string(info.param.name); });

TEST_F(BRItemPagesTest, TheUnitPopUpShowsItsRecord)
{
    ASSERT_NE(enter(itemsDocument(0, 0, 0)), nullptr);
    // The pop-up takes its record directly, so the reply entered above needs no items at all.
    BattleResultData::unitData record;
    record.id = 100002;
    record.level = 7;
    record.name = "Dusk Squire";
    BRUnitDetailLayer* detail = show(BRUnitDetailLayer::createFromCcbiWithData(record));
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->getLevelLabel()->getString(), "7");
    ASSERT_NE(detail->getSprite()->getTexture(), nullptr);
    EXPECT_EQ(detail->getSprite()->getTexture()->getPixelsWide(), 80);
    // "taskEnd" waits for "start".
    EXPECT_EQ(enabledTaskOf(detail), "");
    _driver.stepFrames(30);
    EXPECT_EQ(enabledTaskOf(detail), BRDetailLayer::kTaskEnd);
}

// ---- level-up page --------------------------------------------------------------------------------

struct RowCase {
    const char* name;
    // The growth of each row, where 0 means that the row is hidden.
    int act;
    int cost;
    int friendCount;
    // The rows shown and the row whose layout place each of act, cost and friend stands at
    // ("" when hidden).
    const char* actAt;
    const char* costAt;
    const char* friendAt;
};

class BRLevelUpRowTest : public BRItemPagesTest, public ::testing::WithParamInterface<RowCase> {};

TEST_P(BRLevelUpRowTest, RowsOfNoGrowthAreHiddenAndTheOthersClose)
{
    const RowCase& c = GetParam();
    ASSERT_NE(enter(itemsDocument(0, 0, 0)), nullptr);
    // A second page, never put on the layer, that serves only to read where the layout places the
    // three rows. It is built from an empty record, and the test relies on its hidden rows keeping
    // their places.
    engine::RefPtr<BRLevelUpLayer> layout(BRLevelUpLayer::createFromCcbiWithData({}));
    ASSERT_NE(layout.get(), nullptr);
    const std::vector<std::pair<std::string, engine::Vec2>> places = {
        {"act", layout->getTextActNode()->getPosition()},
        {"cost", layout->getTextCostNode()->getPosition()},
        {"friend", layout->getTextFriendNode()->getPosition()},
    };
    // Turns a row into the name of the layout place it stands on. Positions are compared exactly,
    // so a row that is only near a place counts as "elsewhere" and fails the case.
    auto placeOf = [&places](engine::Node* row) -> std::string {
        if (!row->isVisible()) {
            return "";
        }
        for (const auto& [name, place] : places) {
            if (row->getPosition() == place) {
                return name;
            }
        }
        return "elsewhere";
    };
    // The first value is the level. Its row is expected to be visible in every case, even when
    // nothing else grows.
    BRLevelUpLayer* page = show(BRLevelUpLayer::createFromCcbiWithData({9, c.act, c.cost, c.friendCount}));
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->getTextLevelNode()->isVisible());
    EXPECT_EQ(placeOf(page->getTextActNode()), c.actAt);
    EXPECT_EQ(placeOf(page->getTextCostNode()), c.costAt);
    EXPECT_EQ(placeOf(page->getTextFriendNode()), c.friendAt);
}

// Shown rows move up to fill the gaps and keep their order. With act at 0, cost takes the act
// place and friend takes the cost place. With only cost at 0, act stays and friend moves up by
// one. With friend alone, it goes straight to the act place.
INSTANTIATE_TEST_SUITE_P(Growths, BRLevelUpRowTest,
                         ::testing::Values(RowCase{"AllGrow", 5, 2, 1, "act", "cost", "friend"},
                                           RowCase{"NoAct", 0, 2, 1, "", "act", "cost"},
                                           RowCase{"OnlyFriend", 0, 0, 1, "", "", "act"},
                                           RowCase{"OnlyAct", 5, 0, 0, "act", "", ""},
                                           RowCase{"NoCost", 5, 0, 1, "act", "", "cost"},
                                           RowCase{"Nothing", 0, 0, 0, "", "", ""}),
                         [](const ::testing::TestParamInfo<RowCase>& info) { return std::string(info.param.name); });

} // namespace
