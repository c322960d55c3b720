// Byte streams over files and memory, and the folder-rooted file system.
// Paths are UTF-8 on disk; wide names are converted. Folders join with '/'.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

#include <boost/shared_ptr.hpp>

namespace z_engine {

// Whole-file reads (images, Lua text through streams) refuse files larger than this, so that a
// huge or sparse file cannot take the memory of the process.
constexpr std::uint32_t kMaxWholeFileBytes = 64u * 1024u * 1024u;  // as platform::kMaxWholeFileBytes

class IStream {
public:
    virtual std::uint32_t Read(void* buffer, std::uint32_t size) = 0;
    virtual ~IStream() = default;
    virtual bool Eof() = 0;
    virtual std::uint32_t GetSize() { return 0; }
    virtual bool IsOpen() = 0;
};

class IFileStream : public IStream {
public:
    explicit IFileStream(const std::string& path);   // logs when the file cannot be opened
    explicit IFileStream(const std::wstring& path);  // silent
    ~IFileStream() override;
    IFileStream(const IFileStream&) = delete;
    IFileStream& operator=(const IFileStream&) = delete;

    // 1 when the whole block was read, else 0 (the bytes that were there are still copied).
    std::uint32_t Read(void* buffer, std::uint32_t size) override;
    bool Eof() override;
    std::uint32_t GetSize() override { return size_; }
    bool IsOpen() override { return file_ != nullptr; }

private:
    void Open(const std::string& path);
    std::FILE* file_ = nullptr;
    std::uint32_t size_ = 0;
};

class IMemoryStream : public IStream {
public:
    // Not open when the source is larger than max_bytes (or empty, or cannot be read whole).
    explicit IMemoryStream(IStream& source, std::uint32_t max_bytes = kMaxWholeFileBytes);
    ~IMemoryStream() override;
    IMemoryStream(const IMemoryStream&) = delete;
    IMemoryStream& operator=(const IMemoryStream&) = delete;

    std::uint32_t Read(void* buffer, std::uint32_t size) override;  // count copied
    bool Eof() override { return position_ == end_; }
    std::uint32_t GetSize() override { return static_cast<std::uint32_t>(end_ - start_); }
    bool IsOpen() override { return start_ != nullptr; }
    const std::uint8_t* Data() const { return start_; }

private:
    std::uint8_t* start_ = nullptr;
    std::uint8_t* end_ = nullptr;
    std::uint8_t* position_ = nullptr;
    bool owns_ = false;
};

class OStream {
public:
    virtual std::uint32_t Write(const void* bytes, std::uint32_t size) = 0;
    virtual ~OStream() = default;
    virtual bool IsOpen() = 0;

    // Writes the characters of the text (no terminator) and returns the stream.
    static OStream& WriteString(OStream& stream, const std::string& text);
};

class OFileStream : public OStream {
public:
    OFileStream(const std::string& path, bool text);   // logs when the file cannot be opened
    OFileStream(const std::wstring& path, bool text);  // silent
    ~OFileStream() override;
    OFileStream(const OFileStream&) = delete;
    OFileStream& operator=(const OFileStream&) = delete;

    // 1 when the whole block was written, else 0 (an empty block writes nothing: 0).
    std::uint32_t Write(const void* bytes, std::uint32_t size) override;
    bool IsOpen() override { return file_ != nullptr; }
    // Flushes to the disk and closes; false when any write or the flush failed.
    bool Close();

private:
    std::FILE* file_ = nullptr;
    bool failed_ = false;
};

class IOSystem {
public:
    virtual boost::shared_ptr<IStream> OpenRead(const std::wstring& name) = 0;
    virtual boost::shared_ptr<OStream> OpenWrite(const std::wstring& name) = 0;
    virtual boost::shared_ptr<OStream> OpenWriteAlt(const std::wstring& name) = 0;
    virtual bool Exists(const std::wstring& name) = 0;

protected:
    ~IOSystem() = default;
};

class FileSystem final : public IOSystem {
public:
    explicit FileSystem(const std::wstring& root) : root_(root) {}
    boost::shared_ptr<IStream> OpenRead(const std::wstring& name) override;
    boost::shared_ptr<OStream> OpenWrite(const std::wstring& name) override;
    boost::shared_ptr<OStream> OpenWriteAlt(const std::wstring& name) override;
    bool Exists(const std::wstring& name) override;  // tests the disk
    const std::wstring& GetRoot() const { return root_; }
    std::wstring FullPath(const std::wstring& name) const;

private:
    std::wstring root_;
};

// Opens a file for reading without blocking on it: only a regular file opens (a named pipe, a
// device or a folder does not). Returns the descriptor (blocking again) or -1; size gets its size.
int OpenRegularFile(const std::string& path, std::uint64_t& size);

// Reads a whole regular file of at most max_bytes. False when it is missing, no regular file,
// larger, or unreadable; why (when given) says which.
bool ReadWholeFile(const std::string& path, std::size_t max_bytes, std::string& out, std::string* why = nullptr);

bool IsAbsolutePath(const std::wstring& path);  // leading '/'
std::wstring PathJoin(const std::wstring& root, const std::wstring& name);
boost::shared_ptr<IStream> OpenProgramFile(const std::wstring& name);

// Removes the temporary files WriteFileAtomic leaves in a folder when the process dies in the
// middle of a save (the saved file itself is whole: the old or the new one).
void RemoveInterruptedSaves(const std::wstring& folder);

// Replaces a file whole: the text goes to a temporary file in the same folder, which is flushed
// to the disk and renamed over the old one, so a crash or a full disk never leaves half a file.
// False (and the old file untouched) on any failure.
bool WriteFileAtomic(const std::wstring& path, const std::string& content);
// Tells the player that a save failed, in an error box titled "Can't save <file name>" that gives
// the path and the reason (error, an errno value as the failed write left it; 0 when unknown): the
// game keeps no log of its own, and a lost save must not go unseen.
void ShowFailedSave(const std::string& path, int error);

}  // namespace z_engine
