/*
 * Runs Xvfb in a temporary folder and reaches it in three ways: pixels from its mapped frame
 * buffer file, tools started with its display name, and Xlib calls looked up at run time. The
 * constructor learns the display number through a pipe, and an empty name stands for a server that
 * did not start. The screen mapping and the frame counter are made on first use inside const
 * methods and kept, so calls on one server belong on one thread at a time. FrameCounter holds a
 * connection of its own and turns damage events into a count of frames that tests can wait on.
 */
#include "tests/support/x_server.h"

#include <X11/Xlib.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <memory>
#include <new>

#include "tests/support/child_process.h"

namespace ztest {

namespace {

// The big-endian 32-bit field at index i of a window dump's header.
std::uint32_t HeaderField(const unsigned char* bytes, std::size_t i) {
    // Put together byte by byte, so the host's own byte order does not matter: 00 00 05 00 gives
    // 1280.
    const unsigned char* p = bytes + 4 * i;
    return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | p[3];
}

}  // namespace

XServer::XServer(int width, int height) {
    if (!OnPath("Xvfb")) return;
    char folder[] = "/tmp/ztest_x_XXXXXX";
    if (!::mkdtemp(folder)) return;
    // Kept at once, so that the destructor removes the folder even when a later step fails.
    folder_ = folder;
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) return;
    SpawnOptions options;
    options.fd3 = fds[1];
    // The server picks a free display number and writes it to descriptor 3 once it takes clients.
    // No auto-repeat: a key held by a slow tool would otherwise type twice.
    pid_ = Spawn({"Xvfb", "-displayfd", "3", "-r", "-screen", "0", std::to_string(width) + "x" + std::to_string(height) + "x24",
                  "-nolisten", "tcp", "-fbdir", folder_},
                 options);
    ::close(fds[1]);
    std::string number;
    pollfd p{fds[0], POLLIN, 0};
    // The write end is closed on this side, so a server that exits early ends the read instead of
    // holding it for the whole wait. The 30 seconds apply to each byte, not to the whole number.
    // The bytes "9", "9" and a newline give ":99".
    while (pid_ > 0 && ::poll(&p, 1, 30000) > 0) {
        char c;
        if (::read(fds[0], &c, 1) != 1 || c == '\n') break;
        number += c;
    }
    ::close(fds[0]);
    if (!number.empty()) name_ = ":" + number;
}

XServer::~XServer() {
    // The counter's connection has to close while the server still runs.
    frames_.reset();
    if (screen_) ::munmap(const_cast<unsigned char*>(screen_), screen_size_);
    if (pid_ > 0) {
        ::kill(pid_, SIGTERM);
        if (!WaitFor(pid_, std::chrono::seconds(10))) ::kill(pid_, SIGKILL);
    }
    if (!folder_.empty()) {
        // With an error code the removal reports a failure instead of throwing out of the
        // destructor.
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }
}

