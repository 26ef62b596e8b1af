// Every text of every window fits its control: labels, buttons, radio buttons, check boxes,
// group box titles and the entries of combo boxes (closed and in their open list), in the font
// the game really gets. Run once with Wine's fonts and once with the system's sans font in their
// place (VANDREL_NO_WINE_FONTS), as on a desktop without them, each at the screen scales 1 to 2.
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOption>
#include <QTabWidget>
#include <QTest>
#include <utility>
#include <vector>

#include "game_fixture.h"
#include "support/game_fonts.h"
#include "ui/statistics/statistics_window.h"
#include "window_controls.h"

using namespace vandrel;
using vandrel::testing::Controls;
using vandrel::testing::GameFixture;
using vandrel::testing::Tick;

namespace {

QString Name(const QWidget& widget) {
    QString path = widget.objectName();
    for (const QWidget* up = widget.parentWidget(); up != nullptr; up = up->parentWidget()) {
        if (up->isWindow()) {
            return up->objectName() + QLatin1Char('/') + path;
        }
    }
    return path;
}

QString Problem(const QWidget& widget, const QString& text, QSize needed, QRect room) {
    return QStringLiteral("%1 \"%2\" needs %3 x %4, has %5 x %6 (%7)")
        .arg(Name(widget), text)
        .arg(needed.width())
        .arg(needed.height())
        .arg(room.width())
        .arg(room.height())
        .arg(QFontInfo(widget.font()).family());
}

// One line of text fits when its advance is not wider than the room and its line not higher.
bool LineFits(const QFontMetrics& metrics, const QString& shown, QRect room) {
    return metrics.horizontalAdvance(shown) <= room.width() && metrics.height() <= room.height();
}

QString Shown(QString text, bool mnemonic) {
    if (mnemonic) {
        text.replace(QLatin1String("&&"), QLatin1String("\x01"));
        text.remove(QLatin1Char('&'));
        text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    }
    return text;
}

void CheckLabel(const QLabel& label, QStringList& problems) {
    if (label.text().isEmpty() || !label.pixmap().isNull() || Qt::mightBeRichText(label.text())) {
        return;
    }
    const int inset = label.margin() + std::max(label.indent(), 0);
    const QRect room =
        label.contentsRect().adjusted(inset, label.margin(), -inset, -label.margin());
    const QFontMetrics metrics(label.font());
    const QString shown = Shown(label.text(), label.buddy() != nullptr);
    if (label.wordWrap() || shown.contains(QLatin1Char('\n'))) {
        const QRect needed = metrics.boundingRect(
            room, int(label.alignment()) | (label.wordWrap() ? Qt::TextWordWrap : 0), shown);
        if (needed.width() > room.width() || needed.height() > room.height()) {
            problems.append(Problem(label, shown, needed.size(), room));
        }
    } else if (!LineFits(metrics, shown, room)) {
        problems.append(Problem(label, shown, metrics.size(0, shown), room));
    }
}

void CheckButton(const QAbstractButton& button, QStringList& problems) {
    if (button.text().isEmpty()) {
        return;
    }
    QRect room;
    if (const auto* push = qobject_cast<const QPushButton*>(&button)) {
        QStyleOptionButton option;
        option.initFrom(push);
        option.text = push->text();
        room = push->style()->subElementRect(QStyle::SE_PushButtonContents, &option, push);
        if (!push->icon().isNull()) {
            room.setLeft(room.left() + push->iconSize().width() + 4);
        }
    } else if (qobject_cast<const QRadioButton*>(&button) != nullptr ||
               qobject_cast<const QCheckBox*>(&button) != nullptr) {
        QStyleOptionButton option;
        option.initFrom(&button);
        option.text = button.text();
        const bool radio = qobject_cast<const QRadioButton*>(&button) != nullptr;
        room = button.style()->subElementRect(
            radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &option, &button);
    } else {
        return;
    }
    const QFontMetrics metrics(button.font());
    const QString shown = Shown(button.text(), true);
    if (!LineFits(metrics, shown, room)) {
        problems.append(Problem(button, shown, metrics.size(0, shown), room));
    }
}

void CheckGroupBox(const QGroupBox& box, QStringList& problems) {
    QStyleOptionGroupBox option;
    option.initFrom(&box);
    option.text = box.title();
    option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    option.textAlignment = box.alignment();
    const QRect title =
        box.style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, &box);
    const QFontMetrics metrics(box.font());
    const QString shown = Shown(box.title(), true);
    if (!box.rect().contains(title) || metrics.horizontalAdvance(shown) > title.width()) {
        problems.append(Problem(box, shown, metrics.size(0, shown), title));
    }
}

