#include "config/file_replace.h"

#include <algorithm>
#include <random>

#ifdef _WIN32
#include <windows.h>
#else
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace kestro {

namespace {

constexpr const char* kSymlinkRefused =
    "it is a symbolic link; give the name of the file it points to instead";
constexpr const char* kNotAFile = "it is not a regular file";
// Names are random; a clash with a file of the same name is only retried.
constexpr int kNameAttempts = 64;

// A name no other file in the folder has yet is found by trying: the
// exclusive create that tries it never opens what is already there.
std::filesystem::path tempNameBeside(const std::filesystem::path& path) {
    static std::mt19937_64 engine{std::random_device{}()};
    const auto folder = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    std::filesystem::path name = ".";
    name += path.filename();
    name += "." + std::to_string(engine() % 1000000000000ULL) + ".tmp";
    return folder / name;
}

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

} // namespace

std::optional<std::string> replaceFile(const std::filesystem::path& path, const std::string& text) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    const bool exists = attributes != INVALID_FILE_ATTRIBUTES;
    if (exists && (attributes & FILE_ATTRIBUTE_REPARSE_POINT))
        return kSymlinkRefused;
    if (exists && (attributes & FILE_ATTRIBUTE_DIRECTORY))
        return kNotAFile;
    std::filesystem::path temp;
    HANDLE file = INVALID_HANDLE_VALUE;
    for (int attempt = 0; attempt < kNameAttempts && file == INVALID_HANDLE_VALUE; ++attempt) {
        temp = tempNameBeside(path);
        // CREATE_NEW fails on any name that is taken, a link among them.
        file = CreateFileW(temp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file == INVALID_HANDLE_VALUE && GetLastError() != ERROR_FILE_EXISTS)
            return reasonOf(GetLastError());
    }
    if (file == INVALID_HANDLE_VALUE)
        return reasonOf(ERROR_FILE_EXISTS);
    const bool written = writeAll(file, text) && FlushFileBuffers(file);
    DWORD error = written ? ERROR_SUCCESS : GetLastError();
    CloseHandle(file);
    // ReplaceFileW gives the new file the old one's attributes and access
    // rules, as a chmod does on POSIX.
    if (written && !(exists ? ReplaceFileW(path.c_str(), temp.c_str(), nullptr,
                                           REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr)
                            : MoveFileExW(temp.c_str(), path.c_str(), MOVEFILE_WRITE_THROUGH)))
        error = GetLastError();
    if (error == ERROR_SUCCESS)
        return std::nullopt;
    DeleteFileW(temp.c_str());
    return reasonOf(error);
}

#else

std::string reason() {
    return std::strerror(errno);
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

} // namespace

std::optional<std::string> replaceFile(const std::filesystem::path& path, const std::string& text) {
    struct stat old {};
    const bool exists = ::lstat(path.c_str(), &old) == 0;
    if (!exists && errno != ENOENT)
        return reason();
    if (exists && S_ISLNK(old.st_mode))
        return kSymlinkRefused;
    if (exists && !S_ISREG(old.st_mode))
        return kNotAFile;
    std::filesystem::path temp;
    int fd = -1;
    for (int attempt = 0; attempt < kNameAttempts && fd < 0; ++attempt) {
        temp = tempNameBeside(path);
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            return reason();
    }
    if (fd < 0)
        return reason();
    const auto fail = [&temp](int openFd) {
        const std::string why = reason();
        if (openFd >= 0)
            ::close(openFd);
        ::unlink(temp.c_str());
        return why;
    };
    // A new file gets what the umask leaves of 0666, as any other would.
    if (exists && ::fchmod(fd, old.st_mode & 0777) != 0)
        return fail(fd);
    if (!writeAll(fd, text) || ::fsync(fd) != 0)
        return fail(fd);
    if (::close(fd) != 0 || ::rename(temp.c_str(), path.c_str()) != 0)
        return fail(-1);
    syncFolder(path);
    return std::nullopt;
}

#endif

} // namespace kestro
