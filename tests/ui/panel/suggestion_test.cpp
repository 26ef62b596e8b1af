// The computer's move suggestion as the panel shows and asks it; which dice it keeps is decided,
// and tested, in the play model.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <vector>

#include "engine/rule_settings.h"
#include "game_fixture.h"
#include "window_controls.h"

using namespace vandrel;
using vandrel::testing::Controls;
using vandrel::testing::GameFixture;
using vandrel::testing::Places;

namespace {

const QString kConfirm = QStringLiteral("Vorschlag: auswerten");

// Rolls, then takes out the dice 1..kept so that a second roll leaves the others in the cup; the
// dice show the faces after both rolls.
void RollKeepingFirst(GameFixture& game, int kept, const std::vector<int32_t>& faces) {
    game.SeedForFaces(faces);
    game.Click("ButtonWuerfeln");
    for (int n = 1; n <= kept; ++n) {
        game.ClickCupDie(n);
    }
    game.SeedForFaces({faces.begin() + kept, faces.end()});
    game.Click("ButtonWuerfeln");
}

}  // namespace

class SuggestionTest : public QObject {
    Q_OBJECT

private slots:
    void beforeTheFirstRollNothingHappens() {
        GameFixture game;
        game.Panel().ButtonBerechneClick(nullptr);
        QCOMPARE(Places(game.Panel(), game.rules), QStringLiteral("cccccc"));
        QVERIFY(game.MessageTexts().isEmpty());
        QCOMPARE(game.Column(1), QStringList{"30"});
    }

    void fiveAndFourLeftAreBothKeptAndWrittenDown() {
        GameFixture game;
        // On the screen, as when a player asks: the panel stands where the window lays it out.
        game.main->show();
        QVERIFY(QTest::qWaitForWindowExposed(game.main.get()));
        RollKeepingFirst(game, 4, {6, 6, 6, 6, 5, 4});
        game.Click("ButtonBerechne");
        const auto& messages = game.messages.Messages();
        QCOMPARE(messages.size(), std::size_t{1});
        QCOMPARE(messages[0].kind, RecordingMessageService::Kind::Confirmation);
        QCOMPARE(messages[0].text, kConfirm);
        // Below the suggestion button: the panel at 278, 27 and the button at 62, 334 in it.
        QCOMPARE(messages[0].topLeft, std::optional<QPoint>(QPoint(278 + 62 - 80, 27 + 334 + 32)));
        QCOMPARE(game.Panel().Turn().CollectNumber, 3);
        QCOMPARE(game.Panel().Turn().Phase, TurnPhase::tpCollecting);
    }

    void cancellingKeepsTheProposalOnTheTable() {
        GameFixture game;
        game.messages.scriptedAnswers = {false};
        RollKeepingFirst(game, 4, {6, 6, 6, 6, 5, 4});
        game.Click("ButtonBerechne");
        PlayPanel& panel = game.Panel();
        QCOMPARE(game.MessageTexts(), QStringList{kConfirm});
        QCOMPARE(Places(panel, game.rules), QStringLiteral("tttttt"));
        QCOMPARE(panel.Turn().Phase, TurnPhase::tpSumming);
        QCOMPARE(game.Column(1), QStringList{"30"});
        // The player may change the proposal and roll, or write down by hand.
        game.ClickTableDie(6);
        game.Click("ButtonWuerfeln");
        QCOMPARE(panel.Turn().RollCount, 3);
        game.Click("ButtonAuswertung");
        QCOMPARE(game.Column(1).size(), 2);
        QCOMPARE(game.MessageTexts(), QStringList{kConfirm});
    }

    void theLastAllowedRollAlwaysEndsWithAWriteDown() {
        for (const bool collecting : {false, true}) {
            GameFixture game;
            game.rules.MaxRolls = 1;
            PlayPanel& panel = game.Panel();
            if (collecting) {
                // 32 against 30, written down: the turn goes on collecting twos.
                game.RollTo({6, 6, 6, 6, 4, 4});
                game.Click("ButtonAuswertung");
                QCOMPARE(panel.Turn().Phase, TurnPhase::tpCollecting);
                QCOMPARE(panel.Turn().CollectNumber, 2);
                game.ForgetMessages();
            }
            game.RollTo({1, 2, 2, 1, 1, 3});
            game.Click("ButtonBerechne");
            QCOMPARE(game.MessageTexts(), QStringList{kConfirm});
            QCOMPARE(panel.Turn().RollCount, 0);
            QCOMPARE(Controls(panel).EditAuswertung->text(),
                     collecting ? QStringLiteral("-4") : QStringLiteral("-20"));
        }
    }

    void aRollLimitLoweredDuringTheTurnEndsThePhase() {
        GameFixture game;
        RollKeepingFirst(game, 1, {6, 1, 2, 1, 2, 1});
        game.rules.MaxRolls = 1;
        game.Click("ButtonBerechne");
        QCOMPARE(game.MessageTexts(), QStringList{kConfirm});
        QCOMPARE(game.Panel().Turn().TurnCount, 1);
    }

    void inTheDemoTheSuggestionWritesDownWithoutAsking() {
        GameFixture game;
        game.rules.ComputerPlays = 1;
        RollKeepingFirst(game, 4, {6, 6, 6, 6, 5, 1});
        game.Click("ButtonBerechne");  // 5 kept, the 1 rolled again
        game.SeedForFaces({4});
        game.Click("ButtonWuerfeln");
        game.Panel().ButtonBerechneClick(nullptr);
        QVERIFY(game.MessageTexts().isEmpty());
        QCOMPARE(Controls(game.Panel()).LabelEintrag->text(), QStringLiteral("Auswertung"));
        QCOMPARE(game.Panel().Turn().CollectNumber, 3);
        // The computer leaves its dice lying.
        QCOMPARE(Places(game.Panel(), game.rules), QStringLiteral("tttttt"));
    }
};

QTEST_MAIN(SuggestionTest)
#include "suggestion_test.moc"
