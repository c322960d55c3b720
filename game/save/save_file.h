// The game's save files in the user-data folder ("options.lua", "profile_list.lua",
// "profile_%1%.lua"): written whole and atomically with the previous copy kept as a backup, read
// back as plain data in a state of their own, and set aside (never overwritten) when broken.
#pragma once

#include <string>

#include "engine/core/z_lua.h"

namespace SaveFile {

std::wstring PathOf(const std::wstring& name);
// A regular file stands at the name.
bool Exists(const std::wstring& name);
// Replaces the file atomically; the copy it replaces is kept as name + ".bak". A failure leaves
// the old file as it was, is logged, and is shown to the player in an error box that names the
// file and the reason: the game keeps no log of its own, and a lost save must not go unseen.
bool Write(const std::wstring& name, const std::string& text);
// Deletes the file and its backup; false when there was no file.
bool Remove(const std::wstring& name);
// Moves whatever stands at the name and does not load (a broken file, a pipe; not a folder) to
// name + ".bad" (the latest one kept), so that the next save cannot overwrite what may still be
// recovered by hand. A broken backup goes the same way, to name + ".bak.bad".
void SetAside(const std::wstring& name);
// Keeps a copy of the file as name + ".bad" (the latest one kept), for a file that loads but whose
// next save will not say what it said; false when there is no file or it cannot be copied.
bool CopyAside(const std::wstring& name);
// Puts a copy of the backup in the file's place, written as a save is; false when there is no
// backup or it cannot be copied.
bool RestoreBackup(const std::wstring& name);

}  // namespace SaveFile

// A save file run as plain data; its globals are read through Global while the object lives.
class SaveData {
public:
    bool Ok() const { return ok_; }
    // A global of the file (a reference to nil when it is missing or the file did not load).
    LuaRef Global(const std::string& name) const;

private:
    friend SaveData LoadSaveData(const std::wstring& name);
    z_engine::LuaData data_;
    bool ok_ = false;
};

SaveData LoadSaveData(const std::wstring& name);
