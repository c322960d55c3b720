/*
 * Installs the heap policy and the SDL backend, sound and desktop hooks before GameMain, whose
 * result becomes the exit code.
 */
#include "game/app/game_entry.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/sdl/sdl_desktop.h"
#include "platform/sdl/sdl_sound.h"
#include "platform/system/heap_policy.h"

int main() {
    platform::UseTheGamesHeapPolicy();
    InstallHgeBackend(&SdlBackend());
    platform::SetSoundDeviceCreator(&platform::CreateSdlSoundDevice);
    platform::SetDesktopQuery(&sdl_backend::ReadDesktop);
    return GameMain();
}
