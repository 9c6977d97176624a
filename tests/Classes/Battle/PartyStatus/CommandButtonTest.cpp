/*
 * Covers a single command button, the selector that lays out four of them, and the store that
 * remembers a character's chosen button. Buttons are built from small command records, and a mode
 * decides their pictures, label and response to taps. An observer that records tags shows which
 * taps get through, first with direct calls and then with touches sent through a running scene.
 * The selector maps tags 1001 to 1004 onto indexes 0 to 3. These tags are also what is written to
 * the deck file, so tests at both ends rely on the same numbering.
 */
#include "Battle/PartyStatus/CommandButton.h"
#include "Battle/BattleAbnormalEffect.h"
#include "Battle/BattleUnit.h"
#include "Battle/DeckInfo.h"
#include "Battle/PartyStatus/CommandButtonObserver.h"
#include "Battle/PartyStatus/CommandButtonType2.h"
#include "Battle/PartyStatus/CommandSelectInfo.h"
#include "Battle/PartyStatus/CommandSelector.h"
#include "CommandTestData.h"
#include "support/EngineTestFixture.h"
#include "support/FrameDriver.h"
#include "support/ResourcePack.h"
#include "support/TouchInjector.h"

#include "engine/base/Array.h"
#include "engine/input/Touch.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/Scene.h"

#include <string>
#include <vector>

namespace {

// Keeps the tags in the order of the calls, so a double notice shows up as two entries instead of
// being lost.
class RecordingObserver : public CommandButtonObserver {
public:
    void tappedButton(CommandButton* button) override { taps.push_back(button->getTag()); }
    std::vector<int> taps;
};

// The buttons with the sample pack's sheet of button pictures and its font.
class CommandButtonTest : public testsupport::EngineTestFixture {
protected:
    std::vector<std::string> searchPaths() const override
    {
        return {testsupport::serverResourcesPath(), testsupport::packagedResourcesPath()};
    }
    void SetUp() override
    {
        EngineTestFixture::SetUp();
        // Drops the settings object so that the next use makes a new one. A test then does not see
        // values held in memory by an earlier one.
        engine::UserDefault::destroyInstance();
        ASSERT_TRUE(
            engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("images/battle/command_button.plist"));
    }
    void TearDown() override
    {
        // Runs before the base class is torn down, the reverse of the order in SetUp().
        engine::UserDefault::destroyInstance();
        EngineTestFixture::TearDown();
    }

