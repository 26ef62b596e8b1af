/*
 * Builds a complete game on a temporary data folder and drives it through its real widgets, so
 * that tests click, roll and read the sheet as a player would. The constructor redirects the data
 * folder first, then creates the windows, and leaves the generator in a known state except where a
 * kept game may have restored its own. From then on modal dialogs go through RunModal(), which
 * handles them without an event loop of their own. Rolls are made predictable by searching for a
 * fitting seed, so the dice themselves are still drawn by the game's generator.
 */
#include "game_fixture.h"

#include <QApplication>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTest>

#include "engine/random.h"
#include "engine/rule_settings.h"
#include "support/game_fonts.h"
#include "support/program_paths.h"
#include "support/qt_german.h"
#include "ui/app/game_windows.h"
#include "ui/widgets/marker_contrast_style.h"
#include "window_controls.h"

namespace vandrel::testing {

namespace {

constexpr uint64_t kTestSeed = 20240601;

}  // namespace

GameFixture::GameFixture(const std::function<void(const QString&)>& prepareFiles, Start start,
                         OpponentPlace opponentPlace)
    : context(rules, random, *autoGame, messagesInUse, shell, [this] { ++endProgramCalls; }) {
    if (!folder.isValid()) {
        qFatal("no temporary folder");
    }
    // The fonts and Qt's German texts, as the program loads them at start.
    InstallQtGermanTranslation();
    LoadWineFonts();
    UseMarkerContrastStyle();
    qputenv("AppData", folder.path().toLocal8Bit());
    UseProgramFilePath(folder.filePath(QStringLiteral("vandrel")));
    // The files must be in place before CreateGameWindows() and KeepGames(), which are handed the
    // data folder.
    if (prepareFiles) {
        prepareFiles(DataFolderPath());
    }
    context.runModal = [this](QDialog& dialog) { return RunModal(dialog); };

    static_cast<GameWindows&>(*this) = CreateGameWindows(context, DataFolder(), opponentPlace);
    if (start == Start::KeepingGames || start == Start::KeepingGamesWhenShown) {
        random.Seed(kTestSeed);
        KeepGames(*this, context, DataFolder());
        if (start == Start::KeepingGames) {
            main->FormActivate();
        }
        // Returning here skips the seeding at the end, which would overwrite the state of a kept
        // generator.
        return;
    }
    if (start == Start::AsTheProgramOpens) {
        // As when the window first comes up on the screen.
        main->FormActivate();
    } else {
        context.firstActivation = false;
        main->ToolButtonSpieler1Click();
    }
    // Seeds last, so that numbers drawn during creation and activation cannot shift the dice of
    // the test.
    random.Seed(kTestSeed);
}

GameFixture::~GameFixture() {
    modes.reset();
    main.reset();
    session.reset();
    // Undone only after the windows and the session are gone, so that whatever they may still look
    // up while closing leads to the temporary folder.
    UseProgramFilePath({});
    qunsetenv("AppData");
}

QString GameFixture::DataFolderPath() const {
    return folder.filePath(QStringLiteral("Harlund/vandrel"));
}

QString GameFixture::ConfigPath() const {
    return DataFolderPath() + QStringLiteral("/vandrel.ini");
}

int GameFixture::RunModal(QDialog& dialog) {
    modalDialogs.append(dialog.objectName());
    if (&dialog == nameEntry) {
        if (!nameToType.isEmpty()) {
            Controls(nameEntry).EditName->setText(nameToType);
        }
        QTest::mouseClick(Controls(nameEntry).Button1, Qt::LeftButton);
    } else if (whileOpen) {
        whileOpen(dialog);
    }
    // Without a handler nothing has closed the dialog, and a fresh QDialog yields 0, which is
    // Rejected.
    return dialog.result();
}

void GameFixture::Click(const char* buttonName) {
    auto* button = Panel().findChild<QPushButton*>(QLatin1String(buttonName));
    if (button == nullptr) {
        qFatal("no button %s", buttonName);
    }
    QTest::mouseClick(button, Qt::LeftButton);
}

void GameFixture::ClickCupDie(int dieNumber) {
    QTest::mouseClick(Controls(Panel()).ImageBecher[static_cast<std::size_t>(dieNumber - 1)],
                      Qt::LeftButton);
}

void GameFixture::ClickTableDie(int dieNumber) {
    QTest::mouseClick(Controls(Panel()).ImageGewuerfelt[static_cast<std::size_t>(dieNumber - 1)],
                      Qt::LeftButton);
}

// List only the dice that still roll: with two of six set aside, four values.
void GameFixture::RollTo(std::initializer_list<int32_t> cupValues) {
    SeedForFaces(cupValues);
    Click("ButtonWuerfeln");
}

// Tries seeds from 1 upwards until one draws the faces in order. With six fair sides, six faces
// take about 46,656 tries on average, and a face that Face() cannot give keeps the loop running.
void GameFixture::SeedForFaces(const std::vector<int32_t>& faces) {
    for (uint64_t seed = 1;; ++seed) {
        Random candidate(seed);
        bool matches = true;
        for (const int32_t face : faces) {
            if (candidate.Face() != face) {
                matches = false;
                break;
            }
        }
        if (matches) {
            random.Seed(seed);
            return;
        }
    }
}

QStringList GameFixture::MessageTexts() const {
    QStringList texts;
    const auto& all = messages.Messages();
    // The recorder keeps everything and only the start index moves: after two forgotten messages,
    // a third is returned alone.
    for (std::size_t i = forgottenMessages_; i < all.size(); ++i) {
        texts.append(all[i].text);
    }
    return texts;
}

void GameFixture::ForgetMessages() {
    forgottenMessages_ = messages.Messages().size();
}

QStringList GameFixture::Column(int column) const {
    QStringList cells;
    for (int row = 1; row < session->Sheet().RowCount(); ++row) {
        const QString cell = session->Sheet().Cell(column, row);
        // The first empty cell ends the column, so anything below a gap is left out.
        if (cell.isEmpty()) {
            break;
        }
        cells.append(cell);
    }
    return cells;
}

QPixmap GameFixture::BothWindows() const {
    QApplication::processEvents();
    const QPixmap left = main->grab();
    const QPixmap right = opponent->grab();
    QPixmap both(left.width() + right.width() + 8, std::max(left.height(), right.height()));
    both.fill(Qt::darkGray);
    QPainter painter(&both);
    painter.drawPixmap(0, 0, left);
    painter.drawPixmap(left.width() + 8, 0, right);
    return both;
}

QString Places(const PlayPanel& panel, const RuleSettings& rules) {
    QString places;
    for (int n = 1; n <= DiceInPlay(rules); ++n) {
        // With dice 1 and 2 of six on the table this gives "ttcccc".
        places += panel.Die(n).IsInCup() ? QLatin1Char('c') : QLatin1Char('t');
    }
    return places;
}

}  // namespace vandrel::testing