// A failure is not remembered, so a later call tries again; a success is kept until the destructor
// unmaps it.
bool XServer::MapScreen() const {
    if (screen_) return true;
    if (folder_.empty()) return false;
    const int fd = ::open((folder_ + "/Xvfb_screen0").c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st {};
    // 100 bytes hold 25 header fields, so the highest index read here, 19, stays inside the
    // mapping.
    if (::fstat(fd, &st) == 0 && st.st_size >= 100) {
        // MAP_SHARED lets later drawing by the server show through, and the mapping stays valid
        // after the descriptor is closed.
        void* at = ::mmap(nullptr, static_cast<std::size_t>(st.st_size), PROT_READ, MAP_SHARED, fd, 0);
        if (at != MAP_FAILED) {
            screen_ = static_cast<const unsigned char*>(at);
            screen_size_ = static_cast<std::size_t>(st.st_size);
        }
    }
    ::close(fd);
    return screen_ != nullptr;
}

std::optional<platform::DecodedImage> XServer::Screen() const {
    // A size larger than the screen will do, since ReadScreen clips it to the size in the header.
    return Screen(0, 0, std::numeric_limits<int>::max() / 2, std::numeric_limits<int>::max() / 2);
}

std::optional<platform::DecodedImage> XServer::Screen(int left, int top, int width, int height) const {
    platform::DecodedImage image;
    if (!ReadScreen(left, top, width, height, image)) return std::nullopt;
    return image;
}

bool XServer::ReadScreen(int left, int top, int width, int height, platform::DecodedImage& image) const {
    if (!MapScreen()) return false;
    const unsigned char* bytes = screen_;
    const std::uint32_t header_size = HeaderField(bytes, 0), screen_width = HeaderField(bytes, 4),
                        screen_height = HeaderField(bytes, 5), byte_order = HeaderField(bytes, 7),
                        bits = HeaderField(bytes, 11), line = HeaderField(bytes, 12), colours = HeaderField(bytes, 19);
    // The pixels follow the header and a colour table of 12 bytes an entry: a header of 100 bytes
    // and 256 colours put them at 3172.
    const std::size_t start = header_size + std::size_t(colours) * 12;
    // The header is checked before its numbers serve as offsets. The limit of 32768 a side keeps 4
    // * screen_width within 32 bits, and the last test keeps the bottom row inside the mapping.
    // Only 32-bit pixels with the low byte first pass, which the copy below relies on.
    if (bits != 32 || byte_order != 0 || screen_width == 0 || screen_width > 1u << 15 || screen_height > 1u << 15 ||
        line < 4 * screen_width || start + std::size_t(line) * screen_height > screen_size_)
        return false;
    // Worked in long, so that left + width cannot overflow an int. A left of -10 with a width of
    // 50 gives columns 0 to 39, an image 40 wide.
    const long x0 = std::max<long>(left, 0), y0 = std::max<long>(top, 0);
    const long x1 = std::min<long>(long(left) + width, screen_width), y1 = std::min<long>(long(top) + height, screen_height);
    if (x0 >= x1 || y0 >= y1) return false;
    const std::size_t count = std::size_t(x1 - x0) * std::size_t(y1 - y0);
    // Only the number of texels matters for reuse: a buffer of 20 by 10 also serves 10 by 20, as
    // width and height are set anew.
    if (image.texels.size() != count && !image.texels.Allocate(count)) return false;
    image.width = static_cast<int>(x1 - x0);
    image.height = static_cast<int>(y1 - y0);
    image.error.clear();
    std::uint32_t* out = image.texels.data();
    // The source moves by the file's line length, which may be longer than the visible row, while
    // the output is packed without gaps.
    for (long y = y0; y < y1; ++y, out += image.width) {
        // Blue, green, red and an unused byte: a little-endian word is 0x??RRGGBB.
        std::memcpy(out, bytes + start + std::size_t(line) * std::size_t(y) + 4 * std::size_t(x0), 4 * std::size_t(image.width));
        // Fills the unused byte as opaque alpha: 0x00102030 becomes 0xFF102030.
        for (std::uint32_t* t = out; t != out + image.width; ++t) *t |= 0xFF000000u;
    }
    return true;
}

int XServer::Tool(const std::vector<std::string>& argv, std::string* out) const {
    return RunTool(argv, out, WithEnvironment(CurrentEnvironment(), {"DISPLAY=" + name_}));
}

int XServer::Xdotool(const std::vector<std::string>& args, std::string* out) const {
    std::vector<std::string> argv{"xdotool"};
    argv.insert(argv.end(), args.begin(), args.end());
    return Tool(argv, out);
}

bool XServer::SendCloseRequest(unsigned long window) const {
    // Xlib is loaded at run time so that the test programs do not link it; it stays loaded, as an
    // unloaded Xlib strands what it allocated.
    void* xlib = ::dlopen("libX11.so.6", RTLD_NOW | RTLD_LOCAL);
    if (!xlib) return false;
    // Nothing checks these casts against the library, so each signature must match Xlib's own
    // declaration.
    auto open_display = reinterpret_cast<Display* (*)(const char*)>(::dlsym(xlib, "XOpenDisplay"));
    auto intern_atom = reinterpret_cast<Atom (*)(Display*, const char*, Bool)>(::dlsym(xlib, "XInternAtom"));
    auto send_event = reinterpret_cast<Status (*)(Display*, Window, Bool, long, XEvent*)>(::dlsym(xlib, "XSendEvent"));
    auto flush = reinterpret_cast<int (*)(Display*)>(::dlsym(xlib, "XFlush"));
    auto close_display = reinterpret_cast<int (*)(Display*)>(::dlsym(xlib, "XCloseDisplay"));
    if (!open_display || !intern_atom || !send_event || !flush || !close_display) return false;
    Display* display = open_display(name_.c_str());
    if (!display) return false;
    XEvent event;
    std::memset(&event, 0, sizeof event);
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    // Atoms are numbered by the server, so both names are looked up on this connection. The
    // message type says that a window manager protocol follows, and the first data word says
    // which.
    event.xclient.message_type = intern_atom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(intern_atom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    // With an empty event mask the event goes to the client that created the window. The status
    // tells only that the event could be encoded, not that the window closed.
    const bool sent = send_event(display, window, False, NoEventMask, &event) != 0;
    flush(display);
    close_display(display);
    return sent;
}

namespace {

// Xlib and libXdamage, loaded at run time as SendCloseRequest loads Xlib; they stay loaded.
struct DamageNotify {  // XDamageNotifyEvent
    // The fields must keep the order and types of the library's struct, because Drain reads a
    // received event through this one and takes its timestamp.
    int type;
    unsigned long serial;
    Bool send_event;
    Display* display;
    Drawable drawable;
    unsigned long damage;
    int level;
    Bool more;
    Time timestamp;
    XRectangle area;
    XRectangle geometry;
};
constexpr int kReportRawRectangles = 0;

// The pointers may be called only when ok is true, which takes both libraries and every symbol.
struct XLibs {
    Display* (*open_display)(const char*) = nullptr;
    int (*close_display)(Display*) = nullptr;
    int (*pending)(Display*) = nullptr;
    int (*next_event)(Display*, XEvent*) = nullptr;
    int (*sync)(Display*, Bool) = nullptr;
    int (*connection_number)(Display*) = nullptr;
    Bool (*query_damage)(Display*, int*, int*) = nullptr;
    XErrorHandler (*set_error_handler)(XErrorHandler) = nullptr;
    unsigned long (*create_damage)(Display*, Drawable, int) = nullptr;
    void (*destroy_damage)(Display*, unsigned long) = nullptr;
    bool ok = false;
};

const XLibs& Libs() {
    // Runs once for the program, and a failed load is remembered too. The error handler set below
    // holds for all connections made through this Xlib, not just one counter's.
    static const XLibs libs = [] {
        XLibs l;
        void* x11 = ::dlopen("libX11.so.6", RTLD_NOW | RTLD_LOCAL);
        void* damage = ::dlopen("libXdamage.so.1", RTLD_NOW | RTLD_LOCAL);
        if (!x11 || !damage) return l;
        l.open_display = reinterpret_cast<decltype(l.open_display)>(::dlsym(x11, "XOpenDisplay"));
        l.close_display = reinterpret_cast<decltype(l.close_display)>(::dlsym(x11, "XCloseDisplay"));
        l.pending = reinterpret_cast<decltype(l.pending)>(::dlsym(x11, "XPending"));
        l.next_event = reinterpret_cast<decltype(l.next_event)>(::dlsym(x11, "XNextEvent"));
        l.sync = reinterpret_cast<decltype(l.sync)>(::dlsym(x11, "XSync"));
        l.connection_number = reinterpret_cast<decltype(l.connection_number)>(::dlsym(x11, "XConnectionNumber"));
        l.set_error_handler = reinterpret_cast<decltype(l.set_error_handler)>(::dlsym(x11, "XSetErrorHandler"));
        l.query_damage = reinterpret_cast<decltype(l.query_damage)>(::dlsym(damage, "XDamageQueryExtension"));
        l.create_damage = reinterpret_cast<decltype(l.create_damage)>(::dlsym(damage, "XDamageCreate"));
        l.destroy_damage = reinterpret_cast<decltype(l.destroy_damage)>(::dlsym(damage, "XDamageDestroy"));
        l.ok = l.open_display && l.close_display && l.pending && l.next_event && l.sync && l.connection_number &&
               l.set_error_handler && l.query_damage && l.create_damage && l.destroy_damage;
        // A window gone with the game takes its damage record along: the error of destroying it
        // again is no reason to end the test program, as Xlib's own handler would.
        if (l.ok) l.set_error_handler([](Display*, XErrorEvent*) { return 0; });
        return l;
    }();
    return libs;
}

}  // namespace

FrameCounter::FrameCounter(const XServer& server, unsigned long window) {
    const XLibs& x = Libs();
    if (!x.ok || server.Name().empty()) return;
    Display* display = x.open_display(server.Name().c_str());
    if (!display) return;
    int error_base = 0;
    // Extension events have no fixed number; the server hands out the base that Drain compares
    // with.
    if (!x.query_damage(display, &event_base_, &error_base)) {
        x.close_display(display);
        return;
    }
    // Every drawing request on the window is reported, however little it changed.
    damage_ = x.create_damage(display, window, kReportRawRectangles);
    // Waits until the server has handled the request, so that drawing after the constructor is
    // reported. display_ is set last: Ok() stays false and the destructor does nothing after an
    // early return.
    x.sync(display, False);
    display_ = display;
}

FrameCounter::~FrameCounter() {
    if (!display_) return;
    const XLibs& x = Libs();
    auto* display = static_cast<Display*>(display_);
    x.destroy_damage(display, damage_);
    x.close_display(display);
}

void FrameCounter::Drain(int timeout_ms) {
    const XLibs& x = Libs();
    auto* display = static_cast<Display*>(display_);
    // Events may already sit in Xlib's own queue, where a poll of the socket would not see them,
    // so the wait comes only when the queue is empty.
    if (x.pending(display) == 0) {
        pollfd p{x.connection_number(display), POLLIN, 0};
        ::poll(&p, 1, timeout_ms);
    }
    while (x.pending(display) > 0) {
        XEvent event;
        x.next_event(display, &event);
        if (event.type != event_base_) continue;
        // One frame may reach the server as several drawing requests, handled within the same
        // millisecond of the server's clock; the next frame comes later.
        const auto& notify = reinterpret_cast<const DamageNotify&>(event);
        // Events stamped 500, 500 and 517 count as two frames.
        if (notify.timestamp != last_time_) ++frames_;
        last_time_ = notify.timestamp;
    }
}

long FrameCounter::Frames() {
    // A timeout of zero takes what has arrived without waiting.
    if (display_) Drain(0);
    return frames_;
}

bool FrameCounter::WaitFrames(int n, std::chrono::milliseconds guard) {
    if (!display_) return false;
    const auto end = std::chrono::steady_clock::now() + guard;
    // Frames() first takes in what has already arrived, so only later frames count: with 12
    // counted and n at 3, the wait is for 15.
    const long target = Frames() + n;
    while (frames_ < target) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
        // Less than a millisecond rounds down to zero and ends the wait, so poll is not given a
        // negative timeout, which would wait without end.
        if (left.count() <= 0) return false;
        // Each wait is cut to 100 ms at most, after which the count and the guard are looked at
        // again.
        Drain(static_cast<int>(std::min<long>(left.count(), 100)));
    }
    return true;
}

// One counter is kept at a time: asking for another window destroys the old one, and a reference
// to it must no longer be used.
FrameCounter& XServer::Frames(unsigned long window) const {
    if (!frames_ || frames_window_ != window) {
        frames_.reset();
        frames_ = std::make_unique<FrameCounter>(*this, window);
        frames_window_ = window;
    }
    return *frames_;
}

void XServer::ForgetFrames() const {
    frames_.reset();
    frames_window_ = 0;
}

int CountColor(const platform::DecodedImage& image, int r, int g, int b, int tolerance) {
    int n = 0;
    for (std::uint32_t t : image.texels) {
        const int tr = (t >> 16) & 255, tg = (t >> 8) & 255, tb = t & 255;
        // Alpha is ignored and the bounds are included: with r at 255 and a tolerance of 40, red
        // from 215 to 255 matches.
        if (std::abs(tr - r) <= tolerance && std::abs(tg - g) <= tolerance && std::abs(tb - b) <= tolerance) ++n;
    }
    return n;
}

double MeanBrightness(const platform::DecodedImage& image) {
    double sum = 0;
    for (std::uint32_t t : image.texels) sum += ((t >> 16) & 255) + ((t >> 8) & 255) + (t & 255);
    // An empty image gives 0 instead of a division by zero. One pure red texel sums to 255 and
    // gives 85.
    return image.texels.empty() ? 0 : sum / (3.0 * image.texels.size());
}

}  // namespace ztest
