/*
 * Checks the unit detail card and its row of command buttons by loading a real layout, feeding it
 * units and reading back what the nodes show. The fixture fills the master records with commands,
 * loads one card per case and puts it on a stage; cases then call either single update methods or
 * show(), which runs them together. Expected pictures are compared through the tree dump, sounds
 * through an audio recording, and taps go through simulated fingers. Most tables run their rows on
 * that same card, so a row also checks that nothing of the row before it is left over.
 */
#include "Classes/QOX/UnitCardStage.h"

#include "Battle/PartyStatus/CommandButton.h"
#include "Core/Layout/ClassNodeLoader.h"
#include "Core/Layout/LayoutFileReader.h"
#include "QOX/Unit/QOXUnit.h"
#include "QOX/Unit/QOXUnitCommandSelector.h"
#include "QOX/Unit/QOXUnitDetailLayer.h"
#include "QOX/Unit/QOXUnitHelper.h"

#include "engine/base/Array.h"
#include "engine/layout/LayerLoader.h"
#include "engine/render/TreeDump.h"
#include "engine/scene/TextureCache.h"
#include "engine/ui/MenuItemImage.h"
#include "support/AudioRecording.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// A card as the unit menus derive one: it binds the base's members from its own layout file.
class UnitDetailCard : public QOXUnitDetailLayer {
public:
    ENGINE_CREATE_FUNC(UnitDetailCard)
    bool onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override
    {
        // Members are accepted only when the layout assigns them to this card itself; a false
        // result tells the reader that the name was not taken here.
        return target == this && bindDetailMember(memberName, node);
    }
    // The dump lists the card under this name, and the last case finds it by that kind.
    std::string getDumpClassName() const override { return "UnitDetailCard"; }
};

class UnitDetailCardLoader : public ClassNodeLoader<UnitDetailCardLoader, UnitDetailCard, engine::LayerLoader> {};

// The picture a sprite was last made from, as its dump line gives it.
std::string imageOf(const engine::Node* sprite)
{
    // The dump starts at the sprite itself, so the front node is the sprite and not one of its
    // children. A null sprite gives an empty string, which fails a comparison with a path instead
    // of crashing.
    return sprite != nullptr ? testsupport::DumpTree(engine::dumpTree(sprite)).nodes().front().field("image") : "";
}

// Holds the one card of a case and the audio recording. Helpers such as modes() read _card
// directly and rely on SetUp having loaded it; the fatal assert there keeps a case from running
// without a card.
class QOXUnitDetailLayerTest : public UnitCardStage {
protected:
    void SetUp() override
    {
        UnitCardStage::SetUp();
        installMasters();
        // Recording starts before the card enters the stage, so clicks() counts from zero over the
        // whole case, including sounds played while a card is filled.
        _audio = testsupport::recordAudio();
        addCommand(201, "Slash", "Cuts one foe");
        addCommand(202, "Guard", "Halves the damage of one turn");
        addCommand(203, "Heal", "Heals one ally");
        addCommand(204, "Blaze", "Burns every foe");
        // The # is a place for a number: the skill case reads this text back as "Raises attack by
        // 0%".
        addCommand(301, "Ember Oath", "Raises attack by #%");
        // Read now: its first frame drains the autorelease pool, which holds the units a case makes.
        ASSERT_NE(card(), nullptr);
    }

