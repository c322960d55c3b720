-- An empty game for the first-frame measure: prints "first_frame_ms <n>", the milliseconds from
-- its process's start to the end of its first frame shown (after the swap that shows it), then
-- quits. Both times come from the kernel (10 ms steps), as render_live_game reads them.
local drawn = false

local function ms_since_start()
    local stat = io.open("/proc/self/stat"):read("*a")
    local fields = {}
    for word in stat:match("%)%s(.*)"):gmatch("%S+") do fields[#fields + 1] = word end
    local start_ticks = tonumber(fields[20])  -- field 22, counted from the state after the name
    local uptime = tonumber(io.open("/proc/uptime"):read("*l"):match("^(%S+)"))
    return uptime * 1000 - start_ticks * 10  -- 100 ticks a second
end

function love.draw()
    drawn = true
end

function love.update()
    -- The frame drawn before this update has been shown.
    if drawn then
        io.write(string.format("first_frame_ms %.1f\n", ms_since_start()))
        io.flush()
        love.event.quit()
    end
end
