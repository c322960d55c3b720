/*
 * Keeps a pointer to the one installed backend table, not a copy, so the table must outlive its
 * installation; hgeCreate forwards to its create entry.
 */
#include "platform/hge/hge.h"
#include "platform/hge/hge_backend.h"

namespace {
const HgeBackend* g_backend = nullptr;
}  // namespace

const HgeBackend* InstallHgeBackend(const HgeBackend* backend) {
    const HgeBackend* previous = g_backend;
    g_backend = backend;
    return previous;
}

const HgeBackend* InstalledHgeBackend() { return g_backend; }

HGE* hgeCreate(int version) {
    if (version != 0x180 || !g_backend || !g_backend->create) return nullptr;
    return g_backend->create();
}
