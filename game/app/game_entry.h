// The program's start, main loop and exit: the one place that knows in which order the engine
// and the game come up and go down.
#pragma once

#include <cstdint>

// The address space a start needs, with room for larger screens and more cores: with Mesa's
// software GL driver on eight cores at 1280x1024 the game maps about 610 MB on the map and in a
// level; its pictures go missing below 550 MB and the driver fails to load or crashes below 400 MB.
// Under a limit below this the start is refused with the figures.
inline constexpr std::uint64_t kAddressSpaceNeeded = 1024ull << 20;

// The whole run: callbacks, window size, engine start, the game's start-up and initialisation,
// the main loop, then the game's shutdown and exit (its saves) before the engine's shutdown. The
// designer's entry turns the cheat and editor switches on after the initialisation. Refused, with
// the reason in a box and exit code 1, short of address space; memory that runs out on the way,
// or a picture refused for want of it, ends it the same way, saving nothing.
int GameMain(bool designer = false);

// The game's start-up hook, run once after the engine has started.
bool GameStartup();
// The game's shutdown hook, run once after the main loop.
void GameShutdown();
// Writes the save files and the last gameplay-log line.
bool GameExit();
// The engine's exit callback: the window may always close.
bool OnExit();