    // Frames are stored under their full path, so the tables below can name just the file.
    static engine::SpriteFrame* frame(const std::string& file)
    {
        return engine::SpriteFrameCache::getInstance()->getSpriteFrameByName("images/battle/" + file);
    }
    // A single-target attack with ID 11. Passing "1" as the last argument makes a banned command.
    static engine::RefPtr<CharacterCommand> attack(const char* name = "Slash", const char* ban = "0")
    {
        return commandtest::command(
            {{"id", "11"}, {"type", "1"}, {"target", "1"}, {"name", name}, {"not_use_flg", ban}});
    }
    // The references in the list end with this call. From then on the array is what keeps the
    // commands alive.
    static engine::Array* commands(std::vector<engine::RefPtr<CharacterCommand>> list)
    {
        engine::Array* array = engine::Array::create();
        for (const auto& command : list) {
            array->addObject(command.get());
        }
        return array;
    }
};

struct ModeCase {
    const char* name;
    CommandButton::Mode mode;
    const char* frame;
    const char* selectedFrame;
    // Opacity runs from 0 to 255: 76 is about 30 percent, 153 is 60 percent.
    int labelOpacity;
    bool selectable;
    bool usable;
};

// A button can be selectable without being usable: NotUsableYet accepts a choice in advance. It
// shares its normal picture and label opacity with Sealed, which refuses taps, so those two are
// told apart by the selected picture and the two flags.
const ModeCase kModeCases[] = {
    {"Blank", CommandButton::MODE_BLANK, "battle-btn_.png", "battle-btn_2.png", 76, false, false},
    {"NotUsableYet", CommandButton::MODE_DISABLE, "battle-btn_3.png", "battle-btn.png", 153, true, false},
    {"Usable", CommandButton::MODE_ENABLE, "battle-btn_1.png", "battle-btn_2.png", 255, true, true},
    {"Sealed", CommandButton::MODE_SEAL, "battle-btn_3.png", "battle-btn_2.png", 153, false, false},
};

class CommandButtonModeTest : public CommandButtonTest, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(CommandButtonModeTest, TheModeChoosesFramesLabelAndWhetherTheButtonTakesTaps)
{
    const ModeCase& c = GetParam();
    engine::RefPtr<CommandButton> button = CommandButton::create();
    button->setupWithCommand(attack().get());
    // Through another mode, so every mode is a change.
    button->setMode(c.mode == CommandButton::MODE_SEAL ? CommandButton::MODE_ENABLE : CommandButton::MODE_SEAL);
    button->setMode(c.mode);
    EXPECT_TRUE(button->getModeSprite()->isFrameDisplayed(frame(c.frame)));
    EXPECT_TRUE(button->getSelectSprite()->isFrameDisplayed(frame(c.selectedFrame)));
    EXPECT_EQ(button->getNameLabel()->getOpacity(), c.labelOpacity);
    // A blank button hides the name of its command, though the command was set above.
    EXPECT_EQ(button->getNameLabel()->getString(), c.mode == CommandButton::MODE_BLANK ? "None" : "Slash");
    EXPECT_EQ(button->isSelectable(), c.selectable);
    EXPECT_EQ(button->isUsable(), c.usable);
}

INSTANTIATE_TEST_SUITE_P(Modes, CommandButtonModeTest, ::testing::ValuesIn(kModeCases),
                         [](const ::testing::TestParamInfo<ModeCase>& info) { return std::string(info.param.name); });

TEST_F(CommandButtonTest, ACommandShowsItsBadgesAndItsNameInLinesSplitAtHashes)
{
    engine::RefPtr<CommandButton> button = CommandButton::create();
    button->setupWithCommand(commandtest::command({{"id", "12"},
                                                   {"type", "5"},
                                                   {"target", "2"},
                                                   {"name", "Sleep#Mist"},
                                                   {"status", "suimin"},
                                                   {"buf", "1"},
                                                   {"turn", "2"},
                                                   {"per", "80"}})
                                 .get());
    // The hash in the name becomes a line break.
    EXPECT_EQ(button->getNameLabel()->getString(), "Sleep\nMist");
    // A button starts as not usable when it gets a command. Making it usable takes a later
    // setMode().
    EXPECT_EQ(button->getMode(), CommandButton::MODE_DISABLE);
    EXPECT_TRUE(button->getTypeSprite()->isFrameDisplayed(frame("battle-btn_skill_sleep.png")));
    EXPECT_TRUE(button->getTargetSprite()->isVisible());
    EXPECT_TRUE(button->getTargetSprite()->isFrameDisplayed(frame("battle-btn_random.png")));
    EXPECT_EQ(button->getTargetSprite()->getOpacity(), 200);
    EXPECT_EQ(button->getContentSize(), engine::Size(130.0f, 50.0f));

    // A single target has no badge.
    button->setupWithCommand(attack().get());
    // The same button is set up a second time, so the badge of the earlier command has to be
    // hidden again.
    EXPECT_FALSE(button->getTargetSprite()->isVisible());
    // The button shows its own copy: the command it was given may change or go.
    EXPECT_EQ(button->getCommandID(), 11);
    // The temporary command passed to the setup is gone by now, yet the button still has one to
    // return.
    EXPECT_NE(button->getCommand(), nullptr);
}

TEST_F(CommandButtonTest, ASilencedCharacterSealsItsSkillsButNotItsFirstCommand)
{
    engine::RefPtr<BattleUnit> unit = BattleUnit::createDummyWithCharacterNumber(1);
    ASSERT_NE(unit, nullptr);
    unit->setHP(100);
    // Checked before the silence is added: a healthy unit gets back the mode that was passed in,
    // even for a skill.
    EXPECT_EQ(CommandButton::getModeWithCharacterAbnormalStatus(unit.get(), 1, CommandButton::MODE_ENABLE),
              CommandButton::MODE_ENABLE);
    unit->addAbnormalEffect(BattleAbnormalEffect::create(6));
    // Without the effect in place, the unchanged mode at index 0 would prove nothing.
    ASSERT_TRUE(unit->isAddedAbnormalEffect(6));
    EXPECT_EQ(CommandButton::getModeWithCharacterAbnormalStatus(unit.get(), 0, CommandButton::MODE_ENABLE),
              CommandButton::MODE_ENABLE);
    // The index is the button's place in the row: 0 is exempt and 1 to 3 are sealed. It is added
    // to the message so a failure names the button.
    for (int index = 1; index <= 3; ++index) {
        EXPECT_EQ(CommandButton::getModeWithCharacterAbnormalStatus(unit.get(), index, CommandButton::MODE_ENABLE),
                  CommandButton::MODE_SEAL)
            << index;
    }
    // With no unit there is no status to look at, and the given mode comes back unchanged.
    EXPECT_EQ(CommandButton::getModeWithCharacterAbnormalStatus(nullptr, 2, CommandButton::MODE_DISABLE),
              CommandButton::MODE_DISABLE);
}

TEST_F(CommandButtonTest, TheSelectorFillsMissingCommandsWithBlanksAndSelectsTheFirst)
{
    engine::RefPtr<CommandSelector> selector = CommandSelector::create(CommandSelector::TYPE_CHILDS_PARENT);
    ASSERT_NE(selector, nullptr);
    ASSERT_EQ(selector->getCommandButtons().size(), 4u);
    // Two commands for four buttons, which leaves the last two blank.
    selector->setupCommandButtons(commands({attack("One"), attack("Two")}));
    RecordingObserver observer;
    selector->setButtonsObserver(&observer);
    const std::vector<int> tags = {1001, 1002, 1003, 1004};
    for (int i = 0; i < 4; ++i) {
        CommandButton* button = selector->getCommandButtonByIndex(i);
        EXPECT_EQ(button->getTag(), tags[static_cast<std::size_t>(i)]);
        EXPECT_EQ(selector->getCommandButtonIndex(button->getTag()), i);
        EXPECT_EQ(button->isSelected(), i == 0) << i;
        // Ends a touch on all four buttons in turn. The observer is expected to hear of the first
        // two only.
        button->onTouchEnded(nullptr, nullptr);
    }
    for (int i : {2, 3}) {
        CommandButton* blank = selector->getCommandButtonByIndex(i);
        EXPECT_EQ(blank->getMode(), CommandButton::MODE_BLANK);
        EXPECT_TRUE(blank->getModeSprite()->isFrameDisplayed(frame("battle-btn_.png")));
        EXPECT_EQ(blank->getNameLabel()->getString(), "None");
        EXPECT_EQ(blank->getNameLabel()->getOpacity(), 76);
    }
    EXPECT_EQ(observer.taps, (std::vector<int>{1001, 1002})) << "blank buttons ignore taps";
    // An unknown tag gives 4, one past the last index. Passing that on to
    // getCommandButtonByIndex() gives null, so a caller has to check for it.
    EXPECT_EQ(selector->getCommandButtonIndex(5), 4);
    EXPECT_EQ(selector->getCommandButtonByIndex(4), nullptr);
    // The row is drawn by the selector: the buttons' parts are its children, moved by the offset.
    EXPECT_EQ(selector->getCommandButtonByIndex(1)->getModeSprite()->getParent(), selector.get());
    // The second button starts at x 133, one button width of 130 after the first at 3, and 15 up.
    // The picture is placed by its centre, which adds half of 130 x 50, so 65 and 25.
    EXPECT_EQ(selector->getCommandButtonByIndex(1)->getModeSprite()->getPosition(),
              engine::Vec2(133.0f + 65.0f, 15.0f + 25.0f));
}

TEST_F(CommandButtonTest, SelectionFollowsTheBanAndFallsBackToTheDefaultTag)
{
    engine::RefPtr<CommandSelector> selector = CommandSelector::create(CommandSelector::TYPE_BUTTON_TYPE2);
    // The first and third commands are banned, the second and fourth are free.
    selector->setupCommandButtons(commands({attack("One", "1"), attack("Two"), attack("Three", "1"), attack("Four")}));
    for (CommandButton* button : selector->getCommandButtons()) {
        EXPECT_FALSE(button->isSelected()) << "a banned first button is not selected";
    }
    // The tag and the highlight are separate: the selector reports 1001 although the banned first
    // button is not shown as selected.
    EXPECT_EQ(selector->getSelectedCommandTag(), 1001);

    selector->setSelectingCommand(1002);
    EXPECT_TRUE(selector->getCommandButtonByIndex(1)->isSelected());
    // Choosing a banned button records its tag and still takes the highlight away from the second
    // button.
    selector->setSelectingCommand(1003);
    for (CommandButton* button : selector->getCommandButtons()) {
        EXPECT_FALSE(button->isSelected());
    }
    EXPECT_EQ(selector->getSelectedCommandTag(), 1003);
    // No button has the tag 999, so the selector falls back to 1001. That button is banned, so
    // again nothing is highlighted.
    selector->setSelectingCommand(999);
    for (CommandButton* button : selector->getCommandButtons()) {
        EXPECT_FALSE(button->isSelected());
    }
    EXPECT_EQ(selector->getSelectedCommandTag(), 1001);

    // Banning unselects; a blank button cannot be banned.
    CommandButton* second = selector->getCommandButtonByIndex(1);
    selector->setSelectingCommand(1002);
    // A ban that comes after the selection removes it at once, with no update in between.
    second->setBanned(true);
    EXPECT_FALSE(second->isSelected());
    engine::RefPtr<CommandButton> blank = CommandButton::create();
    blank->setupForBlank();
    // The request is ignored, because a blank button has no command to ban.
    blank->setBanned(true);
    EXPECT_FALSE(blank->isBanned());
}

// The chain is created by update() and not by the setup or the tap. A later tap then shakes it,
// and the observer hears nothing of either tap.
TEST_F(CommandButtonTest, ABannedButtonOnlyShakesItsChain)
{
    engine::RefPtr<CommandButton> button = CommandButton::create();
    button->setupWithCommand(attack("Locked", "1").get());
    RecordingObserver observer;
    button->setObserver(&observer);
    button->onTouchEnded(nullptr, nullptr);
    EXPECT_EQ(button->getChildByTag(CommandButton::kTagBanningEffect), nullptr) << "no chain before the update";
    button->update(0.0f);
    // The same tag is used for the chain as a child of the button and for the shaking action on
    // the chain. They are looked up through different calls, so they do not clash.
    engine::Node* chain = button->getChildByTag(CommandButton::kTagBanningEffect);
    ASSERT_NE(chain, nullptr);
    // Clears whatever the chain is already running, so an action found after the next tap must
    // have been started by that tap.
    chain->stopAllActions();
    button->onTouchEnded(nullptr, nullptr);
    EXPECT_NE(chain->getActionByTag(CommandButton::kTagBanningEffect), nullptr);
    EXPECT_TRUE(observer.taps.empty());
    button->removeAllEffect();
    EXPECT_EQ(button->getChildByTag(CommandButton::kTagBanningEffect), nullptr);
}

// Both kinds are asked to glow while unselected. The first kind refuses until selected() is
// called, while the second kind glows right away.
TEST_F(CommandButtonTest, TheSelectingGlowNeedsASelectionOnlyOnTheFirstKind)
{
    engine::RefPtr<CommandButton> button = CommandButton::create();
    engine::RefPtr<CommandButtonType2> type2 = CommandButtonType2::create();
    // The cast gives both entries the same type, which a braced list in a range loop needs.
    for (CommandButton* each : {button.get(), static_cast<CommandButton*>(type2.get())}) {
        each->setupWithCommand(attack().get());
        each->playSelectingEffect();
    }
    EXPECT_EQ(button->getChildByTag(CommandButton::kTagSelectingEffect), nullptr);
    EXPECT_NE(type2->getChildByTag(CommandButton::kTagSelectingEffect), nullptr);
    button->selected();
    button->playSelectingEffect();
    ASSERT_NE(button->getChildByTag(CommandButton::kTagSelectingEffect), nullptr);
    // Losing the selection takes the glow away at the next update.
    button->update(0.0f);
    // Losing the selection takes effect in two steps: the state changes here, and the update that
    // follows removes the glow.
    button->unselected();
    button->update(0.0f);
    EXPECT_EQ(button->getChildByTag(CommandButton::kTagSelectingEffect), nullptr);
    EXPECT_FALSE(button->getSelectSprite()->isVisible());
}

TEST_F(CommandButtonTest, AMissingPictureLeavesTheSpriteAsItIs)
{
    // Throws away the frames loaded in SetUp(). The cache made on next use is empty, so no picture
    // name can be found.
    engine::SpriteFrameCache::destroyInstance();
    engine::RefPtr<CommandButton> button = CommandButton::create();
    ASSERT_NE(button, nullptr);
    button->setupWithCommand(attack().get());
    button->setMode(CommandButton::MODE_ENABLE);
    // The sprite exists but has no texture. The rest of the setup still has to run, which the
    // label below confirms.
    EXPECT_EQ(button->getModeSprite()->getTexture(), nullptr);
    EXPECT_EQ(button->getNameLabel()->getString(), "Slash");
}

// ---- touches ------------------------------------------------------------------------------------

class CommandButtonTouchTest : public CommandButtonTest {
protected:
    void SetUp() override
    {
        CommandButtonTest::SetUp();
        _scene = engine::Scene::create();
        _selector = CommandSelector::create(CommandSelector::TYPE_CHILDS_PARENT);
        // Raising the row by 100 leaves room below the button for the touches that are meant to
        // miss it.
        _selector->setPosition(engine::Vec2(0.0f, 100.0f));
        // One command, so the first button takes taps and the other three are blank.
        _selector->setupCommandButtons(commands({attack()}));
        _selector->setButtonsObserver(&_observer);
        _scene->addChild(_selector.get());
        engine::Director::getInstance()->runWithScene(_scene.get());
        // A frame is stepped after the scene is handed over, so that it is running before a test
        // sends touches.
        _driver.stepFrames(1);
    }

