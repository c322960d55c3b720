#include "game/app/game_entry.h"
#include "platform/sdl/sdl_desktop.h"

int main() {
    platform::SetDesktopQuery(&sdl_backend::ReadDesktop);
    return GameMain();
}
