-- The sprite workload of ../workload.h in the Lua 2D engine from Debian (package love): one
-- draw per sprite, batched by the engine itself. Keep the formulas in step with workload.h.
-- Usage: love <this folder> <sprites> <textures> <seconds>; prints "fps <n>".
local W, H, SIZE = 800, 600, 64
local sprites, textures, seconds = 2000, 1, 3
local images = {}
local frame = 0
local start, cpu_start, measuring, frames, elapsed = 0, 0, false, 0, 0

local function texture(t)
    local colors = { {0xFF, 0x40, 0x80}, {0x40, 0xFF, 0x80}, {0x40, 0x80, 0xFF}, {0xFF, 0xD0, 0x40} }
    local c = colors[t % 4 + 1]
    local data = love.image.newImageData(SIZE, SIZE)
    for y = 0, SIZE - 1 do
        for x = 0, SIZE - 1 do
            local dx, dy = x + 0.5 - SIZE / 2, y + 0.5 - SIZE / 2
            local d = math.sqrt(dx * dx + dy * dy) / (SIZE / 2)
            local a = d >= 1 and 0 or 1 - d * d
            data:setPixel(x, y, c[1] / 255, c[2] / 255, c[3] / 255, math.floor(a * 255 + 0.5) / 255)
        end
    end
    local image = love.graphics.newImage(data)
    image:setFilter("linear", "linear")
    return image
end

function love.load(args)
    sprites = math.max(1, tonumber(args[1]) or sprites)
    textures = math.max(1, tonumber(args[2]) or textures)
    seconds = tonumber(args[3]) or seconds
    for t = 0, textures - 1 do images[t] = texture(t) end
    love.graphics.setBlendMode("alpha")
    start = love.timer.getTime()
end

function love.draw()
    love.graphics.clear(0, 0, 0, 1)
    for i = 0, sprites - 1 do
        local x = math.fmod(i * 53.0 + frame * 2.0, W)
        local y = math.fmod(i * 97.0 + frame * 1.0, H)
        local angle = i * 0.1 + frame * 0.02
        local scale = 0.75 + 0.25 * math.sin(i + frame * 0.05)
        love.graphics.draw(images[i % textures], x, y, angle, scale, scale, SIZE / 2, SIZE / 2)
    end
    frame = frame + 1
end

-- Counted after the frame is presented, as the other programs count.
function love.update()
    local now = love.timer.getTime()
    if not measuring then
        if now - start >= 1 then measuring, start, cpu_start, frames = true, now, os.clock(), 0 end
        return
    end
    frames = frames + 1
    elapsed = now - start
    if elapsed >= seconds then
        -- os.clock is the process's processor time, as workload.h counts it.
        io.write(string.format("fps %.2f cpufps %.2f\n", frames / elapsed, frames / (os.clock() - cpu_start)))
        io.flush()
        love.event.quit()
    end
end

-- The stock loop sleeps a millisecond a frame; this one does not, so the engine is measured at
-- its fastest.
function love.run()
    love.load(love.arg.parseGameArguments(arg), arg)
    love.timer.step()
    return function()
        love.event.pump()
        for name, a, b, c, d, e, f in love.event.poll() do
            if name == "quit" then return a or 0 end
            love.handlers[name](a, b, c, d, e, f)
        end
        love.timer.step()
        love.update()
        love.graphics.origin()
        love.draw()
        love.graphics.present()
    end
end
