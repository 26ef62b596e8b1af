// Any command line for vandrel-stats: either one line of error naming the option, or options
// that all lie in their ranges.

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "fuzz_check.h"
#include "stats_options.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace vandrel;
    // The arguments are the input's pieces between zero bytes.
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::vector<std::string_view> args;
    size_t start = 0;
    while (start <= text.size() && args.size() < 64) {
        const size_t end = text.find('\0', start);
        args.push_back(text.substr(start, end - start));
        if (end == std::string_view::npos) {
            break;
        }
        start = end + 1;
    }

    const StatsParseResult result = ParseStatsOptions(args);
    if (!result.Error.empty()) {
        FUZZ_CHECK(result.Error.rfind("vandrel-stats: ", 0) == 0);
        FUZZ_CHECK(result.Error.find('\n') == std::string::npos);
        return 0;
    }
    const StatsOptions& options = result.Options;
    FUZZ_CHECK(options.Games >= 0);
    FUZZ_CHECK(!options.Players.empty() && options.Players.size() <= 64);
    for (int32_t kind : options.Players) {
        FUZZ_CHECK(kind >= 0 && kind <= 5);
    }
    FUZZ_CHECK(options.Dice >= 1 && options.Dice <= 6);
    FUZZ_CHECK(options.Limit >= 1 && options.Limit <= 36);
    FUZZ_CHECK(options.Start >= 0 && options.Start <= 1000000);
    FUZZ_CHECK(options.Rolls >= 1 && options.Rolls <= 10);
    FUZZ_CHECK(!options.Analyse || options.Start <= 1000);
    // Two seats only with --analyse and at most 100 points; the table only with two seats.
    FUZZ_CHECK(options.Seats == 1 ||
               (options.Seats == 2 && options.Analyse && options.Start <= 100));
    FUZZ_CHECK(!options.Table || options.Seats == 2);
    return 0;
}
