/*
 * Runs jobs on POSIX threads with a set stack size. The detached and joinable routes both go
 * through start_thread, which boxes the job on the heap and passes the pointer to run_job.
 * WorkerThread joins the thread it holds before taking on another.
 */
#include "shell/workers.h"

#include <memory>
#include <utility>

namespace qv::desktop {

namespace {

void* run_job(void* arg) {
    // The new thread owns the box from here, so the job is freed once it returns.
    std::unique_ptr<std::function<void()>> job(static_cast<std::function<void()>*>(arg));
    (*job)();
    return nullptr;
}

bool start_thread(pthread_t* thread, std::function<void()> job, bool detached) {
    pthread_attr_t attr;
    if (pthread_attr_init(&attr) != 0) return false;
    bool ok = pthread_attr_setstacksize(&attr, kWorkerStackBytes) == 0 &&
              pthread_attr_setdetachstate(&attr, detached ? PTHREAD_CREATE_DETACHED : PTHREAD_CREATE_JOINABLE) == 0;
    if (ok) {
        auto* boxed = new std::function<void()>(std::move(job));
        ok = pthread_create(thread, &attr, run_job, boxed) == 0;
        // No thread took the box over, so it is still owned here.
        if (!ok) delete boxed;
    }
    pthread_attr_destroy(&attr);
    return ok;
}

}  // namespace

bool spawn_detached(std::function<void()> job) {
    pthread_t thread;
    return start_thread(&thread, std::move(job), true);
}

// Clearing the source's flag leaves one object to join the thread; joining it twice is undefined.
WorkerThread::WorkerThread(WorkerThread&& other) noexcept
    : thread_(other.thread_), started_(std::exchange(other.started_, false)) {}

WorkerThread& WorkerThread::operator=(WorkerThread&& other) noexcept {
    if (this != &other) {
        join();
        thread_ = other.thread_;
        started_ = std::exchange(other.started_, false);
    }
    return *this;
}

WorkerThread::~WorkerThread() { join(); }

bool WorkerThread::start(std::function<void()> job) {
    join();
    started_ = start_thread(&thread_, std::move(job), false);
    return started_;
}

void WorkerThread::join() {
    if (!started_) return;
    pthread_join(thread_, nullptr);
    started_ = false;
}

}  // namespace qv::desktop
