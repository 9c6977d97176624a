/*
 * Checks which picture names a battle command gets for its button and menu icon, against a table
 * of expected results. Each table row becomes one named test that builds a command from text
 * fields, asks the picker for every output, then fills a button resource from the same command and
 * expects the same names back. Two plain tests cover what the table leaves out: commands that
 * cannot be shown, and the static helpers that work on loose parts instead of a whole command.
 * Rows share no state, so their order does not matter.
 */
#include "Battle/PartyStatus/CommandResourcePicker.h"
#include "Battle/PartyStatus/CommandButtonResource.h"
#include "CommandTestData.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Rows are filled by position, so a field inserted in the middle shifts the values of every row
// after it. The fields up to buf feed the command and the rest are expected results.
struct PickerCase {
    // Becomes the last part of the test's name, so it must be unique in the table and hold only
    // letters, digits or underscores.
    const char* name;
    // Types 11 and 12 are expected to look like 1 and 2. Types 13 and 14 take their look from the
    // effect: 13 with "def" and "-20" gives colour 3, but 13 without an effect gives the attack
    // colour 0.
    const char* type;
    // Decides the target badge whatever the type: 0 and 1 give "none", 2 the random badge, 3 the
    // all badge. For colour 0 it also picks between the alone, multi and all icons.
    const char* target;
    const char* status;
    // The sign picks the direction of a buff: "atk" with "20" gives colour 2 and the up badge,
    // "spd" with "-10" gives colour 3 and the down badge. "wall" is the exception, keeping its up
    // badge at "-5" while the colour still turns to 3.
    const char* buf;
    // Each colour goes with one fixed pair of frames: 0 with 1 and 2, 1 with 4 and 5, 2 with 8 and
    // 9, 3 with 14 and 15, 4 with 6 and 7, 5 with 10 and 11.
    int colorType;
    const char* canUse;
    const char* selected;
    const char* badge;
    // Follows the colour rather than the type: 1 is recovery, 2 buff, 3 debuff, 4 and 5 both
    // special, while 0 is an attack icon chosen by target.
    const char* icon;
    // "none" is the literal text the picker returns when there is no target badge, so code using
    // it has to compare with that word.
    const char* targetBadge;
};

