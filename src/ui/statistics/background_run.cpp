/*
 * Plays a series of games on one extra thread, which the constructor starts and the destructor
 * cancels and joins. The end is announced through finished_, which callers poll or await with a
 * timeout.
 */
#include "ui/statistics/background_run.h"

namespace vandrel {

BackgroundRun::BackgroundRun(TAutoGame& game, int32_t games, const RuleSettings& rules,
                             uint64_t seed, int32_t threads)
    : game_(game), games_(games), rules_(rules), seed_(seed), threads_(threads), thread_([this] {
          Play();
      }) {}

BackgroundRun::~BackgroundRun() {
    Cancel();
    if (thread_.joinable()) {
        thread_.join();
    }
}

bool BackgroundRun::WaitFor(std::chrono::milliseconds timeout) {
    std::unique_lock lock(mutex_);
    return finishedSignal_.wait_for(lock, timeout, [this] { return Finished(); });
}

void BackgroundRun::Play() {
    try {
        PlayGamesInBlocks(game_, games_, rules_, seed_, threads_, &control_);
    } catch (...) {
        // Caught here because an exception leaving a thread's function would end the whole
        // program.
        failed_ = true;
    }
    {
        // Taking the mutex keeps the notification from falling between a waiter's test and its
        // sleep.
        std::lock_guard lock(mutex_);
        finished_.store(true, std::memory_order_release);
    }
    finishedSignal_.notify_all();
}

}  // namespace vandrel
