#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vandrel {

// How the computer opponent plays: the move suggestion (the opponent the game has always had),
// one of the automatic game's strategy kinds played at the panel, or best play (the move that
// maximises its own win chance against a best-playing person: the two-seat solution).
//
// The suggestion and the strategies are fixed plays: they look at the dice and the limit, never
// at the points, so every turn of theirs ends each way with the same odds.
struct Opponent {
    enum class Play : uint8_t {
        Suggestion,
        Strategy,
        Best,
    };

    Play play = Play::Suggestion;
    int32_t strategy = 0;  // the strategy kind 0..5 while play is Strategy

    static constexpr Opponent Suggestion() { return {}; }
    static constexpr Opponent Strategy(int32_t kind) { return {Play::Strategy, kind}; }
    static constexpr Opponent Best() { return {Play::Best, 0}; }

    bool IsFixed() const { return play != Play::Best; }

    auto operator<=>(const Opponent&) const = default;
};

// The opponent's name on the command line: "suggestion", "0" … "5", "best".
std::string OpponentName(const Opponent& opponent);
// The opponent of that name; nothing for any other text.
std::optional<Opponent> OpponentNamed(std::string_view name);

}  // namespace vandrel
