/*
 * Writes a game record as lines of text and reads such a text back. Writing joins a head, one line
 * per event and an end line. Reading runs through RecordReader, which splits the text line by
 * line, checks each line's fields strictly, fills a GameRecord in the same order and at last
 * replays it, so that a record is handed out only when its moves can be played. Writer and reader
 * share the word tables and key names, and a change to one side needs its match on the other. The
 * first problem stops the reading and becomes a German message, mostly with its line number.
 */
#include "play/record/game_record.h"

#include <algorithm>
#include <iterator>
#include <limits>
#include <utility>

#include "play/record/game_replay.h"
#include "play/record/record_line.h"

namespace vandrel {

namespace {

constexpr std::string_view kFirstWord = "vandrel-game-record";
constexpr std::string_view kEventsWord = "events";
constexpr std::string_view kEndWord = "end";
// The writer uses this line and the reader compares with kEndWord, so the two must hold the same
// word.
constexpr std::string_view kEndLine = "end\n";

struct EventWord {
    RecordEventKind kind;
    std::string_view word;
};

// Used in both directions: Word looks up the word for a kind, ReadEvents the kind for a word. A
// kind without an entry would be written with an empty keyword, which ReadEvents cannot recognise.
constexpr EventWord kEventWords[] = {
    {RecordEventKind::NewGame, "new-game"},
    {RecordEventKind::Roll, "roll"},
    {RecordEventKind::TakeOut, "take-out"},
    {RecordEventKind::PutBack, "put-back"},
    {RecordEventKind::WriteDown, "write-down"},
    {RecordEventKind::GatherDice, "gather"},
    {RecordEventKind::ResetDice, "reset"},
    {RecordEventKind::NewRules, "rules"},
    {RecordEventKind::Name, "name"},
};

struct PhaseWord {
    TurnPhase phase;
    std::string_view word;
};

// Also used both ways, by SeatStartLine and ReadSeatStart, so a new phase needs its word here.
constexpr PhaseWord kPhaseWords[] = {
    {TurnPhase::tpBeforeRoll, "before-roll"},
    {TurnPhase::tpSumming, "summing"},
    {TurnPhase::tpCollecting, "collecting"},
};

// A die of a seat's start: its face, then where it lies (c cup, t table, o out), in capitals when
// it is locked.
constexpr std::string_view kPlaceLetters = "cto";

std::string_view Word(RecordEventKind kind) {
    for (const EventWord& entry : kEventWords) {
        if (entry.kind == kind) {
            return entry.word;
        }
    }
    return {};
}

std::string YesNo(bool value) {
    return value ? "yes" : "no";
}

std::string Number(int64_t value) {
    return std::to_string(value);
}

// Commas stand only between values, and an empty list gives an empty text, which TakeList reads
// back as no items. An empty text marks the first value, which works because a number is never
// written as nothing.
template <typename Values>
std::string Joined(const Values& values) {
    std::string text;
    for (const auto value : values) {
        if (!text.empty()) {
            text += ',';
        }
        text += Number(value);
    }
    return text;
}

// ---- writing

std::string RulesFields(const RuleSettings& rules) {
    // Shared by the head and the change of rules during a game. TakeRules requires all six of
    // these keys.
    return "limit=" + Number(rules.Limit) + " start-points=" + Number(rules.StartPoints) +
           " players=" + Number(rules.PlayerCount) + " computer=" + Number(rules.ComputerPlays) +
           " max-rolls=" + Number(rules.MaxRolls) + " dice=" + Number(rules.DiceCount);
}

// The name is cut to the limit that TakeName checks, so an overlong name does not make the written
// record unreadable.
std::string NameText(const std::string& name) {
    return QuotedText(CleanRecordText(name, kMaxGameRecordNameBytes));
}

std::string SeatStartLine(size_t seat, const SeatStart& start) {
    const SeatTurn& turn = start.Turn;
    std::string dice;
    for (const PlayDie& die : turn.Dice) {
        if (!dice.empty()) {
            dice += ',';
        }
        // The enum's value is the index of its letter, so DiePlace has to keep the order cup,
        // table, out. ReadSeatStart casts the index back.
        const char place = kPlaceLetters[static_cast<size_t>(die.Place)];
        dice += Number(die.Value);
        // Moves a small letter to the capital at the same distance from 'A'. A locked die on the
        // table showing 5 is written as 5T.
        dice += die.Locked ? static_cast<char>(place - 'a' + 'A') : place;
    }
    std::string_view phase;
    for (const PhaseWord& entry : kPhaseWords) {
        if (entry.phase == turn.Phase) {
            phase = entry.word;
        }
    }
    return "start seat=" + Number(static_cast<int64_t>(seat)) + " phase=" + std::string(phase) +
           " rolls=" + Number(turn.RollCount) + " collect=" + Number(turn.CollectNumber) +
           " game-over=" + YesNo(turn.GameOver) + " turns=" + Number(turn.TurnCount) +
           " dice=" + dice + " column=" + Joined(start.Column);
}

std::string RunFields(const ComputerRun& run) {
    return "running=" + YesNo(run.Running) + " target-turns=" + Number(run.TargetTurns) +
           " step=" + Number(run.StepCount);
}

std::string RandomLine(const std::optional<Random::State>& state) {
    // A record may carry no generator state; the line is written all the same, because ReadHeader
    // insists on it.
    if (!state) {
        return "random state=none";
    }
    constexpr char kHex[] = "0123456789abcdef";
    std::string line = "random state=";
    for (const uint64_t word : *state) {
        // The line ends in '=' only before the first word, which is the one that takes no comma.
        if (line.back() != '=') {
            line += ',';
        }
        // From the highest four bits to the lowest, leading zeros included, so a word always has
        // the 16 digits ReadRandom demands: 255 becomes 00000000000000ff.
        for (int shift = 60; shift >= 0; shift -= 4) {
            line += kHex[(word >> shift) & 0xF];
        }
    }
    return line;
}

// Keyword and seat come first, then the fields of the kind. The player is named only for the
// computer; a line without "by" is a person's.
std::string EventLine(const RecordEvent& event) {
    std::string line = std::string(Word(event.Kind)) + " seat=" + Number(event.Seat);
    if (event.ByComputer) {
        line += " by=computer";
    }
    // Each case writes the fields that ReadEvent takes for the same kind. A field written only
    // here would be refused there as unknown.
    switch (event.Kind) {
        case RecordEventKind::Roll:
            line += " faces=" + Joined(event.Faces);
            break;
        case RecordEventKind::TakeOut:
        case RecordEventKind::PutBack:
            line += " die=" + Number(event.Die);
            break;
        case RecordEventKind::WriteDown:
            line += " entry=" + Number(event.Entry);
            break;
        case RecordEventKind::NewRules:
            line += ' ' + RulesFields(event.Rules);
            break;
        case RecordEventKind::Name:
            line += ' ' + NameText(event.Name);
            break;
        case RecordEventKind::NewGame:
        case RecordEventKind::GatherDice:
        case RecordEventKind::ResetDice:
            break;
    }
    return line;
}

// ---- reading

// The text of a piece of the record for a message: short pieces only, so that no hostile line
// fills the message.
std::string Cited(std::string_view piece) {
    constexpr size_t kLongest = 32;
    // A longer piece is left out and the message reads on without it. The space in front belongs
    // to the quotation, so callers end their text without one.
    if (piece.size() > kLongest) {
        return {};
    }
    return " \u201E" + std::string(piece) + "\u201C";
}

// The fields of one line, each to be taken once; what is left over is unknown.
class Fields {
public:
    // Keeps a reference to the line, with one flag for each field. NextLine refills the reader's
    // line, so a Fields object must not be used after the next call of it.
    explicit Fields(const RecordLine& line) : line_(line), taken_(line.fields.size(), false) {}

