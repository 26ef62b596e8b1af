/*
 * Lays out game statistics as lines of fixed-width text. The report creates its lines up front,
 * writes one histogram row per slot and appends that slot's figures to the shared measure lines,
 * so the slots form columns from left to right. The figures pass through helpers that pad on the
 * left, which keeps the columns aligned. Two smaller functions go with the table: one counts
 * measures whose underlying sums do not add up, the other words the note on games cut off early.
 */
#include "number_report.h"

#include <array>
#include <charconv>
#include <cstdio>

#include "engine/auto_game.h"

namespace vandrel {

namespace {

constexpr int32_t kSlotRowsShown = 6;

// The labels are padded to 27 characters ("ü" takes two bytes here).
constexpr std::array<std::string_view, 10> kMeasureLabels = {
    "Erwartungswert Augensumme: ", "Erwartungswert Punkte:     ", "Erwartungswert Gegenspiel: ",
    "Anzahl Züge:               ", "Anzahl Spiele:             ", "Siege:                     ",
    "Platz 2:                   ", "Platz 3:                   ", "Verluste:                  ",
    "Erwartungswert Platz:      ",
};

// The width is a minimum counted in bytes: longer text goes in uncut and shifts what follows it.
void PadLeft(std::string& out, std::string_view text, size_t width) {
    if (text.size() < width) {
        out.append(width - text.size(), ' ');
    }
    out.append(text);
}

// printf's "%<width>.<precision>f", independent of the C locale, with the given separator.
void AppendFixed(std::string& out, double value, int precision, size_t width,
                 std::string_view separator) {
    std::array<char, 64> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::fixed, precision);
    std::string text(buffer.data(), result.ptr);
    if (const size_t point = text.find('.'); point != std::string::npos) {
        text.replace(point, 1, separator);
    }
    // Padding counts bytes, so the width grows by the separator's bytes beyond the first. A
    // two-byte separator with width 8 pads to 9 bytes, which is still 8 characters if those bytes
    // form one character.
    PadLeft(out, text, width + separator.size() - 1);
}

void AppendInt(std::string& out, int64_t value, size_t width) {
    PadLeft(out, std::to_string(value), width);
}

std::string SlotRow(const TAutoStatistics& stats, int32_t slot) {
    // The slot number ends under "Spieler", however many digits it has.
    std::string row;
    AppendInt(row, slot, 7);
    // This blank and the three-wide figure after it end at column 11, under the 6 of the header;
    // each further sum takes three columns.
    row += ' ';
    const int64_t turns = stats.TurnCounts[static_cast<size_t>(slot)];
    for (int32_t sum = 6; sum <= kMaxSum; ++sum) {
        const int64_t count =
            stats.SumHistogram[static_cast<size_t>(slot)][static_cast<size_t>(sum)];
        const double percent =
            turns == 0 ? 0.0 : static_cast<double>(count) * 100 / static_cast<double>(turns);
        // Shares are cut, not rounded, so a row may add up to less than 100. With 300 turns, a
        // count of 5 (1.67 per cent) shows as 1 and a count of 2 (0.67) as +0, which sets a rare
        // sum apart from one that never came up.
        const auto whole = static_cast<int32_t>(percent);
        if (whole == 0 && percent > 0.0) {
            row += " +0";
        } else {
            AppendInt(row, whole, 3);
        }
    }
    return row;
}

}  // namespace

std::vector<std::string> NumberReport(const TAutoStatistics& stats, int32_t slotCount,
                                      const RuleSettings& rules,
                                      std::string_view decimalSeparator) {
    // With 2 slots the measures start at index 7, after four empty rows; with 8 slots they start
    // at index 9.
    const int32_t slotRows = slotCount > kSlotRowsShown ? slotCount : kSlotRowsShown;
    const auto firstMeasure = static_cast<size_t>(1 + slotRows);

    // The one line beyond the measures holds the total number of games, written last through
    // back().
    std::vector<std::string> lines(firstMeasure + kMeasureLabels.size() + 1);
    lines[0] = kReportHeader;
    for (size_t i = 0; i < kMeasureLabels.size(); ++i) {
        lines[firstMeasure + i] = kMeasureLabels[i];
    }

    for (int32_t p = 0; p < slotCount; ++p) {
        lines[static_cast<size_t>(1 + p)] = SlotRow(stats, p);

        const auto slot = static_cast<size_t>(p);
        auto line = [&](size_t i) -> std::string& { return lines[firstMeasure + i]; };
        auto appendMean = [&](size_t i, double value) {
            line(i) += ' ';
            AppendFixed(line(i), value, 3, 8, decimalSeparator);
        };
        auto appendCount = [&](size_t i, int64_t value) {
            line(i) += ' ';
            AppendInt(line(i), value, 8);
        };
        // Width 7 plus the per cent sign fills the same 8 characters as the other figures, so the
        // slots' columns stay in line.
        auto appendPercent = [&](size_t i, int32_t place) {
            line(i) += ' ';
            AppendFixed(line(i), PlacePercent(stats, p, place), 2, 7, decimalSeparator);
            line(i) += '%';
        };

        // The first arguments are positions in kMeasureLabels, so a change in the order of the
        // labels must be matched here.
        appendMean(0, MeanSum(stats, p));
        appendMean(1, MeanPoints(stats, p, rules));
        appendMean(2, MeanCollected(stats, p));
        appendCount(3, stats.TurnCounts[slot]);
        appendCount(4, stats.GamesPlayed[slot]);
        appendPercent(5, 1);
        appendPercent(6, 2);
        appendPercent(7, 3);
        // A loss is the last place, so with 2 or 3 slots this line repeats the figure of that
        // place from above.
        appendPercent(8, slotCount);
        appendMean(9, MeanPlace(stats, p));
    }

    lines.back() = "Anzahl Spiele insgesamt: " + std::to_string(stats.GameCount);
    return lines;
}

int32_t BrokenMeasures(const TAutoStatistics& stats, int32_t slotCount) {
    constexpr int32_t kMeasuresOfTheSums = 2;  // the mean sum and the mean points
    int32_t broken = 0;
    for (int32_t p = 0; p < slotCount; ++p) {
        if (!SumsMatchTurns(stats, p)) {
            broken += kMeasuresOfTheSums;
        }
    }
    return broken;
}

std::string CutOffLine(const TAutoStatistics& stats) {
    if (stats.CutOffGames == 0) {
        return {};
    }
    return "Davon nach " + std::to_string(kMaxPasses) +
           " Runden abgebrochen: " + std::to_string(stats.CutOffGames);
}

}  // namespace vandrel
