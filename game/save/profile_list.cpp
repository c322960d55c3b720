#include "game/save/profile_list.h"

#include <algorithm>

#include <boost/format.hpp>

#include "engine/core/z_lua.h"
#include "engine/core/z_lua_writer.h"
#include "game/save/profile_file.h"
#include "game/save/save_file.h"
#include "game/save/save_ranges.h"

namespace {

// The name window handles names in buffers of 200 bytes; its field, 300 pixels wide, holds some 50
// letters, up to 100 bytes of two-byte letters, so every name it takes is within.
constexpr std::size_t kMaxNameBytes = 199;

// Letters (ASCII, or any non-ASCII character of well-formed UTF-8), digits and spaces; empty is
// allowed (an entry that is not live has no name).
bool IsNameText(const std::string& name) {
    if (name.size() > kMaxNameBytes) return false;
    for (std::size_t i = 0; i < name.size();) {
        const unsigned char c = static_cast<unsigned char>(name[i]);
        if (c < 0x80) {
            const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' ';
            if (!ok) return false;
            ++i;
            continue;
        }
        const std::size_t need = c >= 0xC2 && c <= 0xDF ? 1 : c >= 0xE0 && c <= 0xEF ? 2 : c >= 0xF0 && c <= 0xF4 ? 3 : 0;
        if (need == 0 || i + need >= name.size()) return false;
        for (std::size_t k = 1; k <= need; ++k)
            if ((static_cast<unsigned char>(name[i + k]) & 0xC0) != 0x80) return false;
        i += need + 1;
    }
    return true;
}

std::string Trim(const std::string& s) {
    const auto b = s.find_first_not_of(' ');
    if (b == std::string::npos) return std::string();
    return s.substr(b, s.find_last_not_of(' ') - b + 1);
}

int FirstLive() {
    for (int i = 0; i < kProfileSlots; ++i)
        if (ProfileList.is_live[i]) return i;
    return -1;
}

// True when the live entries name distinct save files 0..5.
bool SlotsSound() {
    bool used[kProfileSlots] = {};
    for (int i = 0; i < kProfileSlots; ++i) {
        if (!ProfileList.is_live[i]) continue;
        const int s = ProfileList.slot[i];
        if (s < 0 || s >= kProfileSlots || used[s]) return false;
        used[s] = true;
    }
    return true;
}

// The name-entry window's default name, which numbered names of players nobody named start with.
std::string DefaultPlayerName() {
    std::string name;
    try {
        LuaRef texts = z_engine::Lua::Instance().GetGlobal("texts");
        if (texts.IsTable()) {
            LuaRef add = texts["a16_player_add"];
            if (add.IsTable()) name = add["player_default"].ToString();
        }
    } catch (const z_engine::Lua::Error&) {
    }
    return IsNameText(name) ? name : std::string();
}

// The default name numbered by the save file, or by the next number no live entry bears.
std::string SlotName(int slot) {
    const std::string base = DefaultPlayerName();
    for (int n = slot + 1;; ++n) {
        const std::string name = (boost::format("%1%%2%") % base % n).str();
        bool taken = false;
        for (int i = 0; i < kProfileSlots; ++i) taken = taken || (ProfileList.is_live[i] && ProfileList.name[i] == name);
        if (!taken) return name;
    }
}

}  // namespace

bool IsValidPlayerName(const std::string& name) {
    const std::string trimmed = Trim(name);
    return !trimmed.empty() && trimmed != kPlaceholderName && IsNameText(trimmed);
}

void ClearProfileList() {
    ProfileList.next_uin = 1;
    ProfileList.active_num = -1;
    for (int i = 0; i < kProfileSlots; ++i) {
        ProfileList.is_live[i] = false;
        ProfileList.name[i].clear();
        ProfileList.slot[i] = i;
    }
}

void SaveProfileList() {
    std::string text = (boost::format("next_uin = %1%;\n") % ProfileList.next_uin).str();
    text += (boost::format("active_num = %1%;\n") % ProfileList.active_num).str();
    text += "is_live = { ";
    for (int i = 0; i < kProfileSlots; ++i) text += std::string(ProfileList.is_live[i] ? "1" : "0") + (i < 5 ? "," : " };\n");
    text += "name = { ";
    for (int i = 0; i < kProfileSlots; ++i) text += LuaTableWriter::QuotedText(ProfileList.name[i]) + (i < 5 ? "," : " };\n");
    text += "slot = { ";
    for (int i = 0; i < kProfileSlots; ++i) text += std::to_string(ProfileList.slot[i]) + (i < 5 ? "," : " };");
    SaveFile::Write(L"profile_list.lua", text);
}

