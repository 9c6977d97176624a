/*
 * Maps a command to picture names in two independent ways: through a colour type, which selects
 * the frames and the menu icon, and through badge rules for type and target. Both ways look only
 * at the command's first effect, whose sign tells raising from lowering and whose code picks the
 * status or buff. The picker holds no state, so the same command gives the same names each time. A
 * new command type needs a case in both getTypeOfColor and getFileForTypeOfButton, otherwise it
 * looks like an attack.
 */
#include "Battle/PartyStatus/CommandResourcePicker.h"

#include "Battle/StatusEffect.h"

namespace {

using Buff = StatusEffect::Buff;
using Abnormal = StatusEffect::Abnormal;

struct ColorFiles {
    const char* canUse;
    const char* selected;
};

// By colour type, attack first.
constexpr ColorFiles kColorFiles[] = {
    {"battle-btn_1.png", "battle-btn_2.png"}, {"battle-btn_4.png", "battle-btn_5.png"},
    {"battle-btn_8.png", "battle-btn_9.png"}, {"battle-btn_14.png", "battle-btn_15.png"},
    {"battle-btn_6.png", "battle-btn_7.png"}, {"battle-btn_10.png", "battle-btn_11.png"},
};

// The table is indexed by the ColorType value, so its rows must stay in the order of that enum:
// COLOR_TYPE_BUFF_DOWN is 3 and gives battle-btn_14.png and battle-btn_15.png. A value outside the
// table, such as -1 or 6, falls back to row 0, the attack frames.
const ColorFiles& colorFiles(int colorType)
{
    const bool known = colorType >= 0 && colorType < static_cast<int>(std::size(kColorFiles));
    return kColorFiles[known ? colorType : 0];
}

constexpr const char* kBadgeHeal = "battle-btn_skill_heal1.png";
constexpr const char* kBadgeAbnormalRecovery = "battle-btn_skill_heal3.png";
constexpr const char* kBadgeAttack = "battle-btn_skill_attack.png";

} // namespace

// Failure returns a fresh Effect instead of the local one, so nothing getEffect may have written
// before failing reaches the caller.
CharacterCommand::Effect CommandResourcePicker::firstEffect(const CharacterCommand* command)
{
    CharacterCommand::Effect effect;
    if (command == nullptr || !command->getEffect(effect, 0)) {
        return CharacterCommand::Effect{};
    }
    return effect;
}

// Only regeneration has its own colour; any other code, an empty one included, gets the special
// colour.
int CommandResourcePicker::getTypeOfColorForAbnormal(const std::string& code)
{
    return code == Abnormal::CODE_REGENE ? COLOR_TYPE_REGENE : COLOR_TYPE_SPECIAL;
}

int CommandResourcePicker::getTypeOfColor(const CharacterCommand* command) const
{
    if (command == nullptr) {
        return COLOR_TYPE_ATTACK;
    }
    const CharacterCommand::Effect effect = firstEffect(command);
    // Only a negative value lowers: -20 gives the buff-down colour, while 0 counts as raising.
    const bool down = effect.value < 0;
    switch (command->getType()) {
    case COMMAND_TYPE_RECOVERY:
    case COMMAND_TYPE_RECOVERY_PLUS:
        return COLOR_TYPE_RECOVERY;
    case COMMAND_TYPE_BUFF:
        return getTypeOfColorForBuff(down);
    case COMMAND_TYPE_DEBUFF:
    case COMMAND_TYPE_STATUS_RECOVERY:
        return COLOR_TYPE_SPECIAL;
    case COMMAND_TYPE_STATUS:
        return getTypeOfColorForAbnormal(effect.status);
    // These two types say only whom the command is aimed at, so the colour comes from the category
    // of the first effect. A to-party command whose effect is a buff of value 15 gets the buff-up
    // colour, not the recovery one.
    case COMMAND_TYPE_TO_OPPONENT:
    case COMMAND_TYPE_TO_PARTY:
        if (effect.category == CharacterCommand::EFFECT_CATEGORY_BUFF) {
            return getTypeOfColorForBuff(down);
        }
        if (effect.category == CharacterCommand::EFFECT_CATEGORY_ABNORMAL) {
            return getTypeOfColorForAbnormal(effect.status);
        }
        // A to-opponent command with neither kind of effect has no colour of its own: it looks
        // like an attack.
        return command->getType() == COMMAND_TYPE_TO_PARTY ? COLOR_TYPE_RECOVERY : COLOR_TYPE_ATTACK;
    default:
        return COLOR_TYPE_ATTACK;
    }
}

std::string CommandResourcePicker::getFileForCanUseOfButton(const CharacterCommand* command) const
{
    return colorFiles(getTypeOfColor(command)).canUse;
}

std::string CommandResourcePicker::getFileForSelectedOfButton(const CharacterCommand* command) const
{
    return colorFiles(getTypeOfColor(command)).selected;
}

