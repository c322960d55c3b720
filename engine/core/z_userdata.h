// The per-user data folder and the single-instance guard.
#pragma once

#include <string>

namespace z_engine {

// The product id as one folder name: '/' and NUL become '_', and ".", ".." or an empty id
// become underscores, so that no id can name a folder outside its parent.
std::string ProductFolderName(const std::wstring& product_id);

// Builds and creates "<per-user data>/BrenmoorEntertainment/QuillonGames/<product>", each level
// when missing; false when it cannot be made.
bool FindUserDataFolder(const std::wstring& product_id, std::wstring& folder);
// The folder used in portable mode ("userdata" in the program folder, not created), or when the
// per-user search fails (the same chain under the per-user runtime folder, created).
std::wstring FallbackUserDataFolder(bool portable, const std::wstring& product_id,
                                    const std::wstring& program_folder);

namespace SingleInstance {
// False when another process of the same product runs; that one is asked to raise its window.
// True also when the check itself cannot be made.
bool Acquire(const std::wstring& product_id);
// Serves requests of later starts (raising the window); called once per frame.
void Poll();
void Release();
// Raise requests served since the process started.
int RequestsServed();
}  // namespace SingleInstance

}  // namespace z_engine