// Command type, target and first effect in; colour type, frames, badges and menu icon out.
const PickerCase kPickerCases[] = {
    {"AttackAlone", "1", "1", "", "", 0, "battle-btn_1.png", "battle-btn_2.png", "battle-btn_skill_attack.png",
     "images/common/command_icon_attack_alone.png", "none"},
    {"AttackMulti", "1", "2", "", "", 0, "battle-btn_1.png", "battle-btn_2.png", "battle-btn_skill_attack.png",
     "images/common/command_icon_attack_multi.png", "battle-btn_random.png"},
    {"AttackAll", "11", "3", "", "", 0, "battle-btn_1.png", "battle-btn_2.png", "battle-btn_skill_attack.png",
     "images/common/command_icon_attack_all.png", "battle-btn_all.png"},
    {"Recovery", "2", "0", "", "", 1, "battle-btn_4.png", "battle-btn_5.png", "battle-btn_skill_heal1.png",
     "images/common/command_icon_recovery.png", "none"},
    {"RecoveryPlus", "12", "3", "", "", 1, "battle-btn_4.png", "battle-btn_5.png", "battle-btn_skill_heal1.png",
     "images/common/command_icon_recovery.png", "battle-btn_all.png"},
    {"BuffAttackUp", "3", "0", "atk", "20", 2, "battle-btn_8.png", "battle-btn_9.png", "battle-btn_skill_a_up.png",
     "images/common/command_icon_buff.png", "none"},
    {"BuffSpeedDown", "3", "1", "spd", "-10", 3, "battle-btn_14.png", "battle-btn_15.png",
     "battle-btn_skill_s_down.png", "images/common/command_icon_debuff.png", "none"},
    {"BuffResistDown", "3", "1", "resist", "-5", 3, "battle-btn_14.png", "battle-btn_15.png",
     "battle-btn_skill_d_down.png", "images/common/command_icon_debuff.png", "none"},
    {"BuffWallHasNoDownBadge", "3", "0", "wall", "-5", 3, "battle-btn_14.png", "battle-btn_15.png",
     "battle-btn_skill_d_up.png", "images/common/command_icon_debuff.png", "none"},
    {"BuffRecoveryUp", "3", "0", "re", "10", 2, "battle-btn_8.png", "battle-btn_9.png", "battle-btn_skill_r_up.png",
     "images/common/command_icon_buff.png", "none"},
    {"Debuff", "4", "1", "", "", 4, "battle-btn_6.png", "battle-btn_7.png", "battle-btn_skill_heal3.png",
     "images/common/command_icon_special.png", "none"},
    {"StatusRecovery", "6", "0", "", "", 4, "battle-btn_6.png", "battle-btn_7.png", "battle-btn_skill_heal3.png",
     "images/common/command_icon_special.png", "none"},
    {"StatusPoison", "5", "1", "doku", "1", 4, "battle-btn_6.png", "battle-btn_7.png", "battle-btn_skill_poison.png",
     "images/common/command_icon_special.png", "none"},
    {"StatusRegene", "5", "0", "regene", "1", 5, "battle-btn_10.png", "battle-btn_11.png", "battle-btn_skill_heal2.png",
     "images/common/command_icon_special.png", "none"},
    {"StatusSilenceHasNoBadge", "5", "1", "chinmoku", "1", 4, "battle-btn_6.png", "battle-btn_7.png", "",
     "images/common/command_icon_special.png", "none"},
    {"ToOpponentBuffDown", "13", "1", "def", "-20", 3, "battle-btn_14.png", "battle-btn_15.png",
     "battle-btn_skill_d_down.png", "images/common/command_icon_debuff.png", "none"},
    {"ToOpponentSleep", "13", "2", "suimin", "1", 4, "battle-btn_6.png", "battle-btn_7.png",
     "battle-btn_skill_sleep.png", "images/common/command_icon_special.png", "battle-btn_random.png"},
    {"ToOpponentWithoutEffectLooksLikeAnAttack", "13", "1", "", "", 0, "battle-btn_1.png", "battle-btn_2.png", "",
     "images/common/command_icon_attack_alone.png", "none"},
    {"ToPartyWithoutEffect", "14", "0", "", "", 1, "battle-btn_4.png", "battle-btn_5.png", "battle-btn_skill_heal1.png",
     "images/common/command_icon_recovery.png", "none"},
    {"ToPartyRegene", "14", "3", "regene", "1", 5, "battle-btn_10.png", "battle-btn_11.png",
     "battle-btn_skill_heal2.png", "images/common/command_icon_special.png", "battle-btn_all.png"},
    {"ToPartySilenceKeepsTheHealBadge", "14", "0", "chinmoku", "1", 4, "battle-btn_6.png", "battle-btn_7.png",
     "battle-btn_skill_heal1.png", "images/common/command_icon_special.png", "none"},
    {"Special", "8", "1", "", "", 0, "battle-btn_1.png", "battle-btn_2.png", "battle-btn_skill_attack.png",
     "images/common/command_icon_attack_alone.png", "none"},
};

class CommandResourcePickerTest : public ::testing::TestWithParam<PickerCase> {};

TEST_P(CommandResourcePickerTest, PicksThePicturesOfTheCommand)
{
    const PickerCase& c = GetParam();
    // The id is an ordinary positive one, which keeps the blank frame of unshowable commands out
    // of these results. Id, turn and per are the same for every row, so no difference between rows
    // can come from them.
    engine::RefPtr<CharacterCommand> command = commandtest::command({{"id", "7"},
                                                                     {"type", c.type},
                                                                     {"target", c.target},
                                                                     {"status", c.status},
                                                                     {"buf", c.buf},
                                                                     {"turn", "3"},
                                                                     {"per", "100"}});
    engine::RefPtr<CommandResourcePicker> picker = CommandResourcePicker::create();
    EXPECT_EQ(picker->getTypeOfColor(command.get()), c.colorType);
    EXPECT_EQ(picker->getFileForCanUseOfButton(command.get()), c.canUse);
    EXPECT_EQ(picker->getFileForSelectedOfButton(command.get()), c.selected);
    EXPECT_EQ(picker->getFileForTypeOfButton(command.get()), c.badge);
    EXPECT_EQ(picker->getFileForIcon(command.get()), c.icon);
    EXPECT_EQ(picker->getFileForTargetOfButton(command.get()), c.targetBadge);

    // The button's resource keeps exactly what the picker chose.
    engine::RefPtr<CommandButtonResource> resource = CommandButtonResource::create();
    resource->setupWithCommand(command.get());
    EXPECT_EQ(resource->getFileForCanUse(), c.canUse);
    EXPECT_EQ(resource->getFileForType(), c.badge);
    EXPECT_EQ(resource->getFileForTarget(), c.targetBadge);
    EXPECT_EQ(resource->getFileForSelected(), c.selected);
    // This picture does not depend on the command; the blank-frame test below expects the same
    // name.
    EXPECT_EQ(resource->getFileForBanned(), "btn_chain.png");
}

