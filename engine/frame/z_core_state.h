// The frame's process-wide state. Private to the frame: z_core.cpp keeps it, and the tests'
// reset (tests/support/engine_reset.cpp) puts it back to its start; no other unit includes this.
#pragma once

#include <cstdint>
#include <string>

#include "engine/frame/z_core.h"

namespace EngineCore {

struct CoreState {
    EngineCallback frame = nullptr;
    EngineCallback render = nullptr;
    EngineCallback focus_lost = nullptr;
    EngineCallback focus_gain = nullptr;
    EngineCallback gfx_restore = nullptr;
    EngineCallback exit = nullptr;
    EngineCallback mode_switch = nullptr;
    std::string engine_version = "0.910 b2019-06-01";
    std::string engine_config_file = "z_engine.lua";
    std::uint16_t icon = 0;
    bool instance_held = false;
    bool came_up = false;           // Init went through to its end: the user's files are the run's
    bool another_instance = false;  // refused because another process runs over the same data
    bool start_refused = false;     // the program refused to go on after Init (RefuseStart)
    bool exit_request = false;
    bool portable = false;
    bool log_enabled = true;
    std::int32_t update_time_total = 0;
    std::int32_t render_time_total = 0;
    std::int32_t frame_count = 0;
};

CoreState& State();

}  // namespace EngineCore
