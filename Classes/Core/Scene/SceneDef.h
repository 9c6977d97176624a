#pragma once

// Scene ids and scene transitions. Every scene change names its target by id; the scene manager
// builds the scene that belongs to the id.
namespace scene_def {

// The ids the game uses. Ids without a name (18, 29, 37 to 39, and anything outside 1 to 49)
// build nothing; 0 is the id of a scene the manager did not build.
enum SceneId : int {
    SCENE_NONE = 0,
    SCENE_LAUNCH_IMAGE = 1,
    SCENE_ATTENTION = 2,
    SCENE_TITLE = 3,
    SCENE_WEB = 4,
    SCENE_DOWNLOAD = 5,
    SCENE_MAINTENANCE = 6,
    SCENE_WEB_TAKING_OVER = 7,
    SCENE_BATTLE = 8,
    SCENE_BATTLE_TUTORIAL = 9,
    SCENE_OPENING = 10,
    SCENE_BATTLE_RESULT = 11,
    SCENE_GACHA = 12,
    SCENE_SPEAK = 13,
    SCENE_EQUIP_REFINE = 14,
    SCENE_EQUIP_MAKE = 15,
    SCENE_UNIT_MIX = 16,
    SCENE_UNIT_EVOLUTION = 17,
    SCENE_BEGINNER_MISSION = 19,
    SCENE_EVENT_SUMMARY = 20,
    SCENE_MENU_PAGE = 21,
    SCENE_DEBUG = 22,
    SCENE_DEBUG_CONFIG = 23,
    SCENE_TEST = 24,
    SCENE_TEST_LAYER = 25,
    SCENE_TEST_BATTLE = 26,
    SCENE_TEST_BATTLE_CHARACTER = 27,
    SCENE_TEST_BATTLE_BOSS = 28,
    SCENE_TEST_BATTLE_AT = 30,
    SCENE_TEST_BATTLE_BG = 31,
    SCENE_TEST_SOUND = 32,
    SCENE_TEST_BATTLE_DATA = 33,
    SCENE_TEST_SOUND_STRESS = 34,
    SCENE_TEST_LABEL = 35,
    SCENE_TEST_FONT = 36,
    SCENE_DEBUG_SPEAK_SELECT = 40,
    SCENE_TEST_SPEAK = 41,
    SCENE_TEST_CRASH = 42,
    SCENE_TEST_DATA_IMPORT = 43,
    SCENE_LOCAL_IP = 44,
    SCENE_IMPERSONATE = 45,
    SCENE_DEBUG_DL = 46,
    SCENE_DEBUG_EVENT_SUMMARY_SELECT = 47,
    SCENE_TEST_EVENT_SUMMARY = 48,
    SCENE_LOGO = 49,
};

// The transitions a scene change may use; the duration is always the caller's.
enum SceneTransitionType : int {
    TRANSITION_INVALID = 0,
    TRANSITION_SLIDE_IN_TOP = 1,
    TRANSITION_SLIDE_IN_BOTTOM = 2,
    TRANSITION_SLIDE_IN_LEFT = 3,
    TRANSITION_SLIDE_IN_RIGHT = 4,
    TRANSITION_FADE_BLACK = 5,
    TRANSITION_FADE_WHITE = 6,
    TRANSITION_FLIP_UP_OVER = 7,
    TRANSITION_FLIP_DOWN_OVER = 8,
    TRANSITION_FLIP_LEFT_OVER = 9,
    TRANSITION_FLIP_RIGHT_OVER = 10,
    TRANSITION_TURN_OFF_TILES = 11,
    TRANSITION_ENUM_COUNT = 12,
};

} // namespace scene_def