    // The card read from its fixture layout, on the stage.
    UnitDetailCard* card()
    {
        // Loads once and then hands out the same card, so cases can call card() freely and still
        // work on one object.
        if (_card == nullptr) {
            const std::string file = testData("QOX/Unit/unit_detail_card.ccbi");
            _card = onStage(LayoutFileReader::readAs<UnitDetailCard>(
                file.c_str(), "UnitDetailCard", UnitDetailCardLoader::create(), "test", "no card from "));
            // One frame lets the stage run the card's entry before a case looks at it.
            _driver.stepFrames(1);
        }
        return _card;
    }
    // The card filled as every card is, in the calling order of the cards.
    void show(QOXUnit* shown)
    {
        // Both lookups are static and depend on the unit alone, so they can come before the card
        // is touched. The unit must not be null: its parameter and master are read below.
        engine::Array* commands = QOXUnitDetailLayer::getCommadsForDetail(shown);
        engine::Dictionary* skill = QOXUnitDetailLayer::getSkillForDetail(shown);
        card()->updateBase(shown);
        card()->updateCommands(commands);
        // A level of zero would leave the skill texts as they were, so a unit shown this way needs
        // a level above zero to replace the texts of the unit before it.
        card()->updateSkill(skill, shown->getParameter().skill_lv);
        card()->updateLimitBreak(shown);
        card()->updateLabel(card()->getUnitSex(), QOXUnitDetailLayer::getSexText(shown->getMaster().sex));
        _driver.stepFrames(1);
    }
    // Makes a unit with up to four command ids in slot order. The records behind the ids need not
    // exist, which lets cases ask for ids such as 999.
    static QOXUnit* withCommands(std::vector<long> ids)
    {
        QOXUnit* made = unit(3, 5, 30, 30);
        // Short lists are padded with 0, meaning no command: {201, 999, 202} becomes 201, 999,
        // 202, 0. Longer lists would be cut to four.
        ids.resize(4, 0);
        QOXUnit::Master& master = made->getMaster();
        master.command1_id = ids[0];
        master.command2_id = ids[1];
        master.command3_id = ids[2];
        master.command4_id = ids[3];
        return made;
    }
    // Gives the mode of each button in selector order. In these cases 2 stands for a button that
    // carries a command and 0 for a blank one.
    std::vector<int> modes() const
    {
        std::vector<int> found;
        for (CommandButton* button : _card->getCommandSelector()->getCommandButtons()) {
            found.push_back(button->getMode());
        }
        return found;
    }
    // Returns a list and not a single tag, so a comparison with one tag also proves that no second
    // button stayed selected.
    std::vector<int> selected() const
    {
        std::vector<int> tags;
        for (CommandButton* button : _card->getCommandSelector()->getCommandButtons()) {
            if (button->isSelected()) {
                tags.push_back(button->getTag());
            }
        }
        return tags;
    }
    std::string description() const { return _card->getCommandDesc()->getString(); }

    void TearDown() override
    {
        testsupport::stopRecordingAudio();
        UnitCardStage::TearDown();
    }
    // Counts only the decision sound, so other effects played during a case do not disturb the
    // number.
    int clicks() const { return testsupport::audioCallCount(_audio, "playEffect", "sounds/web/se/dec.mp3"); }

    // A plain pointer that owns nothing; it stays valid only while the stage or another reference
    // keeps the card alive.
    UnitDetailCard* _card = nullptr;
    engine::NullAudioBackend* _audio = nullptr;
};

TEST_F(QOXUnitDetailLayerTest, TheCardLayoutBindsEveryMemberAndTheSelectorSitsOnTheBackground)
{
    ASSERT_NE(card(), nullptr);
    for (engine::Node* member : std::vector<engine::Node*>{
             card()->getBackGround(), card()->getUnitFrame(), card()->getUnit(), card()->getRare1(), card()->getRare5(),
             card()->getLimitBreak(), card()->getSkillTitle(), card()->getSexIcon(), card()->getMaterial(),
             card()->getUnitName(), card()->getUnitSex(), card()->getSkillName(), card()->getSkillDesc(),
             card()->getCommandDesc(), card()->getCommandSelectorNode(), card()->getCenterNode()}) {
        EXPECT_NE(member, nullptr);
    }
    QOXUnitCommandSelector* selector = card()->getCommandSelector();
    // The selector is not part of the layout's members: the card makes it on entering the stage,
    // which is why it is checked only after card() has run a frame.
    ASSERT_NE(selector, nullptr) << "made on enter";
    EXPECT_EQ(selector->getParent(), card()->getBackGround());
    EXPECT_EQ(selector->getPosition(), engine::Vec2(20, 40));
    EXPECT_EQ(selector->getContentSize(), engine::Size(600, 100));
    EXPECT_EQ(selector->getCommandButtons().size(), 4u);

    // A second entry lays the same selector out again.
    engine::RefPtr<UnitDetailCard> kept(card());
    // Leaving the parent drops the stage's reference. The kept pointer holds the card through that
    // moment, otherwise _card would dangle before the second entry.
    card()->removeFromParent();
    onStage(kept.get());
    EXPECT_EQ(card()->getCommandSelector(), selector);
    // A selector made anew on the second entry would show here as one more child of the
    // background.
    EXPECT_EQ(card()->getBackGround()->getChildrenCount(), 19u);
}

