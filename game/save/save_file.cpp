/*
 * Reads and writes whole files in the user-data folder, with the previous copy beside each under
 * ".bak" and a broken or copied one under ".bad". Names are plain file names that PathOf turns
 * into full paths, so a suffix is added to the name first. Without a user file system Write
 * refuses and LoadSaveData answers not Ok, while the other calls use the name as it stands.
 */
#include "game/save/save_file.h"

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "engine/core/z_fstreams.h"
#include "engine/core/z_log.h"
#include "engine/core/z_platform.h"
#include "engine/core/z_string.h"

namespace {

std::filesystem::path FsPath(const std::wstring& name) { return std::filesystem::path(z_engine::ToNarrow(SaveFile::PathOf(name))); }

// An empty file counts as read. After a false answer the text may be only partly filled, so
// callers use it only on true.
bool ReadWhole(const std::filesystem::path& path, std::string& out) {
    z_engine::IFileStream in(z_engine::ToWide(path.string()));
    if (!in.IsOpen()) return false;
    out.assign(in.GetSize(), '\0');
    return out.empty() || in.Read(out.data(), static_cast<std::uint32_t>(out.size())) == 1;
}

}  // namespace

namespace SaveFile {

std::wstring PathOf(const std::wstring& name) {
    z_engine::FileSystem* fs = EngineCore::GetUserFileSystem();
    return fs ? fs->FullPath(name) : name;
}

bool Exists(const std::wstring& name) {
    std::error_code ec;
    return std::filesystem::is_regular_file(FsPath(name), ec);
}

bool Write(const std::wstring& name, const std::string& text) {
    if (!EngineCore::GetUserFileSystem()) return false;
    const std::filesystem::path path = FsPath(name);
    std::string previous;
    // The old text is copied before it is replaced: saving A, B and then C leaves C in the file
    // and B in the backup. A failed backup is only logged and the save goes on.
    if (Exists(name) && ReadWhole(path, previous) &&
        !z_engine::WriteFileAtomic(PathOf(name + L".bak"), previous))
        Z_LOG(EngineLog::Warning, "can't keep a backup of [" + path.string() + "]");
    // The atomic write fails on its first failing call, which leaves its reason in errno.
    errno = 0;
    if (z_engine::WriteFileAtomic(PathOf(name), text)) return true;
    // Taken before the logging below, whose own calls may change errno.
    const int error = errno;
    Z_LOG(EngineLog::Error, "can't save file [" + path.string() + "]");
    z_engine::ShowFailedSave(path.string(), error);
    return false;
}

bool Remove(const std::wstring& name) {
    std::error_code ec;
    std::filesystem::remove(FsPath(name + L".bak"), ec);
    return std::filesystem::remove(FsPath(name), ec);
}

void SetAside(const std::wstring& name) {
    std::error_code ec;
    const std::filesystem::path from = FsPath(name);
    // Looks at a link itself, not its target, so a link that points nowhere is moved too.
    const std::filesystem::file_status status = std::filesystem::symlink_status(from, ec);
    if (ec || !std::filesystem::exists(status) || std::filesystem::is_directory(status)) return;
    const std::filesystem::path to = FsPath(name + L".bad");
    std::filesystem::rename(from, to, ec);
    if (ec) Z_LOG(EngineLog::Error, "can't set aside broken file [" + from.string() + "]");
    else Z_LOG(EngineLog::Warning, "broken file set aside as [" + to.string() + "]");
}

bool CopyAside(const std::wstring& name) {
    std::string text;
    return Exists(name) && ReadWhole(FsPath(name), text) && z_engine::WriteFileAtomic(PathOf(name + L".bad"), text);
}

// Goes past Write on purpose: Write would first copy the file being replaced over the very backup
// that is restored here.
bool RestoreBackup(const std::wstring& name) {
    std::string text;
    return Exists(name + L".bak") && ReadWhole(FsPath(name + L".bak"), text) &&
           z_engine::WriteFileAtomic(PathOf(name), text);
}

}  // namespace SaveFile

LuaRef SaveData::Global(const std::string& name) const {
    if (!ok_) {
        // A state of nothing: every global reads nil.
        static const z_engine::LuaData empty = z_engine::LoadLuaData("", "empty");
        return empty.Global(name);
    }
    return data_.Global(name);
}

SaveData LoadSaveData(const std::wstring& name) {
    SaveData data;
    // No folder, no file and a broken file all answer not Ok; a caller that must tell them apart
    // asks Exists.
    if (!EngineCore::GetUserFileSystem() || !SaveFile::Exists(name)) return data;
    try {
        data.data_ = z_engine::LoadLuaDataFile(z_engine::ToNarrow(SaveFile::PathOf(name)));
        data.ok_ = data.data_.Ok();
    } catch (const z_engine::Lua::Error&) {
        data.ok_ = false;
    }
    return data;
}
