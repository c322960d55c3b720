// The screen router: every change between the big screens (logo, comics, world map, level,
// minigame, exit), each numbered 0 to 26. A change has a closing phase, in which a covering node
// plays its effect over the old screen, and an opening phase: in the first frame after the cover
// is complete the old screens close, the new ones open and a second node uncovers them. Only one
// change runs at a time.
#pragma once

enum TransitionId {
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

// Refused without effect (not even the target changes) while a transition runs; ids outside
// 0 to 26 are refused too.
void StartTransition(int id);
// Clears both phases; false would end the game after its first frame.
bool InitTransition();
// Once per frame: ends the closing phase once its node's effect has finished (switching the
// screens), and the opening phase likewise.
void UpdateTransition();
// Draws the covering node while a transition runs.
void RenderTransition();
bool IsTransitionStarting();  // in the closing phase
bool IsTransitionEnding();    // in the opening phase
bool IsTransitionActive();    // in either phase
int TransitionTarget();       // the running id, -1 when idle
