// Fonts that draw the game's text as letters, and German in every box and dialog that Qt makes.
#include <QColorDialog>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <memory>

#include "game_fixture.h"
#include "support/game_fonts.h"
#include "support/qt_german.h"
#include "support/widgets/message_box_service.h"
#include "window_controls.h"

using namespace vandrel;
using vandrel::testing::Controls;
using vandrel::testing::GameFixture;

namespace {

// What fontconfig really draws with: letters, not the ornaments of a dingbat font that claims
// the Latin code points.
bool WritesLatin(const QFont& font) {
    // QFontInfo names the family that was really matched, while QFont::family() would only give
    // back the requested name and hide a substitution.
    const QString family = QFontInfo(font).family();
    const auto systems = QFontDatabase::writingSystems(family);
    return systems.contains(QFontDatabase::Latin) && !systems.contains(QFontDatabase::Symbol);
}

// Drops every ampersand, so that "&Abbrechen" and "Abbrechen" compare equal wherever a translation
// puts its mnemonic.
QString Plain(QString text) {
    return text.remove(QLatin1Char('&'));
}

// Answers the next message box of the service with a key, once it is open, and keeps what it
// showed.
struct BoxAnswer {
    // Appended to and never cleared, so each box needs a BoxAnswer of its own; a second use would
    // list the buttons of both boxes.
    QStringList buttons;
    // NoIcon and AutoText are values that no test here expects, so a box that was never seen
    // cannot pass for a checked one.
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    Qt::TextFormat format = Qt::AutoText;
    QTimer poll;

    // Call this before the service call that opens the box: the service returns only with an
    // answer, so the timer has to fire in the event loop that runs meanwhile. The object must live
    // until then, because the handler writes into it.
    void AnswerNextBox(Qt::Key key, Qt::KeyboardModifiers modifiers) {
        poll.setInterval(10);
        QObject::connect(&poll, &QTimer::timeout, &poll, [this, key, modifiers] {
            QMessageBox* box = nullptr;
            for (QWidget* window : QApplication::topLevelWidgets()) {
                if (auto* shown = qobject_cast<QMessageBox*>(window); shown && shown->isVisible()) {
                    box = shown;
                }
            }
            if (box == nullptr) {
                return;
            }
            // One answer for one box; a timer left running would go on to the next box that
            // appears and add its buttons as well.
            poll.stop();
            icon = box->icon();
            format = box->textFormat();
            for (QAbstractButton* button : box->buttons()) {
                buttons.append(button->text());
            }
            // Keys reach a box's mnemonics once it is the active window.
            box->activateWindow();
            // If the box does not become active in time, rejecting it lets the waiting service
            // call return instead of blocking the run.
            if (!QTest::qWaitForWindowActive(box)) {
                box->reject();
                return;
            }
            QTest::keyClick(box, key, modifiers);
        });
        poll.start();
    }
};

}  // namespace

// Qt Test runs the slots in the order of their declaration inside one QApplication. The fixture's
// destructor does not take back the fonts and German texts that its constructor loads, so in a
// full run the slots without a fixture come after that loading.
class FontsAndGermanTest : public QObject {
    Q_OBJECT

private slots:
    void theHighscoreListWritesLetters() {
        GameFixture game;
        for (const QLabel* label :
             {Controls(game.highscores).LblNr, Controls(game.highscores).LblName}) {
            QVERIFY2(WritesLatin(label->font()), qPrintable(QFontInfo(label->font()).family()));
        }
    }

    void everyWindowWritesLetters() {
        GameFixture game;
        const QList<QWidget*> windows = {game.main.get(), game.demo,       game.about,
                                         game.options,    game.highscores, game.nameEntry,
                                         game.opponent};
        for (QWidget* window : windows) {
            // findChildren() goes down through all levels but leaves out the window itself, which
            // is therefore appended.
            QList<QWidget*> widgets = window->findChildren<QWidget*>();
            widgets.append(window);
            for (const QWidget* widget : widgets) {
                QVERIFY2(WritesLatin(widget->font()),
                         qPrintable(window->objectName() + " " + widget->objectName() + ": " +
                                    QFontInfo(widget->font()).family()));
            }
        }
    }

