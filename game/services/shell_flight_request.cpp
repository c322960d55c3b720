/*
 * Passes a shell's flight on to an installed function pointer, or drops it.
 */
#include "game/services/shell_flight_request.h"

namespace {
ShellFlightStarter g_starter = nullptr;
}  // namespace

void InstallShellFlight(ShellFlightStarter starter) { g_starter = starter; }

void RequestShellFlight(int shell, float x, float y) {
    if (g_starter) g_starter(shell, x, y);
}
