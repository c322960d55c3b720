#include "game/app/game_entry.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/sdl/sdl_desktop.h"

int main() {
    InstallHgeBackend(&SdlBackend());
    platform::SetDesktopQuery(&sdl_backend::ReadDesktop);
    return GameMain();
}
