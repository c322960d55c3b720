// Error boxes go to stderr, and to the installed backend's dialog where there is one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/hge/hge_backend.h"
#include "platform/system/message_box.h"

namespace {

// The backend takes a plain function pointer, so Dialog records its calls and finds its answer in
// these globals; the loop sets both afresh before each case.
std::vector<std::string> g_dialogs;
bool g_dialog_shown = true;
bool Dialog(const std::string& caption, const std::string& text) {
    g_dialogs.push_back(caption + "|" + text);
    return g_dialog_shown;
}

TEST(MessageBoxTest, StderrAndTheBackendsDialog) {
    const HgeBackend with_dialog{.name = "dialog", .show_error_box = &Dialog};
    // Installing null returns the backend that was there, which the last line puts back so that
    // later tests in this process find it unchanged.
    const HgeBackend* previous = InstallHgeBackend(nullptr);
    struct Case {
        const HgeBackend* backend;
        bool shown;
        const char* stderr_text;
        std::size_t dialogs;
    } cases[] = {
        {nullptr, false, "Error: boom\n", 0},
        {&with_dialog, true, "Error: boom\n", 1},
        {&with_dialog, false, "Error: boom\n", 1},  // no display: the dialog was refused
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.backend ? "with a dialog" : "no backend");
        g_dialogs.clear();
        g_dialog_shown = c.shown;
        InstallHgeBackend(c.backend);
        ::testing::internal::CaptureStderr();
        platform::ShowErrorBox("Error", "boom");
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), c.stderr_text);
        // Dialog records the call before it answers, so the refused dialog of the third case still
        // counts as 1.
        EXPECT_EQ(g_dialogs.size(), c.dialogs);
    }
    InstallHgeBackend(previous);
}

}  // namespace