    // The first key given twice, if any.
    std::optional<std::string_view> Repeated() const {
        // Compares each key with those before it. The double loop stays short because NextLine
        // limits the length of a line.
        for (size_t i = 0; i < line_.fields.size(); ++i) {
            for (size_t j = 0; j < i; ++j) {
                if (line_.fields[i].first == line_.fields[j].first) {
                    return line_.fields[i].first;
                }
            }
        }
        return std::nullopt;
    }

    // Gives the first field with this key and marks it as known. Nothing is removed, so a second
    // call returns the same value; a missing key gives nullopt and leaves the verdict to the
    // caller.
    std::optional<std::string_view> Take(std::string_view key) {
        for (size_t i = 0; i < line_.fields.size(); ++i) {
            if (line_.fields[i].first == key) {
                taken_[i] = true;
                return line_.fields[i].second;
            }
        }
        return std::nullopt;
    }

    // Meaningful only after all expected keys were taken, since those not asked for yet count as
    // unknown too.
    std::optional<std::string_view> Unknown() const {
        for (size_t i = 0; i < line_.fields.size(); ++i) {
            if (!taken_[i]) {
                return line_.fields[i].first;
            }
        }
        return std::nullopt;
    }

private:
    const RecordLine& line_;
    std::vector<bool> taken_;
};

// Reads one record, once: Read moves the results out at the end. The steps return false after
// setting error_, and Read chains them with &&, so the first failure ends the reading. The text
// passed in must outlive the reader, which holds only views of it.
class RecordReader {
public:
    explicit RecordReader(std::string_view text) : rest_(text) {}