void CheckComboBox(QComboBox& combo, QStringList& problems) {
    QStyleOptionComboBox option;
    option.initFrom(&combo);
    option.editable = combo.isEditable();
    const QRect field = combo.style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                      QStyle::SC_ComboBoxEditField, &combo);
    const QFontMetrics metrics(combo.font());
    for (int i = 0; i < combo.count(); ++i) {
        if (!LineFits(metrics, combo.itemText(i), field)) {
            problems.append(
                Problem(combo, combo.itemText(i), metrics.size(0, combo.itemText(i)), field));
        }
    }
    // The open list shows every entry whole.
    combo.showPopup();
    QAbstractItemView& list = *combo.view();
    const QRect shown = list.viewport()->rect();
    for (int i = 0; i < combo.count(); ++i) {
        const int needed = list.sizeHintForIndex(combo.model()->index(i, 0)).width();
        if (needed > shown.width()) {
            problems.append(
                Problem(combo, QStringLiteral("list: ") + combo.itemText(i), {needed, 0}, shown));
        }
    }
    combo.hidePopup();
}

// A control lies inside its parent, and inside the frame of a group box that it stands over.
void CheckPlace(const QWidget& control, QStringList& problems) {
    const QWidget* parent = control.parentWidget();
    const QRect place = control.geometry();
    if (!parent->rect().contains(place)) {
        problems.append(QStringLiteral("%1 at %2,%3 %4 x %5 reaches out of %6")
                            .arg(Name(control))
                            .arg(place.x())
                            .arg(place.y())
                            .arg(place.width())
                            .arg(place.height())
                            .arg(parent->objectName()));
    }
    for (const QGroupBox* frame : parent->findChildren<QGroupBox*>(Qt::FindDirectChildrenOnly)) {
        const QRect inside = frame->contentsRect().translated(frame->pos());
        if (frame != &control && frame->isVisibleTo(parent) &&
            frame->geometry().intersects(place) && !inside.contains(place)) {
            problems.append(QStringLiteral("%1 runs over the frame of %2 (%3 x %4 inside)")
                                .arg(Name(control), frame->objectName())
                                .arg(inside.width())
                                .arg(inside.height()));
        }
    }
}

// Every visible text of the window; shows the window for the check.
QStringList ClippedTexts(QWidget& window) {
    const bool wasVisible = window.isVisible();
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        return {window.objectName() + QStringLiteral(" not shown")};
    }
    QStringList problems;
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(&window) || widget->window() != &window) {
            continue;
        }
        const bool hasText = qobject_cast<QLabel*>(widget) != nullptr ||
                             qobject_cast<QAbstractButton*>(widget) != nullptr ||
                             qobject_cast<QComboBox*>(widget) != nullptr;
        if (hasText && !widget->objectName().isEmpty()) {
            CheckPlace(*widget, problems);
        }
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            CheckLabel(*label, problems);
        } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            CheckButton(*button, problems);
        } else if (auto* box = qobject_cast<QGroupBox*>(widget)) {
            CheckGroupBox(*box, problems);
        } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
            CheckComboBox(*combo, problems);
        }
    }
    if (!wasVisible) {
        window.hide();
    }
    return problems;
}

// Every text of the window, with each of the texts the panel's entry label shows: every panel
// writes down, and the opponent window also tells the computer's steps there.
QStringList ClippedWithEntries(PlayPanel& panel, QWidget& window) {
    QStringList entries = {QStringLiteral("Eintrag"), QStringLiteral("Auswertung")};
    if (window.objectName() == QStringLiteral("TForm2")) {
        entries += {QStringLiteral("Gewürfelt"), QStringLiteral("Würfel rausgenommen")};
    }
    const QString entryBefore = Controls(panel).LabelEintrag->text();
    QStringList problems;
    for (const QString& entry : entries) {
        Controls(panel).LabelEintrag->setText(entry);
        problems += ClippedTexts(window);
    }
    Controls(panel).LabelEintrag->setText(entryBefore);
    return problems;
}

// A phase the play did not reach is a problem too, or the check would pass on less.
QStringList UnlessCollecting31(const PlayPanel& panel) {
    if (panel.Turn().Phase == TurnPhase::tpCollecting && panel.Turn().CollectNumber == 31) {
        return {};
    }
    return {QStringLiteral("seat %1 does not collect 31").arg(panel.Seat())};
}

