// Standard output that remembers whether a write failed because its reader
// went away. `kestroctl monitor | head -3` ends that way: head has what it
// wanted, so it is no failure, as it is none for cat or grep.
#pragma once

#include <streambuf>

namespace kestro::cli {

class PipeWatch : public std::streambuf {
public:
    explicit PipeWatch(std::streambuf* inner) : inner_(inner) {}

    bool readerGone() const { return readerGone_; }

protected:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char* text, std::streamsize count) override;
    int sync() override;

private:
    // The system's reason is read at once: the next call to the board may
    // change it.
    void note(bool failed);

    std::streambuf* inner_;
    bool readerGone_ = false;
};

} // namespace kestro::cli