TEST_F(QOXUnitDetailLayerTest, ACardWithoutItsBackgroundGetsNoCommandButtonsAndSaysSo)
{
    UnitDetailCard* bare = UnitDetailCard::create();
    ASSERT_NE(bare, nullptr);
    // The selector's node is supplied and the background is not, so the missing background alone
    // must stop the buttons and cause the logged message.
    bare->setCommandSelectorNode(engine::Node::create());
    onStage(bare);
    EXPECT_EQ(bare->getCommandSelector(), nullptr);
    EXPECT_TRUE(logged("needs its \"BackGround\""));
    // Every part without its member does nothing.
    bare->updateBase(withCommands({201}));
    bare->updateCommands(QOXUnitDetailLayer::getCommadsForDetail(withCommands({201})));
    bare->updateLimitBreak(withCommands({}));
    bare->updateSkill(nullptr, 1);
}

// One row of the star table: a rarity, its maximum and the state expected of each of the five
// stars.
struct StarCase {
    int rare;
    int rareMax;
    std::vector<std::string> stars; // "full", "empty" or "hidden", star 1 first
};

TEST_F(QOXUnitDetailLayerTest, StarsAreFullUpToTheRarityEmptyUpToItsMaximumAndHiddenAbove)
{
    // For {2, 3}, stars 1 and 2 are within the rarity and full, star 3 is within the maximum and
    // empty, and 4 and 5 lie above it and are hidden. That row follows {5, 5}, so stars 4 and 5
    // must really be switched off.
    const StarCase cases[] = {
        {3, 5, {"full", "full", "full", "empty", "empty"}},
        {5, 5, {"full", "full", "full", "full", "full"}},
        {2, 3, {"full", "full", "empty", "hidden", "hidden"}},
        {1, 1, {"full", "hidden", "hidden", "hidden", "hidden"}},
    };
    for (const StarCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.rare) + " of " + std::to_string(c.rareMax));
        card()->updateRare(c.rare, c.rareMax);
        const engine::Sprite* stars[] = {card()->getRare1(), card()->getRare2(), card()->getRare3(), card()->getRare4(),
                                         card()->getRare5()};
        for (int i = 0; i < 5; ++i) {
            const std::string& want = c.stars[static_cast<std::size_t>(i)];
            EXPECT_EQ(stars[i]->isVisible(), want != "hidden") << "star " << i + 1;
            // A hidden star may keep any picture, so its image is left unchecked.
            if (want != "hidden") {
                EXPECT_EQ(imageOf(stars[i]),
                          want == "full" ? "phtml/sp/image/com/star.png" : "phtml/sp/image/com/star_.png")
                    << "star " << i + 1;
            }
        }
    }
}

struct SexCase {
    int sex;
    const char* text;
    const char* icon;
    bool shown;
};