    GameRecordReading Read();

private:
    // Always returns false, so a step can report and leave in one statement. The message takes the
    // line number as it stands at that moment.
    bool Fail(const std::string& reason) {
        error_ = "Zeile " + Number(static_cast<int64_t>(lineNumber_)) + ": " + reason;
        return false;
    }

    // The next line that is not blank, split into its pieces; false at the end of the text or
    // when the line is damaged (then error_ says why).
    bool NextLine();
    bool ReadFirstLine();
    bool Expect(std::string_view keyword);
    bool ReadHeader();
    bool ReadEvents();
    bool CheckEnd();
    bool Replay();

    // Opens the line's fields; false when a key is given twice or the line holds texts where
    // `texts` are expected.
    bool Open(Fields& fields, size_t texts);
    // Called after the last Take of a line, as it refuses whatever is left over.
    bool Close(const Fields& fields);

    bool TakeNumber(Fields& fields, std::string_view key, int64_t lowest, int64_t highest,
                    int32_t& value);
    // Any value of the game's numbers: whether it fits the game is the replay's to judge.
    bool TakeNumber(Fields& fields, std::string_view key, int32_t& value) {
        return TakeNumber(fields, key, std::numeric_limits<int32_t>::min(),
                          std::numeric_limits<int32_t>::max(), value);
    }
    bool TakeYesNo(Fields& fields, std::string_view key, bool& value);
    bool TakeList(Fields& fields, std::string_view key, size_t most,
                  std::vector<std::string_view>& items);
    bool TakeRules(Fields& fields, RuleSettings& rules);
    bool TakeName(std::string& name);
    // The seat of a line at the start: the seats follow one another from 0.
    bool TakeStartSeat(Fields& fields, size_t expected, std::string_view what);
    bool ReadSeatStart(SeatStart& start);
    bool ReadRun(std::string_view keyword, ComputerRun& run);
    bool ReadRandom();
    bool ReadEvent(RecordEventKind kind, RecordEvent& event);

