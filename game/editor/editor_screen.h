// Window 59, the level editor. While it is open its input and update are the only ones of the
// frame. Not built yet; the entry points keep its place in the frame dispatch.
#pragma once

void E_Input();
void E_Update();
void E_Render();
