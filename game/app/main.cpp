#include "game/app/game_entry.h"
#include "platform/sdl/sdl_backend.h"

int main() {
    InstallHgeBackend(&SdlBackend());
    return GameMain();
}
