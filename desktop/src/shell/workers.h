// Worker threads: POSIX threads with 64 MiB stacks, since the engine's
// recursive evaluation and the statistics code run deep.
#pragma once

#include <cstddef>
#include <functional>
#include <pthread.h>

namespace qv::desktop {

inline constexpr std::size_t kWorkerStackBytes = 64u * 1024u * 1024u;

// Starts `job` on a new detached thread. False when the thread cannot be
// started; the job is then dropped without running.
bool spawn_detached(std::function<void()> job);

// A joinable worker thread with the same stack; joined by join() or by the
// destructor.
class WorkerThread {
public:
    WorkerThread() = default;
    WorkerThread(const WorkerThread&) = delete;
    WorkerThread& operator=(const WorkerThread&) = delete;
    WorkerThread(WorkerThread&& other) noexcept;
    WorkerThread& operator=(WorkerThread&& other) noexcept;
    ~WorkerThread();

    // False when the thread cannot be started (the job does not run).
    bool start(std::function<void()> job);
    bool running() const { return started_; }
    void join();

private:
    pthread_t thread_{};
    bool started_ = false;
};

}  // namespace qv::desktop
