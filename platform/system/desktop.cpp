/*
 * Forwards a desktop query to the function last set, zeroing the result first.
 */
#include "platform/system/desktop.h"

namespace platform {

namespace {
DesktopQuery g_query = nullptr;
}  // namespace

void SetDesktopQuery(DesktopQuery query) { g_query = query; }

bool GetDesktopMetrics(DesktopMetrics& out) {
    out = DesktopMetrics{};
    return g_query && g_query(out);
}

}  // namespace platform
