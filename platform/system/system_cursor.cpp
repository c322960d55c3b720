/*
 * Keeps the last cursor id in one variable and passes it on when the installed backend has a
 * handler for it.
 */
#include "platform/system/system_cursor.h"

#include "platform/hge/hge_backend.h"

namespace platform {

namespace {
int g_id = 0;
}  // namespace

void SetSystemCursor(int id) {
    g_id = id;
    const HgeBackend* backend = InstalledHgeBackend();
    if (backend && backend->show_system_cursor) backend->show_system_cursor(id);
}

int GetSystemCursor() { return g_id; }

}  // namespace platform
