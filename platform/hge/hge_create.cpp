#include "platform/headless/headless_hge.h"
#include "platform/hge/hge.h"
#include "platform/sdl/sdl_hge.h"

namespace {
HgeBackend g_backend = HgeBackend::Sdl;
}  // namespace

void SetHgeBackend(HgeBackend backend) { g_backend = backend; }
HgeBackend GetHgeBackend() { return g_backend; }

HGE* hgeCreate(int version) {
    if (version != 0x180) return nullptr;
    if (g_backend == HgeBackend::Headless) return new HeadlessHge();
    return CreateSdlHge();
}
