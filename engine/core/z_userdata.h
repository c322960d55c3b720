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
// per-user search fails (the same chain under the per-user runtime folder, created). Outside
// portable mode the program folder is never used: empty when no per-user folder can be made.
std::wstring FallbackUserDataFolder(bool portable, const std::wstring& product_id,
                                    const std::wstring& program_folder);

namespace SingleInstance {
enum class Result {
    Acquired,
    Running,  // another process of the product uses the folder; it was asked to raise its window
    Failed,   // the lock could not be made: the start must not go on over unguarded files
};
// The lock guards the user-data folder, so it lives there: two processes with different runtime
// folders still meet on it. The raise request goes through the per-user runtime folder.
Result Acquire(const std::wstring& product_id, const std::wstring& user_data_folder);
// Serves requests of later starts (raising the window); called once per frame.
void Poll();
void Release();
// Raise requests served since the process started.
int RequestsServed();
}  // namespace SingleInstance

}  // namespace z_engine