    void aSymbolFontIsPassedOver() {
        // The URW fonts bring the dingbat font that fontconfig offers for unknown families.
        const QStringList dingbats =
            QFontDatabase::families().filter(QStringLiteral("D050000L"), Qt::CaseInsensitive);
        if (dingbats.isEmpty()) {
            QSKIP("no dingbat font installed (fonts-urw-base35)");
        }
        QVERIFY(!WritesLatin(QFont(dingbats.first())));
        QVERIFY(!DrawsLatinText(QFont(dingbats.first())));
        // The dingbat font stands first, so a choice by mere presence would take it. The result
        // has to be another font, still at 16 pixels and bold.
        const QFont chosen =
            ReadableFont({dingbats.first(), QStringLiteral("Papyrus")}, QFont::Fantasy, 16, true);
        QVERIFY2(WritesLatin(chosen), qPrintable(QFontInfo(chosen).family()));
        QCOMPARE(QFontInfo(chosen).pixelSize(), 16);
        QVERIFY(QFontInfo(chosen).bold());
        // A family that is installed and writes letters is taken as asked.
        const QFont mono = CourierFont(11);
        QVERIFY(WritesLatin(mono));
        QVERIFY(QFontInfo(mono).fixedPitch());
    }

    void qtsOwnTextsAreGerman() {
        // Has to come before the dialog and the menu, whose texts are translated while they are
        // built.
        QVERIFY2(InstallQtGermanTranslation(), "Qt's German translation (qt6-translations-l10n)");
        QColorDialog colours;
        QStringList texts;
        for (const QLabel* label : colours.findChildren<QLabel*>()) {
            texts.append(Plain(label->text()));
        }
        for (const QPushButton* button : colours.findChildren<QPushButton*>()) {
            texts.append(Plain(button->text()));
        }
        QVERIFY2(texts.contains(QStringLiteral("Grundfarben")), qPrintable(texts.join('|')));
        QVERIFY2(texts.contains(QStringLiteral("Abbrechen")), qPrintable(texts.join('|')));
        QVERIFY(!texts.contains(QStringLiteral("Basic colors")));
        QVERIFY(!texts.contains(QStringLiteral("Cancel")));

        QLineEdit edit(QStringLiteral("Spieler 1"));
        // The caller owns this menu, but it is also a child of the edit field. Declared after the
        // field, it is destroyed first, so the field does not delete it a second time.
        std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
        QStringList items;
        for (const QAction* action : menu->actions()) {
            if (!action->isSeparator()) {
                // "&Undo\tCtrl+Z" becomes "Undo". The comparisons below match whole strings, so
                // with the shortcut or the ampersand left in, an English entry would go unnoticed.
                items.append(Plain(action->text().section(QLatin1Char('\t'), 0, 0)));
            }
        }
        QVERIFY2(items.contains(QStringLiteral("Alles auswählen")), qPrintable(items.join('|')));
        for (const char* english : {"Undo", "Redo", "Cut", "Copy", "Paste", "Select All"}) {
            QVERIFY2(!items.contains(QLatin1String(english)), english);
        }
    }

    void messageBoxesAnswerInGerman() {
        MessageBoxService service;
        BoxAnswer question;
        question.AnswerNextBox(Qt::Key_J, Qt::AltModifier);
        QVERIFY(service.AskYesNo(QStringLiteral("Sollen alle Einträge gelöscht werden?")));
        // The ampersands stay in this comparison, because Alt+J and Alt+N reach the buttons
        // through these mnemonics.
        QCOMPARE(question.buttons, QStringList({"&Ja", "&Nein"}));
        QCOMPARE(question.icon, QMessageBox::Question);

        BoxAnswer no;
        no.AnswerNextBox(Qt::Key_N, Qt::AltModifier);
        QVERIFY(!service.AskYesNo(QStringLiteral("Wirklich?")));

        BoxAnswer confirmation;
        confirmation.AnswerNextBox(Qt::Key_Escape, Qt::NoModifier);
        QVERIFY(!service.ConfirmAt(QStringLiteral("Vorschlag: auswerten"), QPoint(-1, -1)));
        QCOMPARE(confirmation.buttons, QStringList({"OK", "&Abbrechen"}));

        BoxAnswer information;
        information.AnswerNextBox(Qt::Key_Return, Qt::NoModifier);
        service.ShowInformation(QStringLiteral("Fehler"));
        QCOMPARE(information.buttons, QStringList({"OK"}));
        QCOMPARE(information.icon, QMessageBox::Information);

        // A message quotes names and files: plain text, even where it looks like HTML.
        BoxAnswer error;
        error.AnswerNextBox(Qt::Key_Return, Qt::NoModifier);
        // With Qt::AutoText this string would be taken for rich text, and the tag would be
        // interpreted instead of shown.
        service.ShowError(QStringLiteral("<img src=\"x.png\" width=20000>.vandrel fehlt."));
        QCOMPARE(error.format, Qt::PlainText);
        QCOMPARE(question.format, Qt::PlainText);
    }
};

QTEST_MAIN(FontsAndGermanTest)
#include "fonts_and_german_test.moc"
