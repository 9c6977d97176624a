/*
 * Plays the card layer of a draw built from a JSON reply and checks which layer, timeline and unit
 * index a press leaves behind. The step from unit to unit runs in the "change" timeline, whose
 * callbacks move the index, so index and labels are read once the card is idle again. A draw ends
 * in the unit list or hands over to the result URL, while a card opened from the list goes back to
 * it. Parameter tables hold the rules for presses, rarities and standing pictures, and the test
 * bodies hold the steps that bring a card into the wanted state.
 */
#include "Classes/Gacha/Direction/GachaCardTestFixture.h"

#include "QOX/Unit/QOXUnitCommandSelector.h"
#include "Battle/PartyStatus/CommandButton.h"

#include "engine/scene/Sprite.h"
#include "engine/scene/Texture2D.h"
#include "engine/text/Label.h"

#include <set>

namespace {

class GachaResultLayerTest : public GachaCardTestFixture {
protected:
    // Next on the card until it shows drawn unit index, each change played to its end.
    bool advanceTo(GachaResultLayer* card, int index)
    {
        // From index 0 to 2 this takes two rounds. Each round waits for idle first, because a Next
        // during "start" or "change" is ignored and would not move the card.
        while (card->getCurrentIndex() < index) {
            if (!untilIdle(card)) {
                return false;
            }
            card->onPressToNext();
            // The timeline is read with no frame in between, so the press itself has to start
            // "change". On the last unit Next leads elsewhere, and the helper then reports false.
            if (running(card) != "change" || !untilIdle(card)) {
                return false;
            }
        }
        // Needed when the loop never runs: for index 0 the card may still be playing "start", and
        // the caller expects an idle card.
        return untilIdle(card);
    }

    // A node the layout lacks counts as hidden, so an expectation of false also holds for a
    // missing node, while an expectation of true fails on it.
    static bool visible(GachaResultLayer* card, const std::string& node)
    {
        engine::Node* found = card->getNode(node);
        return found != nullptr && found->isVisible();
    }