TEST_F(QOXUnitDetailLayerTest, TheSexGivesItsTextAndItsIconShownOnlyForKnownSexes)
{
    // The text and the icon have separate rules: 0 and 3 give "NA" yet no visible icon, while 5
    // and -1 give neither. For an unknown sex the male picture is still set under the hidden icon;
    // row 3 proves it, since the row before left the female one there.
    const SexCase cases[] = {
        {0, "NA", "phtml/img/qox/unit/icon_male.png", false},    {1, "M", "phtml/img/qox/unit/icon_male.png", true},
        {2, "F", "phtml/img/qox/unit/icon_female.png", true},    {3, "NA", "phtml/img/qox/unit/icon_male.png", false},
        {4, "X", "phtml/img/qox/unit/icon_nonbinary.png", true}, {5, "", "phtml/img/qox/unit/icon_male.png", false},
        {-1, "", "phtml/img/qox/unit/icon_male.png", false},
    };
    for (const SexCase& c : cases) {
        SCOPED_TRACE(c.sex);
        EXPECT_EQ(QOXUnitDetailLayer::getSexText(c.sex), c.text);
        card()->updateSexIcon(c.sex);
        EXPECT_EQ(imageOf(card()->getSexIcon()), c.icon);
        EXPECT_EQ(card()->getSexIcon()->isVisible(), c.shown);
    }
    // The unit-menu card puts the text through updateLabel: an empty text hides the label.
    card()->updateLabel(card()->getUnitSex(), "X");
    EXPECT_TRUE(card()->getUnitSex()->isVisible());
    // 7 is no known sex and gives an empty text. The label is then hidden without its string being
    // rewritten, so "X" is still in it.
    card()->updateLabel(card()->getUnitSex(), QOXUnitDetailLayer::getSexText(7));
    EXPECT_FALSE(card()->getUnitSex()->isVisible());
    EXPECT_EQ(card()->getUnitSex()->getString(), "X");
    card()->updateLabel(nullptr, "ignored");
}

struct BeltCase {
    int mateType;
    const char* belt; // "" for a hidden belt
};

TEST_F(QOXUnitDetailLayerTest, TheMaterialKindShowsItsBeltAndOrdinaryUnitsNone)
{
    // Hidden rows are mixed among visible ones: kind 0 comes right after the belt of kind 1 and
    // kind 2 right after a hidden one, so the card has to switch the belt both off and on again.
    const BeltCase cases[] = {
        {1, "phtml/img/qox/unit/mix_belt.png"},
        {0, ""},
        {2, "phtml/img/qox/unit/evo_belt.png"},
        {3, "phtml/img/qox/unit/sell_belt.png"},
        {4, ""},
        {5, "phtml/img/qox/unit/skill_belt.png"},
        {6, ""},
    };
    for (const BeltCase& c : cases) {
        SCOPED_TRACE(c.mateType);
        card()->updateMaterial(c.mateType);
        // The conversion to a string matters: comparing the bare pointer with a literal would
        // compare addresses, not text.
        EXPECT_EQ(card()->getMaterial()->isVisible(), std::string(c.belt) != "");
        if (std::string(c.belt) != "") {
            EXPECT_EQ(imageOf(card()->getMaterial()), c.belt);
        }
    }
}

struct LimitCase {
    const char* name;
    int lvMax;
    int lvMaxThr;
    int ownedCap;
    const char* mark; // "" for a hidden mark
};

TEST_F(QOXUnitDetailLayerTest, TheLimitBreakMarkTellsBreakableFromBrokenAndHidesForOthers)
{
    // A mark needs a threshold above the normal cap; then the owned cap picks the picture. With 30
    // and 45, an owned cap of 30 is still at the normal cap and gives the breakable mark, while 35
    // is already above it and gives the broken one. With 50 and 40 there is no room to break, so
    // the mark is hidden.
    const LimitCase cases[] = {
        {"breakable at its normal cap", 30, 45, 30, "phtml/sp/image/com/icon_limitbreak_.png"},
        {"broken", 30, 45, 35, "phtml/sp/image/com/icon_limitbreak.png"},
        {"no range", 30, 30, 30, ""},
        {"fully broken", 30, 45, 45, "phtml/sp/image/com/icon_limitbreak.png"},
        {"cap above the threshold", 50, 40, 50, ""},
    };
    for (const LimitCase& c : cases) {
        SCOPED_TRACE(c.name);
        QOXUnit* shown = unit(3, 5, c.lvMax, c.lvMaxThr);
        // The owned cap belongs to the single unit and is set on its parameter, apart from the two
        // caps given when the unit is made.
        shown->getParameter().lv_max = c.ownedCap;
        card()->updateLimitBreak(shown);
        EXPECT_EQ(card()->getLimitBreak()->isVisible(), std::string(c.mark) != "");
        if (std::string(c.mark) != "") {
            EXPECT_EQ(imageOf(card()->getLimitBreak()), c.mark);
        }
    }
    card()->updateLimitBreak(nullptr);
}

