// The analysis as German text and as JSON, on a game worked out by hand.

#include <gtest/gtest.h>

#include <string>

#include "play/analysis/game_analysis.h"
#include "play/analysis/game_analysis_report.h"
#include "small_game.h"

namespace vandrel {
namespace {

using testing::SmallGame;

TEST(GameAnalysisReport, TextOfTheSmallGame) {
    const std::string text = GameAnalysisText(AnalyseGame(SmallGame()));
    EXPECT_EQ(text,
              "Spielanalyse\n"
              "\n"
              "Modus: Ein Spieler\n"
              "Regeln: Limit 12, 0 Startpunkte, 2 Würfe, 2 Würfel\n"
              "Maß: Erwartete Spieldauer in Zügen\n"
              "Stand: beendet\n"
              "\n"
              "Zusammenfassung\n"
              "\n"
              "Anna\n"
              "  Entscheidungen bewertet: 2\n"
              "  Kleine Fehler: 1\n"
              "  Große Fehler: 0\n"
              "  Durch Entscheidungen verloren: −0,18 Züge\n"
              "  Glück der Würfel: +0,10 Züge\n"
              "  Züge gespielt: 1\n"
              "  Ergebnis gegenüber der Erwartung am Anfang: −0,08 Züge\n"
              "  Erwartet bei bestem Spiel: 1,08 Züge\n"
              "\n"
              "Entscheidungen\n"
              "Zug 1, Anna: 6 3\n"
              "  Gewählt: 3 rausnehmen, würfeln\n"
              "  Besser: 6 rausnehmen, würfeln\n"
              "  Kleiner Fehler, −0,18 Züge\n"
              "Zug 1, Anna: 5 [3]\n"
              "  Gewählt: Aufschreiben\n"
              "  Bester Zug, 0,00 Züge\n"
              "\n"
              "Glück der Würfel\n"
              "Zug 1, Anna: Wurf 6 3, +0,10 Züge\n"
              "Zug 1, Anna: Wurf 5 [3], 0,00 Züge\n");
}

TEST(GameAnalysisReport, TextOfADuelAgainstTheComputer) {
    const std::string text = GameAnalysisText(AnalyseGame(testing::TinyDuel()));
    EXPECT_EQ(text,
              "Spielanalyse\n"
              "\n"
              "Modus: Spieler gegen Computer\n"
              "Regeln: Limit 6, 0 Startpunkte, 1 Wurf, 1 Würfel\n"
              "Maß: Gewinnchance\n"
              "Stand: beendet, Anna hat gewonnen\n"
              "\n"
              "Zusammenfassung\n"
              "\n"
              "Anna\n"
              "  Entscheidungen bewertet: 1\n"
              "  Kleine Fehler: 0\n"
              "  Große Fehler: 0\n"
              "  Durch Entscheidungen verloren: 0,0 Prozentpunkte\n"
              "  Glück der Würfel: +71,4 Prozentpunkte\n"
              "  Züge gespielt: 1\n"
              "  Ergebnis gegenüber der Erwartung am Anfang: +85,7 Prozentpunkte\n"
              "  Gewinnchance am Anfang: 14,3 %\n"
              "  Ergebnis: gewonnen\n"
              "\n"
              "Computer (Computer)\n"
              "  Entscheidungen: nicht bewertet, der Computer spielt den Vorschlag\n"
              "  Glück der Würfel: −14,3 Prozentpunkte\n"
              "  Züge gespielt: 1\n"
              "  Ergebnis gegenüber der Erwartung am Anfang: −85,7 Prozentpunkte\n"
              "  Gewinnchance am Anfang: 85,7 %\n"
              "  Ergebnis: verloren\n"
              "\n"
              "Entscheidungen\n"
              "Zug 1, Anna: 6\n"
              "  Gewählt: Aufschreiben\n"
              "  Bester Zug, 0,0 Prozentpunkte\n"
              "\n"
              "Glück der Würfel\n"
              "Zug 1, Anna: Wurf 6, +71,4 Prozentpunkte\n"
              "Zug 1, Computer: ganzer Zug des Computers, −14,3 Prozentpunkte\n");
}

TEST(GameAnalysisReport, JsonOfTheSmallGame) {
    const std::string json = GameAnalysisJson(AnalyseGame(SmallGame()));
    for (const char* piece : {
             "\"mode\": \"one-player\"",
             "\"rules\": {\"dice\":2,\"rolls\":2,\"limit\":12,\"startPoints\":0}",
             "\"unit\": \"turns\"",
             "\"finished\": true",
             "\"winner\": null",
             "{\"seat\":0,\"name\":\"Anna\",\"computer\":false,\"decisions\":2,"
             "\"smallMistakes\":1,\"largeMistakes\":0,\"cost\":0.180000,\"luck\":0.100000,"
             "\"turns\":1,\"start\":1.080000,\"end\":1.000000}",
             "\"faces\":[6,3,0,0,0,0],\"locked\":[],\"chosen\":{\"setAside\":[2],"
             "\"words\":\"3 rausnehmen, würfeln\",\"value\":1.000000},\"best\":{\"setAside\":[1],"
             "\"words\":\"6 rausnehmen, würfeln\",\"value\":1.180000},\"cost\":0.180000,"
             "\"verdict\":\"small-mistake\"}",
             "\"faces\":[5,3,0,0,0,0],\"kept\":[2],\"collecting\":0,\"before\":1.000000",
             "{\"events\":1,\"values\":[1.080000]}",
             "{\"events\":5,\"values\":[0.000000]}",
         }) {
        EXPECT_NE(json.find(piece), std::string::npos) << piece << "\nin\n" << json;
    }
    EXPECT_EQ(json.back(), '\n');
}

TEST(GameAnalysisReport, NamesCannotBreakTheTextOrTheJson) {
    GameRecord record = SmallGame();
    record.Names[0] = "A\"n\\n\x1b[31ma";
    const GameAnalysis analysis = AnalyseGame(record);
    ASSERT_TRUE(analysis.error.empty()) << analysis.error;
    const std::string text = GameAnalysisText(analysis);
    EXPECT_EQ(text.find('\x1b'), std::string::npos);
    EXPECT_NE(text.find("\nA\"n\\n [31ma\n"), std::string::npos) << text;
    const std::string json = GameAnalysisJson(analysis);
    EXPECT_NE(json.find("\"name\":\"A\\\"n\\\\n\\u001b[31ma\""), std::string::npos) << json;
}

}  // namespace
}  // namespace vandrel
