#include "cli/pipe_watch.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <cerrno>
#endif

namespace kestro::cli {

namespace {

void forgetReason() {
#ifdef _WIN32
    SetLastError(ERROR_SUCCESS);
#else
    errno = 0;
#endif
}

// The C runtime on Windows gives EINVAL for a closed pipe; the system's own
// error says which it was.
bool pipeClosed() {
#ifdef _WIN32
    const DWORD error = GetLastError();
    return error == ERROR_BROKEN_PIPE || error == ERROR_NO_DATA ||
           error == ERROR_PIPE_NOT_CONNECTED;
#else
    return errno == EPIPE;
#endif
}

} // namespace

PipeWatch::int_type PipeWatch::overflow(int_type c) {
    if (traits_type::eq_int_type(c, traits_type::eof()))
        return traits_type::not_eof(c);
    forgetReason();
    const int_type put = inner_->sputc(traits_type::to_char_type(c));
    note(traits_type::eq_int_type(put, traits_type::eof()));
    return put;
}

std::streamsize PipeWatch::xsputn(const char* text, std::streamsize count) {
    forgetReason();
    const std::streamsize put = inner_->sputn(text, count);
    note(put < count);
    return put;
}

int PipeWatch::sync() {
    forgetReason();
    const int synced = inner_->pubsync();
    note(synced != 0);
    return synced;
}

void PipeWatch::note(bool failed) {
    readerGone_ = readerGone_ || (failed && pipeClosed());
}

} // namespace kestro::cli
