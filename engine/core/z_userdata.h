// The per-user data folder and the single-instance guard.
#pragma once

#include <string>

namespace z_engine {

// Builds and creates the per-user folder of the product; false when it cannot be made.
bool FindUserDataFolder(const std::wstring& product_id, std::wstring& folder);
// The folder used when the per-user search fails, or always in portable mode.
std::wstring FallbackUserDataFolder(bool portable, const std::wstring& program_folder);

namespace SingleInstance {
// False when another process of the same product runs; that one is asked to raise its window.
bool Acquire(const std::wstring& product_id, const std::string& title);
// Serves requests of later starts (raising the window); called once per frame.
void Poll();
void Release();
}  // namespace SingleInstance

}  // namespace z_engine
