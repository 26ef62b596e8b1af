#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>

#include "engine/auto_game.h"
#include "engine/random.h"
#include "engine/rule_settings.h"

namespace vandrel {

// A series of automatic games played on a thread of its own, so that a long series neither
// freezes the program nor runs without a way out.
//
// The run owns copies of the rules and its own generator: the interactive game keeps drawing from
// the process-wide generator meanwhile. Nobody may read or change the game record until the run
// has finished; a cancelled run stops after the game in progress, so the statistics hold whole
// games only, exactly as if fewer games had been asked for.
class BackgroundRun {
public:
    BackgroundRun(TAutoGame& game, int32_t games, const RuleSettings& rules, uint64_t seed);
    ~BackgroundRun();  // cancels and waits for the thread

    BackgroundRun(const BackgroundRun&) = delete;
    BackgroundRun& operator=(const BackgroundRun&) = delete;

    // Waits at most this long; true once the run has finished.
    bool WaitFor(std::chrono::milliseconds timeout);
    bool Finished() const { return finished_.load(std::memory_order_acquire); }

    // Asks the run to stop after the game in progress.
    void Cancel() { cancel_.store(true, std::memory_order_relaxed); }
    bool CancelRequested() const { return cancel_.load(std::memory_order_relaxed); }

    int32_t GamesAsked() const { return games_; }
    int32_t GamesPlayed() const { return played_.load(std::memory_order_relaxed); }

    // After Finished(): the run ended with an exception instead of its last game.
    bool Failed() const { return failed_; }

private:
    void Play();

    TAutoGame& game_;
    const int32_t games_;
    const RuleSettings rules_;
    Random random_;

    std::atomic<bool> cancel_{false};
    std::atomic<int32_t> played_{0};
    std::atomic<bool> finished_{false};
    bool failed_ = false;  // written before finished_ is released

    std::mutex mutex_;
    std::condition_variable finishedSignal_;
    std::thread thread_;  // last: starts once everything above exists
};

}  // namespace vandrel
