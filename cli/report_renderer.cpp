#include "cli/report_renderer.h"

#include "cli/message.h"
#include "config/file_replace.h"

#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#else
#include <cerrno>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
extern char** environ;
#endif

namespace kestro::cli {

namespace {

constexpr const char* kWhat = "monitor --pdf";

// What the renderer ended with and what it said on its error output, which
// is only shown when it failed.
struct Ran {
    bool started = false;
    int status = -1;
    std::string said;
};

#ifdef _WIN32

const wchar_t* kRendererName = L"kestro-setup.exe";

// One argument as the C runtime splits a command line: in quotes, with the
// backslashes before a quote doubled and the quote escaped.
std::wstring quotedArgument(const std::wstring& argument) {
    std::wstring quoted = L"\"";
    std::size_t slashes = 0;
    for (const wchar_t c : argument) {
        if (c == L'\\') {
            ++slashes;
            continue;
        }
        quoted.append(c == L'"' ? 2 * slashes + 1 : slashes, L'\\');
        slashes = 0;
        quoted += c;
    }
    quoted.append(2 * slashes, L'\\');
    return quoted + L"\"";
}

Ran run(const std::vector<std::filesystem::path>& argv) {
    Ran ran;
    SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
    HANDLE reading = nullptr;
    HANDLE writing = nullptr;
    if (!CreatePipe(&reading, &writing, &inherited, 0))
        return ran;
    SetHandleInformation(reading, HANDLE_FLAG_INHERIT, 0);
    std::wstring line;
    for (const auto& argument : argv)
        line += (line.empty() ? L"" : L" ") + quotedArgument(argument.wstring());
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = writing;
    startup.hStdError = writing;
    PROCESS_INFORMATION process{};
    ran.started = CreateProcessW(argv.front().c_str(), line.data(), nullptr, nullptr, TRUE,
                                 CREATE_NO_WINDOW, nullptr, nullptr, &startup, &process);
    CloseHandle(writing);
    if (ran.started) {
        char chunk[512];
        DWORD got = 0;
        while (ReadFile(reading, chunk, sizeof chunk, &got, nullptr) && got > 0)
            ran.said.append(chunk, got);
        WaitForSingleObject(process.hProcess, INFINITE);
        DWORD status = 1;
        GetExitCodeProcess(process.hProcess, &status);
        ran.status = static_cast<int>(status);
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
    }
    CloseHandle(reading);
    return ran;
}

#else

const char* kRendererName = "kestro-setup";

Ran run(const std::vector<std::filesystem::path>& argv) {
    Ran ran;
    int pipe[2];
    if (::pipe(pipe) != 0)
        return ran;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, pipe[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipe[0]);
    posix_spawn_file_actions_addclose(&actions, pipe[1]);
    std::vector<std::string> words;
    for (const auto& argument : argv)
        words.push_back(argument.string());
    std::vector<char*> pointers;
    for (std::string& word : words)
        pointers.push_back(word.data());
    pointers.push_back(nullptr);
    pid_t child = 0;
    ran.started =
        posix_spawn(&child, pointers.front(), &actions, nullptr, pointers.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipe[1]);
    if (ran.started) {
        char chunk[512];
        for (;;) {
            const ssize_t got = ::read(pipe[0], chunk, sizeof chunk);
            if (got > 0)
                ran.said.append(chunk, static_cast<std::size_t>(got));
            else if (got == 0 || errno != EINTR)
                break;
        }
        int status = 0;
        while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
        ran.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    ::close(pipe[0]);
    return ran;
}

#endif

// The renderer's own last line, which says why: the toolkit's warnings
// before it are for developers.
std::string lastLine(std::string said) {
    while (!said.empty() && (said.back() == '\n' || said.back() == '\r'))
        said.pop_back();
    const std::size_t start = said.find_last_of('\n');
    return start == std::string::npos ? said : said.substr(start + 1);
}

} // namespace

std::filesystem::path rendererBeside() {
#ifdef _WIN32
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length =
            GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0)
            return {};
        if (length < path.size()) {
            path.resize(length);
            break;
        }
        path.resize(path.size() * 2);
    }
    return std::filesystem::path(path).parent_path() / kRendererName;
#else
    std::error_code failed;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", failed);
    return failed ? std::filesystem::path() : self.parent_path() / kRendererName;
#endif
}

bool writeReportPdf(const ButtonTest& test, const ReportSubject& subject,
                    const std::filesystem::path& out, const std::filesystem::path& renderer,
                    std::ostream& err) {
    std::error_code missing;
    if (renderer.empty() || !std::filesystem::is_regular_file(renderer, missing)) {
        complain(err, kWhat,
                 "no PDF written: kestro-setup draws it and is not installed beside kestroctl" +
                     (renderer.empty() ? std::string() : " (" + renderer.string() + ")") +
                     "; the summary above has the same figures");
        return false;
    }
    // Beside the PDF, where the user lets files be written, under a name of
    // its own, and gone once the PDF is.
    const std::filesystem::path state = nameBeside(std::filesystem::absolute(out), ".json");
    {
        std::ofstream file(state, std::ios::binary | std::ios::trunc);
        file << buttonTestState(test, subject);
        if (!file.flush()) {
            complain(err, kWhat, "no PDF written: " + state.string() + " could not be written");
            std::filesystem::remove(state, missing);
            return false;
        }
    }
    const Ran ran = run({renderer, "--render-report", state, out});
    std::filesystem::remove(state, missing);
    if (!ran.started) {
        complain(err, kWhat, "no PDF written: " + renderer.string() + " could not be started");
        return false;
    }
    if (ran.status != 0) {
        const std::string why = lastLine(ran.said);
        complain(err, kWhat,
                 "no PDF written: " +
                     (why.empty() ? "kestro-setup ended with status " + std::to_string(ran.status)
                                  : why));
        return false;
    }
    return true;
}

} // namespace kestro::cli