    // Adds up the visible nodes named prefix, number, "Node", with numbers from 1 to kRarityCount.
    // The number follows the prefix directly, so "rare" counts rare1Node and its siblings but not
    // rareBg1Node.
    static int visibleOf(GachaResultLayer* card, const char* prefix)
    {
        int count = 0;
        for (int k = 1; k <= GachaResultLayer::kRarityCount; ++k) {
            count += visible(card, prefix + std::to_string(k) + "Node");
        }
        return count;
    }
};

// ---- Next and Skip ----------------------------------------------------------------------------

enum class Press { Next, Skip };
// What the card is playing when the press comes: its opening timeline, nothing that blocks a
// press, or the step to the next unit.
enum class State { Start, Idle, Change };
// List is the unit list opened for the first time, BackToList the same kind of layer uncovered
// again by closing a card, and HandOver the end of the draw at the result URL.
enum class Outcome { Nothing, Change, List, BackToList, HandOver };

// One press and its result. For a card from the list, index is the entry that gets selected;
// otherwise it is the unit the card is walked to before the press. With State::Change the step
// away from that unit has already begun.
struct PressCase {
    const char* name;
    Press press;
    int units;
    bool listSkip;
    int index;
    State state;
    bool fromList;
    Outcome outcome;
};

class GachaResultPressTest : public GachaResultLayerTest, public ::testing::WithParamInterface<PressCase> {};

TEST_P(GachaResultPressTest, MakesTheCallOfItsRule)
{
    const PressCase& c = GetParam();
    // Goes into the reply as one more JSON member; the empty string leaves the draw with its
    // default of showing the list.
    const std::string extra = c.listSkip ? R"("IS_UNIT_LIST_SKIP": 1)" : "";
    GachaResultLayer* card = startAtFirstCard(drawOf(unitsOf(c.units), extra));
    ASSERT_NE(card, nullptr);
    if (c.fromList) {
        ASSERT_TRUE(untilIdle(card));
        // The list has to be open before selectResultLayer, since the selected card lies on top of
        // it. Opening the list removes the first card, so the pointer held so far must not be used
        // again.
        gachaScene()->nextUnitListLayer();
        _driver.stepFrames(1);
        gachaScene()->selectResultLayer(c.index);
        _driver.stepFrames(1);
        // This is a new card, and it carries the list index it was opened with as well as the unit
        // index.
        card = topAs<GachaResultLayer>();
        ASSERT_NE(card, nullptr);
        ASSERT_EQ(card->getListIndex(), c.index);
        ASSERT_EQ(card->getCurrentIndex(), c.index);
    } else if (c.state == State::Start) {
        // A row in the Start state is never walked forward, so any index other than 0 would be an
        // error in the table.
        ASSERT_EQ(c.index, 0);
        ASSERT_EQ(running(card), "start");
    } else {
        ASSERT_TRUE(advanceTo(card, c.index));
    }
    // Leaves the card in the middle of the step: the timeline has started, and no frame has been
    // played since.
    if (c.state == State::Change) {
        card->onPressToNext();
        ASSERT_EQ(running(card), "change");
    }
    // Both values are taken after the preparation, so for a row in the Change state they describe
    // the running step and not the idle card before it.
    const int indexBefore = card->getCurrentIndex();
    const std::string before = running(card);

    if (c.press == Press::Next) {
        card->onPressToNext();
    } else {
        card->onPressToSkip();
    }
    _driver.stepFrames(1);

    switch (c.outcome) {
    // An ignored press must leave the layer, the timeline and the index alone. NextDuringChange,
    // for example, still has to show the same "change" after the frame.
    case Outcome::Nothing:
        EXPECT_EQ(topAs<GachaResultLayer>(), card);
        EXPECT_EQ(running(card), before);
        EXPECT_EQ(card->getCurrentIndex(), indexBefore);
        break;
    case Outcome::Change:
        EXPECT_EQ(topAs<GachaResultLayer>(), card);
        EXPECT_EQ(running(card), "change");
        // The index moves by a callback inside the timeline, so it is compared only after the step
        // has ended. NextOnTheFirstOfThree goes from 0 to 1, and so does
        // SkipDuringStartWithListSkip.
        ASSERT_TRUE(untilIdle(card));
        EXPECT_EQ(card->getCurrentIndex(), indexBefore + (c.state == State::Change ? 0 : 1));
        break;
    case Outcome::List:
        EXPECT_NE(topAs<GachaUnitListLayer>(), nullptr);
        // The bottom layer and the list. A card or the doors left underneath would make the count
        // larger.
        EXPECT_EQ(stackSize(), 2u);
        break;
    case Outcome::BackToList: {
        GachaUnitListLayer* list = topAs<GachaUnitListLayer>();
        ASSERT_NE(list, nullptr);
        // The list was hidden while the card covered it, so it has to be shown again and has to
        // replay its "start".
        EXPECT_TRUE(list->isVisible());
        EXPECT_EQ(running(list), "start");
        break;
    }
    case Outcome::HandOver:
        EXPECT_TRUE(handedOverTo(kResultUrl));
        break;
    }
    // Holds for every outcome: even leaving for the result URL must not raise an alert.
    EXPECT_EQ(alertOnScreen(), nullptr);
}

// A single unit never leads to the list: Next on it hands over at once. With three units the last
// Next opens the list, unless IS_UNIT_LIST_SKIP is set, which hands over instead. With that flag
// Skip during "start" moves on by one card, from 0 to 1, rather than leaving the draw. On a card
// from the list both buttons only lead back to it, whatever its index.
INSTANTIATE_TEST_SUITE_P(
    Rules, GachaResultPressTest,
    ::testing::Values(
        PressCase{"NextDuringStart", Press::Next, 1, false, 0, State::Start, false, Outcome::Nothing},
        PressCase{"NextOnTheOnlyUnit", Press::Next, 1, false, 0, State::Idle, false, Outcome::HandOver},
        PressCase{"NextOnTheFirstOfThree", Press::Next, 3, false, 0, State::Idle, false, Outcome::Change},
        PressCase{"NextDuringChange", Press::Next, 3, false, 0, State::Change, false, Outcome::Nothing},
        PressCase{"NextOnTheLastOfThree", Press::Next, 3, false, 2, State::Idle, false, Outcome::List},
        PressCase{"NextOnTheLastWithListSkip", Press::Next, 3, true, 2, State::Idle, false, Outcome::HandOver},
        PressCase{"NextFromTheList", Press::Next, 3, false, 1, State::Idle, true, Outcome::BackToList},
        PressCase{"SkipDuringStartOfOne", Press::Skip, 1, false, 0, State::Start, false, Outcome::HandOver},
        PressCase{"SkipOnTheFirstOfThree", Press::Skip, 3, false, 0, State::Idle, false, Outcome::List},
        PressCase{"SkipDuringChange", Press::Skip, 3, false, 0, State::Change, false, Outcome::List},
        PressCase{"SkipDuringStartWithListSkip", Press::Skip, 3, true, 0, State::Start, false, Outcome::Change},
        PressCase{"SkipOnTheLastWithListSkip", Press::Skip, 3, true, 2, State::Idle, false, Outcome::HandOver},
        PressCase{"SkipFromTheList", Press::Skip, 3, false, 2, State::Idle, true, Outcome::BackToList}),
    [](const ::testing::TestParamInfo<PressCase>& info) { return info.param.name; });

// Uses real touches instead of calling onPressToNext, so the way from a finger to the handler is
// covered too. Four taps walk from index 0 to 4, and the fifth opens the list.
TEST_F(GachaResultLayerTest, NextWalksFiveUnitsInOrderThenShowsTheList)
{
    // The layout's "change" carries both callbacks that move to the next unit.
    GachaResultLayer* card = startAtFirstCard(drawOf(unitsOf(5)));
    ASSERT_NE(card, nullptr);
    ASSERT_TRUE(untilIdle(card));
    // The first name is read before any tap, which is why the loop starts at 1 and ends with five
    // names.
    std::vector<std::string> names = {labelText(card, "nameLabel")};
    for (int i = 1; i < 5; ++i) {
        _touches.tap(engine::Vec2(320.0f, 50.0f));
        _driver.stepFrames(1);
        ASSERT_EQ(running(card), "change") << i;
        ASSERT_TRUE(untilIdle(card));
        names.push_back(labelText(card, "nameLabel"));
        // Although two callbacks of "change" can move the card, one tap must advance it by exactly
        // one unit.
        EXPECT_EQ(card->getCurrentIndex(), i);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Unit 1", "Unit 2", "Unit 3", "Unit 4", "Unit 5"}));
    _touches.tap(engine::Vec2(320.0f, 50.0f));
    _driver.stepFrames(1);
    EXPECT_NE(topAs<GachaUnitListLayer>(), nullptr);
}

// Two units leave room for a single move, from 0 to 1. Twelve further callbacks during the running
// "change" must not raise the index, and neither may those the timeline fires itself while it
// plays out.
TEST_F(GachaResultLayerTest, ChangeCallbacksNeverMovePastTheLastUnit)
{
    GachaResultLayer* card = startAtFirstCard(drawOf(unitsOf(2)));
    ASSERT_NE(card, nullptr);
    ASSERT_TRUE(untilIdle(card));
    card->onPressToNext();
    // Every moving callback again, as a layout that repeats them would call them.
    for (int i = 0; i < 4; ++i) {
        card->onStartChange();
        card->onUnitChange();
        card->onStatusChange();
    }
    // Checked twice: here after the calls made by hand, and below after the timeline has ended
    // with its own.
    EXPECT_EQ(card->getCurrentIndex(), 1);
    ASSERT_TRUE(untilIdle(card));
    EXPECT_EQ(card->getCurrentIndex(), 1);
    EXPECT_EQ(labelText(card, "nameLabel"), "Unit 2");
}

// ---- what a card shows ------------------------------------------------------------------------

TEST_F(GachaResultLayerTest, TheCardShowsTheUnitsValuesAndCommandsInTwoColumns)
{
    GachaResultLayer* card = startAtFirstCard(drawOf({Unit{.rare = 3, .rareMax = 4, .isNew = true}}));
    ASSERT_NE(card, nullptr);
    const std::vector<std::pair<const char*, const char*>> labels = {
        {"nameLabel", "Unit 1"}, {"costLabel", "10"},     {"hpLabel", "1200"},
        {"atkLabel", "340"},     {"defLabel", "210"},     {"reLabel", "90"},
        {"spdLabel", "77"},      {"messageLabel", "Hello 1"}, {"leaderSkillNameLabel", "Lead 1"},
        {"leaderSkillMessageLabel", "Leads 1"}};
    for (const auto& [member, text] : labels) {
        // The member name goes into the message, since the loop would otherwise not tell which
        // label failed.
        EXPECT_EQ(labelText(card, member), text) << member;
    }
    EXPECT_TRUE(visible(card, "newNode"));
    // Asserted before the path is read, because a sprite without a texture would otherwise be
    // dereferenced as null.
    ASSERT_NE(card->getSprite("unit0Sprite")->getTexture(), nullptr);
    // Only the end of the path matters, so a search in the string is enough and the folder in
    // front of it may differ.
    EXPECT_NE(card->getSprite("unit0Sprite")->getTexture()->getPath().find("card/char/1001.png"), std::string::npos);
    ASSERT_NE(card->getSprite("attriSprite")->getTexture(), nullptr);
    EXPECT_NE(card->getSprite("attriSprite")->getTexture()->getPath().find("attr_mark2.png"), std::string::npos);

    QOXUnitCommandSelector* selector = card->getCommandSelector();
    ASSERT_NE(selector, nullptr);
    EXPECT_EQ(selector->getParent(), card->getNode("CommandSelectorNode"));
    // Sets drop equal values, so the buttons may be in any order: two distinct x values mean two
    // columns, and two distinct y values mean two rows. Buttons of one column need exactly the
    // same float to count as one.
    std::set<float> columns;
    std::set<float> rows;
    for (CommandButton* button : selector->getCommandButtons()) {
        columns.insert(button->getPositionX());
        rows.insert(button->getPositionY());
    }
    EXPECT_EQ(columns.size(), 2u);
    EXPECT_EQ(rows.size(), 2u);
}

// The glow field is the number of the single glow node that shows, frames is how many star frames
// show, and a null text means that none of the three rarity texts is visible.
struct RarityCase {
    int rare;
    int rareMax;
    int glow;
    int frames;
    const char* text;
    bool vibrates;
};

class GachaResultRarityTest : public GachaResultLayerTest, public ::testing::WithParamInterface<RarityCase> {};

TEST_P(GachaResultRarityTest, ShowsStarsFramesGlowAndTextOfTheRarity)
{
    const RarityCase& c = GetParam();
    GachaResultLayer* card = startAtFirstCard(drawOf({Unit{.rare = c.rare, .rareMax = c.rareMax}}));
    ASSERT_NE(card, nullptr);
    for (int k = 1; k <= GachaResultLayer::kRarityCount; ++k) {
        EXPECT_EQ(visible(card, "glow" + std::to_string(k) + "Node"), k == c.glow) << k;
    }
    // Stars follow the unit's rarity and frames its maximum: a unit with rare 2 and rareMax 4
    // shows two stars in four frames.
    EXPECT_EQ(visibleOf(card, "rare"), std::min(c.rare, 5));
    EXPECT_EQ(visibleOf(card, "rareBg"), c.frames);
    for (const char* text : {"rareTextRNode", "rareTextSRNode", "rareTextSSRNode"}) {
        EXPECT_EQ(visible(card, text), c.text != nullptr && std::string(c.text) == text) << text;
    }
    // The vibration is checked only after "start" has played out, so one that comes late in the
    // timeline is still counted, and so is a second one.
    ASSERT_TRUE(untilIdle(card));
    EXPECT_EQ(vibrations(), c.vibrates ? (std::vector<std::vector<std::string>>{{"500"}})
                                       : std::vector<std::vector<std::string>>{});
}

// The limits lie between the rows: rarity 3 is the lowest with a text, and 4 the lowest that
// vibrates.
INSTANTIATE_TEST_SUITE_P(Pairs, GachaResultRarityTest,
                         ::testing::Values(RarityCase{5, 5, 5, 5, "rareTextSSRNode", true},
                                           RarityCase{2, 4, 2, 4, nullptr, false},
                                           RarityCase{3, 3, 3, 3, "rareTextRNode", false},
                                           RarityCase{4, 5, 4, 5, "rareTextSRNode", true},
                                           RarityCase{1, 1, 1, 1, nullptr, false}));

// The recorded vibrations are not cleared between the units, so the single entry at the end proves
// that the first unit gave none and the change gave exactly one.
TEST_F(GachaResultLayerTest, AChangeToARareUnitVibratesOnce)
{
    GachaResultLayer* card = startAtFirstCard(drawOf({Unit{.rare = 2}, Unit{.rare = 5}}));
    ASSERT_NE(card, nullptr);
    ASSERT_TRUE(untilIdle(card));
    EXPECT_TRUE(vibrations().empty());
    card->onPressToNext();
    ASSERT_TRUE(untilIdle(card));
    EXPECT_EQ(vibrations(), (std::vector<std::vector<std::string>>{{"500"}}));
    EXPECT_TRUE(visible(card, "glow5Node"));
}

// The shown flag and the file belong together: a unit without a standing picture gets the empty
// image and a hidden sprite.
struct StandingCase {
    const char* name;
    int picId;
    bool reverse;
    bool shown;
    const char* file;
};

class GachaResultStandingTest : public GachaResultLayerTest, public ::testing::WithParamInterface<StandingCase> {};

TEST_P(GachaResultStandingTest, ShowsTheStandingPictureOrHidesIt)
{
    const StandingCase& c = GetParam();
    GachaResultLayer* card = startAtFirstCard(drawOf({Unit{.picId = c.picId, .reverse = c.reverse}}));
    ASSERT_NE(card, nullptr);
    engine::Sprite* standing = card->getSprite("tachie1Sprite");
    ASSERT_NE(standing, nullptr);
    EXPECT_EQ(standing->isVisible(), c.shown);
    EXPECT_EQ(standing->isFlippedX(), c.reverse);
    // The same position is expected in every row, so neither mirroring nor the replacement image
    // may shift the sprite.
    EXPECT_FLOAT_EQ(standing->getPositionX(), 300.0f);
    EXPECT_FLOAT_EQ(standing->getPositionY(), 640.0f);
    ASSERT_NE(standing->getTexture(), nullptr);
    EXPECT_NE(standing->getTexture()->getPath().find(c.file), std::string::npos) << standing->getTexture()->getPath();
}

// Mirroring is applied even to a hidden sprite, as MissingMirrored expects. A negative id is
// handled like an unknown one.
INSTANTIATE_TEST_SUITE_P(
    Pictures, GachaResultStandingTest,
    ::testing::Values(StandingCase{"Found", 1001, false, true, "char/colle/1001.png"},
                      StandingCase{"FoundMirrored", 1001, true, true, "char/colle/1001.png"},
                      StandingCase{"Missing", 4242, false, false, "images/common/bigEmpty.png"},
                      StandingCase{"MissingMirrored", 4242, true, false, "images/common/bigEmpty.png"},
                      StandingCase{"Negative", -7, false, false, "images/common/bigEmpty.png"}),
    [](const ::testing::TestParamInfo<StandingCase>& info) { return info.param.name; });

TEST_F(GachaResultLayerTest, ACardWithoutItsPictureKeepsTheLaidOutOneAndTheDrawGoesOn)
{
    GachaResultLayer* card = startAtFirstCard(drawOf({Unit{.cardId = 4242}, Unit{.cardId = -1}}));
    ASSERT_NE(card, nullptr);
    // Fetched once and used again after the change, because the same card layer shows one unit
    // after the other.
    engine::Sprite* picture = card->getSprite("unit0Sprite");
    ASSERT_NE(picture, nullptr);
    ASSERT_NE(picture->getTexture(), nullptr);
    EXPECT_NE(picture->getTexture()->getPath().find("images/common/empty.png"), std::string::npos);
    ASSERT_TRUE(untilIdle(card));
    card->onPressToNext();
    ASSERT_TRUE(untilIdle(card));
    EXPECT_EQ(card->getCurrentIndex(), 1);
    EXPECT_NE(picture->getTexture()->getPath().find("images/common/empty.png"), std::string::npos);
    card->onPressToNext();
    _driver.stepFrames(1);
    EXPECT_NE(topAs<GachaUnitListLayer>(), nullptr);
}

// ---- opened from the list ---------------------------------------------------------------------

struct FromListCase {
    // Rarity of the middle unit, the one that is opened from the list.
    int rare;
    bool vibrates;
};

class GachaResultFromListTest : public GachaResultLayerTest, public ::testing::WithParamInterface<FromListCase> {};

TEST_P(GachaResultFromListTest, LoopsWithTheCardSoundAndVibratesWhenRare)
{
    GachaScene* scene = startDraw(drawOf({Unit{}, Unit{.rare = GetParam().rare}, Unit{}}));
    ASSERT_NE(scene, nullptr);
    // Goes from the doors straight to the list, so no card has been shown before the one under
    // test.
    scene->nextUnitListLayer();
    _driver.stepFrames(1);
    GachaUnitListLayer* list = topAs<GachaUnitListLayer>();
    ASSERT_NE(list, nullptr);
    // Forgets the calls recorded so far, so the sound and the vibration counted below belong to
    // the opened card alone.
    _platform->clearCalls();
    scene->selectResultLayer(1);
    _driver.stepFrames(1);
    GachaResultLayer* card = topAs<GachaResultLayer>();
    ASSERT_NE(card, nullptr);
    EXPECT_FALSE(list->isVisible());
    // A card from the list skips "start" and loops at once. Index 1 is the second unit, hence
    // "Unit 2".
    EXPECT_EQ(running(card), "loop");
    EXPECT_EQ(labelText(card, "nameLabel"), "Unit 2");
    EXPECT_EQ(cardSounds(), 1);
    EXPECT_EQ(vibrations().size(), GetParam().vibrates ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Rarities, GachaResultFromListTest,
                         ::testing::Values(FromListCase{3, false}, FromListCase{4, true}, FromListCase{5, true}));

// Runs the "result" timeline by hand, with no press, because its end alone has to lead onwards:
// the first time to a new list, the second time from a selected card back to that list.
TEST_F(GachaResultLayerTest, TheEndOfResultLeadsToTheListOrBackToIt)
{
    GachaResultLayer* card = startAtFirstCard(drawOf(unitsOf(3)));
    ASSERT_NE(card, nullptr);
    ASSERT_TRUE(untilIdle(card));
    ASSERT_TRUE(card->runTimeline("result"));
    ASSERT_TRUE(untilNotRunning(card, {"result"}));
    _driver.stepFrames(1);
    GachaUnitListLayer* list = topAs<GachaUnitListLayer>();
    ASSERT_NE(list, nullptr);

    gachaScene()->selectResultLayer(2);
    _driver.stepFrames(1);
    card = topAs<GachaResultLayer>();
    ASSERT_NE(card, nullptr);
    ASSERT_TRUE(card->runTimeline("result"));
    ASSERT_TRUE(untilNotRunning(card, {"result"}));
    _driver.stepFrames(1);
    // Compares pointers, since a second list of the same class would also be on top but would not
    // be the one that was hidden.
    EXPECT_EQ(topAs<GachaUnitListLayer>(), list);
    EXPECT_TRUE(list->isVisible());
}

TEST_F(GachaResultLayerTest, TheBackKeyDoesNothing)
{
    GachaResultLayer* card = startAtFirstCard(drawOf(unitsOf(1)));
    ASSERT_NE(card, nullptr);
    // Waits for idle, so the key is not ignored merely because a timeline is still playing.
    ASSERT_TRUE(untilIdle(card));
    expectTheBackKeyIgnoredBy(card, card);
}

// ---- hostile documents ------------------------------------------------------------------------

TEST_F(GachaResultLayerTest, ACardOfADrawWithoutUnitsReadsNothingAndHandsOver)
{
    // As though the scene had shown a card anyway: Next leads out rather than past the end.
    GachaScene* scene = startDraw(R"({"error_cd": 100000, "RESULT_URL": "/gacha/result", "UNIT_CNT": 0})");
    ASSERT_NE(scene, nullptr);
    // The scene makes no card for such a draw, so the test creates one and pushes it. The
    // reference keeps it alive for the calls below.
    engine::RefPtr<GachaResultLayer> card(GachaResultLayer::createFromCcbi());
    ASSERT_TRUE(card);
    scene->pushContentsLayer(card.get());
    ASSERT_TRUE(untilIdle(card.get()));
    EXPECT_EQ(card->getCurrentIndex(), 0);
    // With no unit to move to, both callbacks must leave the index at 0.
    card->onStartChange();
    card->onUnitChange();
    EXPECT_EQ(card->getCurrentIndex(), 0);
    card->onPressToNext();
    EXPECT_TRUE(handedOverTo(kResultUrl));
}

// One unit makes Next hand over directly. The absolute address is refused, so the draw stays in
// its scene and shows the contact alert instead.
TEST_F(GachaResultLayerTest, ARefusedResultUrlEndsInTheContactAlert)
{
    GachaResultLayer* card = startAtFirstCard(drawOf(unitsOf(1), "", "https://evil.example/x"));
    ASSERT_NE(card, nullptr);
    ASSERT_TRUE(untilIdle(card));
    card->onPressToNext();
    _driver.stepFrames(2);
    EXPECT_EQ(shownScene()->getSceneId(), scene_def::SCENE_GACHA);
    EXPECT_EQ(alertText(), "[contact]");
}

} // namespace
