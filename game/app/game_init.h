// The game's initialisation, run once after the engine has started and before the main loop; it
// ends by opening the logo screen. Reading the game data ("z_game.lua"), the links, the
// profiles, the screen positions and the wide-screen offsets is not built yet.
#pragma once

// False asks the main loop to end after its first frame.
bool GameInit();
