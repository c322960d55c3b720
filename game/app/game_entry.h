// The program's start, main loop and exit: the one place that knows in which order the engine
// and the game come up and go down.
#pragma once

// The whole run: callbacks, window size, engine start, the game's start-up and initialisation,
// the main loop, then the game's shutdown and exit (its saves) before the engine's shutdown. The
// designer's entry turns the cheat and editor switches on after the initialisation.
int GameMain(bool designer = false);

// The game's start-up hook, run once after the engine has started.
bool GameStartup();
// The game's shutdown hook, run once after the main loop.
void GameShutdown();
// Writes the save files and the last gameplay-log line.
bool GameExit();
// The engine's exit callback: the window may always close.
bool OnExit();
