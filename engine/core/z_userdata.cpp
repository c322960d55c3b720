/*
 * Creates the product's per-user folder and keeps a lock in it, so that one process at a time uses
 * the files. EngineCore::Init finds the folder, or takes the fallback, and then passes it to
 * Acquire. Poll runs each frame on the same g_lock, and Shutdown releases it after the
 * configuration is saved.
 */
#include "engine/core/z_userdata.h"

#include "engine/core/z_platform.h"
#include "engine/core/z_fstreams.h"
#include "engine/core/z_string.h"
#include "platform/system/instance_lock.h"
#include "platform/system/user_folders.h"
#include "platform/system/window_raise.h"

namespace z_engine {

namespace {

// Makes "<base>/BrenmoorEntertainment/QuillonGames/<product>" one level at a time.
bool MakeProductChain(const std::string& base, const std::wstring& product_id, std::string& out) {
    // The test for an empty base also makes the call to back() below valid.
    if (base.empty() || !platform::MakeFolders(base)) return false;
    std::string path = base;
    if (path.back() == '/') path.pop_back();
    for (const std::string& level : {std::string("BrenmoorEntertainment"), std::string("QuillonGames"),
                                     ProductFolderName(product_id)}) {
        path += "/" + level;
        if (!platform::MakeFolder(path)) return false;
    }
    // Written only on success, though levels already created stay on disk after a failure.
    out = path;
    return true;
}

std::string InstanceName(const std::wstring& product_id) { return "QuillonGames." + ProductFolderName(product_id); }

platform::InstanceLock g_lock;
int g_requests_served = 0;

}  // namespace

std::string ProductFolderName(const std::wstring& product_id) {
    std::string name = ToNarrow(product_id);
    for (char& c : name)
        if (c == '/' || c == '\0') c = '_';
    // Replaces the whole name, keeping its length: ".." becomes "__", and an empty id becomes "_".
    if (name.empty() || name == "." || name == "..") name = std::string(name.empty() ? 1 : name.size(), '_');
    return name;
}

bool FindUserDataFolder(const std::wstring& product_id, std::wstring& folder) {
    std::string path;
    if (!MakeProductChain(platform::UserDataBase(), product_id, path)) return false;
    folder = ToWide(path);
    return true;
}

std::wstring FallbackUserDataFolder(bool portable, const std::wstring& product_id,
                                    const std::wstring& program_folder) {
    // The program folder may be read-only or shared by several users: only portable mode uses it.
    if (portable) return PathJoin(program_folder, L"userdata");
    const std::string runtime = platform::UserRuntimeFolder();
    std::string path;
    // An empty runtime folder fails in here too, so the caller gets an empty string and must stop.
    if (MakeProductChain(runtime, product_id, path)) return ToWide(path);
    return std::wstring();
}

namespace SingleInstance {

Result Acquire(const std::wstring& product_id, const std::wstring& user_data_folder) {
    const std::string lock_folder = ToNarrow(user_data_folder);
    // Without a runtime folder the lock still guards the files; only the raise request is lost.
    const std::string socket_folder = platform::UserRuntimeFolder();
    const std::string name = InstanceName(product_id);
    if (lock_folder.empty()) return Result::Failed;
    switch (g_lock.Acquire(lock_folder, socket_folder, name)) {
        case platform::InstanceLock::Result::HeldElsewhere:
            // The notification is best effort: the lock is held elsewhere whether or not the
            // request arrives, so the answer stays Running.
            if (!socket_folder.empty())
                (void)platform::InstanceLock::NotifyHolder(socket_folder, lock_folder, name);
            return Result::Running;
        case platform::InstanceLock::Result::Acquired:
            return Result::Acquired;
        case platform::InstanceLock::Result::Failed:
            break;
    }
    return Result::Failed;
}

void Poll() {
    const int requests = g_lock.Poll();
    if (requests == 0) return;
    // Requests that arrive together are all counted but raise the window once: three in one frame
    // add 3.
    g_requests_served += requests;
    platform::RaiseWindow(EngineCore::GetWindowHandle());
}

void Release() { g_lock.Release(); }

int RequestsServed() { return g_requests_served; }

}  // namespace SingleInstance

}  // namespace z_engine
