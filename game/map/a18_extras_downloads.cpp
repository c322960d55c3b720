// The extras screen's downloads: a block's media file copied from the program folder into
// "VeldraRising_Tome2_GX" in the player's documents folder, and the small window that names the
// copy and opens its folder on a click. No network is involved: a download is a local copy.
//
// LIMITATIONS: a file name of the data must be one plain name, and the destination folder a real
// folder (not a link); anything else is refused with a log line and the window shows the error
// text. The copy is written beside the old one and renamed over it.
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include <boost/format.hpp>

#include "engine/core/z_log.h"
#include "engine/core/z_string.h"
#include "engine/scene/z_node_factory.h"
#include "game/map/a18_extras.h"
#include "game/map/a18_extras_state.h"
#include "game/save/file_io.h"
#include "game/services/frame_state.h"
#include "game/services/game_keys.h"
#include "game/services/intersect_shapes.h"
#include "game/widgets/dialog_window.h"
#include "platform/system/program_folder.h"
#include "platform/system/url_opener.h"
#include "platform/system/user_folders.h"

namespace {

constexpr int kShownMs = 5000;
constexpr int kClosingMs = 200;
constexpr const char* kFolderName = "VeldraRising_Tome2_GX";

boost::shared_ptr<z_engine::TextNode> TextNodeOf(const char* name) {
    return z_engine::NodeFactory::Instance().GetNodeAs<z_engine::TextNode>(name);
}

void StartClosing() {
    ExtrasFx(Extras.download_window, "dis_alpha_200");
    Extras.download_closing = true;
    Extras.download_timer.Start(kClosingMs);
}

// The whole file into a temporary name in the destination folder, then renamed over the old
// copy: a failed write never leaves half a file under the real name.
bool CopyFile(const std::string& source, const std::string& folder, const std::string& name) {
    const long size = FileIo::SizeW(z_engine::ToWide(source));
    if (size < 0) {
        Z_LOGF(EngineLog::Error, boost::format("a18: can't read [%1%]") % source);
        return false;
    }
    std::vector<char> bytes(static_cast<std::size_t>(size));
    if (size > 0 && FileIo::ReadAllW(z_engine::ToWide(source), bytes.data(), bytes.size()) != bytes.size()) {
        Z_LOGF(EngineLog::Error, boost::format("a18: can't read [%1%]") % source);
        return false;
    }
    const std::string target = folder + "/" + name;
    const std::string temp = folder + "/." + name + ".part";
    std::remove(temp.c_str());
    const std::size_t written = FileIo::WriteAllW(z_engine::ToWide(temp), bytes.data(), bytes.size());
    struct stat st {};
    const bool whole = written == bytes.size() && ::lstat(temp.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
                       st.st_size == size;
    if (!whole || std::rename(temp.c_str(), target.c_str()) != 0) {
        std::remove(temp.c_str());
        Z_LOGF(EngineLog::Error, boost::format("a18: can't write [%1%]") % target);
        return false;
    }
    return true;
}

// The copy's path as the note shows it: the home folder as "~" and, while the line is wider than
// the note, the end of its folders given up for "..." (a path has no space to wrap at); its
// start and the file's name stay.
std::wstring ShownPath(const std::string& path) {
    std::wstring shown = z_engine::ToWide(path);
    const std::wstring home = z_engine::ToWide(platform::UserHomeFolder());
    if (!home.empty() && shown.compare(0, home.size(), home) == 0 &&
        (shown.size() == home.size() || shown[home.size()] == L'/'))
        shown = L"~" + shown.substr(home.size());
    const z_engine::TextNode* node = Extras.download_path.get();
    if (!node || node->GetMaxWidth() <= 0) return shown;
    const auto fits = [node](const std::wstring& s) { return node->MeasureLine(s, 0, true) <= node->GetMaxWidth(); };
    if (fits(shown)) return shown;
    const std::size_t name_at = shown.rfind(L'/');
    const std::wstring name = name_at == std::wstring::npos ? shown : shown.substr(name_at);
    std::wstring head = name_at == std::wstring::npos ? std::wstring() : shown.substr(0, name_at);
    while (!head.empty() && !fits(head + L"..." + name)) head.pop_back();
    return head + L"..." + name;
}

const char* TitleKey(int kind) {
    switch (kind) {
        case 1: return "download_mus";
        case 2: return "download_art";
        default: return "download_wall";
    }
}

}  // namespace

bool A18_IsPlainFileName(const std::string& name) {
    if (name.empty() || name == "." || name.find("..") != std::string::npos) return false;
    for (const char c : name) {
        const unsigned char u = static_cast<unsigned char>(c);
        if (c == '/' || c == '\\' || u < 0x20 || u == 0x7F) return false;
    }
    return true;
}

std::string A18_DownloadFolder() {
    const std::string docs = platform::UserDocumentsFolder();
    if (docs.empty() || !platform::MakeFolders(docs)) {
        Z_LOG(EngineLog::Error, "a18: no documents folder");
        return {};
    }
    const std::string folder = docs + (docs.back() == '/' ? "" : "/") + kFolderName;
    // A folder that cannot be made (read-only documents, no space) is named by its reason; one
    // that exists must be a real folder.
    if (::mkdir(folder.c_str(), 0755) != 0 && errno != EEXIST) {
        Z_LOGF(EngineLog::Error, boost::format("a18: can't make the folder [%1%]: %2%") % folder % std::strerror(errno));
        return {};
    }
    struct stat st {};
    if (::lstat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
        Z_LOGF(EngineLog::Error, boost::format("a18: [%1%] is not a folder of its own") % folder);
        return {};
    }
    return folder;
}

void A18_BuildDownloadWindow() {
    Extras.download_window = DialogNode("a18_download_win_main");
    Extras.download_cover = DialogNode("a18_download_win_cover");
    Extras.download_title = TextNodeOf("nt_a18_download_title");
    Extras.download_path = TextNodeOf("nt_a18_download_path");
    Extras.download_folder_text = TextNodeOf("nt_a18_download_folder");
    ExtrasFx(Extras.download_cover, "noalpha");
    AddDialogChild(Extras.download_window, Extras.download_cover);
    AddDialogChild(Extras.download_window, Extras.download_title);
    AddDialogChild(Extras.download_window, Extras.download_path);
    AddDialogChild(Extras.download_window, Extras.download_folder_text);
    AddDialogChild(Extras.window, Extras.download_window);
    if (Extras.download_window) Extras.download_window->SetVisible(false);
}

bool A18_Download(int kind, const std::string& file, bool show) {
    const int mode = kind == 1 ? kModeMusic : kind == 2 ? kModeArt : kModeWall;
    bool copied = false;
    std::string target;
    const std::string folder = A18_DownloadFolder();
    if (!A18_IsPlainFileName(file)) {
        Z_LOGF(EngineLog::Error, boost::format("a18: file name [%1%] refused") % file);
    } else if (!folder.empty()) {
        Extras.download_folder = folder;
        target = folder + "/" + file;
        copied = CopyFile(platform::GetProgramFolder() + Extras.block_pages[mode].src_path + file, folder, file);
    }
    if (show) {
        Extras.download_shown = true;
        Extras.download_cover_on = false;
        Extras.download_closing = false;
        Extras.download_timer.Start(kShownMs);
        ExtrasFx(Extras.download_cover, "noalpha");
        if (Extras.download_window) Extras.download_window->SetVisible(true);
        ExtrasFx(Extras.download_window, "a18_download_win_app");
        if (Extras.download_title) Extras.download_title->SetText(DialogText("gx", TitleKey(kind)));
        if (Extras.download_path) {
            if (copied) Extras.download_path->SetTextWide(ShownPath(target));
            else Extras.download_path->SetText(DialogText("gx", "download_error"));
        }
    }
    return copied;
}

void A18_DownloadMusic(int block) {
    if (block >= 0 && block < kExtrasMaxBlocks) A18_Download(1, Extras.block_pages[kModeMusic].blocks[block].file_1, true);
}

void A18_DownloadArt(int block) {
    if (block >= 0 && block < kExtrasMaxBlocks) A18_Download(2, Extras.block_pages[kModeArt].blocks[block].file_1, true);
}

void A18_DownloadWall(int block) {
    if (block < 0 || block >= kExtrasMaxBlocks) return;
    const BlockSlot& b = Extras.block_pages[kModeWall].blocks[block];
    A18_Download(3, b.file_1, true);
    A18_Download(3, b.file_2, false);
}

void A18_DownloadInput() {
    if (Extras.download_closing) {
        if (Extras.download_timer.Update()) Extras.download_shown = false;
        return;
    }
    const hgeVector at = Extras.download_window ? Extras.download_window->GetPosition() : hgeVector(0, 0);
    const int x = static_cast<int>(static_cast<float>(ExtrasWindowX()) + at.x);
    const int y = static_cast<int>(static_cast<float>(ExtrasWindowY()) + at.y);
    const bool over = IntersectShapes::Hit("common", "a18_download_win", x, y);
    if (over) {
        SetFrameCursor("cursor_hand");
        if (!Extras.download_cover_on) {
            Extras.download_cover_on = true;
            ExtrasFx(Extras.download_cover, "app_alpha_200");
        }
    } else if (Extras.download_cover_on) {
        Extras.download_cover_on = false;
        ExtrasFx(Extras.download_cover, "dis_alpha_200");
    }
    if (key_escape.IsReleased() || key_click.IsReleased()) {
        // The folder opens through the desktop's opener, given as one argument: no shell reads it.
        if (over && !platform::OpenUrlInBrowser(Extras.download_folder))
            Z_LOGF(EngineLog::Warning, boost::format("a18: no opener for [%1%]") % Extras.download_folder);
        StartClosing();
        return;
    }
    if (!over && Extras.download_timer.Update()) StartClosing();
}
