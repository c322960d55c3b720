#include "platform/system/message_box.h"

#include <cstdio>

#include "platform/hge/hge_backend.h"
#include "platform/system/decode_queue.h"

namespace platform {

void ShowErrorBox(const std::string& caption, const std::string& text) {
    // First, and whether or not a box shows: a box may be closed unread, or never drawn.
    std::fprintf(stderr, "%s%s%s\n", caption.c_str(), caption.empty() ? "" : ": ", text.c_str());
    std::fflush(stderr);
    const HgeBackend* backend = InstalledHgeBackend();
    if (backend && backend->show_error_box) {
        // The box may be drawn by a forked process.
        const DecodeQueue::HoldWorkers held;
        backend->show_error_box(caption, text);
    }
}

}  // namespace platform
