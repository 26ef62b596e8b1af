#include "ui/analysis/game_analysis_window.h"

#include <sys/stat.h>

#include <QAction>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QValueAxis>
#include <cmath>

#include "analysis_window_face.h"
#include "doubles/recording_message_service.h"
#include "game_fixture.h"
#include "play/analysis/game_analysis_report.h"
#include "play/record/game_replay.h"
#include "record_file/game_record_file.h"
#include "recorded_games.h"
#include "scripted_file_chooser.h"

namespace vandrel {
namespace {

using testing::BoardDice;
using testing::DecisionList;
using testing::DiceOnBoard;
using testing::GraphLines;
using testing::RecordedPlay;
using testing::RollList;
using testing::ScriptedFileChooser;
using testing::SummaryList;

GameRecord PlayedGame(GameMode mode, uint64_t seed) {
    RecordedPlay play;
    play.mode = mode;
    play.seed = seed;
    // Now and then a hasty write-down, so that the lists hold mistakes as well.
    play.writeDownEvery = 5;
    return testing::PlayRecordedGame(RuleSettings{}, play).record;
}

QByteArray FileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

bool WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

void DoubleClickRow(QTableWidget& list, int row) {
    list.scrollToItem(list.item(row, 0));
    const QRect cell = list.visualItemRect(list.item(row, 2));
    // A double click as the mouse makes it: a click, then the second press.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, cell.center());
}

// The keyboard's way to the row: the arrow keys from the first row, then Enter.
void EnterOnRow(QTableWidget& list, int row) {
    list.setFocus();
    list.setCurrentCell(0, 2);
    for (int down = 0; down < row; ++down) {
        QTest::keyClick(&list, Qt::Key_Down);
    }
    QCOMPARE(list.currentRow(), row);
    QTest::keyClick(&list, Qt::Key_Return);
}

class GameAnalysisWindowTest : public QObject {
    Q_OBJECT

private:
    RecordingMessageService messages_;
    ScriptedFileChooser files_;

    // The window with the game's analysis in it; nothing when the analysis did not come.
    std::unique_ptr<GameAnalysisWindow> Window(const GameRecord& record) {
        auto window = std::make_unique<GameAnalysisWindow>(messages_, nullptr, &files_);
        return testing::ShowAnalysed(*window, record) ? std::move(window) : nullptr;
    }

    static void Click(QWidget& window, const char* button) {
        window.findChild<QPushButton*>(QLatin1String(button))->click();
    }

private slots:
    void init() {
        messages_ = RecordingMessageService();
        files_ = ScriptedFileChooser();
    }

    // A double click on a decision, or Enter on it, shows the dice as the seat had them when it
    // carried the decision out (the faces rolled, the dice it chose on the table) and the sheet
    // of then.
    void DoubleClickShowsTheDecisionsPosition_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("seed");
        QTest::addColumn<bool>("byKey");
        for (const bool byKey : {false, true}) {
            const char* way = byKey ? ", Enter" : ", double click";
            QTest::addRow("one player%s", way)
                << static_cast<int>(GameMode::OnePlayer) << 3 << byKey;
            QTest::addRow("against the computer%s", way)
                << static_cast<int>(GameMode::AgainstComputer) << 7 << byKey;
        }
    }
    void DoubleClickShowsTheDecisionsPosition() {
        QFETCH(int, mode);
        QFETCH(int, seed);
        QFETCH(bool, byKey);
        const GameRecord record =
            PlayedGame(static_cast<GameMode>(mode), static_cast<uint64_t>(seed));
        auto window = Window(record);
        QVERIFY(window != nullptr);
        const GameAnalysis analysis = AnalyseGame(record);
        QVERIFY2(analysis.error.empty(), analysis.error.c_str());
        QTableWidget& decisions = DecisionList(*window);
        QCOMPARE(decisions.rowCount(), static_cast<int>(analysis.decisions.size()));
        QVERIFY(analysis.decisions.size() > 4);

        const int last = decisions.rowCount() - 1;
        for (const int row : {0, 1, last / 2, last}) {
            const AnalysedDecision& decision = analysis.decisions[static_cast<std::size_t>(row)];
            if (byKey) {
                EnterOnRow(decisions, row);
            } else {
                DoubleClickRow(decisions, row);
            }
            const BoardDice dice = DiceOnBoard(*window, decision.seat);
            for (std::size_t die = 0; die < kMaxDice; ++die) {
                QCOMPARE(dice.faces[die], decision.position.Faces[die]);
            }
            // Before a roll the chosen dice lie on the table; before a write-down whatever the
            // seat set aside, which counts the same as writing down.
            const uint32_t chosen = decision.position.Locked | decision.grade.chosen.SetAside;
            if (record.Events[decision.event].Kind == RecordEventKind::Roll) {
                QCOMPARE(dice.onTable, chosen);
            } else {
                QCOMPARE(dice.onTable & chosen, chosen);
            }
            // The sheet: the seat's column as it stood, its last total the points of the turn.
            const ReplayResult then = ReplayGame(record, decision.event);
            const std::span<const int32_t> column = then.game.Book.Column(decision.seat);
            for (std::size_t entry = 0; entry < column.size(); ++entry) {
                QCOMPARE(testing::BoardSheetCell(*window, decision.seat + 1,
                                                 static_cast<int>(entry) + 1),
                         QString::number(column[entry]));
            }
            QVERIFY(testing::BoardSheetCell(*window, decision.seat + 1,
                                            static_cast<int>(column.size()) + 1)
                        .isEmpty());
        }
        QVERIFY(messages_.Messages().empty());
    }

