/*
 * Spreads the runs over threads with a shared counter. Each run writes to its own slot in a vector
 * sized beforehand, so the results need no lock; the finished count and the progress call share
 * one.
 */
#include "sim/RunPool.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <thread>

namespace lantaro {

std::vector<RunSummary> PlayRuns(const PlayPlan& plan, std::uint64_t firstSeed, int runs, int jobs,
                                 const std::function<void(int finished)>& progress) {
    std::vector<RunSummary> results(static_cast<std::size_t>(std::max(runs, 0)));
    std::atomic<int> next{0};
    int finished = 0;
    std::mutex report;
    const auto work = [&] {
        for (int i = next++; i < runs; i = next++) {
            results[static_cast<std::size_t>(i)] =
                PlayRun(plan, firstSeed + static_cast<std::uint64_t>(i));
            const std::lock_guard lock(report);
            progress(++finished);
        }
    };
    std::vector<std::thread> workers;
    // The calling thread counts as one job: 4 jobs for 10 runs start 3 threads, 8 jobs for 3 runs
    // start 2.
    for (int j = 1; j < std::clamp(jobs, 1, std::max(runs, 1)); ++j) {
        workers.emplace_back(work);
    }
    work();  // this thread is a worker too
    // The threads use this function's locals by reference, so they must end before it returns.
    for (std::thread& worker : workers) {
        worker.join();
    }
    return results;
}

}  // namespace lantaro
