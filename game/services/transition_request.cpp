/*
 * Keeps the router's two function pointers and calls through them; with none installed, requests
 * are dropped and nothing counts as running.
 */
#include "game/services/transition_request.h"

namespace {
TransitionStarter g_starter = nullptr;
TransitionQuery g_running = nullptr;
}  // namespace

void InstallTransitionRouter(TransitionStarter starter, TransitionQuery running) {
    g_starter = starter;
    g_running = running;
}

void RequestTransition(TransitionId id) {
    if (g_starter) g_starter(id);
}

bool IsTransitionRunning() { return g_running && g_running(); }