// The generator turns the row's name into the suffix, as in
// Commands/CommandResourcePickerTest.PicksThePicturesOfTheCommand/AttackAlone, so a failure names
// its row instead of an index.
INSTANTIATE_TEST_SUITE_P(Commands, CommandResourcePickerTest, ::testing::ValuesIn(kPickerCases),
                         [](const ::testing::TestParamInfo<PickerCase>& info) { return std::string(info.param.name); });

TEST(CommandButtonResourceTest, CommandsThatCannotBeShownGetTheBlankFrameEverywhere)
{
    engine::RefPtr<CommandButtonResource> resource = CommandButtonResource::create();
    for (const char* id : {"-1", "-10"}) {
        SCOPED_TRACE(id);
        // Type 2 and target 3 would otherwise call for a recovery frame and the all badge, so a
        // blank frame here can only come from the id.
        engine::RefPtr<CharacterCommand> command = commandtest::command({{"id", id}, {"type", "2"}, {"target", "3"}});
        resource->setupWithCommand(command.get());
        // The banned picture is left out of this list because it keeps its own name even when the
        // other four go blank.
        for (auto index : {CommandButtonResource::SPRITE_INDEX_CAN_USE, CommandButtonResource::SPRITE_INDEX_TYPE,
                           CommandButtonResource::SPRITE_INDEX_TARGET, CommandButtonResource::SPRITE_INDEX_SELECTED}) {
            EXPECT_EQ(resource->getFileBySpriteIndex(index), "battle-btn_.png");
        }
        EXPECT_EQ(resource->getFileForBanned(), "btn_chain.png");
    }
    // A null command is accepted and handled like the two ids above, so callers may pass an empty
    // slot.
    resource->setupWithCommand(nullptr);
    EXPECT_EQ(resource->getFileForCanUse(), "battle-btn_.png");
    EXPECT_EQ(CommandButtonResource::create()->getFileForCanUse(), "") << "nothing stored yet";
}

// The badge helpers write through a reference and touch it only for codes they know, so the caller
// must put a default in first. The row ToPartySilenceKeepsTheHealBadge expects the same outcome
// for a whole command.
TEST(CommandResourcePickerPartsTest, BadgesFromPartsLeaveUnknownCodesAlone)
{
    std::string badge = "kept.png";
    CommandResourcePicker::setBuffFileForType(badge, true, "unknown");
    EXPECT_EQ(badge, "kept.png");
    CommandResourcePicker::setStatusFileForType(badge, "mahi");
    EXPECT_EQ(badge, "battle-btn_skill_paralyze.png");
    CommandResourcePicker::setStatusFileForType(badge, "sekika");
    EXPECT_EQ(badge, "battle-btn_skill_petrify.png");
    // True stands for a lowering buff: 3 is the colour the table expects for negative amounts, and
    // false further down yields the up badge.
    EXPECT_EQ(CommandResourcePicker::getTypeOfColorForBuff(true), 3);
    // "regene" has a colour of its own, whereas the other status codes in the table get 4.
    EXPECT_EQ(CommandResourcePicker::getTypeOfColorForAbnormal("regene"), 5);
    // With type 13 the effect picks the badge, so "atk" gives the same picture as in the type 3
    // row.
    EXPECT_EQ(CommandResourcePicker::getFileForTypeOfButton(13, CharacterCommand::EFFECT_CATEGORY_BUFF, "atk", false),
              "battle-btn_skill_a_up.png");
}

} // namespace
