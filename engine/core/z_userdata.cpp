#include "engine/core/z_userdata.h"

namespace z_engine {

bool FindUserDataFolder(const std::wstring&, std::wstring&) { return false; }
std::wstring FallbackUserDataFolder(bool, const std::wstring& program_folder) { return program_folder + L"userdata"; }

namespace SingleInstance {
bool Acquire(const std::wstring&, const std::string&) { return true; }
void Poll() {}
void Release() {}
}  // namespace SingleInstance

}  // namespace z_engine
