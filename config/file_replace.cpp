#include "config/file_replace.h"

#include <algorithm>
#include <random>

#ifdef _WIN32
#include "config/windows_replace.h"

#include <windows.h>
#else
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace kestro {

// A name no other file in the folder has yet is found by trying: the
// exclusive create that tries it never opens what is already there.
std::filesystem::path nameBeside(const std::filesystem::path& path, const char* suffix) {
    static std::mt19937_64 engine{std::random_device{}()};
    const auto folder = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    std::filesystem::path name = ".";
    name += path.filename();
    name += "." + std::to_string(engine() % 1000000000000ULL) + suffix;
    return folder / name;
}

UserText quotedName(const std::filesystem::path& path) {
    const std::u8string name = path.filename().u8string();
    return quoted(std::string(name.begin(), name.end()));
}

UserText linkRefusal() {
    return KESTRO_TEXT("FileReplace",
                       "it is a symbolic link; give the name of the file it points to instead");
}

UserText notAFileRefusal() {
    return KESTRO_TEXT("FileReplace", "it is not a regular file");
}

UserText readOnlyRefusal() {
    return KESTRO_TEXT("FileReplace",
                       "it is read-only; make it writable first, or save under another name");
}

namespace {

#ifdef _WIN32

std::string reasonOf(DWORD error) {
    wchar_t* text = nullptr;
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::string reason;
    if (length > 0) {
        const int bytes = WideCharToMultiByte(CP_UTF8, 0, text, static_cast<int>(length), nullptr,
                                              0, nullptr, nullptr);
        reason.resize(static_cast<std::size_t>(bytes));
        WideCharToMultiByte(CP_UTF8, 0, text, static_cast<int>(length), reason.data(), bytes,
                            nullptr, nullptr);
    }
    LocalFree(text);
    while (!reason.empty() && (reason.back() == '\n' || reason.back() == '\r' ||
                               reason.back() == '.' || reason.back() == ' '))
        reason.pop_back();
    return reason.empty() ? "error " + std::to_string(error) : reason;
}

bool writeAll(HANDLE file, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        DWORD written = 0;
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(text.size() - done, 1 << 20));
        if (!WriteFile(file, text.data() + done, chunk, &written, nullptr))
            return false;
        done += written;
    }
    return true;
}

static_assert(kWinFileExists == ERROR_FILE_EXISTS && kWinAccessDenied == ERROR_ACCESS_DENIED &&
              kWinSharingViolation == ERROR_SHARING_VIOLATION &&
              kWinUnableToMoveReplacement == ERROR_UNABLE_TO_MOVE_REPLACEMENT &&
              kWinUnableToMoveReplacement2 == ERROR_UNABLE_TO_MOVE_REPLACEMENT_2);
static_assert(kWinAttributeReadOnly == FILE_ATTRIBUTE_READONLY &&
              kWinAttributeDirectory == FILE_ATTRIBUTE_DIRECTORY &&
              kWinAttributeReparsePoint == FILE_ATTRIBUTE_REPARSE_POINT &&
              IsReparseTagNameSurrogate(kWinNameSurrogateTag));

std::uint32_t lastError(BOOL done) {
    return done ? 0 : GetLastError();
}

class SystemCalls final : public WinFileCalls {
public:
    WinFileFacts facts(const std::filesystem::path& path) override {
        WinFileFacts facts;
        facts.attributes = GetFileAttributesW(path.c_str());
        facts.exists = facts.attributes != INVALID_FILE_ATTRIBUTES;
        if (!facts.exists || !(facts.attributes & FILE_ATTRIBUTE_REPARSE_POINT))
            return facts;
        // The link itself, not what it names.
        const HANDLE file =
            CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                        FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_BACKUP_SEMANTICS, nullptr);
        FILE_ATTRIBUTE_TAG_INFO tag{};
        const bool told =
            file != INVALID_HANDLE_VALUE &&
            GetFileInformationByHandleEx(file, FileAttributeTagInfo, &tag, sizeof tag);
        if (file != INVALID_HANDLE_VALUE)
            CloseHandle(file);
        // A tag that cannot be read is taken for a link's.
        facts.reparseTag = told ? tag.ReparseTag : kWinNameSurrogateTag;
        return facts;
    }
    std::uint32_t writeNew(const std::filesystem::path& path, const std::string& text) override {
        // CREATE_NEW fails on any name that is taken, a link among them.
        const HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                        FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file == INVALID_HANDLE_VALUE)
            return GetLastError();
        const std::uint32_t error = lastError(writeAll(file, text) && FlushFileBuffers(file));
        CloseHandle(file);
        if (error != 0)
            DeleteFileW(path.c_str());
        return error;
    }
    // ReplaceFileW gives the new file the old one's attributes and access
    // rules, as a chmod does on POSIX.
    std::uint32_t replace(const std::filesystem::path& target,
                          const std::filesystem::path& replacement,
                          const std::filesystem::path& backup) override {
        return lastError(ReplaceFileW(target.c_str(), replacement.c_str(), backup.c_str(),
                                      REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr));
    }
    std::uint32_t move(const std::filesystem::path& from,
                       const std::filesystem::path& to) override {
        return lastError(MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_WRITE_THROUGH));
    }
    std::uint32_t remove(const std::filesystem::path& path) override {
        return lastError(DeleteFileW(path.c_str()));
    }
    void pause() override { Sleep(100); }
    std::string reason(std::uint32_t error) override { return reasonOf(error); }
};

} // namespace