TEST_F(QOXUnitDetailLayerTest, TheBaseDrawsPictureFrameTitleAndNameAndDropsTheCardPicture)
{
    QOXUnit* shown = unit(4, 5, 30, 30);
    shown->getMaster().sex = 2;
    shown->getMaster().mate_type = 0;
    card()->updateBase(shown);
    EXPECT_EQ(imageOf(card()->getUnit()), "phtml/sp/image/card/char/10011.png");
    EXPECT_EQ(card()->getUnit()->getContentSize(), engine::Size(320, 400));
    EXPECT_EQ(imageOf(card()->getUnitFrame()), "phtml/img/qox/unit/frame2_.png");
    EXPECT_EQ(imageOf(card()->getSkillTitle()), "phtml/img/qox/unit/leaderskill_2.png");
    EXPECT_EQ(imageOf(card()->getSexIcon()), "phtml/img/qox/unit/icon_female.png");
    EXPECT_FALSE(card()->getMaterial()->isVisible());
    EXPECT_EQ(card()->getUnitName()->getString(), "Ember Lancer");
    EXPECT_TRUE(card()->getUnitName()->isVisible());
    // Only the cache lets go of the picture. The sprite keeps its own reference to the texture,
    // which the next check confirms, so the card still draws it.
    EXPECT_EQ(engine::TextureCache::getInstance()->getTextureForKey("phtml/sp/image/card/char/10011.png"), nullptr)
        << "the large picture leaves the cache once the card has it";
    EXPECT_NE(card()->getUnit()->getTexture(), nullptr);

    // A unit without a picture shows the undefined one; null changes nothing.
    shown->getMaster().m_card_id = 99999;
    // An empty name takes the updateLabel path of an empty text and hides the label.
    shown->getMaster().name = "";
    card()->updateBase(shown);
    EXPECT_EQ(imageOf(card()->getUnit()), "phtml/sp/image/card/char/undefined.png");
    EXPECT_FALSE(card()->getUnitName()->isVisible());
    card()->updateBase(nullptr);
    EXPECT_EQ(imageOf(card()->getUnit()), "phtml/sp/image/card/char/undefined.png");
}

TEST_F(QOXUnitDetailLayerTest, TheSkillShowsAtTheUnitsLevelAndALevelOfZeroChangesNothing)
{
    QOXUnit* shown = unit(3, 5, 30, 30);
    // The leader skill id points at the record that SetUp added under 301 with the commands.
    shown->getMaster().leader_skill_id = 301;
    engine::Dictionary* skill = QOXUnitDetailLayer::getSkillForDetail(shown);
    ASSERT_NE(skill, nullptr);
    card()->updateSkill(skill, 3);
    EXPECT_EQ(card()->getSkillName()->getString(), "Lv.3 Ember Oath");
    EXPECT_EQ(card()->getSkillDesc()->getString(), "Raises attack by 0%");
    // The level is decisive before the skill: null at level 0 keeps the old texts, while null at
    // level 1 writes "None" into both.
    card()->updateSkill(nullptr, 0);
    EXPECT_EQ(card()->getSkillName()->getString(), "Lv.3 Ember Oath");
    card()->updateSkill(nullptr, 1);
    EXPECT_EQ(card()->getSkillName()->getString(), "None");
    EXPECT_EQ(card()->getSkillDesc()->getString(), "None");
}

