#pragma once

#include "Battle/CharacterCommand.h"

#include "engine/base/Ref.h"

#include <string>

// The rules that choose a command button's pictures: its can-use and selected frames by the
// command's colour, its type badge, its target badge, its banned chain, and the menu icon the
// menu pages show for a command. All button pictures are names of files under "images/battle"; the
// menu icons are full paths.
class CommandResourcePicker : public engine::Ref {
public:
    // What a command's frames look like.
    enum ColorType : int {
        COLOR_TYPE_ATTACK = 0,
        COLOR_TYPE_RECOVERY = 1,
        COLOR_TYPE_BUFF_UP = 2,
        COLOR_TYPE_BUFF_DOWN = 3,
        COLOR_TYPE_SPECIAL = 4,
        COLOR_TYPE_REGENE = 5,
    };

    static constexpr const char* kTargetNone = "none";
    static constexpr const char* kBannedFile = "btn_chain.png";

    ENGINE_CREATE_FUNC(CommandResourcePicker)

    virtual bool init() { return true; }

    // The colour type of a command (attack for no command).
    int getTypeOfColor(const CharacterCommand* command) const;
    static int getTypeOfColorForBuff(bool down) { return down ? COLOR_TYPE_BUFF_DOWN : COLOR_TYPE_BUFF_UP; }
    static int getTypeOfColorForAbnormal(const std::string& code);

    std::string getFileForCanUseOfButton(const CharacterCommand* command) const;
    std::string getFileForSelectedOfButton(const CharacterCommand* command) const;
    std::string getFileForIcon(const CharacterCommand* command) const;
    static std::string getFileForTargetOfButton(int targetType);
    std::string getFileForTargetOfButton(const CharacterCommand* command) const;
    static std::string getFileForBannedOfButton() { return kBannedFile; }
    // The type badge of a command; empty when it has none.
    std::string getFileForTypeOfButton(const CharacterCommand* command) const;
    // The type badge from a command type and its first effect's category, status code and sign.
    static std::string getFileForTypeOfButton(int commandType, int category, const std::string& code, bool down);
    // The badge of a buff code written into `out`; a code without badge leaves `out` as it is.
    static void setBuffFileForType(std::string& out, bool down, const std::string& code);
    // The badge of a status code written into `out`; a code without badge leaves `out` as it is.
    static void setStatusFileForType(std::string& out, const std::string& code);

private:
    // The command's first effect: category none and value 0 when it has no effect.
    static CharacterCommand::Effect firstEffect(const CharacterCommand* command);
};
