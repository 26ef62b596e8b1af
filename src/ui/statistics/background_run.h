#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>

#include "engine/auto_game.h"
#include "engine/block_run.h"
#include "engine/rule_settings.h"

namespace vandrel {

// A series of automatic games played away from the window's thread, on `threads` threads, so
// that a long series neither freezes the program nor runs without a way out.
//
// The run owns a copy of the rules and draws from generators derived from its seed: the
// interactive game keeps drawing from the process-wide generator meanwhile. Nobody may read or
// change the game record until the run has finished; a cancelled run stops after the blocks of
// games in flight, so the statistics hold whole blocks only, exactly as if fewer games had been
// asked for.
class BackgroundRun {
public:
    BackgroundRun(TAutoGame& game, int32_t games, const RuleSettings& rules, uint64_t seed,
                  int32_t threads);
    ~BackgroundRun();  // cancels and waits for the thread

    BackgroundRun(const BackgroundRun&) = delete;
    BackgroundRun& operator=(const BackgroundRun&) = delete;

    // Waits at most this long; true once the run has finished.
    bool WaitFor(std::chrono::milliseconds timeout);
    bool Finished() const { return finished_.load(std::memory_order_acquire); }

    // Asks the run to stop after the blocks in flight.
    void Cancel() { control_.Cancel.store(true, std::memory_order_relaxed); }
    bool CancelRequested() const { return control_.Cancel.load(std::memory_order_relaxed); }

    // Never more than the games asked for.
    int32_t GamesPlayed() const {
        return static_cast<int32_t>(control_.GamesPlayed.load(std::memory_order_relaxed));
    }

    // After Finished(): the run ended with an exception instead of its last game.
    bool Failed() const { return failed_; }

private:
    void Play();

    TAutoGame& game_;
    const int32_t games_;
    const RuleSettings rules_;
    const uint64_t seed_;
    const int32_t threads_;

    RunControl control_;
    std::atomic<bool> finished_{false};
    bool failed_ = false;  // written before finished_ is released

    std::mutex mutex_;
    std::condition_variable finishedSignal_;
    std::thread thread_;  // last: starts once everything above exists
};

}  // namespace vandrel