std::string CommandResourcePicker::getFileForIcon(const CharacterCommand* command) const
{
    // The colour type decides the icon first; the target matters only for the attack colour, which
    // the default case lets through to the checks below. A multi-target recovery therefore shows
    // the same icon as a single-target one.
    switch (getTypeOfColor(command)) {
    case COLOR_TYPE_RECOVERY:
        return "images/common/command_icon_recovery.png";
    case COLOR_TYPE_BUFF_UP:
        return "images/common/command_icon_buff.png";
    case COLOR_TYPE_BUFF_DOWN:
        return "images/common/command_icon_debuff.png";
    case COLOR_TYPE_SPECIAL:
    case COLOR_TYPE_REGENE:
        return "images/common/command_icon_special.png";
    default:
        break;
    }
    const int target = command != nullptr ? command->getTarget() : COMMAND_TARGET_ALONE;
    if (target == COMMAND_TARGET_MULTI) {
        return "images/common/command_icon_attack_multi.png";
    }
    if (target == COMMAND_TARGET_ALL) {
        return "images/common/command_icon_attack_all.png";
    }
    return "images/common/command_icon_attack_alone.png";
}

std::string CommandResourcePicker::getFileForTargetOfButton(int targetType)
{
    if (targetType == COMMAND_TARGET_MULTI) {
        return "battle-btn_random.png";
    }
    if (targetType == COMMAND_TARGET_ALL) {
        return "battle-btn_all.png";
    }
    // This is the word "none", not an empty string, so a check for a missing target badge has to
    // compare with kTargetNone.
    return kTargetNone;
}

std::string CommandResourcePicker::getFileForTargetOfButton(const CharacterCommand* command) const
{
    return getFileForTargetOfButton(command != nullptr ? command->getTarget() : COMMAND_TARGET_MINE);
}

std::string CommandResourcePicker::getFileForTypeOfButton(const CharacterCommand* command) const
{
    if (command == nullptr) {
        return kBadgeAttack;
    }
    const CharacterCommand::Effect effect = firstEffect(command);
    // The status field carries the code for buffs as well as for abnormal states; the command type
    // and the category decide which of the two code lists it is looked up in.
    return getFileForTypeOfButton(command->getType(), effect.category, effect.status, effect.value < 0);
}

std::string CommandResourcePicker::getFileForTypeOfButton(int commandType, int category, const std::string& code,
                                                          bool down)
{
    std::string file;
    switch (commandType) {
    case COMMAND_TYPE_RECOVERY:
    case COMMAND_TYPE_RECOVERY_PLUS:
        return kBadgeHeal;
    case COMMAND_TYPE_BUFF:
        // The name starts empty here, so a buff code without a badge gives an empty name.
        setBuffFileForType(file, down, code);
        return file;
    case COMMAND_TYPE_DEBUFF:
    case COMMAND_TYPE_STATUS_RECOVERY:
        return kBadgeAbnormalRecovery;
    case COMMAND_TYPE_STATUS:
        setStatusFileForType(file, code);
        return file;
    case COMMAND_TYPE_TO_PARTY:
        // The heal badge is set first as the fallback, because the setters leave the name alone
        // for an unknown code. A to-party command with an attack buff ends with
        // battle-btn_skill_a_up.png, one with an unknown code keeps the heal badge, and a
        // to-opponent command with that code gets an empty name.
        file = kBadgeHeal;
        [[fallthrough]];
    case COMMAND_TYPE_TO_OPPONENT:
        if (category == CharacterCommand::EFFECT_CATEGORY_BUFF) {
            setBuffFileForType(file, down, code);
        } else if (category == CharacterCommand::EFFECT_CATEGORY_ABNORMAL) {
            setStatusFileForType(file, code);
        }
        return file;
    default:
        return kBadgeAttack;
    }
}

void CommandResourcePicker::setBuffFileForType(std::string& out, bool down, const std::string& code)
{
    if (code == Buff::CODE_ATTACK) {
        out = down ? "battle-btn_skill_a_down.png" : "battle-btn_skill_a_up.png";
    } else if (code == Buff::CODE_DEFENSE || code == Buff::CODE_RESIST) {
        out = down ? "battle-btn_skill_d_down.png" : "battle-btn_skill_d_up.png";
    } else if (code == Buff::CODE_SPEED) {
        out = down ? "battle-btn_skill_s_down.png" : "battle-btn_skill_s_up.png";
    } else if (code == Buff::CODE_RECOVERY) {
        out = down ? "battle-btn_skill_r_down.png" : "battle-btn_skill_r_up.png";
    } else if (code == Buff::CODE_WALL) {
        // A wall only ever protects: it has no lowering badge.
        out = "battle-btn_skill_d_up.png";
    }
}

void CommandResourcePicker::setStatusFileForType(std::string& out, const std::string& code)
{
    if (code == Abnormal::CODE_POISON) {
        out = "battle-btn_skill_poison.png";
    } else if (code == Abnormal::CODE_PARALYSIS) {
        out = "battle-btn_skill_paralyze.png";
    } else if (code == Abnormal::CODE_SLEEP) {
        out = "battle-btn_skill_sleep.png";
    } else if (code == Abnormal::CODE_PETRIFY) {
        out = "battle-btn_skill_petrify.png";
    } else if (code == Abnormal::CODE_REGENE) {
        out = "battle-btn_skill_heal2.png";
    }
}
