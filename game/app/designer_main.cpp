// The level designer's entry: the game itself with the editor installed and the cheat and editor
// switches on, so that F6 in a level opens the editor. Never shipped.
#include "game/app/game_entry.h"
#include "game/editor/editor_screen.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/sdl/sdl_desktop.h"
#include "platform/sdl/sdl_sound.h"
#include "platform/system/heap_policy.h"

int main() {
    platform::UseTheGamesHeapPolicy();
    InstallHgeBackend(&SdlBackend());
    platform::SetSoundDeviceCreator(&platform::CreateSdlSoundDevice);
    platform::SetDesktopQuery(&sdl_backend::ReadDesktop);
    E_Install();
    return GameMain(true);
}
