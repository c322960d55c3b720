// PLATFORM: POSIX.
// LIMITATIONS: none.
// DEPENDENCIES: POSIX.
//
// Opening and reading files named by data: a named pipe, a device or a folder in place of a file
// never blocks an open (the type is tested on a descriptor opened without blocking), and a whole-
// file read never takes more than a stated size, so a huge or sparse file cannot take the memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace platform {

// The size a whole-file read of the engine (images, sounds, Lua text through streams) takes at
// most.
constexpr std::size_t kMaxWholeFileBytes = 64u * 1024u * 1024u;

// Opens a regular file for reading; returns the descriptor (blocking again) or -1. size gets the
// file's size.
int OpenRegularFile(const std::string& path, std::uint64_t& size);

// Reads a whole regular file of at most max_bytes. False when it is missing, no regular file,
// larger, or unreadable; why (when given) says which: "cannot open file", "file too large" or
// "cannot read file". Throws std::bad_alloc when the memory for the bytes cannot be had.
bool ReadRegularFile(const std::string& path, std::size_t max_bytes, std::string& out, std::string* why = nullptr);

}  // namespace platform
