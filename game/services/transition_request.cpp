#include "game/services/transition_request.h"

namespace {
TransitionStarter g_starter = nullptr;
}  // namespace

void InstallTransitionStarter(TransitionStarter starter) { g_starter = starter; }

void RequestTransition(int id) {
    if (g_starter) g_starter(id);
}
