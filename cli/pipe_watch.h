// Standard output that remembers whether a write failed because its reader
// went away. `kestroctl monitor | head -3` ends that way: head has what it
// wanted, so it is no failure, as it is none for cat or grep.
#pragma once

#include <cerrno>
#include <streambuf>

namespace kestro::cli {

class PipeWatch : public std::streambuf {
public:
    explicit PipeWatch(std::streambuf* inner) : inner_(inner) {}

    bool readerGone() const { return readerGone_; }

protected:
    int_type overflow(int_type c) override {
        if (traits_type::eq_int_type(c, traits_type::eof()))
            return traits_type::not_eof(c);
        errno = 0;
        const int_type put = inner_->sputc(traits_type::to_char_type(c));
        note(traits_type::eq_int_type(put, traits_type::eof()));
        return put;
    }
    std::streamsize xsputn(const char* text, std::streamsize count) override {
        errno = 0;
        const std::streamsize put = inner_->sputn(text, count);
        note(put < count);
        return put;
    }
    int sync() override {
        errno = 0;
        const int synced = inner_->pubsync();
        note(synced != 0);
        return synced;
    }

private:
    // errno is read at once: the next call to the board may change it.
    void note(bool failed) { readerGone_ = readerGone_ || (failed && errno == EPIPE); }

    std::streambuf* inner_;
    bool readerGone_ = false;
};

} // namespace kestro::cli
