#include "ui/statistics/background_run.h"

namespace vandrel {

BackgroundRun::BackgroundRun(TAutoGame& game, int32_t games, const RuleSettings& rules,
                             uint64_t seed)
    : game_(game), games_(games), rules_(rules), random_(seed), thread_([this] { Play(); }) {}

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
        // One game at a time, so that a cancel takes effect between two games.
        for (int32_t played = 0; played < games_ && !CancelRequested(); ++played) {
            PlayGame(game_, rules_, random_);
            played_.store(played + 1, std::memory_order_relaxed);
        }
    } catch (...) {
        failed_ = true;
    }
    {
        std::lock_guard lock(mutex_);
        finished_.store(true, std::memory_order_release);
    }
    finishedSignal_.notify_all();
}

}  // namespace vandrel
