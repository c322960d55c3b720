#include "game/editor/editor_screen.h"

void E_Input() {}
void E_Update() {}
void E_Render() {}
