-- An empty game: the engine's default modules, in a window of the desktop's size as the game's
-- own full-screen one is (ZE_LOVE_WINDOWED=1: an 800 x 600 window).
function love.conf(t)
    t.window.title = "empty"
    t.window.vsync = 0
    if os.getenv("ZE_LOVE_WINDOWED") ~= "1" then
        t.window.fullscreen = true
        t.window.fullscreentype = "desktop"
    end
end
