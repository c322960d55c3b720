// A private X server (Xvfb) for tests that run real windows: a display of its own, so that no
// other test's windows, focus or keys get in the way, and a screen that can be read at any moment
// (the server keeps its frame buffer in a file).
#pragma once

#include <sys/types.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/system/image_decode.h"

namespace ztest {

class FrameCounter;

class XServer {
public:
    // Starts the server with one screen of the size given; Name() is empty when it could not.
    XServer(int width, int height);
    ~XServer();
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    // ":N", or empty.
    const std::string& Name() const { return name_; }
    // The whole screen as it is now (0xFFRRGGBB texels); nothing when it cannot be read.
    std::optional<platform::DecodedImage> Screen() const;
    // The part of the screen inside the rectangle (clipped to the screen), as Screen() reads it;
    // nothing when the screen cannot be read or the part is off it.
    std::optional<platform::DecodedImage> Screen(int x, int y, int width, int height) const;
    // The same part read into the image, whose texels are kept when they are of the part's size
    // (a test that polls the screen reads it again and again); whether it could be read.
    bool ReadScreen(int x, int y, int width, int height, platform::DecodedImage& into) const;
    // Runs an X client (the program and its arguments) on this display: its exit code and
    // output as ztest::RunTool gives them.
    int Tool(const std::vector<std::string>& argv, std::string* out = nullptr) const;
    // Runs xdotool on this display.
    int Xdotool(const std::vector<std::string>& args, std::string* out = nullptr) const;
    // Asks the window to close as a window manager's close button does (WM_DELETE_WINDOW).
    bool SendCloseRequest(unsigned long window) const;
    // The counter of the window's frames, made on the first call for that window and kept until
    // the server goes (its connection must not outlive the server).
    FrameCounter& Frames(unsigned long window) const;
    // Drops the counter: a window of a new game may get the id of a closed one, whose counter
    // would wait for frames that never come.
    void ForgetFrames() const;

private:
    // The frame buffer file, mapped once: the server writes into the same pages, so a read costs
    // no copy of the whole screen (the tests read it many times a second).
    bool MapScreen() const;
    mutable const unsigned char* screen_ = nullptr;
    mutable std::size_t screen_size_ = 0;
    mutable std::unique_ptr<FrameCounter> frames_;
    mutable unsigned long frames_window_ = 0;
    std::string folder_;  // the frame buffer's folder
    std::string name_;
    pid_t pid_ = -1;
};

// The frames a window of the server presents. Each frame the game draws reaches the server as
// drawing on its window, which the DAMAGE extension reports whether or not the picture changed:
// a test waits for frames, not for a time that a loaded machine may not give the game.
class FrameCounter {
public:
    // Watches the window (an X id); Ok() is false when the server or the extension cannot.
    FrameCounter(const XServer& server, unsigned long window);
    ~FrameCounter();
    FrameCounter(const FrameCounter&) = delete;
    FrameCounter& operator=(const FrameCounter&) = delete;

    bool Ok() const { return display_ != nullptr; }
    // Frames presented since the counter started.
    long Frames();
    // Waits until n more frames were presented; whether they were within the guard.
    bool WaitFrames(int n, std::chrono::milliseconds guard);

private:
    void Drain(int timeout_ms);
    void* display_ = nullptr;
    unsigned long damage_ = 0;
    int event_base_ = 0;
    long frames_ = 0;
    unsigned long last_time_ = 0;
};

// Counts the texels within tolerance of the colour on each channel.
int CountColor(const platform::DecodedImage& image, int r, int g, int b, int tolerance = 40);
// The mean of the three channels over the image, 0 to 255.
double MeanBrightness(const platform::DecodedImage& image);

}  // namespace ztest
