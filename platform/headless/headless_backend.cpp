/*
 * Fills an HgeBackend table with functions that open no window. TimeMs and SleepMs go through the
 * live HeadlessHge when there is one, so both follow the same virtual clock. The program folder
 * and the recorded error boxes are globals that the accessors at the end set, read or clear.
 */
#include "platform/headless/headless_backend.h"

#include "platform/headless/headless_hge.h"
#include "platform/system/clock.h"

namespace {

std::string g_program_folder;
std::vector<std::string> g_error_boxes;

HGE* Create() { return new HeadlessHge(); }

bool ShowErrorBox(const std::string& caption, const std::string& text) {
    g_error_boxes.push_back(caption + "|" + text);
    return false;  // no dialog: the text goes to stderr as well
}

std::uint32_t TimeMs() {
    const HeadlessHge* hge = GetHeadlessHge();
    return hge ? hge->ClockMs() : platform::SystemTimeGetTime();
}

// With a live interface, sleeping 16 ms takes its clock from 1000 to 1016 without blocking.
void SleepMs(std::uint32_t ms) {
    if (HeadlessHge* hge = GetHeadlessHge()) return hge->AdvanceClock(ms);
    platform::SystemSleepMs(ms);
}

std::string ProgramFolder() { return g_program_folder; }

const HgeBackend kHeadlessBackend{
    .name = "headless",
    .create = &Create,
    .show_error_box = &ShowErrorBox,
    .time_ms = &TimeMs,
    .sleep_ms = &SleepMs,
    .program_folder = &ProgramFolder,
};

}  // namespace

const HgeBackend& HeadlessBackend() { return kHeadlessBackend; }

void SetHeadlessProgramFolder(const std::string& folder) { g_program_folder = folder; }

const std::vector<std::string>& HeadlessErrorBoxes() { return g_error_boxes; }
void ClearHeadlessErrorBoxes() { g_error_boxes.clear(); }