bool LoadProfileList() {
    SaveData data = LoadSaveData(L"profile_list.lua");
    if (!data.Ok()) return false;
    RangeCheck ranges(L"profile_list.lua");
    try {
        // Missing or outside its range, each takes its fallback.
        const LuaRef next = data.Global("next_uin");
        ProfileList.next_uin = !next.IsNil() && ranges.Inside("next_uin", next.ToInt()) ? next.ToInt() : 100;
        const LuaRef active = data.Global("active_num");
        ProfileList.active_num = !active.IsNil() && ranges.Inside("active_num", active.ToInt()) ? active.ToInt() : 0;
        const LuaRef names = data.Global("name");
        const LuaRef live = data.Global("is_live");
        const LuaRef slots = data.Global("slot");
        if (!names.IsTable() || !live.IsTable() || !slots.IsTable()) return false;
        for (int i = 0; i < kProfileSlots; ++i) {
            const LuaRef n = names[i + 1];
            const LuaRef l = live[i + 1];
            const LuaRef s = slots[i + 1];
            if (n.IsNil() || l.IsNil() || s.IsNil()) return false;
            ProfileList.name[i] = n.ToString();
            ProfileList.is_live[i] = l.ToBool();
            // A live entry's file number out of range makes the list unsound (below); an unused
            // entry's takes its own place's.
            const int slot = s.ToInt();
            ProfileList.slot[i] = ProfileList.is_live[i] || ranges.Inside("slot", slot) ? slot : i;
            if (!IsNameText(ProfileList.name[i])) return false;
        }
        if (!SlotsSound()) return false;
        ranges.Report();
        return true;
    } catch (const z_engine::Lua::Error&) {
        return false;
    }
}

void StartProfiles() {
    ClearProfileList();
    if (LoadProfileList()) return;
    // Its names are kept where the rebuilt list, saved now and at exit, cannot reach them.
    SaveFile::SetAside(L"profile_list.lua");
    ClearProfileList();
    const std::string default_name = DefaultPlayerName();
    int found = 0;
    int highest = 1;
    for (int k = 0; k < kProfileSlots; ++k) {
        SaveData file = LoadSaveData(ProfileFileName(k));
        if (!file.Ok()) continue;
        const LuaRef uin = file.Global("uin");
        if (uin.IsNil()) continue;
        const int u = std::clamp(uin.ToInt(), SavedLow("uin"), SavedHigh("uin"));
        if (u > 0 && u > highest) highest = u;
        const LuaRef held = file.Global("name");
        const std::string name = held.Is(z_engine::LuaType::String) ? held.ToString() : std::string();
        ProfileList.is_live[found] = true;
        ProfileList.name[found] = IsNameText(name) && IsValidPlayerName(name)
                                      ? name
                                      : (boost::format("%1%%2%") % default_name % (found + 1)).str();
        ProfileList.slot[found] = k;
        ProfileList.next_uin = highest + 1 >= 10000 ? 0 : highest + 1;
        ProfileList.active_num = 0;
        ++found;
    }
    SaveProfileList();
}

void DeleteProfile(int entry) {
    if (entry < 0 || entry >= kProfileSlots) return;
    SaveFile::Remove(ProfileFileName(ProfileList.slot[entry]));
    for (int k = entry + 1; k < kProfileSlots; ++k) {
        ProfileList.is_live[k - 1] = ProfileList.is_live[k];
        ProfileList.name[k - 1] = ProfileList.name[k];
        ProfileList.slot[k - 1] = ProfileList.slot[k];
        ProfileList.run_wins[k - 1] = ProfileList.run_wins[k];
    }
    if (ProfileList.is_live[kProfileSlots - 1]) {
        ProfileList.is_live[kProfileSlots - 1] = false;
        ProfileList.name[kProfileSlots - 1].clear();
    }
    if (ProfileList.active_num == entry) ProfileList.active_num = FirstLive();
    else if (ProfileList.active_num > entry) --ProfileList.active_num;
}

void PurgePlaceholderProfiles() {
    for (bool again = true; again;) {
        again = false;
        for (int i = 0; i < kProfileSlots; ++i) {
            if (ProfileList.is_live[i] && ProfileList.name[i] == kPlaceholderName) {
                // A temporary player who has already played keeps the game under a numbered name
                // until named; only an empty start goes. Its save is looked at as the load would
                // read it: a torn file is set aside and the backup that holds the game kept.
                if (UnnamedProfileHoldsProgress(ProfileFileName(ProfileList.slot[i]))) {
                    ProfileList.name[i] = SlotName(ProfileList.slot[i]);
                    continue;
                }
                DeleteProfile(i);
                again = true;
                break;
            }
        }
    }
    const int a = ProfileList.active_num;
    if (a != -1 && (a < 0 || a >= kProfileSlots || !ProfileList.is_live[a])) ProfileList.active_num = FirstLive();
}
