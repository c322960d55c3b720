// Whole-file reads and writes by path, for copying the extras' files out of the program folder.
// Nothing is reported: the caller decides what a failure means.
#pragma once

#include <cstddef>
#include <string>

namespace FileIo {

// Size in bytes; -1 when the file cannot be opened.
long SizeW(const std::wstring& path);
// Bytes read (up to count); 0 when the file cannot be opened.
std::size_t ReadAllW(const std::wstring& path, void* buffer, std::size_t count);
// Bytes written; 0 when the file cannot be opened. The folder must exist.
std::size_t WriteAllW(const std::wstring& path, const void* buffer, std::size_t count);

}  // namespace FileIo
