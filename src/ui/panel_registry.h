#pragma once

#include <array>
#include <cstdint>

namespace vandrel {

class PlayPanel;

inline constexpr int32_t kMaxSeats = 257;

// Every play panel of the run, in the order they were set up; a panel's index is its seat.
// Panels join once and never leave.
class PanelRegistry {
public:
    // The seat of the newly registered panel.
    int32_t Register(PlayPanel& panel);

    int32_t Count() const { return count_; }
    PlayPanel& At(int32_t seat) const { return *panels_[static_cast<std::size_t>(seat)]; }

private:
    std::array<PlayPanel*, kMaxSeats> panels_{};
    int32_t count_ = 0;
};

}  // namespace vandrel