TEST_F(QOXUnitDetailLayerTest, CommandsFillTheButtonsTheLastIsSelectedAndATapShowsItsDescription)
{
    // 999 has no record and is skipped.
    show(withCommands({201, 999, 202}));
    // Skipping 999 leaves no gap: Guard moves up to the second button, and the two buttons after
    // it are blank.
    EXPECT_EQ(card()->getCommands()->count(), 2u);
    EXPECT_EQ(modes(), (std::vector<int>{2, 2, 0, 0}));
    // Button tags start at 1001, so 1002 is the second button, the last one that carries a
    // command.
    EXPECT_EQ(selected(), std::vector<int>{1002});
    EXPECT_EQ(description(), "Halves the damage of one turn");

    QOXUnitCommandSelector* selector = card()->getCommandSelector();
    // A tap is delivered through the stage like a real touch, and the frames after it let the
    // button report to the card.
    ASSERT_TRUE(_fingers.tap(selector->getCommandButtonByIndex(0)));
    _driver.stepFrames(2);
    EXPECT_EQ(selected(), std::vector<int>{1001});
    EXPECT_EQ(description(), "Cuts one foe");
    // Exactly one click for the tap also shows that the selection made while filling the card
    // played no sound.
    EXPECT_EQ(clicks(), 1);
    EXPECT_NE(selector->getCommandButtonByIndex(0)->getChildByTag(CommandButton::kTagSelectingEffect), nullptr)
        << "the selected button glows";

    // A blank button reports no tap.
    ASSERT_TRUE(_fingers.tap(selector->getCommandButtonByIndex(3)));
    _driver.stepFrames(2);
    EXPECT_EQ(selected(), std::vector<int>{1001});
    EXPECT_EQ(description(), "Cuts one foe");
    EXPECT_EQ(clicks(), 1);
    // A null button is ignored without a sound, so the count stays at the one real tap.
    card()->tappedButton(nullptr);
    EXPECT_EQ(clicks(), 1);
}

TEST_F(QOXUnitDetailLayerTest, AUnitWithoutCommandRecordsBlanksEveryButtonAndTheDescription)
{
    // All four buttons are filled first, so the blank state checked next has to come from the
    // second unit and not from a fresh card.
    show(withCommands({201, 202, 203, 204}));
    EXPECT_EQ(modes(), (std::vector<int>{2, 2, 2, 2}));
    EXPECT_EQ(description(), "Burns every foe");
    // Here command records exist but none matches, which gives an empty array; the later part
    // covers the null array that comes when there are no records at all.
    show(withCommands({998, 999}));
    EXPECT_EQ(card()->getCommands()->count(), 0u);
    EXPECT_EQ(modes(), (std::vector<int>{0, 0, 0, 0}));
    EXPECT_EQ(description(), "");

    // Without command records at all no array comes, and the buttons still go blank.
    show(withCommands({201}));
    ASSERT_TRUE(engine::FileUtils::getInstance()->removeFile(_dir.file("pack/save/qox/mst_command.plist")));
    // Records already read stay in the collection, so deleting the file is not enough. Dropping
    // the collection makes the next lookup read again and find nothing.
    QOXStaticDataCollection::destroy();
    EXPECT_EQ(QOXUnitDetailLayer::getCommadsForDetail(withCommands({201})), nullptr);
    card()->updateCommands(nullptr);
    EXPECT_EQ(modes(), (std::vector<int>{0, 0, 0, 0}));
    EXPECT_EQ(description(), "");
    EXPECT_EQ(QOXUnitDetailLayer::getCommadsForDetail(nullptr), nullptr);
}

TEST_F(QOXUnitDetailLayerTest, TheLastSelectableButtonIsTheOneBeforeTheFirstBlank)
{
    // The tag is 1000 plus the number of commands, as commands fill the buttons from the left
    // without gaps: two commands give 1002. No command gives 0, which is no button's tag.
    const std::vector<std::pair<std::vector<long>, int>> cases = {
        {{}, 0}, {{201}, 1001}, {{201, 202}, 1002}, {{201, 202, 203}, 1003}, {{201, 202, 203, 204}, 1004},
    };
    for (const auto& [ids, tag] : cases) {
        SCOPED_TRACE(ids.size());
        show(withCommands(ids));
        EXPECT_EQ(card()->getCommandSelector()->getLastSelectableButtonTag(), tag);
        if (tag != 0) {
            EXPECT_EQ(selected(), std::vector<int>{tag});
        }
    }
}

