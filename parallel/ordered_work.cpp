#include "parallel/ordered_work.h"

#include <sched.h>

#include <algorithm>
#include <system_error>
#include <utility>

namespace grafokhod {

namespace {

// How many jobs per core a helper may run ahead of the results used.
constexpr std::size_t kAheadPerCore = 4;

// The cores this process may run on (its affinity: taskset, a CPU set), else
// the machine's. A CPU quota is not counted.
unsigned usableCores()
{
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (sched_getaffinity(0, sizeof(allowed), &allowed) == 0 && CPU_COUNT(&allowed) > 0)
        return static_cast<unsigned>(CPU_COUNT(&allowed));
    return std::max(1u, std::thread::hardware_concurrency());
}

}  // namespace

OrderedWork::OrderedWork(std::size_t count, std::function<void(std::size_t)> job, std::size_t threads)
    : count_(count),
      job_(std::move(job)),
      ahead_(kAheadPerCore * (threads > 0 ? threads : usableCores())),
      done_(count, 0),
      failures_(count)
{
    // A helper a core: the calling thread uses the results, each as soon as
    // it is done, and runs a job only at its turn when no helper took it.
    // Where the system allows no more threads, fewer helpers (or none) run:
    // the calling thread runs every job no helper takes.
    const std::size_t cores = ahead_ / kAheadPerCore;
    try {
        for (std::size_t t = 0; t < cores && t < count; ++t)
            helpers_.emplace_back([this] {
                while (runNext(true)) { }
            });
    } catch (const std::system_error&) { }
}

OrderedWork::~OrderedWork()
{
    {
        const std::lock_guard<std::mutex> hold(lock_);
        next_ = count_;  // nothing more is taken
    }
    changed_.notify_all();
    for (std::thread& helper : helpers_)
        helper.join();
}

void OrderedWork::UseInOrder(const std::function<void(std::size_t)>& use)
{
    for (std::size_t i = 0; i < count_; ++i) {
        while (!done(i) && runNext(false, i)) { }
        std::unique_lock<std::mutex> hold(lock_);
        changed_.wait(hold, [&] { return done_[i] != 0; });
        if (failures_[i])
            std::rethrow_exception(failures_[i]);
        hold.unlock();
        use(i);
        hold.lock();
        used_ = i + 1;
        hold.unlock();
        changed_.notify_all();
    }
}

bool OrderedWork::done(std::size_t i)
{
    const std::lock_guard<std::mutex> hold(lock_);
    return done_[i] != 0;
}

// Runs the next job no thread has taken; false when none is left (or, for the
// thread using the results, when the next is not job `only`: a later job
// that does not end, a file that blocks, must not hold up the results before
// it). A helper waits while it would run too far ahead.
bool OrderedWork::runNext(bool mayWait, std::size_t only)
{
    std::unique_lock<std::mutex> hold(lock_);
    if (mayWait)
        changed_.wait(hold, [&] { return next_ >= count_ || next_ < used_ + ahead_; });
    if (next_ >= count_ || next_ >= used_ + ahead_ || (!mayWait && next_ != only))
        return false;
    const std::size_t i = next_++;
    hold.unlock();
    std::exception_ptr failure;
    try {
        job_(i);
    } catch (...) {
        failure = std::current_exception();
    }
    hold.lock();
    done_[i] = 1;
    failures_[i] = failure;
    hold.unlock();
    changed_.notify_all();
    return true;
}

}  // namespace grafokhod
