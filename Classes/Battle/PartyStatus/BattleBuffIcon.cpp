/*
 * Picks a buff's picture from a fixed table by its kind and value, and sets it as the icon's
 * texture once the base class's setupOfKind has returned true.
 */
#include "Battle/PartyStatus/BattleBuffIcon.h"

#include "Battle/BattleBuffEffect.h"

namespace {

struct BuffFiles {
    int id;
    const char* up;
    const char* down;
};

// The wall (6) has no picture: it shows on the stage instead.
constexpr BuffFiles kFiles[] = {
    {1, "icon_a_up.png", "icon_a_down.png"}, {2, "icon_d_up.png", "icon_d_down.png"},
    {3, "icon_r_up.png", "icon_r_down.png"}, {4, "icon_s_up.png", "icon_s_down.png"},
    {5, "icon_armor.png", "icon_armor.png"},
};

} // namespace

std::string BattleBuffIcon::fileOf(int buffId, int value)
{
    for (const BuffFiles& files : kFiles) {
        if (files.id == buffId) {
            // A value of 0 counts as down: kind 1 with 0 gives icon_a_down.png.
            return value >= 1 ? files.up : files.down;
        }
    }
    return std::string();
}

void BattleBuffIcon::setupWithEffect(BattleBuffEffect* effect)
{
    if (setupOfKind(effect, CATEGORY_BUFF)) {
        updateTexture(fileOf(getEffectType(), getEffectValue()));
    }
}