// Each panel of the mode in each of its phases, played: before the roll, summing six sixes and
// collecting the widest number, 31 (six sixes against the limit 5). The first seat's turn ends
// with its collection; the computer then plays its own turn, the sixes seeded.
QStringList ClippedPanelTexts(GameFixture& game) {
    GameSession& session = *game.session;
    const int32_t limitBefore = game.rules.Limit;
    game.rules.Limit = 5;
    QStringList problems;
    std::vector<std::pair<PlayPanel*, QWidget*>> seats = {{&game.Panel(), game.main.get()}};
    if (game.rules.PlayerCount > 1) {
        seats.emplace_back(&game.OpponentPanel(), game.opponent);
    }
    for (const auto& [panel, window] : seats) {
        problems += ClippedWithEntries(*panel, *window);
    }
    for (const auto& [panel, window] : seats) {
        const int32_t seat = panel->Seat();
        if (session.ComputerPlays(seat)) {
            // Its first roll came with the turn; its timer plays on until it collects.
            problems += ClippedWithEntries(*panel, *window);
            for (int tick = 0; tick < 60 && panel->Turn().Phase != TurnPhase::tpCollecting;
                 ++tick) {
                Tick(Controls(game.opponent).Timer1);
            }
            problems += UnlessCollecting31(*panel);
            problems += ClippedWithEntries(*panel, *window);
            continue;
        }
        game.SeedForFaces({6, 6, 6, 6, 6, 6});
        session.Roll(seat);
        problems += ClippedWithEntries(*panel, *window);
        session.WriteDown(seat);
        problems += UnlessCollecting31(*panel);
        problems += ClippedWithEntries(*panel, *window);
        // The collection ends the turn; the next seat's first roll, if the computer's, shows
        // sixes too.
        game.SeedForFaces({6, 6, 6, 6, 6, 6});
        session.WriteDown(seat);
    }
    game.rules.Limit = limitBefore;
    problems.removeDuplicates();
    return problems;
}

}  // namespace

class ClippingTest : public QObject {
    Q_OBJECT

private slots:
    void theFontsAreTheOnesAskedFor() {
        GameFixture game;
        const QString tahoma = QFontInfo(TahomaFont(11)).family();
        if (WineFontsSkipped()) {
            QVERIFY2(tahoma != QStringLiteral("Tahoma"), qPrintable(tahoma));
        } else if (QFile::exists(QStringLiteral("/usr/share/wine/fonts/tahoma.ttf"))) {
            QCOMPARE(tahoma, QStringLiteral("Tahoma"));
            // Wine's MS Sans Serif has bitmaps only: its outlined relative stands in.
            QCOMPARE(QFontInfo(WindowFont()).family(), QStringLiteral("Tahoma"));
        }
        for (const QFont& font : {WindowFont(), TahomaFont(11), TahomaFont(11, true),
                                  CourierFont(11), CourierFont(11, true), HighscoreFont()}) {
            QVERIFY2(HasOutlines(font), qPrintable(QFontInfo(font).family()));
        }
    }

    void everyModeOfTheMainAndOpponentWindow() {
        GameFixture game(GameFixture::Start::AsTheProgramOpens);
        const std::vector<std::pair<const char*, void (MainWindow::*)()>> modes = {
            // The computer's turn comes last: it is still collecting when the mode changes.
            {"two players", &MainWindow::ToolButtonSpieler2Click},
            {"one player", &MainWindow::ToolButtonSpieler1Click},
            {"player against computer", &MainWindow::ToolButtonSpielerComputerClick},
        };
        for (const auto& [mode, handler] : modes) {
            (game.main.get()->*handler)();
            const QStringList problems = ClippedPanelTexts(game);
            QVERIFY2(problems.isEmpty(),
                     qPrintable(mode + QStringLiteral(":\n") + problems.join(QLatin1Char('\n'))));
        }
        // The demo: the main window while the computer plays, and the demo dialog.
        QStringList problems;
        game.whileOpen = [&](QDialog& dialog) {
            problems += ClippedTexts(*game.main);
            problems += ClippedTexts(dialog);
        };
        game.main->ToolButtonDemoClick();
        QCOMPARE(game.modalDialogs, QStringList{"TFormDemo"});
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }

    void theDialogs() {
        GameFixture game;
        // A list with entries, as after a few lost games.
        for (const int score : {12, 7, 3}) {
            game.nameToType = QStringLiteral("Spieler %1").arg(score);
            game.highscores->InsertScore(score);
        }
        game.nameEntry->AskName(12);
        for (QWidget* dialog : std::initializer_list<QWidget*>{
                 game.about, game.options, game.highscores, game.nameEntry, game.demo}) {
            const QStringList problems = ClippedTexts(*dialog);
            QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
        }
    }

    void bothPagesOfTheStatisticsWindow() {
        GameFixture game;
        StatisticsWindow statistics(game.messages, game.context.autoGame, game.context.rules,
                                    game.context.random);
        auto* pages = statistics.findChild<QTabWidget*>(QStringLiteral("PageControl1"));
        QVERIFY(pages != nullptr);
        for (int page = 0; page < pages->count(); ++page) {
            pages->setCurrentIndex(page);
            const QStringList problems = ClippedTexts(statistics);
            QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
        }
    }
};

QTEST_MAIN(ClippingTest)
#include "clipping_test.moc"