    // Enter on a roll shows what a double click on it shows: the board right after the roll.
    void EnterOnARollShowsWhatADoubleClickShows() {
        auto window = Window(PlayedGame(GameMode::AgainstComputer, 7));
        QVERIFY(window != nullptr);
        QTableWidget& rolls = RollList(*window);
        QVERIFY(rolls.rowCount() > 6);
        const auto* moment = window->findChild<QLabel*>(QStringLiteral("LabelStellung"));
        for (const int row : {1, rolls.rowCount() - 2}) {
            DoubleClickRow(rolls, row);
            const QString clicked = moment->text();
            const BoardDice clickedDice = DiceOnBoard(*window, 0);
            DoubleClickRow(rolls, 0);
            QVERIFY(moment->text() != clicked);
            EnterOnRow(rolls, row);
            QCOMPARE(moment->text(), clicked);
            QVERIFY(moment->text().contains(QStringLiteral(": Glück ")));
            QCOMPARE(DiceOnBoard(*window, 0).faces, clickedDice.faces);
            QCOMPARE(DiceOnBoard(*window, 0).onTable, clickedDice.onTable);
        }
    }

    // The lists, the summary and the graph follow the analysis: a row per decision and roll, a
    // summary row and a line per seat, the graph in the seat's measure.
    void ListsSummaryAndGraphFollowTheAnalysis_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("seats");
        QTest::newRow("one player") << static_cast<int>(GameMode::OnePlayer) << 1;
        QTest::newRow("against the computer") << static_cast<int>(GameMode::AgainstComputer) << 2;
        QTest::newRow("two players") << static_cast<int>(GameMode::TwoPlayers) << 2;
    }
    void ListsSummaryAndGraphFollowTheAnalysis() {
        QFETCH(int, mode);
        QFETCH(int, seats);
        const GameRecord record = PlayedGame(static_cast<GameMode>(mode), 11);
        auto window = Window(record);
        QVERIFY(window != nullptr);
        const GameAnalysis analysis = AnalyseGame(record);
        QCOMPARE(RollList(*window).rowCount(), static_cast<int>(analysis.luck.size()));
        QCOMPARE(SummaryList(*window).rowCount(), seats);
        const auto lines = GraphLines(*window);
        QCOMPARE(lines.size(), static_cast<std::size_t>(seats));
        for (const QList<QPointF>& line : lines) {
            QCOMPARE(static_cast<std::size_t>(line.size()), analysis.series.size());
            for (const QPointF& point : line) {
                QVERIFY(point.y() >= 0.0);
                if (seats == 2) {
                    QVERIFY(point.y() <= 100.0);
                }
            }
            // The turns only go forward.
            for (qsizetype n = 1; n < line.size(); ++n) {
                QVERIFY(line[n].x() >= line[n - 1].x());
            }
        }
        if (seats == 2 && analysis.finished) {
            // The winner's line ends at 100 %, the loser's at 0.
            const int32_t winner = analysis.winner;
            QVERIFY(winner == 0 || winner == 1);
            QCOMPARE(lines[static_cast<std::size_t>(winner)].back().y(), 100.0);
            QCOMPARE(lines[static_cast<std::size_t>(1 - winner)].back().y(), 0.0);
            // The board opens on the end: nobody is to move, the winner has won.
            const auto status = [&window](int32_t seat) {
                return window->findChild<QLabel*>(QStringLiteral("StellungStatus%1").arg(seat + 1))
                    ->text();
            };
            QVERIFY2(status(winner).startsWith(QStringLiteral("Gewonnen")),
                     qPrintable(status(winner)));
            QVERIFY2(status(1 - winner).startsWith(QStringLiteral("Ausgeschieden")),
                     qPrintable(status(1 - winner)));
        }
        // The large mistakes stand out in the list, bold.
        int bold = 0;
        for (int row = 0; row < DecisionList(*window).rowCount(); ++row) {
            bold += DecisionList(*window).item(row, 0)->font().bold() ? 1 : 0;
        }
        int large = 0;
        for (const AnalysedDecision& decision : analysis.decisions) {
            large += decision.grade.verdict == Verdict::LargeMistake ? 1 : 0;
        }
        QCOMPARE(bold, large);
    }

