/*
 * Runs queued tasks on one worker thread. `add` queues under the mutex that `work` also holds
 * while it takes a task, and `stop` sets a flag that nothing clears, so later tasks are dropped.
 */
#include "base/TaskThread.h"

namespace base {

void TaskThread::add(std::function<void()> task)
{
    {
        const std::lock_guard lock(mutex_);
        if (stopping_)
            return;
        tasks_.push_back(std::move(task));
        if (!thread_.joinable())
            thread_ = std::thread([this] { work(); });
    }
    wake_.notify_one();
}

void TaskThread::stop()
{
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
        tasks_.clear();
    }
    wake_.notify_all();
    // Joined without the lock, which `work` needs to see the flag and return.
    if (thread_.joinable())
        thread_.join();
}

void TaskThread::work()
{
    std::unique_lock lock(mutex_);
    while (true) {
        wake_.wait(lock, [this] { return stopping_ || !tasks_.empty(); });
        if (stopping_)
            return;
        std::function<void()> task = std::move(tasks_.front());
        tasks_.pop_front();
        // Released so that others, the task included, can call `add` meanwhile.
        lock.unlock();
        task();
        task = nullptr;  // What it holds goes before the next begins.
        lock.lock();
    }
}

}  // namespace base
