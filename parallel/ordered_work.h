// Jobs that may run on every core whose results are used in order, on the
// thread that asked for them: a batch's files analysed or pictures drawn in
// parallel, their output still written by one thread, file by file.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace grafokhod {

class OrderedWork {
public:
    // Jobs 0..count-1; job(i) keeps its result where use(i) will find it.
    // Helper threads (`threads` of them, by default one a core the process
    // may use) start at once and stay at most a few jobs ahead of the results
    // used.
    OrderedWork(std::size_t count, std::function<void(std::size_t)> job, std::size_t threads = 0);
    ~OrderedWork();
    OrderedWork(const OrderedWork&) = delete;
    OrderedWork& operator=(const OrderedWork&) = delete;

    // Calls use(i) for every job in order as soon as it is done, running job
    // i itself while no helper has taken it; where job i threw, throws that instead of
    // calling use(i), and the jobs not yet begun are left undone.
    void UseInOrder(const std::function<void(std::size_t)>& use);

private:
    bool done(std::size_t i);
    bool runNext(bool mayWait, std::size_t only = 0);

    const std::size_t count_;
    const std::function<void(std::size_t)> job_;
    const std::size_t ahead_;  // how far past the next result used a helper may run
    std::mutex lock_;
    std::condition_variable changed_;
    std::vector<char> done_;  // by lock_
    std::size_t next_ = 0;  // the next job no thread has taken; by lock_
    std::size_t used_ = 0;  // results used so far; by lock_
    std::vector<std::exception_ptr> failures_;  // what each job threw, if anything; by lock_
    std::vector<std::thread> helpers_;  // last: started once the rest stands
};

}  // namespace grafokhod
