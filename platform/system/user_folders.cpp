/*
 * Works out per-user folders from environment variables, and creates folders. Environment values
 * count only when they are absolute paths; otherwise the next choice is tried, and an empty string
 * reports that none is left. The runtime folder falls back to the private temporary folder, the
 * one result here that is created when missing.
 */
#include "platform/system/user_folders.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace platform {

namespace {

// An unset variable and an empty one both give an empty string, so callers test for one case only.
std::string Env(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

bool IsFolder(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace

std::string UserHomeFolder() {
    const std::string home = Env("HOME");
    return !home.empty() && home[0] == '/' ? home : std::string();
}

std::string UserDataBase() {
    const std::string xdg = Env("XDG_DATA_HOME");
    // A relative value is invalid by the XDG rules and is ignored.
    if (!xdg.empty() && xdg[0] == '/') return xdg;
    const std::string home = Env("HOME");
    if (home.empty() || home[0] != '/') return {};
    return home + (home.back() == '/' ? "" : "/") + ".local/share";
}

namespace {

// The value of XDG_DOCUMENTS_DIR in the user-dirs file: one line 'XDG_DOCUMENTS_DIR="..."', where
// only $HOME is expanded (the file's own format).
std::string DocumentsFromUserDirs(const std::string& home) {
    std::string config = Env("XDG_CONFIG_HOME");
    if (config.empty() || config[0] != '/') config = home + "/.config";
    std::ifstream in(config + "/user-dirs.dirs");
    const std::string key = "XDG_DOCUMENTS_DIR=\"";
    for (std::string line; std::getline(in, line);) {
        if (line.compare(0, key.size(), key) != 0) continue;
        const std::size_t end = line.find('"', key.size());
        // A value without its closing quote counts as no value, and later lines are not tried.
        if (end == std::string::npos) return {};
        std::string value = line.substr(key.size(), end - key.size());
        // With home "/home/u", "$HOME/Docs" becomes "/home/u/Docs": the five characters of "$HOME"
        // are cut and the rest is kept.
        if (value.compare(0, 5, "$HOME") == 0) value = home + value.substr(5);
        return value;
    }
    return {};
}

}  // namespace

std::string UserDocumentsFolder() {
    const std::string home = Env("HOME");
    std::string docs = Env("XDG_DOCUMENTS_DIR");
    // The file is read only when the environment gives no absolute path and a home is known.
    if ((docs.empty() || docs[0] != '/') && !home.empty() && home[0] == '/') docs = DocumentsFromUserDirs(home);
    if (!docs.empty() && docs[0] == '/') return docs;
    if (home.empty() || home[0] != '/') return {};
    return home + (home.back() == '/' ? "" : "/") + "Documents";
}

std::string UserRuntimeFolder() {
    const std::string xdg = Env("XDG_RUNTIME_DIR");
    if (!xdg.empty() && xdg[0] == '/' && IsFolder(xdg)) return xdg;
    return PrivateTempFolder("run");
}

std::string PrivateTempFolder(const std::string& name) {
    std::error_code ec;
    std::string temp = std::filesystem::temp_directory_path(ec).string();
    if (ec || temp.empty()) temp = "/tmp";
    if (temp.back() == '/') temp.pop_back();
    const uid_t uid = ::getuid();
    const std::string path = temp + "/" + std::to_string(uid) + "-" + name;
    // An existing entry is no failure yet; the checks below decide whether it can be used.
    if (::mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) return {};
    struct stat st {};
    // lstat reports a link itself, not its target, so a link to a folder fails the S_ISDIR test.
    if (::lstat(path.c_str(), &st) != 0) return {};
    // The mask 077 covers the group and other bits: mode 0700 passes, 0750 does not.
    if (!S_ISDIR(st.st_mode) || st.st_uid != uid || (st.st_mode & 077) != 0) return {};
    return path;
}

bool MakeFolders(const std::string& path) {
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    // The error code is not consulted; what stands at the path afterwards decides.
    return IsFolder(path);
}

bool MakeFolder(const std::string& path) {
    if (::mkdir(path.c_str(), 0777) == 0) return true;
    return errno == EEXIST && IsFolder(path);
}

}  // namespace platform
