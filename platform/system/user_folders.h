// PLATFORM: Linux (XDG base directories).
// LIMITATIONS: a private temporary folder is only as lasting as the system's temporary folder.
// DEPENDENCIES: POSIX.
//
// Per-user folders for data and runtime files, and folder creation that refuses to follow a
// folder planted by someone else.
#pragma once

#include <string>

namespace platform {

// $HOME when it is an absolute path; empty otherwise.
std::string UserHomeFolder();

// $XDG_DATA_HOME when it is an absolute path, else $HOME/.local/share; empty when neither is
// known. Not created.
std::string UserDataBase();

// The documents folder: XDG_DOCUMENTS_DIR of the environment or of the user's "user-dirs.dirs"
// ($XDG_CONFIG_HOME, else ~/.config), with $HOME expanded, when it is an absolute path; else
// $HOME/Documents; empty when no home is known. Not created.
std::string UserDocumentsFolder();

// $XDG_RUNTIME_DIR when it is an absolute path to a folder, else the private temporary folder
// of PrivateTempFolder("run"); empty when neither can be had.
std::string UserRuntimeFolder();

// "<temp>/<uid>-<name>", created with mode 0700 when missing and accepted only when it is a real
// folder (no link) owned by this user and closed to others; empty otherwise. The temporary
// folder is shared by every user, hence the checks.
std::string PrivateTempFolder(const std::string& name);

// Creates the folder and any missing parents; true when it is a folder afterwards.
bool MakeFolders(const std::string& path);
// Creates one folder level (its parent must exist); true when it is a folder afterwards.
bool MakeFolder(const std::string& path);

}  // namespace platform
