// The game record as text: what the writer writes reads back as the same record, names with any
// characters included; every kind of damage, truncation, hostility or a later version gives no
// record and a German reason that names the line.
#include "play/record/game_record.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <string_view>

#include "recorded_games.h"

namespace vandrel {
namespace {

// A game against the computer just begun: both seats' new games, one roll and some dice set aside
// and put back, a change of name. Line 13 sets die 3 aside, line 14 puts it back.
constexpr std::string_view kRecord =
    "vandrel-game-record version=1\n"
    "rules limit=30 start-points=30 players=2 computer=1 max-rolls=6 dice=6\n"
    "name seat=0 \"Anna\"\n"
    "name seat=1 \"Computer\"\n"
    "random state=0123456789abcdef,fedcba9876543210,0000000000000001,8000000000000000\n"
    "opponent running=yes target-turns=3 step=1\n"
    "demo running=no target-turns=0 step=0\n"
    "finished game=no\n"
    "events\n"
    "new-game seat=0\n"
    "new-game seat=1 by=computer\n"
    "roll seat=0 faces=3,5,6,1,2,4\n"
    "take-out seat=0 die=3\n"
    "put-back seat=0 die=3\n"
    "take-out seat=0 die=3\n"
    "name seat=0 \"Anna B.\"\n"
    "end\n";

std::string Replaced(std::string_view text, std::string_view from, std::string_view to) {
    std::string changed(text);
    const size_t at = changed.find(from);
    // If the sample is edited and a searched piece vanishes, the failure names that piece.
    // ADD_FAILURE does not end the test: the text goes back unchanged and the remaining cases
    // still run.
    if (at == std::string::npos) {
        ADD_FAILURE() << "the sample record holds no " << from;
        return changed;
    }
    return changed.replace(at, from.size(), to);
}

// The value kRecord must read as, built by hand and not by the reader, so that the two can be
// compared. A change to one needs the same change to the other. Seats, Demo and Finished keep
// their defaults: the text has no start line, and its demo and finished lines say no and 0.
GameRecord SampleRecord() {
    GameRecord record;
    record.Rules = {.Limit = 30,
                    .StartPoints = 30,
                    .PlayerCount = 2,
                    .ComputerPlays = 1,
                    .MaxRolls = 6,
                    .DiceCount = 6};
    record.Names = {"Anna", "Computer"};
    // The text writes the four state words as 16 lower-case hex digits with leading zeros and no
    // prefix, so 0000000000000001 is the plain 1 here.
    record.RandomState =
        Random::State{0x0123456789abcdefULL, 0xfedcba9876543210ULL, 1, 0x8000000000000000ULL};
    record.Opponent = {.Running = true, .TargetTurns = 3, .StepCount = 1};
    RecordEvent computersGame = SeatEvent(RecordEventKind::NewGame, 1);
    computersGame.ByComputer = true;
    record.Events = {SeatEvent(RecordEventKind::NewGame, 0),
                     computersGame,
                     RollEvent(0, {3, 5, 6, 1, 2, 4}),
                     DieEvent(RecordEventKind::TakeOut, 0, 3),
                     DieEvent(RecordEventKind::PutBack, 0, 3),
                     DieEvent(RecordEventKind::TakeOut, 0, 3),
                     NameEvent(0, "Anna B.")};
    return record;
}

// Checks both directions against the fixed text. Comparing the written text with kRecord byte for
// byte also pins the order of the fields and the single blanks between them, which the reader
// alone would not, since it takes other orders and more blanks.
TEST(ReadGameRecord, ReadsEveryFieldAndEventOfTheText) {
    const GameRecordReading reading = ReadGameRecord(kRecord);
    // The record is an optional, so it has to be asserted before it is dereferenced. An EXPECT
    // would go on and dereference an empty one.
    ASSERT_TRUE(reading.record) << reading.error;
    EXPECT_EQ(*reading.record, SampleRecord());
    EXPECT_EQ(WriteGameRecord(*reading.record), kRecord);
}

// A record in the middle of a game whose second seat came back with a game of its own, with a
// later change of rules and mode, and every kind of event.
GameRecord RecordOfEveryKind() {
    GameRecord record = SampleRecord();
    // A start state that the reader's checks accept: a collecting turn with a number to collect
    // and rolls made. Seat 0 gets a default start, because Seats is indexed by seat and the second
    // entry needs a first.
    SeatStart second;
    second.Turn.Phase = TurnPhase::tpCollecting;
    second.Turn.RollCount = 2;
    second.Turn.CollectNumber = 4;
    second.Turn.TurnCount = 7;
    // The six dice cover both places and both values of the flag. In the text the letter is the
    // place and its case is the flag: the first die becomes 4T, the second 4t, the third 1C and
    // the fourth 2c.
    second.Turn.Dice = {PlayDie{4, DiePlace::Table, true}, PlayDie{4, DiePlace::Table, false},
                        PlayDie{1, DiePlace::Cup, true},   PlayDie{2, DiePlace::Cup, false},
                        PlayDie{6, DiePlace::Cup, false},  PlayDie{5, DiePlace::Cup, false}};
    // The column has to pass the reader's range checks. Its first value lies within 0 to 100, and
    // the falls from value to value are 4, 0 and 29, each within 0 to 36. The last value shows
    // that a later entry may be negative, while a first one may not.
    second.Column = {30, 26, 26, -3};
    record.Seats = {SeatStart{}, second};
    record.Demo = {.Running = true, .TargetTurns = 0, .StepCount = 12};
    record.Finished = true;
    // An empty state is a case of its own in the text, written as random state=none and not left
    // out.
    record.RandomState.reset();
    RuleSettings later = record.Rules;
    later.DiceCount = 5;
    later.PlayerCount = 1;
    later.ComputerPlays = 0;
    RecordEvent gather = SeatEvent(RecordEventKind::GatherDice, 1);
    gather.ByComputer = true;
    record.Events.push_back(gather);
    record.Events.push_back(SeatEvent(RecordEventKind::ResetDice, 0));
    // The order matters, since the reader replays the events under the rules in force at that
    // point. The sample's roll of six faces needs six dice and the computer's gathering at seat 1
    // needs two seats, so both must come before the change to five dice and one seat. The name of
    // seat 1 that follows is still accepted: it is no move in the game.
    record.Events.push_back(RulesEvent(later));
    record.Events.push_back(NameEvent(1, "Bert"));
    return record;
}

TEST(WriteGameRecord, WritesWhatReadsBackAsTheSameRecord) {
    const GameRecord record = RecordOfEveryKind();
    const std::string text = WriteGameRecord(record);
    const GameRecordReading reading = ReadGameRecord(text);
    ASSERT_TRUE(reading.record) << reading.error << "\n" << text;
    EXPECT_EQ(*reading.record, record);
    // Reading back alone would also succeed if writer and reader shared the same mistake, so two
    // lines are compared with fixed text: the start line with its dice letters and negative
    // points, and the line for the missing generator state.
    EXPECT_NE(text.find("start seat=1 phase=collecting rolls=2 collect=4 game-over=no turns=7 "
                        "dice=4T,4t,1C,2c,6c,5c column=30,26,26,-3\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("random state=none\n"), std::string::npos) << text;
}

// Whole games of every mode, finished and in progress, as the session records them.
TEST(WriteGameRecord, PlayedGamesReadBackAsTheSameRecordAndGame) {
    // Rules that differ from the defaults, so that the round trip is also tried with fewer than
    // six dice, where a roll leaves some dice out of play.
    RuleSettings fewDice;
    fewDice.DiceCount = 3;
    fewDice.Limit = 12;
    fewDice.StartPoints = 20;
    fewDice.MaxRolls = 3;
    const struct {
        const char* what;
        RuleSettings rules;
        testing::RecordedPlay play;
    } cases[] = {
        {"one player", {}, {.mode = GameMode::OnePlayer, .seed = 31, .writeDownEvery = 5}},
        {"two players", {}, {.mode = GameMode::TwoPlayers, .seed = 32, .writeDownEvery = 3}},
        {"against the computer", {}, {.mode = GameMode::AgainstComputer, .seed = 33}},
        {"demo", {}, {.mode = GameMode::Demo, .seed = 34}},
        {"three dice", fewDice, {.mode = GameMode::AgainstComputer, .seed = 35}},
    };
    for (const auto& c : cases) {
        const testing::RecordedGame game = testing::PlayRecordedGame(c.rules, c.play);
        // More than 20 events keep the four lengths below apart: with 21 events they are 0, 1, 7
        // and 21. A game that ended at once would test nearly the same record four times.
        ASSERT_GT(game.record.Events.size(), 20u) << c.what;
        const size_t sizes[] = {0, 1, game.record.Events.size() / 3, game.record.Events.size()};
        for (const size_t events : sizes) {
            // The full length takes the record as it was played; the shorter lengths are cut by
            // FirstEvents and stand for games saved while in progress.
            const GameRecord record = events == game.record.Events.size()
                                          ? game.record
                                          : testing::FirstEvents(game.record, events);
            const std::string text = WriteGameRecord(record);
            const GameRecordReading reading = ReadGameRecord(text);
            ASSERT_TRUE(reading.record) << c.what << ", " << events << ": " << reading.error;
            EXPECT_EQ(*reading.record, record) << c.what << ", " << events;
            // Equal records must also give equal text. This catches a writer whose output depends
            // on something the comparison of records does not see.
            EXPECT_EQ(WriteGameRecord(*reading.record), text) << c.what << ", " << events;
        }
        // The reader gives the game it replayed to check the record: the game played, cell by
        // cell.
        const GameRecordReading replay = ReadGameRecord(WriteGameRecord(game.record));
        ASSERT_TRUE(replay.record) << c.what;
        // Compares the whole outcome of the replay with the game that was played: the turn and the
        // column of each seat, then the seat to move. A record could read back equal and still
        // replay to another game if an event were applied differently.
        for (size_t seat = 0; seat < game.game.Turns.size(); ++seat) {
            EXPECT_EQ(replay.game.Turns[seat], game.game.Turns[seat]) << c.what;
            const auto column = replay.game.Book.Column(static_cast<int32_t>(seat));
            const auto played = game.game.Book.Column(static_cast<int32_t>(seat));
            // The form of std::equal with both ends compares the lengths too. With three iterators
            // a shorter played column would be read past its end, and a longer one would pass
            // unnoticed.
            EXPECT_TRUE(std::equal(column.begin(), column.end(), played.begin(), played.end()))
                << c.what << ", seat " << seat;
        }
        EXPECT_EQ(replay.game.SeatToMove, game.game.SeatToMove) << c.what;
    }
}

// One name and what should come back. An empty readBack means that the name comes back unchanged,
// so a case fills it in only where the writer has to alter the name.
struct NameCase {
    const char* what;
    std::string name;
    std::string readBack;  // what the record holds after writing and reading
};

TEST(WriteGameRecord, KeepsEveryNameOnItsLineAndReadsItBack) {
    // 1300 bytes against the limit of 1024: the writer cuts a long name instead of failing, and
    // 1000 x and 24 y remain. The reader is stricter and refuses a name of 1025 bytes, as a case
    // of the damage test shows.
    const std::string long2 = std::string(1000, 'x') + std::string(300, 'y');
    std::string umlauts;
    // 600 characters make 1200 bytes. As 1024 is even, the expected cut leaves 512 whole
    // characters and substr gives valid UTF-8.
    for (int i = 0; i < 600; ++i) {
        umlauts += "\xC3\xA4";  // ä: two bytes, never cut in half
    }
    // Several literals are split after a hex escape because such an escape takes in as many hex
    // digits as follow: "\x01c" would be read as one escape and not as a control character and a
    // c. In the case without valid UTF-8, the stray FF and the unfinished C3 each come back as one
    // replacement character, the bytes EF BF BD.
    const NameCase cases[] = {
        {"umlauts and more", "J\xC3\xBCrgen \xE2\x82\xAC \xF0\x9F\x8E\xB2", ""},
        {"quotes and backslashes", R"(a"b\c\"d\\)", ""},
        {"line breaks", "eins\nzwei\r\ndrei", ""},
        {"tab and controls",
         "a\tb\x01"
         "c\x1F"
         "d\x7F"
         "e",
         ""},
        {"C1 control, line and paragraph separators",
         "a\xC2\x85"
         "b\xE2\x80\xA8"
         "c\xE2\x80\xA9",
         ""},
        {"escape-like text", R"(\n \u0041)", ""},
        {"blanks at both ends", "  Anna  ", ""},
        {"empty", "", ""},
        {"no UTF-8",
         "a\xFF"
         "b\xC3",
         "a\xEF\xBF\xBD"
         "b\xEF\xBF\xBD"},
        {"too long", long2, long2.substr(0, kMaxGameRecordNameBytes)},
        {"too long, cut at a character", umlauts, umlauts.substr(0, kMaxGameRecordNameBytes)},
    };
    for (const NameCase& c : cases) {
        GameRecord record = SampleRecord();
        // The name goes through both places a record can hold one, the head and an event. They are
        // at different seats, so a value that ended up in the wrong place would show.
        record.Names[1] = c.name;
        record.Events.push_back(NameEvent(0, c.name));
        const std::string text = WriteGameRecord(record);
        // The names add no line: the sample's 17 lines and the name event.
        EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 18) << c.what;
        for (const char byte : text) {
            // The cast is needed where char is signed: there the bytes of an umlaut are negative
            // and would count as below 0x20.
            EXPECT_FALSE(byte != '\n' && static_cast<unsigned char>(byte) < 0x20) << c.what;
        }
        // Nor what some editors take for a line end: NEL and the line and paragraph separators.
        for (const char* breaking : {"\x7F", "\xC2\x85", "\xE2\x80\xA8", "\xE2\x80\xA9"}) {
            EXPECT_EQ(text.find(breaking), std::string::npos) << c.what;
        }
        const GameRecordReading reading = ReadGameRecord(text);
        ASSERT_TRUE(reading.record) << c.what << ": " << reading.error;
        // For the case of the empty name both strings are empty, so the fallback gives the right
        // expectation there as well.
        const std::string expected = c.readBack.empty() ? c.name : c.readBack;
        EXPECT_EQ(reading.record->Names[1], expected) << c.what;
        EXPECT_EQ(reading.record->Events.back().Name, expected) << c.what;
    }
}

// Changes to the layout that must not change the record: all the texts have to read as the same
// SampleRecord. The tolerance ends at the content, so text behind the end line is refused
// elsewhere while blank lines there are accepted here.
TEST(ReadGameRecord, TakesWhatEditorsMakeOfTheText) {
    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"Windows line ends",
         [] {
             std::string text;
             for (const char c : kRecord) {
                 // Each line feed gets a carriage return before it. The reader accepts that pair
                 // as a line end, but refuses a carriage return inside a line as a control
                 // character.
                 text += c == '\n' ? std::string("\r\n") : std::string(1, c);
             }
             return text;
         }()},
        {"byte-order mark", "\xEF\xBB\xBF" + std::string(kRecord)},
        {"blank lines",
         Replaced(Replaced(kRecord, "events\n", "\n  \nevents\n\n"), "end\n", "end\n\n\n")},
        {"no line break at the end", std::string(kRecord.substr(0, kRecord.size() - 1))},
        {"fields in another order and more blanks",
         Replaced(kRecord, "opponent running=yes target-turns=3 step=1",
                  "opponent  step=1   running=yes target-turns=3  ")},
        {"an escape where none is needed", Replaced(kRecord, "\"Anna B.\"", "\"Anna\\u0020B.\"")},
    };
    for (const auto& c : cases) {
        const GameRecordReading reading = ReadGameRecord(c.text);
        ASSERT_TRUE(reading.record) << c.what << ": " << reading.error;
        EXPECT_EQ(*reading.record, SampleRecord()) << c.what;
    }
}

struct DamageCase {
    const char* what;
    std::string text;
    const char* reason;  // a part of the message
};

// Taking the array by reference lets the compiler deduce its length, so a table can grow without a
// count to maintain. The checks are EXPECTs, so one failing case does not hide the others. Only a
// part of the message is compared, which leaves the rest of its wording free.
template <size_t count>
void ExpectRefused(const DamageCase (&cases)[count]) {
    for (const DamageCase& c : cases) {
        const GameRecordReading reading = ReadGameRecord(c.text);
        EXPECT_FALSE(reading.record) << c.what;
        EXPECT_NE(reading.error.find(c.reason), std::string::npos)
            << c.what << ": " << reading.error;
    }
}

TEST(ReadGameRecord, RefusesEveryDamageWithAReasonInGerman) {
    const std::string record(kRecord);
    // Many values sit just past a bound. Points of 100 and then 63 fall by 37, one more than the
    // 36 allowed. Seat 4294967296 is 2 to the power of 32 and would turn into the valid seat 0 if
    // cut to 32 bits. The turn limit 2147463647 is the largest int32_t less 20000 events. In the
    // "too large" case the added text is all blank lines, which the reader takes behind the end,
    // so the size alone is the reason to refuse.
    const DamageCase cases[] = {
        {"empty", "", "Die Datei ist leer."},
        {"blank lines only", "\n \n", "kein Spielprotokoll von Vandrel"},
        {"another file", "[Namen]\nSpieler1=Anna\n", "kein Spielprotokoll von Vandrel"},
        {"another file's first word",
         Replaced(record, "vandrel-game-record ", "vandrel-game-recorder "),
         "kein Spielprotokoll von Vandrel"},
        {"binary",
         std::string("\x7F"
                     "ELF\x02\x01\x01\0\0\0",
                     10),
         "kein Spielprotokoll von Vandrel"},
        {"later version", Replaced(record, "version=1", "version=2"),
         "Zeile 1: Das Spielprotokoll stammt aus einer neueren Version von Vandrel (Format "
         "\u201E"
         "2\u201C)"},
        {"far later version", Replaced(record, "version=1", "version=123456789012345678901234"),
         "neueren Version"},
        {"later version with more on its first line",
         Replaced(record, "version=1", "version=3 compressed=yes"), "neueren Version"},
        {"version 0", Replaced(record, "version=1", "version=0"), "Zeile 1: Die Versionsangabe"},
        {"version no number", Replaced(record, "version=1", "version=eins"), "version="},
        {"no version", Replaced(record, " version=1", ""), "version="},
        {"not UTF-8", Replaced(record, "Computer", "Comp\xFCter"),
         "Zeile 4: Der Text ist kein gültiges UTF-8."},
        {"overlong UTF-8", Replaced(record, "Anna B.", "Anna \xC0\xAF"),
         "Zeile 16: Der Text ist "
         "kein gültiges UTF-8."},
        {"surrogate in UTF-8", Replaced(record, "Anna B.", "\xED\xA0\x80"), "kein gültiges UTF-8"},
        {"cut before its end", Replaced(record, "end\n", ""),
         "Zeile 17: Das Spielprotokoll bricht hier ab"},
        {"cut in a line", record.substr(0, record.find("die=3")), "Zeile 13:"},
        {"cut in the head", record.substr(0, record.find("demo")), "bricht hier ab"},
        {"unknown event", Replaced(record, "put-back", "jump"),
         "Zeile 14: Unbekanntes Ereignis \u201Ejump\u201C."},
        {"unknown field", Replaced(record, "faces=3,5,6,1,2,4", "faces=3,5,6,1,2,4 colour=red"),
         "Zeile 12: Die Angabe \u201E"
         "colour=\u201C gehört nicht in diese Zeile."},
        {"field twice", Replaced(record, "put-back seat=0 die=3", "put-back seat=0 die=3 die=4"),
         "Zeile 14: Die Angabe \u201E"
         "die=\u201C steht doppelt da."},
        {"field missing", Replaced(record, "put-back seat=0 die=3", "put-back seat=0"),
         "Zeile 14: Die Angabe \u201E"
         "die=\u201C fehlt."},
        {"no key", Replaced(record, "die=3\nput", "3\nput"), "Name=Wert"},
        {"empty key", Replaced(record, "die=3\nput", "=3\nput"), "Name=Wert"},
        {"face above six", Replaced(record, "faces=3,5,6", "faces=3,5,7"),
         "Ein Würfel zeigt 1 bis 6 Augen"},
        {"five faces", Replaced(record, "faces=3,5,6,1,2,4", "faces=3,5,6,1,2"),
         "nicht alle sechs Würfel"},
        {"seven faces", Replaced(record, "faces=3,5,6,1,2,4", "faces=3,5,6,1,2,4,4"),
         "mehr als 6 Werte"},
        {"a face missing", Replaced(record, "faces=3,5,6,1,2,4", "faces=3,,6,1,2,4"),
         "Ein Würfel zeigt"},
        {"number with a plus", Replaced(record, "put-back seat=0 die=3", "put-back seat=0 die=+3"),
         "ganze Zahl"},
        {"number beyond 64 bits",
         Replaced(record, "put-back seat=0 die=3", "put-back seat=0 die=99999999999999999999"),
         "ganze Zahl"},
        {"number beyond 32 bits", Replaced(record, "seat=0 die=3", "seat=4294967296 die=3"),
         "ganze Zahl"},
        {"number in hex", Replaced(record, "put-back seat=0 die=3", "put-back seat=0 die=0x3"),
         "ganze Zahl"},
        {"name without its closing quote", Replaced(record, "\"Anna B.\"", "\"Anna B."),
         "Zeile 16: Dem Text in Anführungszeichen fehlt das schließende"},
        {"name with a quote too many", Replaced(record, "\"Anna B.\"", "\"Anna\" B.\""),
         "Name=Wert"},
        {"text right behind a text", Replaced(record, "\"Anna B.\"", "\"Anna\"\"B.\""),
         "Leerzeichen"},
        {"unknown escape", Replaced(record, "Anna B.", "Anna\\qB."), "unbekanntes Zeichen"},
        {"short \\u escape", Replaced(record, "Anna B.", "Anna\\u12"), "vier Hexadezimalziffern"},
        {"escape of half a surrogate pair", Replaced(record, "Anna B.", "\\uD83C\\uDFB2"),
         "halbe UTF-16-Folge"},
        {"name too long",
         Replaced(record, "Anna B.", std::string(kMaxGameRecordNameBytes + 1, 'a')),
         "länger als 1024 Bytes"},
        {"two names on a line", Replaced(record, "\"Anna B.\"", "\"Anna\" \"B.\""),
         "genau einen Text"},
        {"text where none belongs",
         Replaced(record, "put-back seat=0 die=3", "put-back seat=0 die=3 \"x\""), "kein Text"},
        {"names out of order", Replaced(record, "name seat=0 \"Anna\"", "name seat=1 \"Anna\""),
         "Zeile 3: Die Namen der Plätze folgen der Reihe nach von 0 an."},
        {"three names",
         Replaced(record, "name seat=1 \"Computer\"\n",
                  "name seat=1 \"Computer\"\nname seat=2 \"Carla\"\n"),
         "Zeile 5: Ein Spielprotokoll hat Namen für höchstens 2 Plätze."},
        {"generator state zero",
         Replaced(record, "0123456789abcdef,fedcba9876543210,0000000000000001,8000000000000000",
                  "0000000000000000,0000000000000000,0000000000000000,0000000000000000"),
         "Zeile 5: Der Zustand des Zufallsgenerators ist null"},
        {"generator state of three numbers", Replaced(record, ",8000000000000000", ""),
         "vier Zahlen"},
        {"generator state in capitals", Replaced(record, "0123456789abcdef", "0123456789ABCDEF"),
         "vier Zahlen"},
        {"generator state too short", Replaced(record, "0123456789abcdef", "123456789abcdef"),
         "vier Zahlen"},
        {"a tab", Replaced(record, "take-out seat=0 die=3\nput", "take-out\tseat=0 die=3\nput"),
         "Zeile 13: Die Zeile enthält ein Steuerzeichen."},
        {"a carriage return in a line", Replaced(record, "seat=0 die=3\nput", "seat=0\rdie=3\nput"),
         "Steuerzeichen"},
        {"a line separator",
         Replaced(record, "Anna B.",
                  "Anna\xE2\x80\xA8"
                  "B."),
         "Steuerzeichen"},
        {"more after the end", record + "roll seat=0 faces=1,1,1,1,1,1\n",
         "Zeile 18: Hinter dem Ende des Spielprotokolls"},
        {"the head out of order",
         Replaced(record, "opponent running=yes target-turns=3 step=1\ndemo",
                  "demo running=no target-turns=0 step=0\nopponent"),
         "Zeile 6: Hier wird die Zeile \u201Eopponent\u201C erwartet"},
        {"no rules", Replaced(record, "rules ", "regeln "), "Zeile 2: Hier wird die Zeile"},
        {"finished neither yes nor no", Replaced(record, "game=no", "game=maybe"),
         "\u201Eyes\u201C oder \u201Eno\u201C"},
        {"by whom unknown", Replaced(record, "by=computer", "by=robot"), "by="},
        {"a die of the start unreadable",
         Replaced(record, "random",
                  "start seat=0 phase=summing rolls=1 collect=0 game-over=no "
                  "turns=0 dice=1c,2c,3c,4c,5c,9c column=30\nrandom"),
         "Würfel 6 ist nicht"},
        {"a start in an unknown phase",
         Replaced(record, "random",
                  "start seat=0 phase=dreaming rolls=1 collect=0 game-over=no "
                  "turns=0 dice=1c,2c,3c,4c,5c,6c column=30\nrandom"),
         "phase="},
        {"a seat that is not there",
         Replaced(record, "take-out seat=0 die=3\nput", "take-out seat=5 die=3\nput"),
         "Zeile 13: Die Angabe \u201Eseat=\u201C muss eine ganze Zahl von 0 bis 1 sein."},
        {"the largest seat",
         Replaced(record, "take-out seat=0 die=3\nput", "take-out seat=2147483647 die=3\nput"),
         "Zeile 13: Die Angabe \u201Eseat=\u201C muss eine ganze Zahl von 0 bis 1 sein."},
        {"a negative seat",
         Replaced(record, "take-out seat=0 die=3\nput", "take-out seat=-1 die=3\nput"),
         "von 0 bis 1"},
        {"start points beyond the rules",
         Replaced(record, "random",
                  "start seat=0 phase=summing rolls=1 collect=0 game-over=no "
                  "turns=0 dice=1c,2c,3c,4c,5c,6c column=100000,99990\nrandom"),
         "Zeile 5: Die Startpunkte in \u201Ecolumn=\u201C müssen 0 bis 100 sein"},
        {"start points just beyond the rules",
         Replaced(record, "random",
                  "start seat=0 phase=summing rolls=1 collect=0 game-over=no "
                  "turns=0 dice=1c,2c,3c,4c,5c,6c column=101\nrandom"),
         "0 bis 100"},
        {"negative start points",
         Replaced(record, "random",
                  "start seat=0 phase=summing rolls=1 collect=0 game-over=no "
                  "turns=0 dice=1c,2c,3c,4c,5c,6c column=-5\nrandom"),
         "0 bis 100"},
        {"points that grow",
         Replaced(record, "random",
                  "start seat=0 phase=summing rolls=1 collect=0 game-over=no "
                  "turns=0 dice=1c,2c,3c,4c,5c,6c column=30,20,1000000\nrandom"),
         "nehmen von Zeile zu Zeile um 0 bis 36 ab"},
        {"points that fall by more than an entry",
         Replaced(record, "random",
                  "start seat=0 phase=summing rolls=1 collect=0 game-over=no "
                  "turns=0 dice=1c,2c,3c,4c,5c,6c column=100,63\nrandom"),
         "nehmen von Zeile zu Zeile"},
        {"the largest turn count, which the next turn would overflow",
         Replaced(record, "random",
                  "start seat=0 phase=summing rolls=1 collect=0 game-over=no "
                  "turns=2147483647 dice=1c,2c,3c,4c,5c,6c column=30\nrandom"),
         "Zeile 5: Die Angabe \u201Eturns=\u201C muss eine ganze Zahl von 0 bis 2147463647 "
         "sein."},
        {"a turn count one past the largest",
         Replaced(record, "random",
                  "start seat=0 phase=summing rolls=1 collect=0 game-over=no "
                  "turns=2147463648 dice=1c,2c,3c,4c,5c,6c column=30\nrandom"),
         "von 0 bis 2147463647"},
        {"a negative turn count",
         Replaced(record, "random",
                  "start seat=0 phase=summing rolls=1 collect=0 game-over=no "
                  "turns=-1 dice=1c,2c,3c,4c,5c,6c column=30\nrandom"),
         "von 0 bis 2147463647"},
        {"points beyond the game's",
         Replaced(record, "random",
                  "start seat=0 phase=summing rolls=1 collect=0 game-over=no "
                  "turns=0 dice=1c,2c,3c,4c,5c,6c column=30,2147483647\nrandom"),
         "column="},
        {"a line of too many fields",
         Replaced(record, "put-back seat=0 die=3",
                  [] {
                      std::string line = "put-back seat=0 die=3";
                      // The added fields are unknown and also repeat their key, yet the expected
                      // reason is their number. The limit of 16 therefore has to be checked before
                      // the keys are looked at.
                      for (int i = 0; i < 5000; ++i) {
                          line += " a=" + std::to_string(i);
                      }
                      return line;
                  }()),
         "Zeile 14: Die Zeile hat mehr als 16 Angaben."},
        {"a line too long",
         Replaced(record, "\"Anna B.\"", "\"" + std::string(kMaxGameRecordLineBytes, 'a') + "\""),
         "Zeile 16: Die Zeile ist länger als 65536 Bytes."},
        {"too large", record + std::string(kMaxGameRecordBytes, '\n'),
         "größer als ein Spielprotokoll"},
    };
    ExpectRefused(cases);
}

// Events the text holds well but the game does not allow are refused by the replay, with the
// line of the event.
// The largest count leaves room for every turn a record's events can end: none overflows.
TEST(ReadGameRecord, TakesTheLargestTurnCountBelowWhatTheEventsCouldOverflow) {
    // The bound itself has to be accepted; the damage table refuses the value one above it. With
    // 20000 events ending at most one turn each, 2147463647 + 20000 is exactly 2147483647, the
    // largest value the counter can hold.
    const GameRecordReading reading =
        ReadGameRecord(Replaced(kRecord, "random",
                                "start seat=0 phase=summing rolls=1 collect=0 game-over=no "
                                "turns=2147463647 dice=1c,2c,3c,4c,5c,6c column=30\nrandom"));
    ASSERT_TRUE(reading.record) << reading.error;
    // Seats holds the start as written and not the state after the replay, so the count is still
    // the one in the text. The at call throws if the start line gave no seat, where an index would
    // read past the end.
    EXPECT_EQ(reading.record->Seats.at(0).Turn.TurnCount,
              std::numeric_limits<int32_t>::max() - static_cast<int32_t>(kMaxGameRecordEvents));
}

TEST(ReadGameRecord, RefusesEventsTheGameDoesNotAllowNamingTheirLine) {
    const std::string record(kRecord);
    // The invalid starts each break one rule linking phase and counts: collecting needs a number
    // above 0 and dice in play, before-roll allows no rolls, summing needs at least one, and 99
    // rolls exceed the max-rolls=6 of the sample.
    const DamageCase cases[] = {
        {"a die set aside twice", Replaced(record, "put-back seat=0 die=3\n", ""),
         "Zeile 14: Platz 1: Würfel 3 liegt nicht im Becher."},
        {"a die put back that lies in the cup",
         Replaced(record, "put-back seat=0 die=3", "put-back seat=0 die=4"),
         "Zeile 14: Platz 1: Würfel 4 liegt nicht auf dem Tisch."},
        {"a roll with no die set aside",
         Replaced(record, "take-out seat=0 die=3\nput-back seat=0 die=3\n",
                  "roll seat=0 faces=1,1,1,1,1,1\n"),
         "Zeile 13: Platz 1:"},
        {"seat 1 playing in the one-player mode",
         Replaced(Replaced(record, "players=2 computer=1", "players=1 computer=0"),
                  "take-out seat=0 die=3\nput-back seat=0 die=3\ntake-out seat=0 die=3\n",
                  "roll seat=1 faces=1,2,3,4,5,6\n"),
         "Zeile 13: Platz 2 spielt in dieser Spielart nicht mit."},
        {"a start collecting nothing",
         Replaced(record, "random",
                  "start seat=0 phase=collecting rolls=0 collect=0 game-over=no "
                  "turns=0 dice=1c,2c,3c,4c,5c,6c column=30\nrandom"),
         "Platz 1: der Spielstand ist ungültig."},
        {"a start collecting 36 with every die out of play",
         Replaced(record, "random",
                  "start seat=0 phase=collecting rolls=0 collect=36 game-over=no "
                  "turns=0 dice=1o,2o,3o,4o,5o,6o column=30\nrandom"),
         "Platz 1: der Spielstand ist ungültig."},
        {"a start before the roll with rolls made",
         Replaced(record, "random",
                  "start seat=0 phase=before-roll rolls=2 collect=0 game-over=no "
                  "turns=0 dice=1c,2c,3c,4c,5c,6c column=30\nrandom"),
         "Platz 1: der Spielstand ist ungültig."},
        {"a start summing without a roll",
         Replaced(record, "random",
                  "start seat=0 phase=summing rolls=0 collect=0 game-over=no "
                  "turns=0 dice=1c,2c,3c,4c,5c,6c column=30\nrandom"),
         "Platz 1: der Spielstand ist ungültig."},
        {"rules the game does not have", Replaced(record, "players=2", "players=3"),
         "Die Spielregeln sind ungültig."},
        {"a start the game cannot have",
         Replaced(record, "random",
                  "start seat=0 phase=summing rolls=99 collect=0 game-over=no "
                  "turns=0 dice=1c,2c,3c,4c,5c,6c column=30\nrandom"),
         "Platz 1: der Spielstand ist ungültig."},
        {"a face on a die out of play", Replaced(record, "dice=6\n", "dice=5\n"),
         "Zeile 12: Platz 1: Würfel 6"},
    };
    ExpectRefused(cases);
}

TEST(ReadGameRecord, RefusesEveryCutOfTheTextBeforeItsEnd) {
    const std::string record(kRecord);
    // Searches from the back, so that the last line is found even if an earlier line should come
    // to end in the same letters.
    const size_t endLine = record.rfind("end\n");
    for (size_t length = 0; length < record.size(); ++length) {
        const GameRecordReading reading = ReadGameRecord(record.substr(0, length));
        // The record ends in the four bytes "end\n", so of the lengths tried only size() - 1
        // reaches this branch. All shorter texts, the empty one included, must give no record and
        // some reason. The full length is not part of the loop.
        if (length >= endLine + 3) {
            // Only the last line break is missing.
            EXPECT_TRUE(reading.record) << length << ": " << reading.error;
        } else {
            EXPECT_FALSE(reading.record) << length;
            EXPECT_FALSE(reading.error.empty()) << length;
        }
    }
}

TEST(ReadGameRecord, RefusesMoreEventsThanARecordHolds) {
    const size_t sampleEvents = SampleRecord().Events.size();
    // Fills the record up to count events by adding resets before the end line: the sample has 7,
    // so 20000 events take 19993 more. Resets are used because the game allows any number of them
    // in a row; an event it refused would give another reason than the limit.
    const auto withEvents = [&](size_t count) {
        std::string resets;
        for (size_t i = sampleEvents; i < count; ++i) {
            resets += "reset seat=0\n";
        }
        return Replaced(kRecord, "end\n", resets + "end\n");
    };
    // The limit is inclusive, so exactly 20000 events must still be read and replayed. This shows
    // that the refusal below comes from the one event more.
    const GameRecordReading full = ReadGameRecord(withEvents(kMaxGameRecordEvents));
    ASSERT_TRUE(full.record) << full.error;
    EXPECT_EQ(full.record->Events.size(), kMaxGameRecordEvents);

    const GameRecordReading beyond = ReadGameRecord(withEvents(kMaxGameRecordEvents + 1));
    EXPECT_FALSE(beyond.record);
    EXPECT_NE(beyond.error.find("Zeile 20010: Das Spielprotokoll hat mehr als 20000 Ereignisse."),
              std::string::npos)
        << beyond.error;
}

}  // namespace
}  // namespace vandrel
