/*
 * Writes one boolean under a fixed list of keys in the shared key-value store and flushes the
 * store at the end.
 */
#include "support/DebugTools.h"

#include "engine/platform/UserDefault.h"

namespace testsupport {

void storeEveryDebugSwitch(bool on)
{
    // A key that is not listed here keeps whatever value the store already had, so a new switch
    // needs its own entry.
    static const char* const kKeys[] = {
        "def_battle_unit_dead_fast",
        "def_battle_enemy_kill_fast",
        "def_battle_last_stage",
        "def_battle_mp_max",
        "def_tutorial_skip",
        "def_display_fps",
        "def_high_speed",
        "def_battle_always_critical",
        "def_battle_always_buff_effect",
        "def_battle_always_abnormal_effect",
        "def_battle_character_touch_rect",
        "def_battle_character_wait",
        "def_battle_character_elapsed_turn",
        "def_battle_character_buff_and_st",
        "def_battle_end_parameters",
        "def_battle_system_parameters",
        "def_battle_enemy_parameters",
        "def_battle_unit_non_damage",
        "def_battle_enemy_non_damage",
        "def_battle_loop_quest",
    };
    engine::UserDefault* store = engine::UserDefault::getInstance();
    for (const char* key : kKeys) {
        store->setBoolForKey(key, on);
    }
    // One flush after the last key covers the whole batch of writes.
    store->flush();
}

} // namespace testsupport
