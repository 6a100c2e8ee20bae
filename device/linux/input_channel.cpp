#include "input_channel.h"

#include "paced_ring.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <poll.h>
#include <pthread.h>
#include <sys/eventfd.h>
#include <sys/timerfd.h>
#include <sys/uio.h>
#include <system_error>
#include <unistd.h>

namespace kestro::linux_hid {

namespace {
// Reports one drain takes at most: far more than the 63 hidraw queues, so that a
// board sending faster than we read cannot keep a call busy.
constexpr int kMaxReadsPerDrain = 512;
// Reports asked for with one readv: hidraw hands over one report per read,
// and the kernel reads a vector one entry at a time until an entry comes
// back short, so a board that streams is drained with one call, not one per
// report. More than the kernel queues, so that a full queue shows.
constexpr std::uint32_t kReportsPerCall = 64;
} // namespace

InputChannel::InputChannel(int fd, std::uint32_t slot, bool numbered, bool drainInBackground,
                           ReportTime (*clock)())
    : fd_(fd), numbered_(numbered), clock_(clock), ring_(slot),
      // Unnumbered reports come without the ID byte the ring keeps for them.
      reportLength_(numbered ? ring_.slot() : std::max<std::uint32_t>(ring_.slot() - 1, 1)),
      previous_(ring_.slot(), 0) {
    const std::uint32_t perCall =
        std::clamp<std::uint32_t>(kQueuedReportBytes / reportLength_, 1, kReportsPerCall);
    scratch_.assign(std::size_t{perCall} * reportLength_, 0);
    for (std::uint32_t i = 0; i < perCall; ++i)
        batch_.push_back(iovec{scratch_.data() + std::size_t{i} * reportLength_, reportLength_});
    if (!drainInBackground)
        return;
    // Without either, reads still drain; only a long spell between them
    // loses reports.
    wake_ = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    timer_ = ::timerfd_create(CLOCK_MONOTONIC, TFD_CLOEXEC | TFD_NONBLOCK);
    if (wake_ < 0 || timer_ < 0) {
        closeThreadDescriptors();
        return;
    }
    try {
        threadDrains_ = true;
        thread_ = std::thread([this] { run(); });
    } catch (const std::system_error&) {
        threadDrains_ = false;
        closeThreadDescriptors();
    }
}

InputChannel::~InputChannel() {
    stopThread();
}

void InputChannel::stopThread() {
    if (thread_.joinable()) {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        nudge();
        thread_.join();
    }
    closeThreadDescriptors();
}

void InputChannel::closeThreadDescriptors() {
    for (int* fd : {&wake_, &timer_}) {
        if (*fd >= 0)
            ::close(*fd);
        *fd = -1;
    }
}

void InputChannel::look(bool byThread) {
    if (failed_)
        return;
    repeated_ = 0;
    StreamPace::Look seen;
    for (int taken = 0; taken < kMaxReadsPerDrain && !failed_;) {
        const auto wanted =
            std::min<int>(static_cast<int>(batch_.size()), kMaxReadsPerDrain - taken);
        const Batch batch = readBatch(wanted);
        if (taken == 0)
            seen.queueFull = static_cast<std::uint64_t>(batch.reports) >= kKernelQueueReports;
        taken += batch.reports;
        seen.reports = static_cast<std::uint64_t>(taken);
        if (!batch.more)
            break;
    }
    seen.at = lookTime_;
    seen.unchanged = repeated_;
    // A look that found nothing tells the pace too: a stream that was due
    // paused, and whatever comes next is taken as it arrives.
    const DrainPace::Outcome outcome = pace_.afterLook(seen);
    keepLook(ring_, seen, outcome);
    hold_ = outcome.hold;
    heldFrom_ = seen.at;
    if (byThread || !threadDrains_)
        return;
    // A look of a read that changes how the node is to be read tells the
    // thread at once, which then waits on what now matters; one that holds
    // the node on pushes the thread's next look back, so that while the
    // reads keep up the thread sleeps.
    if (hold_.has_value() != threadHolds_)
        nudge();
    else if (hold_)
        armHoldTimer();
}

InputChannel::Batch InputChannel::readBatch(int wanted) {
    ssize_t n = 0;
    do {
        n = vectored_ ? ::readv(fd_, batch_.data(), wanted)
                      : ::read(fd_, scratch_.data(), reportLength_);
    } while (n < 0 && errno == EINTR);
    // What the read handed over had arrived by the time it returned.
    lookTime_ = clock_();
    if (n < 0 && errno == EINVAL && vectored_) {
        // A kernel that reads no vectors from the node: one report a call.
        vectored_ = false;
        return {0, true};
    }
    if (n < 0) {
        failed_ = errno != EAGAIN && errno != EWOULDBLOCK;
        return {0, false};
    }
    const auto got = static_cast<std::size_t>(n);
    const std::size_t whole = got / reportLength_;
    const std::size_t tail = got % reportLength_;
    for (std::size_t i = 0; i < whole; ++i)
        keep(scratch_.data() + i * reportLength_, reportLength_);
    // A shorter report (another report ID) ends the vector early; it may
    // have more behind it.
    if (tail != 0)
        keep(scratch_.data() + whole * reportLength_, tail);
    const int reports = static_cast<int>(whole) + (tail != 0 ? 1 : 0);
    const bool filled = vectored_ ? static_cast<int>(whole) == wanted : got != 0;
    return {reports, tail != 0 || filled};
}

void InputChannel::keep(const std::uint8_t* report, std::size_t length) {
    // hidraw hands over the ID byte first only when the board numbers its
    // reports; ours is 0 otherwise.
    std::uint8_t* slot = ring_.nextSlot();
    if (numbered_)
        std::memcpy(slot, report, std::min<std::size_t>(length, ring_.slot()));
    else
        std::memcpy(slot + 1, report, std::min<std::size_t>(length, ring_.slot() - 1));
    // A board that streams mostly repeats itself; one that reports on change
    // never does.
    if (std::equal(slot, slot + ring_.slot(), previous_.begin()))
        ++repeated_;
    else
        std::copy(slot, slot + ring_.slot(), previous_.begin());
    ring_.commit(lookTime_);
}

void InputChannel::nudge() {
    const std::uint64_t one = 1;
    while (::write(wake_, &one, sizeof one) < 0 && errno == EINTR) {
    }
}

bool InputChannel::armHoldTimer() {
    const ReportTime due = heldFrom_ + *hold_;
    const auto at = std::chrono::duration_cast<std::chrono::nanoseconds>(due.time_since_epoch());
    itimerspec expiry{};
    expiry.it_value.tv_sec = static_cast<time_t>(at.count() / 1000000000);
    expiry.it_value.tv_nsec = static_cast<long>(at.count() % 1000000000);
    // The steady clock is the monotonic one the timer counts in.
    return due > clock_() && ::timerfd_settime(timer_, TFD_TIMER_ABSTIME, &expiry, nullptr) == 0;
}

bool InputChannel::spellOver() const {
    return hold_ && heldFrom_ + *hold_ <= clock_();
}

bool InputChannel::holdNode() {
    // A timer that cannot be set leaves the node watched, and the pace is
    // told so. The spell counts from the look that asked for it, whoever
    // looked.
    if (hold_ && !armHoldTimer()) {
        hold_.reset();
        pace_.watch();
    }
    return hold_.has_value();
}

InputChannel::Work InputChannel::waitForWork() {
    bool holds = false;
    {
        std::lock_guard lock(mutex_);
        if (stopping_)
            return Work::Stop;
        // A spell already over ends with a look, as one the timer ends: the
        // node is never watched again without one, or the pace would still
        // take the next report for a held spell's.
        if (spellOver()) {
            hold_.reset();
            threadHolds_ = false;
            return Work::Look;
        }
        holds = holdNode();
        threadHolds_ = holds;
    }
    // The node is left out, not merely asked for no events, while the board
    // is held: hidraw wakes every poller of the node at each report.
    pollfd fds[2] = {{wake_, POLLIN, 0}, {holds ? timer_ : fd_, POLLIN, 0}};
    while (::poll(fds, 2, -1) < 0) {
        if (errno != EINTR)
            return Work::Stop;
    }
    if (fds[0].revents != 0) {
        std::uint64_t nudges = 0;
        [[maybe_unused]] const ssize_t n = ::read(wake_, &nudges, sizeof nudges);
        return Work::Again;
    }
    if (holds) {
        std::uint64_t expirations = 0;
        [[maybe_unused]] const ssize_t n = ::read(timer_, &expirations, sizeof expirations);
        std::lock_guard lock(mutex_);
        // Unless a read's look pushed the spell back meanwhile, what the
        // spell left in the kernel's queue is taken at once.
        if (hold_ && !spellOver())
            return Work::Again;
        hold_.reset();
        return Work::Look;
    }
    if ((fds[1].revents & POLLNVAL) != 0)
        return Work::Stop;
    return (fds[1].revents & (POLLERR | POLLHUP)) != 0 ? Work::LastLook : Work::Look;
}

std::optional<ReportTime> InputChannel::heldUntil() {
    std::lock_guard lock(mutex_);
    return hold_ ? std::optional(heldFrom_ + *hold_) : std::nullopt;
}

void InputChannel::lookAsThread() {
    std::lock_guard lock(mutex_);
    // As the thread wakes: at a report while it watches the node, or once
    // the held spell is over.
    if (hold_ && !spellOver())
        return;
    hold_.reset();
    look(true);
}

void InputChannel::run() {
    // Named for whoever lists the program's threads.
    ::pthread_setname_np(::pthread_self(), "kestro-input");
    for (;;) {
        const Work work = waitForWork();
        if (work == Work::Again)
            continue;
        std::lock_guard lock(mutex_);
        if (work != Work::Stop)
            look(true);
        // A node that failed or went away has nothing more to give, and its
        // poll would only wake the thread again and again; reads take over.
        if (work != Work::Look || failed_) {
            threadDrains_ = false;
            return;
        }
    }
}

ReadResult InputChannel::read(std::uint8_t* buffer, std::uint32_t length,
                              std::vector<ReportTime>* arrivals) {
    if (arrivals)
        arrivals->clear();
    if (buffer == nullptr || length < ring_.slot())
        return {ReadOutcome::Failed, 0};
    std::lock_guard lock(mutex_);
    // What arrived since the thread last looked comes too, and a board that
    // went is told by this read, not by the thread's next wake.
    look(false);
    return ring_.read(buffer, length, arrivals, failed_);
}

} // namespace kestro::linux_hid