    // What has not been read yet; it shrinks from the front.
    std::string_view rest_;
    // Raised before a line is looked at, so the first line is 1. Blank lines count as well, to
    // match what an editor shows.
    size_t lineNumber_ = 0;
    std::string_view text_;  // the current line
    RecordLine line_;
    std::string error_;
    GameRecord record_;
    // The line number of each event, at the same index as in record_.Events. Blank lines keep it
    // from being computed, and Replay needs it to name the line of a move that cannot be played.
    std::vector<size_t> eventLines_;
    ReplayedGame game_;
};

bool RecordReader::NextLine() {
    while (!rest_.empty()) {
        const size_t lineBreak = rest_.find('\n');
        // Without a line break, find gives npos and substr takes the rest, so a last line that
        // lacks its break is still read.
        text_ = rest_.substr(0, lineBreak);
        rest_ =
            lineBreak == std::string_view::npos ? std::string_view{} : rest_.substr(lineBreak + 1);
        ++lineNumber_;
        // Tested before the carriage return is dropped, so that byte counts towards the limit.
        if (text_.size() > kMaxGameRecordLineBytes) {
            return Fail("Die Zeile ist länger als " + Number(kMaxGameRecordLineBytes) + " Bytes.");
        }
        // Accepts texts whose lines end in CR LF.
        if (!text_.empty() && text_.back() == '\r') {
            text_.remove_suffix(1);
        }
        if (text_.find_first_not_of(' ') == std::string_view::npos) {
            continue;
        }
        if (std::string reason = SplitRecordLine(text_, line_); !reason.empty()) {
            return Fail(reason);
        }
        return true;
    }
    ++lineNumber_;
    return Fail("Das Spielprotokoll bricht hier ab; es fehlt sein Ende (\u201Eend\u201C).");
}

bool RecordReader::ReadFirstLine() {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    // Some editors put a byte order mark in front of UTF-8 text; it is dropped so that the first
    // word can match.
    if (rest_.starts_with(kByteOrderMark)) {
        rest_.remove_prefix(kByteOrderMark.size());
    }
    // The minimum keeps the start within the text, because substr throws for a position past the
    // end.
    const std::string_view after = rest_.substr(std::min(kFirstWord.size(), rest_.size()));
    // The word must be whole: a space, a line ending or nothing may follow it, so a longer word
    // with the same beginning is refused. This message has no line number, as the text is no
    // record at all.
    if (!rest_.starts_with(kFirstWord) ||
        (!after.empty() && std::string_view(" \r\n").find(after[0]) == std::string_view::npos)) {
        error_ = "Die Datei ist kein Spielprotokoll von Vandrel.";
        return false;
    }
    if (!NextLine()) {
        return false;
    }
    // A later version is refused before anything else of the line is looked at: its first line
    // may carry more.
    Fields fields(line_);
    const auto version = fields.Take("version");
    // Separates a version that is no number from one that is a number but cannot be read here, as
    // the two get different messages.
    const bool digits = version && !version->empty() &&
                        version->find_first_not_of("0123456789") == std::string_view::npos;
    if (!digits) {
        return Fail("Die Angabe \u201Eversion=\u201C fehlt oder ist keine Zahl.");
    }
    const auto number = ParseRecordNumber(*version, 1, kGameRecordVersion);
    if (!number) {
        // The number lies outside 1 to kGameRecordVersion. With a digit other than 0 it is taken
        // for a later format; "0" is simply invalid.
        const bool later = version->find_first_not_of('0') != std::string_view::npos;
        return Fail(later ? "Das Spielprotokoll stammt aus einer neueren Version von Vandrel "
                            "(Format" +
                                Cited(*version) + "); diese Version liest Format " +
                                Number(kGameRecordVersion) + " und älter."
                          : "Die Versionsangabe des Formats ist ungültig.");
    }
    // Repeated keys, texts and unknown fields are judged only now that the version is known to be
    // readable.
    return Open(fields, 0) && Close(fields);
}

// Moves on to the next line and demands its keyword. It is no use for a line that has already been
// read, since it would skip that line.
bool RecordReader::Expect(std::string_view keyword) {
    if (!NextLine()) {
        return false;
    }
    if (line_.keyword != keyword) {
        return Fail("Hier wird die Zeile \u201E" + std::string(keyword) + "\u201C erwartet, nicht" +
                    Cited(line_.keyword) + ".");
    }
    return true;
}

// `texts` is 0 or 1, and the second message is worded for exactly one.
bool RecordReader::Open(Fields& fields, size_t texts) {
    if (const auto repeated = fields.Repeated()) {
        return Fail("Die Angabe" + Cited(std::string(*repeated) + "=") + " steht doppelt da.");
    }
    if (line_.texts.size() != texts) {
        return Fail(texts == 0 ? "In dieser Zeile steht kein Text in Anführungszeichen."
                               : "Die Zeile braucht genau einen Text in Anführungszeichen.");
    }
    return true;
}

bool RecordReader::Close(const Fields& fields) {
    if (const auto unknown = fields.Unknown()) {
        return Fail("Die Angabe" + Cited(std::string(*unknown) + "=") +
                    " gehört nicht in diese Zeile.");
    }
    return true;
}

// Both limits are inclusive and must fit into int32_t, because the parsed number is narrowed to
// it. On failure `value` keeps what it had.
bool RecordReader::TakeNumber(Fields& fields, std::string_view key, int64_t lowest, int64_t highest,
                              int32_t& value) {
    const auto text = fields.Take(key);
    const std::string name = "\u201E" + std::string(key) + "=\u201C";
    if (!text) {
        return Fail("Die Angabe " + name + " fehlt.");
    }
    const auto number = ParseRecordNumber(*text, lowest, highest);
    if (!number) {
        return Fail("Die Angabe " + name + " muss eine ganze Zahl von " + Number(lowest) + " bis " +
                    Number(highest) + " sein.");
    }
    value = static_cast<int32_t>(*number);
    return true;
}

bool RecordReader::TakeYesNo(Fields& fields, std::string_view key, bool& value) {
    const auto text = fields.Take(key);
    if (!text || (*text != "yes" && *text != "no")) {
        return Fail("Die Angabe \u201E" + std::string(key) +
                    "=\u201C fehlt oder ist nicht \u201Eyes\u201C oder \u201Eno\u201C.");
    }
    value = *text == "yes";
    return true;
}

bool RecordReader::TakeList(Fields& fields, std::string_view key, size_t most,
                            std::vector<std::string_view>& items) {
    const auto text = fields.Take(key);
    if (!text) {
        return Fail("Die Angabe \u201E" + std::string(key) + "=\u201C fehlt.");
    }
    items.clear();
    // An empty value is a list without items, not a missing one.
    if (text->empty()) {
        return true;
    }
    std::string_view rest = *text;
    while (true) {
        // Tested before adding, so a list of exactly `most` items passes and the next one is
        // refused before it is stored.
        if (items.size() == most) {
            return Fail("Die Angabe \u201E" + std::string(key) + "=\u201C hat mehr als " +
                        Number(static_cast<int64_t>(most)) + " Werte.");
        }
        const size_t comma = rest.find(',');
        // Items may be empty: "3,,5" gives three, the middle one without text. Judging them is
        // left to the caller.
        items.push_back(rest.substr(0, comma));
        if (comma == std::string_view::npos) {
            return true;
        }
        rest.remove_prefix(comma + 1);
    }
}

// All six keys are required, with the full range of int32_t; the replay judges whether the rules
// make a game.
bool RecordReader::TakeRules(Fields& fields, RuleSettings& rules) {
    return TakeNumber(fields, "limit", rules.Limit) &&
           TakeNumber(fields, "start-points", rules.StartPoints) &&
           TakeNumber(fields, "players", rules.PlayerCount) &&
           TakeNumber(fields, "computer", rules.ComputerPlays) &&
           TakeNumber(fields, "max-rolls", rules.MaxRolls) &&
           TakeNumber(fields, "dice", rules.DiceCount);
}

bool RecordReader::TakeName(std::string& name) {
    // front() needs a text to be there, so Open with one expected text has to come first.
    name = line_.texts.front();
    if (name.size() > kMaxGameRecordNameBytes) {
        return Fail("Der Name ist länger als " + Number(kMaxGameRecordNameBytes) + " Bytes.");
    }
    return true;
}

bool RecordReader::TakeStartSeat(Fields& fields, size_t expected, std::string_view what) {
    int32_t seat = 0;
    if (!TakeNumber(fields, "seat", seat)) {
        return false;
    }
    if (expected == kMaxGameRecordSeats) {
        return Fail("Ein Spielprotokoll hat " + std::string(what) + " für höchstens " +
                    Number(kMaxGameRecordSeats) + " Plätze.");
    }
    // `expected` is the number of seats read so far. A negative seat turns into a huge size_t in
    // the cast and so cannot match either.
    if (static_cast<size_t>(seat) != expected) {
        return Fail("Die " + std::string(what) + " der Plätze folgen der Reihe nach von 0 an.");
    }
    return true;
}

// `start` must come in fresh, because an empty Column marks the first row in the checks below.
bool RecordReader::ReadSeatStart(SeatStart& start) {
    Fields fields(line_);
    SeatTurn& turn = start.Turn;
    if (!Open(fields, 0) || !TakeStartSeat(fields, record_.Seats.size(), "Spielstände")) {
        return false;
    }
    const auto phase = fields.Take("phase");
    const auto* found = std::find_if(std::begin(kPhaseWords), std::end(kPhaseWords),
                                     [&](const PhaseWord& entry) { return entry.word == phase; });
    // A missing phase equals none of the words and ends in the same message as an unknown one.
    if (!phase || found == std::end(kPhaseWords)) {
        return Fail("Die Angabe \u201Ephase=\u201C fehlt oder nennt keinen Abschnitt des Zugs.");
    }
    turn.Phase = found->phase;
    std::vector<std::string_view> items;
    if (!TakeNumber(fields, "rolls", turn.RollCount) ||
        !TakeNumber(fields, "collect", turn.CollectNumber) ||
        !TakeYesNo(fields, "game-over", turn.GameOver) ||
        !TakeNumber(fields, "turns", 0, kMaxGameRecordTurnCount, turn.TurnCount) ||
        !TakeList(fields, "dice", kMaxDice, items)) {
        return false;
    }
    // TakeList has refused more than six dice already, so this catches fewer.
    if (items.size() != kMaxDice) {
        return Fail("Die Angabe \u201Edice=\u201C nennt nicht alle sechs Würfel.");
    }
    for (size_t i = 0; i < kMaxDice; ++i) {
        const std::string_view die = items[i];
        // Setting bit 0x20 makes an ASCII capital small, so 'T' is found as 't' at index 1. An
        // item that is not two characters long gets index 0 here, but it has no value below and is
        // refused for that.
        const size_t place =
            die.size() == 2 ? kPlaceLetters.find(static_cast<char>(die[1] | 0x20)) : 0;
        const auto value =
            die.size() == 2 ? ParseRecordNumber(die.substr(0, 1), 1, 6) : std::optional<int64_t>{};
        if (!value || place == std::string_view::npos) {
            return Fail("Würfel " + Number(static_cast<int64_t>(i + 1)) +
                        " ist nicht als Augenzahl und Lage (c, t, o; groß: gesperrt) "
                        "angegeben.");
        }
        // "5T" gives value 5, the place with index 1 and locked, "2c" value 2, index 0 and not
        // locked. The capital is read from the original character, as the lowered one has lost it.
        turn.Dice[i] = {.Value = static_cast<int32_t>(*value),
                        .Place = static_cast<DiePlace>(place),
                        .Locked = die[1] >= 'A' && die[1] <= 'Z'};
    }
    if (!TakeList(fields, "column", kMaxGameRecordColumnRows, items)) {
        return false;
    }
    for (const std::string_view item : items) {
        const auto points = ParseRecordNumber(item, -kMaxGameRecordPoints, kMaxGameRecordPoints);
        if (!points) {
            return Fail("Die Punkte in \u201Ecolumn=\u201C müssen ganze Zahlen von " +
                        Number(-kMaxGameRecordPoints) + " bis " + Number(kMaxGameRecordPoints) +
                        " sein.");
        }
        // Checked here, before anything (the analysis above all) takes the points as a size.
        if (start.Column.empty() && (*points < 0 || *points > kMaxGameRecordStartPoints)) {
            return Fail("Die Startpunkte in \u201Ecolumn=\u201C müssen 0 bis " +
                        Number(kMaxGameRecordStartPoints) + " sein, wie die Spielregeln sie " +
                        "erlauben.");
        }
        // Later rows may stay equal or fall, by at most kMaxGameRecordEntryCost from the row
        // before. The comparison needs the previous row, so each value is stored before the next
        // is checked.
        if (!start.Column.empty() && (*points > start.Column.back() ||
                                      *points < start.Column.back() - kMaxGameRecordEntryCost)) {
            return Fail("Die Punkte in \u201Ecolumn=\u201C nehmen von Zeile zu Zeile um 0 bis " +
                        Number(kMaxGameRecordEntryCost) + " ab, wie ein Eintrag sie ändert.");
        }
        start.Column.push_back(static_cast<int32_t>(*points));
    }
    return Close(fields);
}

// Reads the "opponent" and "demo" lines, which have the same fields. Unlike ReadRandom it fetches
// its line itself. Both counters must be 0 or more.
bool RecordReader::ReadRun(std::string_view keyword, ComputerRun& run) {
    if (!Expect(keyword)) {
        return false;
    }
    Fields fields(line_);
    constexpr int64_t kMost = std::numeric_limits<int32_t>::max();
    return Open(fields, 0) && TakeYesNo(fields, "running", run.Running) &&
           TakeNumber(fields, "target-turns", 0, kMost, run.TargetTurns) &&
           TakeNumber(fields, "step", 0, kMost, run.StepCount) && Close(fields);
}

bool RecordReader::ReadRandom() {
    Fields fields(line_);
    std::vector<std::string_view> words;
    if (!Open(fields, 0) || !TakeList(fields, "state", 4, words) || !Close(fields)) {
        return false;
    }
    // "none" is accepted as the only item, and RandomState is left as it is.
    if (words.size() == 1 && words[0] == "none") {
        return true;
    }
    Random::State state{};
    bool readable = words.size() == state.size();
    // Stops at the first word that is not exactly 16 small hex digits; what the inner loop made of
    // such a word is thrown away with the state.
    for (size_t i = 0; readable && i < state.size(); ++i) {
        const std::string_view digits = words[i];
        readable = digits.size() == 16 &&
                   digits.find_first_not_of("0123456789abcdef") == std::string_view::npos;
        for (const char digit : digits) {
            const int value = digit <= '9' ? digit - '0' : digit - 'a' + 10;
            // Each digit shifts the earlier ones up by four bits, so 16 digits fill the 64 bits
            // exactly. "1f" at the end adds 1 and then 15, giving 31.
            state[i] = state[i] << 4 | static_cast<uint64_t>(value);
        }
    }
    if (!readable) {
        return Fail(
            "Der Zustand des Zufallsgenerators ist \u201Enone\u201C oder vier Zahlen "
            "aus je 16 Hexadezimalziffern (0-9, a-f).");
    }
    if (state == Random::State{}) {
        return Fail("Der Zustand des Zufallsgenerators ist null; so einer gibt nur Nullen.");
    }
    record_.RandomState = state;
    return true;
}

// The order is fixed: rules, names, seat starts, random, opponent, demo, finished, events. Names
// and starts may be missing, so one line is always read ahead and its keyword decides which part
// it belongs to.
bool RecordReader::ReadHeader() {
    if (!Expect("rules")) {
        return false;
    }
    Fields rules(line_);
    if (!Open(rules, 0) || !TakeRules(rules, record_.Rules) || !Close(rules) || !NextLine()) {
        return false;
    }
    while (line_.keyword == "name") {
        Fields fields(line_);
        std::string name;
        // The number of names read so far is the seat this line must carry, so a gap or a repeated
        // seat is refused.
        if (!Open(fields, 1) || !TakeStartSeat(fields, record_.Names.size(), "Namen") ||
            !TakeName(name) || !Close(fields)) {
            return false;
        }
        record_.Names.push_back(std::move(name));
        if (!NextLine()) {
            return false;
        }
    }
    while (line_.keyword == "start") {
        SeatStart start;
        if (!ReadSeatStart(start)) {
            return false;
        }
        record_.Seats.push_back(std::move(start));
        if (!NextLine()) {
            return false;
        }
    }
    // This line was read ahead by the loops above, so its keyword is tested directly; Expect would
    // fetch the one after it.
    if (line_.keyword != "random") {
        return Fail("Hier wird die Zeile \u201Erandom\u201C erwartet, nicht" +
                    Cited(line_.keyword) + ".");
    }
    if (!ReadRandom() || !ReadRun("opponent", record_.Opponent) || !ReadRun("demo", record_.Demo) ||
        !Expect("finished")) {
        return false;
    }
    Fields finished(line_);
    return Open(finished, 0) && TakeYesNo(finished, "game", record_.Finished) && Close(finished) &&
           Expect(kEventsWord);
}

bool RecordReader::ReadEvent(RecordEventKind kind, RecordEvent& event) {
    event.Kind = kind;
    Fields fields(line_);
    // Only a name event carries a quoted text. The highest seat is one less than the number of
    // seats, because the limit is inclusive.
    if (!Open(fields, kind == RecordEventKind::Name ? 1 : 0) ||
        !TakeNumber(fields, "seat", 0, static_cast<int64_t>(kMaxGameRecordSeats) - 1, event.Seat)) {
        return false;
    }
    // The field may be missing and then leaves ByComputer as it was. "person" is accepted although
    // EventLine does not write it.
    if (const auto by = fields.Take("by")) {
        if (*by != "computer" && *by != "person") {
            return Fail(
                "Die Angabe \u201Eby=\u201C ist \u201Ecomputer\u201C oder "
                "\u201Eperson\u201C.");
        }
        event.ByComputer = *by == "computer";
    }
    switch (kind) {
        case RecordEventKind::Roll: {
            std::vector<std::string_view> items;
            if (!TakeList(fields, "faces", kMaxDice, items)) {
                return false;
            }
            if (items.size() != kMaxDice) {
                return Fail("Die Angabe \u201Efaces=\u201C nennt nicht alle sechs Würfel.");
            }
            for (size_t i = 0; i < kMaxDice; ++i) {
                // Unlike the dice of a start, a roll allows 0, for a die that did not take part.
                const auto face = ParseRecordNumber(items[i], 0, 6);
                if (!face) {
                    return Fail("Ein Würfel zeigt 1 bis 6 Augen, oder 0, wenn er nicht rollte.");
                }
                event.Faces[i] = static_cast<int32_t>(*face);
            }
            break;
        }
        case RecordEventKind::TakeOut:
        case RecordEventKind::PutBack:
            if (!TakeNumber(fields, "die", 1, kMaxDice, event.Die)) {
                return false;
            }
            break;
        case RecordEventKind::WriteDown:
            // The full int32_t range is allowed here; whether the entry is possible at that point
            // shows in the replay.
            if (!TakeNumber(fields, "entry", event.Entry)) {
                return false;
            }
            break;
        case RecordEventKind::NewRules:
            if (!TakeRules(fields, event.Rules)) {
                return false;
            }
            break;
        case RecordEventKind::Name:
            if (!TakeName(event.Name)) {
                return false;
            }
            break;
        case RecordEventKind::NewGame:
        case RecordEventKind::GatherDice:
        case RecordEventKind::ResetDice:
            break;
    }
    // Reached by each kind after its own fields, so a field that belongs to another kind is
    // refused, such as "die" in a roll.
    return Close(fields);
}

bool RecordReader::ReadEvents() {
    // Left by a return at the end line or at an error. When NextLine fails, it has set the message
    // already.
    while (NextLine()) {
        if (line_.keyword == kEndWord) {
            Fields fields(line_);
            return Open(fields, 0) && Close(fields);
        }
        const auto* word =
            std::find_if(std::begin(kEventWords), std::end(kEventWords),
                         [&](const EventWord& e) { return e.word == line_.keyword; });
        if (word == std::end(kEventWords)) {
            return Fail("Unbekanntes Ereignis" + Cited(line_.keyword) + ".");
        }
        // Tested before the event is added, so the list never grows past the limit.
        if (record_.Events.size() == kMaxGameRecordEvents) {
            return Fail("Das Spielprotokoll hat mehr als " + Number(kMaxGameRecordEvents) +
                        " Ereignisse.");
        }
        // The event is filled in its place in the list. If that fails, a half-read event remains
        // there, but Read does not hand out the record then.
        if (!ReadEvent(word->kind, record_.Events.emplace_back())) {
            return false;
        }
        // Added only after the event was read, which keeps both lists equally long for Replay.
        eventLines_.push_back(lineNumber_);
    }
    return false;
}

bool RecordReader::CheckEnd() {
    // Spaces and line endings may follow the end line. Anything else is reported for the line
    // after it, even if blank lines lie between.
    if (rest_.find_first_not_of(" \r\n") != std::string_view::npos) {
        ++lineNumber_;
        return Fail("Hinter dem Ende des Spielprotokolls (\u201Eend\u201C) steht noch etwas.");
    }
    return true;
}

// Plays the record from its start, which finds moves that are well written but impossible. On
// success the replayed game is kept, so the caller need not play it again.
bool RecordReader::Replay() {
    ReplayResult result = ReplayGame(record_);
    if (result.error.empty()) {
        game_ = std::move(result.game);
        return true;
    }
    // The start's problem (rules, seats) is no single line's.
    if (result.startRefused || result.played >= eventLines_.size()) {
        error_ = result.error;
        return false;
    }
    // `played` serves as the index of the event that failed: with 4 events played it is the fifth,
    // eventLines_[4]. Setting the line back makes Fail name that event instead of the end of the
    // text.
    lineNumber_ = eventLines_[result.played];
    return Fail(result.error);
}

GameRecordReading RecordReader::Read() {
    GameRecordReading reading;
    if (rest_.empty()) {
        reading.error = "Die Datei ist leer.";
    } else if (rest_.size() > kMaxGameRecordBytes) {
        // Shifting by 20 bits divides by 1048576 and turns the bytes into MB for the message.
        reading.error = "Die Datei ist größer als ein Spielprotokoll sein kann (" +
                        Number(kMaxGameRecordBytes >> 20) + " MB).";
    } else if (const auto invalid = FirstInvalidUtf8(rest_)) {
        lineNumber_ =
            1 + static_cast<size_t>(std::count(rest_.begin(), rest_.begin() + *invalid, '\n'));
        Fail("Der Text ist kein gültiges UTF-8.");
        reading.error = error_;
    } else if (ReadFirstLine() && ReadHeader() && ReadEvents() && CheckEnd() && Replay()) {
        reading.record = std::move(record_);
        reading.game = std::move(game_);
    } else {
        reading.error = error_;
    }
    return reading;
}

}  // namespace

// Made of the same three pieces that callers can write one by one, so a record written event by
// event has the same bytes as one written at once.
std::string WriteGameRecord(const GameRecord& record) {
    std::string text = GameRecordHead(record);
    for (const RecordEvent& event : record.Events) {
        text += GameRecordEventLine(event);
    }
    text += GameRecordEnd();
    return text;
}

// Ends with the "events" line, so event lines can follow directly. The order of the lines is the
// one ReadHeader demands.
std::string GameRecordHead(const GameRecord& record) {
    std::string text = std::string(kFirstWord) + " version=" + Number(kGameRecordVersion) + '\n';
    text += "rules " + RulesFields(record.Rules) + '\n';
    for (size_t seat = 0; seat < record.Names.size(); ++seat) {
        text += "name seat=" + Number(static_cast<int64_t>(seat)) + ' ' +
                NameText(record.Names[seat]) + '\n';
    }
    for (size_t seat = 0; seat < record.Seats.size(); ++seat) {
        text += SeatStartLine(seat, record.Seats[seat]) + '\n';
    }
    text += RandomLine(record.RandomState) + '\n';
    text += "opponent " + RunFields(record.Opponent) + '\n';
    text += "demo " + RunFields(record.Demo) + '\n';
    text += "finished game=" + YesNo(record.Finished) + '\n';
    text += std::string(kEventsWord) + '\n';
    return text;
}

std::string GameRecordEventLine(const RecordEvent& event) {
    return EventLine(event) + '\n';
}

// A view of a constant, valid for the whole run of the program.
std::string_view GameRecordEnd() {
    return kEndLine;
}

GameRecordReading ReadGameRecord(std::string_view text) {
    return RecordReader(text).Read();
}

}  // namespace vandrel
