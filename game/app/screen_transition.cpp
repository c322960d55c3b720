#include "game/app/screen_transition.h"

void StartTransition(int) {}
bool InitTransition() { return true; }
void UpdateTransition() {}
void RenderTransition() {}
bool IsTransitionStarting() { return false; }
bool IsTransitionActive() { return false; }
