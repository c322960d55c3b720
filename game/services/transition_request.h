// Screen changes asked for from below the router: the ids of its changes, and the seam it
// installs itself into when it starts (game/app/screen_transition), so that the screens, the
// player's files and progress can ask for a screen without naming the router.
#pragma once

enum class TransitionId : int {
    LogoFadeIn = 0,
    LogoTitleFadeIn = 1,
    LogosToTitle = 2,
    LogoToMap = 3,
    LogoToIntro = 4,
    LogoToLevel = 5,
    Quit = 6,
    MapToFinal = 7,
    MapToMinigame = 8,
    MapToLevel = 9,
    MapInstantWin = 10,
    ToIntro = 11,
    AbortToMap = 12,
    AbortToLevels = 13,
    AbortToExtras = 14,
    FailToMap = 15,
    IntroToMap = 16,
    WinToMap = 17,
    LevelEndToLevels = 18,
    LevelEndToExtras = 19,
    RestartLevel = 20,
    LevelToFinal = 21,
    NewPlayerIntro = 22,
    MinigameToMap = 23,
    FinalToMap = 24,
    ChangePlayer = 25,
    ChangePlayerDirect = 26,
};

using TransitionStarter = void (*)(TransitionId id);
using TransitionQuery = bool (*)();
void InstallTransitionRouter(TransitionStarter starter, TransitionQuery running);
// Hands the id to the installed router; before one is installed nothing happens.
void RequestTransition(TransitionId id);
// Whether the installed router runs a change (either phase); false before one is installed.
bool IsTransitionRunning();