TEST_F(QOXUnitDetailLayerTest, TheSelectorSpreadsItsButtonsInOneRowOrInAGrid)
{
    // The selector is made on its own here, without a card or a stage, because the layout is
    // worked out from the given rectangle alone.
    QOXUnitCommandSelector* selector = QOXUnitCommandSelector::create();
    ASSERT_NE(selector, nullptr);
    std::vector<int> tags;
    for (CommandButton* button : selector->getCommandButtons()) {
        tags.push_back(button->getTag());
    }
    EXPECT_EQ(tags, (std::vector<int>{1001, 1002, 1003, 1004}));

    // Row: gap (600 - 4 x 130) / 5 = 16; only the rectangle's size counts.
    selector->setSelectorLayout(engine::Rect(55, 77, 600, 100));
    // Positions are button centres: the first is 16 + 130 / 2 = 81, and each next one lies 130 +
    // 16 = 146 further right. The row sits at half the height, 50, and the rectangle's origin of
    // 55 and 77 does not enter.
    const float rowX[] = {81, 227, 373, 519};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(selector->getCommandButtonByIndex(i)->getPosition(), engine::Vec2(rowX[i], 50)) << i;
    }
    // Grid of two a row: gaps (300 - 260) / 3 across and (130 - 100) / 3 down.
    selector->setSelectingCommand(1002);
    selector->setSelectorLayout(engine::Rect(0, 0, 300, 130), 2);
    // Across, the gap is 13.33, so the centres are 13.33 + 65 = 78.33 and 143.33 further at
    // 221.67. Rows count down from the top edge: 130 - 10 - 25 = 95, then 50 + 10 lower at 35.
    const engine::Vec2 grid[] = {{78.333336f, 95}, {221.66667f, 95}, {78.333336f, 35}, {221.66667f, 35}};
    for (int i = 0; i < 4; ++i) {
        CommandButton* button = selector->getCommandButtonByIndex(i);
        EXPECT_FLOAT_EQ(button->getPositionX(), grid[i].x) << i;
        EXPECT_FLOAT_EQ(button->getPositionY(), grid[i].y) << i;
        // Command 1002 was selected just before the new layout, so this proves that laying out
        // clears the selection.
        EXPECT_FALSE(button->isSelected()) << i;
    }
    // Three a row: two rows, the second holding the fourth button alone.
    selector->setSelectorLayout(engine::Rect(0, 0, 430, 120), 3);
    // The gap across is (430 - 3 x 130) / 4 = 10, which puts the lone fourth button at 10 + 65 =
    // 75, in the first column and not centred in its row.
    EXPECT_FLOAT_EQ(selector->getCommandButtonByIndex(3)->getPositionX(), 75.0f);
    EXPECT_FLOAT_EQ(selector->getCommandButtonByIndex(3)->getPositionY(),
                    120.0f - 25.0f - 20.0f / 3.0f - (20.0f / 3.0f + 50.0f));
}

TEST_F(QOXUnitDetailLayerTest, EquipmentSlotButtonsGetTheirPicturesByCategory)
{
    // Each row holds the category, the picture for setting equipment and the one for not setting
    // it. Categories outside 1 to 3 give empty paths.
    const std::vector<std::vector<std::string>> cases = {
        {"1", "phtml/img/qox/unit/set_weapon.png", "phtml/img/qox/unit/set_weapon_.png"},
        {"2", "phtml/img/qox/unit/set_armor.png", "phtml/img/qox/unit/set_armor_.png"},
        {"3", "phtml/img/qox/unit/set_accessory.png", "phtml/img/qox/unit/set_accessory_.png"},
        {"0", "", ""},
        {"4", "", ""},
    };
    for (const auto& c : cases) {
        const int category = std::stoi(c[0]);
        EXPECT_EQ(QOXUnitDetailLayer::getEquipmentSetButtonPath(category), c[1]) << category;
        EXPECT_EQ(QOXUnitDetailLayer::getEquipmentNotButtonPath(category), c[2]) << category;
    }
    EXPECT_EQ(QOXUnitDetailLayer::getNonDedicatedPath(2), "phtml/img/qox/equipment/dedicated2_.png");

    engine::MenuItemImage* item =
        engine::MenuItemImage::create("phtml/img/qox/unit/set_weapon_.png", "phtml/img/qox/unit/set_weapon_.png");
    ASSERT_NE(item, nullptr);
    // Hidden beforehand, so that the failed update can be seen to leave it hidden and the good one
    // to make it visible.
    item->setVisible(false);
    card()->updateMenuItemImageFrame(item, "phtml/img/qox/unit/missing.png");
    EXPECT_FALSE(item->isVisible()) << "a picture that does not load changes nothing";
    card()->updateMenuItemImageFrame(item, QOXUnitDetailLayer::getEquipmentSetButtonPath(1));
    EXPECT_TRUE(item->isVisible());
    // The cache hands out one texture per path, so comparing pointers below is enough to tell that
    // an image uses this picture.
    const engine::Texture2D* weapon =
        engine::TextureCache::getInstance()->addImage("phtml/img/qox/unit/set_weapon.png");
    // The item was made with two pictures only, yet the update has to give all three states a
    // sprite with the new one.
    for (engine::Node* image : {item->getNormalImage(), item->getSelectedImage(), item->getDisabledImage()}) {
        auto* sprite = dynamic_cast<engine::Sprite*>(image);
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->getTexture(), weapon);
    }
    card()->updateMenuItemImageFrame(nullptr, "phtml/img/qox/unit/set_weapon.png");
}

