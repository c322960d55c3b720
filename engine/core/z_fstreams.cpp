/*
 * Implements the byte streams over files and memory, the folder-rooted file system and the
 * whole-file save. FileSystem joins a name to its root and hands out file streams that report a
 * failed open through IsOpen, not through a null pointer. Reading and writing streams accept
 * regular files only, so a pipe cannot stall the game. OFileStream overwrites its file in place,
 * while WriteFileAtomic builds a temporary file beside the target and renames it, and
 * RemoveInterruptedSaves recognises leftovers by that same name pattern.
 */
#include "engine/core/z_fstreams.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "engine/core/z_platform.h"
#include "engine/core/z_log.h"
#include "engine/core/z_string.h"
#include "platform/system/message_box.h"
#include "platform/system/regular_file.h"

namespace z_engine {

// ---- IFileStream

IFileStream::IFileStream(const std::string& path) {
    Open(path);
    if (!file_) Z_LOGF(EngineLog::Error, boost::format("can't open file [%1%] for reading") % path);
}

IFileStream::IFileStream(const std::wstring& path) { Open(ToNarrow(path)); }

void IFileStream::Open(const std::string& path) {
    // Only regular files are streams, and sizes are 32-bit.
    std::uint64_t size = 0;
    const int fd = OpenRegularFile(path, size);
    if (fd < 0) return;
    // A size of exactly 4 GiB would become 0 in the 32-bit size_, so anything above 4294967295
    // bytes is refused.
    if (size > 0xFFFFFFFFull) {
        ::close(fd);
        return;
    }
    // From here the FILE owns the descriptor and fclose closes it; only the failure paths close it
    // by hand.
    file_ = ::fdopen(fd, "rb");
    if (!file_) {
        ::close(fd);
        return;
    }
    size_ = static_cast<std::uint32_t>(size);
}

IFileStream::~IFileStream() {
    if (file_) std::fclose(file_);
}

std::uint32_t IFileStream::Read(void* buffer, std::uint32_t size) {
    if (!file_) return 0;
    // The block is one item of size bytes, so the result is 0 or 1 and not a byte count, unlike
    // IMemoryStream::Read.
    return static_cast<std::uint32_t>(std::fread(buffer, size, 1, file_));
}

// Turns true only after a read has run past the end: reading exactly the last byte still leaves it
// false.
bool IFileStream::Eof() { return !file_ || std::feof(file_) != 0; }

// ---- IMemoryStream

IMemoryStream::IMemoryStream(IStream& source, std::uint32_t max_bytes) {
    const std::uint32_t size = source.GetSize();
    // A source that keeps IStream's default GetSize reports 0 and is refused here. The pointers
    // then stay null, so the stream is not open, has size 0 and is at its end.
    if (size == 0 || size > max_bytes) return;
    start_ = static_cast<std::uint8_t*>(std::malloc(size));
    if (!start_) return;
    owns_ = true;
    position_ = start_;
    end_ = start_ + size;
    (void)source.Read(start_, size);
}

IMemoryStream::~IMemoryStream() {
    if (owns_) std::free(start_);
}

std::uint32_t IMemoryStream::Read(void* buffer, std::uint32_t size) {
    if (!start_) return 0;
    const auto left = static_cast<std::uint32_t>(end_ - position_);
    // A request is cut to what is left: with 10 bytes remaining, asking for 16 copies 10, and the
    // next call returns 0.
    const std::uint32_t n = size < left ? size : left;
    if (n) std::memcpy(buffer, position_, n);
    position_ += n;
    return n;
}

// ---- OFileStream

OStream& OStream::WriteString(OStream& stream, const std::string& text) {
    // The result of Write is dropped here; on an OFileStream a failure is remembered and shows up
    // in Close.
    stream.Write(text.data(), static_cast<std::uint32_t>(text.size()));
    return stream;
}

namespace {

// fopen "w" on a named pipe with no reader blocks: opened without blocking, the pipe fails at
// once, and only a regular file is written.
std::FILE* OpenForWriting(const std::string& path) {
    // There is no O_TRUNC on purpose: the old content goes only through ftruncate below, once the
    // target is known to be a regular file.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0644);
    if (fd < 0) return nullptr;
    struct stat info {};
    const int flags = ::fcntl(fd, F_GETFL);
    // A pipe that does have a reader opens without error, so the type check is still needed.
    // Non-blocking mode served only the open and is removed again.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || flags < 0 ||
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0 || ::ftruncate(fd, 0) != 0) {
        ::close(fd);
        return nullptr;
    }
    std::FILE* file = ::fdopen(fd, "wb");
    if (!file) ::close(fd);
    return file;
}

}  // namespace

OFileStream::OFileStream(const std::string& path, bool /*text: no translation on this system*/) {
    file_ = OpenForWriting(path);
    if (!file_) Z_LOGF(EngineLog::Error, boost::format("can't open file [%1%] for writing") % path);
}

OFileStream::OFileStream(const std::wstring& path, bool) { file_ = OpenForWriting(ToNarrow(path)); }

// The result is lost here, so a caller that must know whether the data reached the disk calls
// Close itself first; this second Close then does nothing.
OFileStream::~OFileStream() { Close(); }

std::uint32_t OFileStream::Write(const void* bytes, std::uint32_t size) {
    if (!file_) return 0;
    if (size == 0) return 0;  // as fwrite of a 0-byte item; nothing failed
    const auto written = static_cast<std::uint32_t>(std::fwrite(bytes, size, 1, file_));
    // Sticky: one failed block makes Close return false even if later writes succeed.
    if (written != 1) failed_ = true;
    return written;
}

