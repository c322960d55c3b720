// A collected shell's flight to the collection counter, asked for from below the screen that owns
// the counter: the program installs the counter's flight here when it starts (game/app), so that a
// level can send on the shell its board lets go without naming the map.
#pragma once

using ShellFlightStarter = void (*)(int shell, float x, float y);
void InstallShellFlight(ShellFlightStarter starter);
// Hands the shell collected at the screen point (x, y) to the installed counter; before one is
// installed nothing happens.
void RequestShellFlight(int shell, float x, float y);
