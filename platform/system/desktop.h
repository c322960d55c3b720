// The size of the desktop and of its work area (the part not taken by panels), read before any
// window exists. The backend in use says how it is read; without one nothing is known.
#pragma once

namespace platform {

struct DesktopMetrics {
    int desktop_width = 0;
    int desktop_height = 0;
    int work_width = 0;
    int work_height = 0;
};

using DesktopQuery = bool (*)(DesktopMetrics& out);

void SetDesktopQuery(DesktopQuery query);
// False when no query is set or the desktop cannot be read.
bool GetDesktopMetrics(DesktopMetrics& out);

}  // namespace platform