std::optional<UserText> replaceFile(const std::filesystem::path& path, const std::string& text) {
    SystemCalls calls;
    return replaceThrough(calls, path, text);
}

#else

UserText reason() {
    return UserText::verbatim(std::strerror(errno));
}

bool writeAll(int fd, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// The rename is in the folder's entries: until they reach the disk too, a
// power loss can bring back the old name, or none.
void syncFolder(const std::filesystem::path& path) {
    const auto folder = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    // Some file systems cannot sync a folder; the file is in place all the same.
    ::fsync(fd);
    ::close(fd);
}

// A rename would give only this name the new text and leave the file's
// other names with the old one: the file itself is rewritten, while temp
// keeps the whole text until it is.
std::optional<UserText> writeInPlace(const std::filesystem::path& path,
                                     const std::filesystem::path& temp, const std::string& text) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        const UserText why = reason();
        ::unlink(temp.c_str());
        return why;
    }
    bool done = writeAll(fd, text) && ::ftruncate(fd, static_cast<off_t>(text.size())) == 0 &&
                ::fsync(fd) == 0;
    int error = done ? 0 : errno;
    if (::close(fd) != 0 && done) {
        done = false;
        error = errno;
    }
    if (done) {
        ::unlink(temp.c_str());
        return std::nullopt;
    }
    errno = error;
    return KESTRO_TEXT("FileReplace", "%1; the file may be cut short, and the whole new one is "
                                      "kept as %2 in the same folder")
        .arg(reason())
        .arg(quotedName(temp));
}

} // namespace

std::optional<UserText> replaceFile(const std::filesystem::path& path, const std::string& text) {
    struct stat old {};
    const bool exists = ::lstat(path.c_str(), &old) == 0;
    if (!exists && errno != ENOENT)
        return reason();
    if (exists && S_ISLNK(old.st_mode))
        return linkRefusal();
    if (exists && !S_ISREG(old.st_mode))
        return notAFileRefusal();
    // Even where the system would let the rename through (the folder is
    // writable, or root saves), a file without a write bit was made so.
    if (exists && ((old.st_mode & 0222) == 0 || ::access(path.c_str(), W_OK) != 0))
        return readOnlyRefusal();
    std::filesystem::path temp;
    int fd = -1;
    for (int attempt = 0; attempt < kNameAttempts && fd < 0; ++attempt) {
        temp = nameBeside(path, ".tmp");
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            return reason();
    }
    if (fd < 0)
        return reason();
    const auto fail = [&temp](int openFd) {
        const UserText why = reason();
        if (openFd >= 0)
            ::close(openFd);
        ::unlink(temp.c_str());
        return why;
    };
    if (exists) {
        // Owner and group where the system lets them be given (a user may
        // not give a file away), before the mode: setgid outlives only that.
        if (::fchown(fd, old.st_uid, old.st_gid) != 0) {
            // The new file stays the saver's, as any other it makes.
        }
        if (::fchmod(fd, old.st_mode & 07777) != 0)
            return fail(fd);
    }
    // A new file gets what the umask leaves of 0666, as any other would.
    if (!writeAll(fd, text) || ::fsync(fd) != 0)
        return fail(fd);
    if (::close(fd) != 0)
        return fail(-1);
    if (exists && old.st_nlink > 1)
        return writeInPlace(path, temp, text);
    if (::rename(temp.c_str(), path.c_str()) != 0)
        return fail(-1);
    syncFolder(path);
    return std::nullopt;
}

#endif

} // namespace kestro
