#pragma once
// Numbers of the game flow: stages, step kinds, battle modes and the screen
// to reopen when the main scene is entered.

enum GAME_STAGE {
    GAME_STAGE_NONE = 0,
    GAME_STAGE_LOGIN = 1,
    GAME_STAGE_REGISTER = 2,
    GAME_STAGE_LOGOUT = 3,
    GAME_STAGE_NETWORK_ERROR = 4,
    GAME_STAGE_SERVER_LIST = 5,
    GAME_STAGE_SERVER_SIMPLE = 6,
    GAME_STAGE_ROLE_LIST = 7,
    GAME_STAGE_ROLE_CREATE = 8,
    GAME_STAGE_LOADING = 9,
    GAME_STAGE_MAIN_SCENE = 10,
    GAME_STAGE_MAIN_BATTLE = 11,
    GAME_STAGE_UPDATE_RES = 12,
    GAME_STAGE_NEW_GUI = 13,
};

// The step of a stage that `ExecuteGameStage` runs.
enum GAME_STAGE_STEP {
    GAME_STAGE_STEP_ENTER = 0,
    GAME_STAGE_STEP_UPDATE = 1,
    GAME_STAGE_STEP_LEAVE = 2,
};

enum BATTLE_MODE {
    BATTLE_MODE_NONE = 0,
    BATTLE_MODE_GUIDE = 1,
    BATTLE_MODE_PVE = 2,
    BATTLE_MODE_PVP = 3,
    BATTLE_MODE_LC = 4,
    BATTLE_MODE_LC_TEAM = 5,
    BATTLE_MODE_SS = 6,
};

enum GAME_LAYER {
    GAME_LAYER_NONE = 0,
    GAME_LAYER_ZONE_MAP = 1,
    GAME_LAYER_PVP = 2,
    GAME_LAYER_LIANG_CHE = 3,
    GAME_LAYER_STARRY_SKY = 4,
};
