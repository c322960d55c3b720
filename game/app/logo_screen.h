// Window 13, the logo and loading screen: the first screen of every run. It shows up to five
// logos one after the other, then the title with a loading bar while the rest of the game's data
// loads one step per frame, then, once the bar has faded out, a prompt in its place; a key, or
// the prompt's timeout, leaves for the first real screen through the screen router, which also
// moves the screen from its logos to its loading and closes it at the end.
#pragma once

// Opens window 13 (once, by the game initialisation).
void A13_Open();
// Unloads the screen's groups, clears the node registry and closes the window.
void A13_Close();
void A13_Input();
void A13_Update();
void A13_Render();
// Loads the screen's resources and nodes (called by A13_Open).
void A13_CreateNodes();
void A13_UnloadGroups();
// Starts the transition to the first screen: a debug level, a new player's introduction or the
// world map.
void A13_Leave();
// The router's switch from the logos to the title and loading: the logo phase ends, the
// reveal and the loading-delay timers start, and the title's sound is queued.
void A13_BeginTitle(int reveal_ms, int loading_delay_ms, int sound_delay_ms);

// The screen's phases, for the frame and for tests.
struct LogoScreenPhase {
    bool logos_active;
    bool loading_active;
    bool press_active;
    int logo_index;
    int logo_count;
};
LogoScreenPhase A13_Phase();

// The loading state, 0 to 110; it doubles as the percentage the bar shows.
namespace LoadingSequence {
// Performs the step of the current state and advances it; always true.
bool Step();
int State();
void Reset();
}  // namespace LoadingSequence