    // The turn axis reads whole turns, each once, in a game of one turn as in a long one.
    void TheTurnAxisCountsWholeTurns_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("mostTurns");
        QTest::newRow("one player, one turn") << static_cast<int>(GameMode::OnePlayer) << 1;
        QTest::newRow("one player, three turns") << static_cast<int>(GameMode::OnePlayer) << 3;
        QTest::newRow("one player, whole game") << static_cast<int>(GameMode::OnePlayer) << 400;
        QTest::newRow("two players, one turn") << static_cast<int>(GameMode::TwoPlayers) << 1;
        QTest::newRow("two players, whole game") << static_cast<int>(GameMode::TwoPlayers) << 400;
    }
    void TheTurnAxisCountsWholeTurns() {
        QFETCH(int, mode);
        QFETCH(int, mostTurns);
        RecordedPlay play;
        play.mode = static_cast<GameMode>(mode);
        play.seed = 5;
        play.mostTurns = mostTurns;
        auto window = Window(testing::PlayRecordedGame(RuleSettings{}, play).record);
        QVERIFY(window != nullptr);
        const QList<QAbstractAxis*> axes =
            window->findChild<QChartView*>()->chart()->axes(Qt::Horizontal);
        QCOMPARE(axes.size(), 1);
        const auto* turns = qobject_cast<const QValueAxis*>(axes.front());
        QVERIFY(turns != nullptr);
        // The values the axis writes at its ticks.
        std::vector<double> ticks;
        if (turns->tickType() == QValueAxis::TicksDynamic) {
            QVERIFY(turns->tickInterval() > 0.0);
            const double first =
                turns->tickAnchor() +
                std::ceil((turns->min() - turns->tickAnchor()) / turns->tickInterval()) *
                    turns->tickInterval();
            for (double tick = first; tick <= turns->max() + 1e-9; tick += turns->tickInterval()) {
                ticks.push_back(tick);
            }
        } else {
            for (int n = 0; n < turns->tickCount(); ++n) {
                ticks.push_back(turns->min() +
                                (turns->max() - turns->min()) * n / (turns->tickCount() - 1));
            }
        }
        QVERIFY(ticks.size() >= 2);
        for (const double tick : ticks) {
            QVERIFY2(tick == std::round(tick), qPrintable(QString::number(tick)));
        }
        double lastPoint = 0.0;
        for (const QList<QPointF>& line : GraphLines(*window)) {
            lastPoint = std::max(lastPoint, line.back().x());
        }
        QVERIFY(turns->max() >= lastPoint);
        QVERIFY(turns->max() < lastPoint + 1.0 || turns->max() == 1.0);
    }

    // The window and the exported report say the same things in the same words: the mode, the
    // rules and the state of the game; every decision's dice, choices, verdict and cost; every
    // roll's dice and luck; every seat's name, cost, luck and start.
    void TheWindowAndTheReportUseTheSameWords_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("seed");
        QTest::newRow("one player") << static_cast<int>(GameMode::OnePlayer) << 3;
        QTest::newRow("against the computer") << static_cast<int>(GameMode::AgainstComputer) << 7;
        QTest::newRow("two players") << static_cast<int>(GameMode::TwoPlayers) << 11;
    }
    void TheWindowAndTheReportUseTheSameWords() {
        QFETCH(int, mode);
        QFETCH(int, seed);
        const GameRecord record =
            PlayedGame(static_cast<GameMode>(mode), static_cast<uint64_t>(seed));
        auto window = Window(record);
        QVERIFY(window != nullptr);
        const QStringList report =
            QString::fromStdString(GameAnalysisText(AnalyseGame(record))).split(QLatin1Char('\n'));
        // The lines of a section of the report, up to the next empty line or the end.
        const auto section = [&report](const QString& title) {
            QStringList lines;
            for (qsizetype n = report.indexOf(title) + 1; n > 0 && n < report.size(); ++n) {
                if (report[n].isEmpty()) {
                    break;
                }
                lines << report[n];
            }
            return lines;
        };

        const QStringList heading = window->findChild<QLabel*>(QStringLiteral("LabelSpiel"))
                                        ->text()
                                        .split(QLatin1Char('\n'))
                                        .first()
                                        .split(QStringLiteral(" · "));
        QCOMPARE(heading.size(), 3);
        QVERIFY2(report.contains(QStringLiteral("Modus: ") + heading[0]), qPrintable(heading[0]));
        QVERIFY2(report.contains(QStringLiteral("Regeln: ") + heading[1]), qPrintable(heading[1]));
        QVERIFY2(report.contains(QStringLiteral("Stand: ") + heading[2]), qPrintable(heading[2]));

        // One block of lines a decision, "Zug …" first, in the order of the list.
        std::vector<QStringList> decided;
        for (const QString& line : section(QStringLiteral("Entscheidungen"))) {
            if (line.startsWith(QStringLiteral("Zug "))) {
                decided.emplace_back();
            }
            decided.back() << line;
        }
        const QTableWidget& decisions = DecisionList(*window);
        QVERIFY(decisions.rowCount() > 4);
        QCOMPARE(decided.size(), static_cast<std::size_t>(decisions.rowCount()));
        for (int row = 0; row < decisions.rowCount(); ++row) {
            const auto cell = [&decisions, row](int column) {
                return decisions.item(row, column)->text();
            };
            const QString roll = cell(2);
            const qsizetype collecting = roll.indexOf(QStringLiteral(", "));
            const QStringList& block = decided[static_cast<std::size_t>(row)];
            QCOMPARE(block.first(),
                     QStringLiteral("Zug %1, %2%3: %4")
                         .arg(cell(1), cell(0), collecting < 0 ? QString() : roll.mid(collecting),
                              cell(3)));
            QVERIFY(block.contains(QStringLiteral("  Gewählt: ") + cell(6)));
            QVERIFY(
                block.contains(QStringLiteral("  ") + cell(5) + QStringLiteral(", ") + cell(4)));
            if (cell(5) != QStringLiteral("Bester Zug")) {
                QVERIFY(block.contains(QStringLiteral("  Besser: ") + cell(7)));
            }
        }

        const QStringList lucky = section(QStringLiteral("Glück der Würfel"));
        const QTableWidget& rolls = RollList(*window);
        QCOMPARE(lucky.size(), rolls.rowCount());
        for (int row = 0; row < rolls.rowCount(); ++row) {
            const auto cell = [&rolls, row](int column) { return rolls.item(row, column)->text(); };
            const QString& line = lucky[row];
            QVERIFY2(line.startsWith(QStringLiteral("Zug %1, %2").arg(cell(1), cell(0))),
                     qPrintable(line));
            QVERIFY2(line.endsWith(cell(2) + QStringLiteral(", ") + cell(5)), qPrintable(line));
        }

        const QTableWidget& summary = SummaryList(*window);
        for (int row = 0; row < summary.rowCount(); ++row) {
            const auto cell = [&summary, row](int column) {
                return summary.item(row, column)->text();
            };
            // The seat's lines of the summary, under its name.
            const QStringList lines = section(cell(0));
            QVERIFY2(!lines.isEmpty(), qPrintable(cell(0)));
            QVERIFY(lines.contains(QStringLiteral("  Glück der Würfel: ") + cell(5)));
            if (cell(1) != QStringLiteral("0")) {
                QVERIFY(
                    lines.contains(QStringLiteral("  Durch Entscheidungen verloren: ") + cell(4)));
            }
            QVERIFY(lines.contains(mode == static_cast<int>(GameMode::OnePlayer)
                                       ? QStringLiteral("  Erwartet bei bestem Spiel: ") + cell(6) +
                                             QStringLiteral(" Züge")
                                       : QStringLiteral("  Gewinnchance am Anfang: ") + cell(6)));
        }
    }

    // A game shown while the one before is still being analysed replaces it: the window shows
    // the new game's analysis, once, and the earlier one never arrives.
    void AnotherGameReplacesTheOneStillAnalysed() {
        GameAnalysisWindow window(messages_, nullptr, &files_);
        QSignalSpy shown(&window, &GameAnalysisWindow::analysisShown);
        window.ShowGame(PlayedGame(GameMode::OnePlayer, 3));
        window.ShowGame(PlayedGame(GameMode::TwoPlayers, 11));
        QVERIFY(shown.wait(120000));
        // Long enough for the first analysis to have ended too.
        QTest::qWait(500);
        QCOMPARE(shown.size(), 1);
        QCOMPARE(SummaryList(window).rowCount(), 2);
        QVERIFY(window.findChild<QLabel*>(QStringLiteral("LabelSpiel"))
                    ->text()
                    .startsWith(QStringLiteral("Zwei Spieler · ")));
        QVERIFY(messages_.Messages().empty());
    }

    // A file that is no record leaves the window as it was and says why.
    void HostileFilesChangeNothing() {
        const GameRecord shown = PlayedGame(GameMode::OnePlayer, 5);
        auto window = Window(shown);
        QVERIFY(window != nullptr);
        DoubleClickRow(DecisionList(*window), 2);
        const BoardDice before = DiceOnBoard(*window, 0);
        const int rows = DecisionList(*window).rowCount();
        const QString heading = window->findChild<QLabel*>(QStringLiteral("LabelSpiel"))->text();
        QSignalSpy analysed(window.get(), &GameAnalysisWindow::analysisShown);

        QTemporaryDir folder;
        const QString valid = folder.filePath(QStringLiteral("gut.vandrel"));
        QVERIFY(WriteBytes(valid, QByteArray::fromStdString(
                                      WriteGameRecord(PlayedGame(GameMode::TwoPlayers, 9)))));
        const QByteArray text = FileBytes(valid);
        struct Case {
            const char* name;
            std::function<bool(const QString&)> make;
        };
        const std::vector<Case> cases = {
            {"empty", [](const QString& path) { return WriteBytes(path, {}); }},
            {"binary",
             [](const QString& path) { return WriteBytes(path, QByteArray(300, '\xff')); }},
            {"truncated",
             [&text](const QString& path) {
                 return WriteBytes(path, text.left(text.size() / 2 + 7));
             }},
            {"later version",
             [&text](const QString& path) {
                 QByteArray later = text;
                 const qsizetype line = later.indexOf('\n');
                 QByteArray first = later.left(line);
                 first.replace(QByteArray::number(kGameRecordVersion),
                               QByteArray::number(kGameRecordVersion + 1));
                 return WriteBytes(path, first + later.mid(line));
             }},
            {"huge",
             [](const QString& path) {
                 QFile file(path);
                 return file.open(QIODevice::WriteOnly) &&
                        file.resize(static_cast<qint64>(kMaxGameRecordBytes) + 1);
             }},
            {"link", [&valid](const QString& path) { return QFile::link(valid, path); }},
            {"folder", [](const QString& path) { return QDir().mkdir(path); }},
            {"fifo",
             [](const QString& path) {
                 return mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
             }},
            {"missing", [](const QString&) { return true; }},
        };
        for (const Case& hostile : cases) {
            const QString path =
                folder.filePath(QLatin1String(hostile.name) + QStringLiteral(".vandrel"));
            QVERIFY2(hostile.make(path), hostile.name);
            const std::size_t messagesBefore = messages_.Messages().size();
            files_.answers.push_back({path, {}});
            Click(*window, "ButtonOeffnen");
            QVERIFY2(messages_.Messages().size() == messagesBefore + 1, hostile.name);
            QCOMPARE(messages_.Messages().back().kind, RecordingMessageService::Kind::Error);
            QVERIFY2(!messages_.Messages().back().text.isEmpty(), hostile.name);
            QVERIFY2(analysed.isEmpty(), hostile.name);
            QCOMPARE(window->findChild<QLabel*>(QStringLiteral("LabelSpiel"))->text(), heading);
            QCOMPARE(DecisionList(*window).rowCount(), rows);
            const BoardDice after = DiceOnBoard(*window, 0);
            QVERIFY2(after.faces == before.faces && after.onTable == before.onTable, hostile.name);
        }
        // The valid record itself opens.
        files_.answers.push_back({valid, {}});
        Click(*window, "ButtonOeffnen");
        QVERIFY(analysed.wait(120000));
        QCOMPARE(SummaryList(*window).rowCount(), 2);
    }

    // The export is the report's text or JSON byte for byte, and the same vandrel-stats prints
    // for the record the window saved.
    void ExportIsTheReportByteForByte_data() {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("json");
        QTest::newRow("text") << QStringLiteral("Text (*.txt)") << QStringLiteral("a.txt") << false;
        QTest::newRow("json") << QStringLiteral("JSON (*.json)") << QStringLiteral("a.json")
                              << true;
        // The kind chosen in the dialog decides whatever the name says, and so does a JSON name.
        QTest::newRow("json kind, other name")
            << QStringLiteral("JSON (*.json)") << QStringLiteral("analyse") << true;
        QTest::newRow("text kind, json name")
            << QStringLiteral("Text (*.txt)") << QStringLiteral("b.json") << true;
    }
    // Names come from a file or a person: every label shows them as they are, never as rich
    // text (a name that was an <img> 20000 pixels wide grew the window to 20267 × 32767 and the
    // process to 3.2 GB; a link showed as a link).
    void NamesAreShownAsPlainText() {
        GameRecord record = PlayedGame(GameMode::AgainstComputer, 7);
        const std::string picture = R"(<img src="x.png" width=20000 height=20000>)";
        const std::string link = R"(<a href="https://example.org/">Link</a>)";
        record.Names = {picture, link};
        for (RecordEvent& event : record.Events) {
            if (event.Kind == RecordEventKind::Name) {
                event.Name = event.Seat == 0 ? picture : link;
            }
        }
        auto window = Window(record);
        QVERIFY(window != nullptr);
        int shown = 0;
        for (const QLabel* label : window->findChildren<QLabel*>()) {
            if (label->text().contains(QLatin1Char('<'))) {
                ++shown;
                QVERIFY2(label->textFormat() == Qt::PlainText, qPrintable(label->objectName()));
            }
        }
        // The seats' names and the status of the seat to move, at the least.
        QVERIFY(shown >= 2);
        QVERIFY(window->minimumSizeHint().width() < 4000);
        QVERIFY(window->minimumSizeHint().height() < 4000);
    }

    void ExportIsTheReportByteForByte() {
        QFETCH(QString, filter);
        QFETCH(QString, name);
        QFETCH(bool, json);
        const GameRecord record = PlayedGame(GameMode::AgainstComputer, 21);
        auto window = Window(record);
        QVERIFY(window != nullptr);
        QTemporaryDir folder;
        const QString exported = folder.filePath(name);
        const QString saved = folder.filePath(QStringLiteral("spiel.vandrel"));
        files_.answers.push_back({exported, filter});
        files_.answers.push_back({saved, {}});
        Click(*window, "ButtonExportieren");
        Click(*window, "ButtonSpeichernUnter");
        QVERIFY(messages_.Messages().empty());

        const GameAnalysis analysis = AnalyseGame(record);
        const std::string report = json ? GameAnalysisJson(analysis) : GameAnalysisText(analysis);
        QCOMPARE(FileBytes(exported), QByteArray::fromStdString(report));

        QProcess tool;
        QStringList arguments{QStringLiteral("--analyse-game"), saved};
        if (json) {
            arguments << QStringLiteral("--format") << QStringLiteral("json");
        }
        tool.start(QStringLiteral(VANDREL_STATS_PATH), arguments);
        QVERIFY(tool.waitForFinished(60000));
        QCOMPARE(tool.exitCode(), 0);
        QCOMPARE(tool.readAllStandardOutput(), FileBytes(exported));
    }

    // "Speichern unter…" keeps the record exactly; a save or export that fails says so, and
    // nothing is written through a link.
    void SavedRecordReadsBackAndFailuresAreTold() {
        const GameRecord record = PlayedGame(GameMode::TwoPlayers, 4);
        auto window = Window(record);
        QVERIFY(window != nullptr);
        QTemporaryDir folder;
        const QString saved = folder.filePath(QStringLiteral("kopie.vandrel"));
        files_.answers.push_back({saved, {}});
        Click(*window, "ButtonSpeichernUnter");
        QVERIFY(messages_.Messages().empty());
        const GameRecordFileReading back = ReadGameRecordFile(saved);
        QVERIFY(back.record.has_value());
        GameRecord expected = record;
        QCOMPARE(back.record->Events, expected.Events);
        QCOMPARE(back.record->Names, expected.Names);

        const QString target = folder.filePath(QStringLiteral("ziel.txt"));
        QVERIFY(WriteBytes(target, "bleibt"));
        const QString link = folder.filePath(QStringLiteral("verweis.txt"));
        QVERIFY(QFile::link(target, link));
        files_.answers.push_back({link, QStringLiteral("Text (*.txt)")});
        Click(*window, "ButtonExportieren");
        files_.answers.push_back({link, {}});
        Click(*window, "ButtonSpeichernUnter");
        files_.answers.push_back({folder.filePath(QStringLiteral("fehlt/a.txt")), {}});
        Click(*window, "ButtonExportieren");
        QCOMPARE(messages_.Messages().size(), std::size_t{3});
        for (const auto& message : messages_.Messages()) {
            QCOMPARE(message.kind, RecordingMessageService::Kind::Error);
        }
        QCOMPARE(FileBytes(target), QByteArray("bleibt"));
        QVERIFY(QFileInfo(link).isSymLink());

        // A cancelled dialog does nothing at all.
        Click(*window, "ButtonExportieren");
        Click(*window, "ButtonSpeichernUnter");
        Click(*window, "ButtonOeffnen");
        QCOMPARE(messages_.Messages().size(), std::size_t{3});
    }

    // "Spiel analysieren" stands in the Extras menu and opens the window.
    void TheExtrasMenuOpensTheWindow() {
        testing::GameFixture game;
        QAction* item = game.main->findChild<QAction*>(QStringLiteral("SpielAnalysieren1"));
        QVERIFY(item != nullptr);
        QCOMPARE(item->text(), QStringLiteral("Spiel &analysieren"));
        QVERIFY(game.main->ExtrasMenu().actions().contains(item));
        QVERIFY(game.gameAnalysis != nullptr && !game.gameAnalysis->isVisible());
        item->trigger();
        QVERIFY(game.gameAnalysis->isVisible());
        QVERIFY(game.messages.Messages().empty());
    }

    // A game whose rules the solver cannot value is shown without values, and the window says
    // why instead of exporting an empty analysis.
    void AGameWithoutValuesIsToldAndNotExported() {
        RuleSettings rules;
        rules.Limit = 50;
        testing::RecordedPlay play;
        play.mostTurns = 3;
        const GameRecord record = testing::PlayRecordedGame(rules, play).record;
        auto window = Window(record);
        QVERIFY(window != nullptr);
        QCOMPARE(messages_.Messages().size(), std::size_t{1});
        QCOMPARE(messages_.Messages().front().kind, RecordingMessageService::Kind::Error);
        QVERIFY(!window->findChild<QPushButton*>(QStringLiteral("ButtonExportieren"))->isEnabled());
        QVERIFY(
            window->findChild<QPushButton*>(QStringLiteral("ButtonSpeichernUnter"))->isEnabled());
        QCOMPARE(DecisionList(*window).rowCount(), 0);
        QVERIFY(GraphLines(*window).empty());
    }

    // Before any game the window offers only "Öffnen…".
    void AnEmptyWindowOffersToOpen() {
        GameAnalysisWindow window(messages_, nullptr, &files_);
        window.ShowEmpty();
        QVERIFY(window.isVisible());
        QVERIFY(
            !window.findChild<QPushButton*>(QStringLiteral("ButtonSpeichernUnter"))->isEnabled());
        QVERIFY(!window.findChild<QPushButton*>(QStringLiteral("ButtonExportieren"))->isEnabled());
        QVERIFY(window.findChild<QPushButton*>(QStringLiteral("ButtonOeffnen"))->isEnabled());
        QCOMPARE(DecisionList(window).rowCount(), 0);
        QVERIFY(GraphLines(window).empty());
    }
};

}  // namespace
}  // namespace vandrel

QTEST_MAIN(vandrel::GameAnalysisWindowTest)
#include "game_analysis_window_test.moc"
