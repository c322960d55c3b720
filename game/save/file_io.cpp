/*
 * Each call opens the file, does its one job and closes it again, so no handle is kept between
 * calls. The opening helper turns away anything that exists but is no regular file.
 */
#include "game/save/file_io.h"

#include <cstdio>
#include <sys/stat.h>

#include "engine/core/z_string.h"

namespace {

// Only regular files: a folder opens for reading on this platform and a pipe would block.
std::FILE* OpenRegular(const std::wstring& path, const char* mode) {
    const std::string narrow = z_engine::ToNarrow(path);
    struct stat st {};
    // A failed stat goes on to fopen, so writing can create a new file.
    if (::stat(narrow.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) return nullptr;
    return std::fopen(narrow.c_str(), mode);
}

}  // namespace

namespace FileIo {

long SizeW(const std::wstring& path) {
    std::FILE* f = OpenRegular(path, "rb");
    if (!f) return -1;
    long size = -1;
    if (std::fseek(f, 0, SEEK_END) == 0) size = std::ftell(f);
    std::fclose(f);
    return size;
}

std::size_t ReadAllW(const std::wstring& path, void* buffer, std::size_t count) {
    std::FILE* f = OpenRegular(path, "rb");
    if (!f) return 0;
    const std::size_t n = std::fread(buffer, 1, count, f);
    std::fclose(f);
    return n;
}

// Mode "wb" empties an existing file first; a result below count means a partial write.
std::size_t WriteAllW(const std::wstring& path, const void* buffer, std::size_t count) {
    std::FILE* f = OpenRegular(path, "wb");
    if (!f) return 0;
    const std::size_t n = std::fwrite(buffer, 1, count, f);
    std::fclose(f);
    return n;
}

}  // namespace FileIo