    // The first button: 130 x 50 around (68, 140).
    static constexpr float kLeft = 3.0f;
    // The row's 100 plus the button's own offset of 15; the top edge is 50 higher.
    static constexpr float kBottom = 115.0f;
    static constexpr float kTop = 165.0f;

    engine::RefPtr<engine::Scene> _scene;
    engine::RefPtr<CommandSelector> _selector;
    RecordingObserver _observer;
    testsupport::FrameDriver _driver;
    // Must stay below _driver: members are initialized in the order of their declaration, and this
    // one is built from the driver.
    testsupport::TouchInjector _touches{_driver};
};

// The area runs from 115 - 18 = 97 up to 165 + 22 = 187. The points at 100 and 185 lie just
// inside, those at 95 and 190 just outside. To the left there is no such margin: x 1 misses the
// button, whose edge is at 3.
TEST_F(CommandButtonTouchTest, TheTouchAreaReachesEighteenBelowAndTwentyTwoAbove)
{
    const struct {
        const char* name;
        engine::Vec2 point;
        bool taps;
    } cases[] = {
        {"middle", {68.0f, 140.0f}, true},
        {"15 below the lower edge", {68.0f, kBottom - 15.0f}, true},
        {"20 below the lower edge", {68.0f, kBottom - 20.0f}, false},
        {"20 above the upper edge", {68.0f, kTop + 20.0f}, true},
        {"25 above the upper edge", {68.0f, kTop + 25.0f}, false},
        {"left of the button", {kLeft - 2.0f, 140.0f}, false},
    };
    for (const auto& c : cases) {
        _observer.taps.clear();
        _touches.tap(c.point);
        // Compares two yes or no answers. A hit means exactly one tap from the first button, so a
        // double notice would fail as well.
        EXPECT_EQ(_observer.taps == std::vector<int>{1001}, c.taps) << c.name;
    }
}

TEST_F(CommandButtonTouchTest, UnderTheDragControllerTheButtonHearsOnlyItsDragItemCalls)
{
    CommandButton* button = _selector->getCommandButtonByIndex(0);
    button->dragItemInit();
    _touches.tap(engine::Vec2(68.0f, 140.0f));
    EXPECT_TRUE(_observer.taps.empty()) << "its own listener is gone";

    engine::RefPtr<engine::Touch> touch = new engine::Touch();
    // The new touch starts with one reference of its own and RefPtr adds another. Releasing the
    // first leaves the RefPtr as the sole owner.
    touch->release();
    touch->setTouchInfo(0, engine::Vec2(68.0f, 140.0f));
    button->tappedBegan(touch.get(), nullptr);
    button->dragInside(touch.get(), nullptr);
    button->tappedEnded(touch.get(), nullptr);
    button->dragOutside(touch.get(), nullptr);
    // Four calls were made and two of them reach the observer, so the drag item calls stand in for
    // the removed listener without reporting every step.
    EXPECT_EQ(_observer.taps, (std::vector<int>{1001, 1001}));
    EXPECT_EQ(button->getGlobalPosition(), engine::Vec2(68.0f, 140.0f));

    _observer.taps.clear();
    // Brings the button's own listener back. Exactly one notice is expected, so it must not be
    // registered twice.
    button->reregisterTouchEvent();
    _touches.tap(engine::Vec2(68.0f, 140.0f));
    EXPECT_EQ(_observer.taps, (std::vector<int>{1001}));
}

// ---- the remembered selection ---------------------------------------------------------------------

TEST_F(CommandButtonTest, TheSelectionSurvivesTheDeckFile)
{
    {
        // The inner block ends this deck before the next one is created. Whatever the second deck
        // finds has to come from the file.
        Battle::DeckInfo deck(3);
        deck.load();
        ASSERT_NE(deck.getCommandSelectInfo(), nullptr);
        deck.getCommandSelectInfo()->setSelectedTag(2, 1003);
        deck.getCommandSelectInfo()->setSelectedTag(11, 1002);
        deck.update();
        ASSERT_TRUE(deck.save());
    }
    Battle::DeckInfo again(3);
    again.load();
    CommandSelectInfo* info = again.getCommandSelectInfo();
    ASSERT_NE(info, nullptr);
    // The second argument is returned when there is no entry. It differs from the stored tag here,
    // so a lost entry would be noticed.
    EXPECT_EQ(info->getSelectedTag(2, 1001), 1003);
    EXPECT_EQ(info->getSelectedTag(11, 1001), 1002);
    EXPECT_EQ(info->getSelectedTag(4, 1001), 1001) << "no entry";
    // The character number is the key, also as text: character 2 is found under "2".
    EXPECT_EQ(info->getSelectedTagMap().at("2").asString(), "1003") << "stored as text";

    engine::ValueMap map;
    // The key is there but its value is null. Reading it must give the fallback, the same as for a
    // missing key.
    map["5"] = engine::Value();
    CommandSelectInfo withNull{engine::Value(map)};
    EXPECT_EQ(withNull.getSelectedTag(5, 1004), 1004) << "a null entry";
    // A number is not a map, so the call leaves the old content, the single null entry, in place.
    withNull.setSelectedTagMap(engine::Value(7));
    EXPECT_EQ(withNull.getSelectedTagMap().size(), 1u) << "only a map replaces the map";
    withNull.resetSelectedTagMap();
    EXPECT_TRUE(withNull.getSelectedTagMap().empty());
}

TEST_F(CommandButtonTest, TheSelectionTypeIsAStoredSettingThatDefaultsToKeeping)
{
    // Nothing has been stored yet, so this is the default.
    EXPECT_EQ(CommandSelectInfo::getSelectionType(), CommandSelectInfo::SELECTION_TYPE_KEEP);
    CommandSelectInfo::setSelectionType(CommandSelectInfo::SELECTION_TYPE_ONCE);
    // Drops the settings held in memory, so the value read next must come from storage. The
    // fallback of 0 in that read differs from the expected 1 for the same reason.
    engine::UserDefault::destroyInstance();
    EXPECT_EQ(engine::UserDefault::getInstance()->getIntegerForKey("commandSelectionType", 0), 1);
    EXPECT_EQ(CommandSelectInfo::getSelectionType(), CommandSelectInfo::SELECTION_TYPE_ONCE);
}

} // namespace
