// The numbered windows of the window registry, in one place: the frame's dispatch orders, the
// registry's flags and every opener that says where it came from name them from here. The numbers
// are the windows' own (A11_Open opens window 11); missing numbers have no window.
#pragma once

enum WindowId : int {
    kWinNone = -1,               // no window: an opener that came from nowhere in particular
    kWin1Level = 1,              // a level being played (level/level_screen)
    kWin3Map = 3,                // the world map's buttons and panels (map/a3_map_screen)
    kWin4IngameMenu = 4,         // the in-level menu (level/a4_ingame_menu)
    kWin5Options = 5,            // the options (windows/a5_options)
    kWin6Hero = 6,               // a hero's page (map/a6_hero_window)
    kWin7Levels = 7,             // the levels book (map/a7_levels_window)
    kWin8Tip = 8,                // a tip (level/a8_tip_window)
    kWin9PlayerList = 9,         // the player list (map/a9_player_list)
    kWin10ExitConfirm = 10,      // the question whether to leave the game (map/a10_exit_confirm)
    kWin11MessageBox = 11,       // the message box (windows/a11_message_box)
    kWin12Credits = 12,          // the credits (windows/a12_credits)
    kWin13Logo = 13,             // the studio logo and the title (app/logo_screen)
    kWin14AbortConfirm = 14,     // the question whether to give up the level (level/a14_abort_confirm)
    kWin15NewLap = 15,           // a new lap or go on, over the map (map/a15_new_lap)
    kWin16PlayerName = 16,       // a player's name typed (map/a16_player_name)
    kWin17DeletePlayer = 17,     // the question whether to delete a player (map/a17_delete_player)
    kWin18Extras = 18,           // the extras (map/a18_extras)
    kWin20GameMode = 20,         // the game mode (windows/a20_game_mode)
    kWin21MainMenu = 21,         // the main menu (map/a21_main_menu)
    kWin22CharacterDialog = 22,  // the quit question with the mentor's portrait (windows/a22_character_dialog)
    kWin23Comics = 23,           // the comics player (windows/a23_comics_player)
    kWin24MoreGames = 24,        // the other games' links (map/a24_more_games)
    kWin25Awards = 25,           // the awards (map/a25_awards_window)
    kWin28MinigamePause = 28,    // the minigame's pause menu (minigame/a28_minigame_pause)
    kWin30Reel = 30,             // a story reel (map/a30_reel_player)
    kWin31MapView = 31,          // the bare map's view mode (map/a31_map_view)
    kWin32Minigame = 32,         // a hidden-object minigame (minigame/minigame_frame)
    kWin33MapScene = 33,         // the map's scene: land, buildings, marks (map/a33_map_scene)
    kWin35BattleCard = 35,       // the battle level's start card (level/a35_battle_card)
    kWin36LevelFailed = 36,      // a level failed (level/a36_level_failed)
    kWin44GameHelp = 44,         // the book of what the game has shown (level/a44_game_help)
    kWin47TextWindow = 47,       // a small text window over the map view (windows/a47_text_window)
    kWin48NewPlayer = 48,        // the question whether to add a player (map/a48_new_player)
    kWin49NameCard = 49,         // a timed name card over the map (map/a49_name_card)
    kWin50Pause = 50,            // the pause over a level that lost the focus (level/a50_pause_overlay)
    kWin59Editor = 59,           // the level editor, designer's build only (editor/editor_screen)
    kWin60ScreenLog = 60,        // the on-screen message log, hidden in play (services/screen_log)
};

// Every window of the catalogue, in number order.
inline constexpr WindowId kAllWindowIds[] = {
    kWin1Level,        kWin3Map,           kWin4IngameMenu,     kWin5Options,          kWin6Hero,
    kWin7Levels,       kWin8Tip,           kWin9PlayerList,     kWin10ExitConfirm,     kWin11MessageBox,
    kWin12Credits,     kWin13Logo,         kWin14AbortConfirm,  kWin15NewLap,          kWin16PlayerName,
    kWin17DeletePlayer, kWin18Extras,      kWin20GameMode,      kWin21MainMenu,        kWin22CharacterDialog,
    kWin23Comics,      kWin24MoreGames,    kWin25Awards,        kWin28MinigamePause,   kWin30Reel,
    kWin31MapView,     kWin32Minigame,     kWin33MapScene,      kWin35BattleCard,      kWin36LevelFailed,
    kWin44GameHelp,    kWin47TextWindow,   kWin48NewPlayer,     kWin49NameCard,        kWin50Pause,
    kWin59Editor,      kWin60ScreenLog,
};

// The windows under which the world map screen takes no input and holds its blink: the map
// screen asks whether one is open. The map view is one: a mode of the map whose own panel has the
// input. The message box stands over a window that covers the map, or over a minigame, where no
// map screen is open.
constexpr bool WindowCoversMap(int id) {
    switch (id) {
        case kWin5Options: case kWin6Hero: case kWin7Levels: case kWin9PlayerList: case kWin10ExitConfirm:
        case kWin11MessageBox: case kWin15NewLap: case kWin18Extras: case kWin21MainMenu: case kWin24MoreGames:
        case kWin25Awards: case kWin31MapView:
            return true;
        default:
            return false;
    }
}

// The windows under which the map scene takes no input: it neither scrolls nor answers clicks (the
// map scene asks whether one is open). The minigame's pause menu is one: the minigame plays over
// the scene.
constexpr bool WindowLocksMapInput(int id) {
    switch (id) {
        case kWin5Options: case kWin6Hero: case kWin7Levels: case kWin9PlayerList: case kWin10ExitConfirm:
        case kWin11MessageBox: case kWin18Extras: case kWin21MainMenu: case kWin24MoreGames: case kWin25Awards:
        case kWin28MinigamePause:
            return true;
        default:
            return false;
    }
}