bool OFileStream::Close() {
    if (!file_) return false;
    // fflush moves the buffered bytes to the system and fsync moves them to the disk, so the order
    // matters.
    bool ok = !failed_ && std::fflush(file_) == 0 && ::fsync(::fileno(file_)) == 0;
    // fclose stands first in the expression so that it runs even when ok is already false;
    // otherwise the file would stay open.
    ok = std::fclose(file_) == 0 && ok;
    file_ = nullptr;
    return ok;
}

// ---- whole files

int OpenRegularFile(const std::string& path, std::uint64_t& size) { return platform::OpenRegularFile(path, size); }

bool ReadWholeFile(const std::string& path, std::size_t max_bytes, std::string& out, std::string* why) {
    return platform::ReadRegularFile(path, max_bytes, out, why);
}

// ---- paths and file system

bool IsAbsolutePath(const std::wstring& path) { return !path.empty() && path[0] == L'/'; }

std::wstring PathJoin(const std::wstring& root, const std::wstring& name) {
    // An absolute name ignores the root. Otherwise "/data" and "a.lua" give "/data/a.lua", with no
    // second slash if the root already ends in one.
    if (root.empty() || IsAbsolutePath(name)) return name;
    if (root.back() == L'/') return root + name;
    return root + L"/" + name;
}

std::wstring FileSystem::FullPath(const std::wstring& name) const { return PathJoin(root_, name); }

boost::shared_ptr<IStream> FileSystem::OpenRead(const std::wstring& name) {
    return boost::shared_ptr<IStream>(new IFileStream(FullPath(name)));
}

boost::shared_ptr<OStream> FileSystem::OpenWrite(const std::wstring& name) {
    // Opening empties an existing file at once; WriteFileAtomic is the way to keep the old content
    // until the new is complete.
    return boost::shared_ptr<OStream>(new OFileStream(FullPath(name), false));
}

boost::shared_ptr<OStream> FileSystem::OpenWriteAlt(const std::wstring& name) { return OpenWrite(name); }

bool FileSystem::Exists(const std::wstring& name) {
    std::error_code ec;
    // With the error code an unreadable path counts as absent instead of throwing. A folder counts
    // as existing, although OpenRead cannot open it.
    return std::filesystem::exists(std::filesystem::path(ToNarrow(FullPath(name))), ec);
}

boost::shared_ptr<IStream> OpenProgramFile(const std::wstring& name) {
    const std::wstring path = IsAbsolutePath(name) ? name : EngineCore::GetProgramFolder() + name;
    return boost::shared_ptr<IStream>(new IFileStream(path));
}

namespace {
constexpr const char* kTempInfix = ".tmp.";
// Must match the number of X characters in the template in WriteFileAtomic, or leftovers are no
// longer recognised.
constexpr std::size_t kTempSuffixLength = 6;  // mkstemp's XXXXXX
}  // namespace

void RemoveInterruptedSaves(const std::wstring& folder) {
    std::error_code ec;
    std::filesystem::directory_iterator it(ToNarrow(folder), ec);
    if (ec) return;
    for (const auto& entry : it) {
        const std::string name = entry.path().filename().string();
        const std::size_t at = name.rfind(kTempInfix);
        // The name must end exactly six characters after the infix and have something before it:
        // in "config.lua.tmp.a1B2c3" the infix is at 10 and 10 + 5 + 6 is the full length of 21.
        if (at == std::string::npos || at == 0 || name.size() != at + std::strlen(kTempInfix) + kTempSuffixLength)
            continue;
        std::error_code type_error;
        // is_regular_file follows links, so links need their own test to be left alone.
        if (!entry.is_regular_file(type_error) || entry.is_symlink(type_error)) continue;
        if (::unlink(entry.path().c_str()) == 0)
            Z_LOGF(EngineLog::Notice, boost::format("removed unfinished save [%1%]") % entry.path().string());
    }
}

void ShowFailedSave(const std::string& path, int error) {
    const std::string reason = error != 0 ? std::strerror(error) : "unknown error";
    platform::ShowErrorBox("Can't save " + std::filesystem::path(path).filename().string(),
                           "Can't save file [" + path + "]: " + reason);
}

bool WriteFileAtomic(const std::wstring& path, const std::string& content) {
    const std::string target = ToNarrow(path);
    std::string temp = target + kTempInfix + "XXXXXX";
    // mkstemp writes the name it chose into temp, which the later calls rely on.
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) return false;
    bool ok = true;
    std::size_t done = 0;
    // write may take only part of the data, so the loop goes on from done. A result of 0 counts as
    // failure, which keeps it from spinning; empty content skips the loop and saves an empty file.
    while (ok && done < content.size()) {
        const ssize_t n = ::write(fd, content.data() + done, content.size() - done);
        if (n <= 0) ok = false; else done += static_cast<std::size_t>(n);
    }
    // The data must be on the disk before the rename, or a crash could leave the new name on
    // incomplete content.
    ok = ok && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    // Keep the usual permissions of a file the user made (mkstemp creates it 0600).
    if (ok) ::chmod(temp.c_str(), 0644);
    // Up to this call the target is untouched. The temporary file is in the same folder, hence on
    // the same file system, which rename needs to replace the target in one step.
    if (ok) ok = std::rename(temp.c_str(), target.c_str()) == 0;
    if (!ok) ::unlink(temp.c_str());
    return ok;
}

}  // namespace z_engine