TEST_F(QOXUnitDetailLayerTest, ADetailCardShowsAFixtureUnitWithItsMarksInTheDump)
{
    // Flame Knight of the fixture table: rarity 3 of 4, attribute 1, male, caps 10 and 15, leader
    // skill "Fire", commands 11 and 12, and no picture in the pack.
    addCommand(11, "Lance", "Pierces one foe");
    addCommand(12, "Ember", "Burns one foe");
    QOXUnit* knight = QOXUnitHelper::createUnitByMateId(101, 1);
    knight->getParameter().skill_lv = 2;
    show(knight);

    const testsupport::DumpTree tree = dump();
    const std::vector<int> cards = tree.ofKind("UnitDetailCard");
    ASSERT_EQ(cards.size(), 1u);
    std::vector<std::string> images;
    // Looks only below the card, and keeps only sprites that are shown, so a hidden belt or star
    // is left out although its node is still in the tree.
    for (int index : tree.below(cards.front())) {
        const testsupport::DumpNode& node = tree.nodes()[static_cast<std::size_t>(index)];
        if (node.kind == "Sprite" && tree.shown(index) && !node.field("image").empty()) {
            images.push_back(node.field("image"));
        }
    }
    for (const char* mark : {"phtml/sp/image/card/char/undefined.png", "phtml/img/qox/unit/frame1_.png",
                             "phtml/img/qox/unit/leaderskill_1.png", "phtml/img/qox/unit/icon_male.png",
                             "phtml/sp/image/com/icon_limitbreak_.png"}) {
        EXPECT_NE(std::find(images.begin(), images.end(), mark), images.end()) << mark;
    }
    EXPECT_EQ(std::find(images.begin(), images.end(), "phtml/img/qox/unit/mix_belt.png"), images.end())
        << "an ordinary unit has no belt";
    // Rarity 3 of 4 gives three full stars and one empty one; the fifth is hidden and so not
    // counted.
    EXPECT_EQ(std::count(images.begin(), images.end(), std::string("phtml/sp/image/com/star.png")), 3);
    EXPECT_EQ(std::count(images.begin(), images.end(), std::string("phtml/sp/image/com/star_.png")), 1);
    const std::vector<std::string> texts = tree.shownTexts(cards.front());
    // "Burns one foe" belongs to command 12, the last of the two and therefore the selected one.
    // "Lv.2" comes from the skill level set on the unit above.
    for (const char* text : {"Flame Knight", "M", "Lv.2 Fire", "Heals 110 HP and 22 MP", "Burns one foe"}) {
        EXPECT_NE(std::find(texts.begin(), texts.end(), text), texts.end()) << text;
    }
    EXPECT_EQ(tree.ofKind("QOXUnitCommandSelector").size(), 1u);
}

} // namespace
