/*
 * Asks for a name after a qualifying score and keeps the answer in its fields until the caller
 * reads it. The constructor builds the controls once, so the same dialog serves repeated uses. A
 * caller puts a suggestion in through ProposeName, runs AskName, which returns when the modal run
 * ends, and then fetches Name and Remark. The score text is rebuilt from a hidden label on each
 * run.
 */
#include "ui/dialogs/name_entry_dialog.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "support/game_fonts.h"
#include "ui/services/game_context.h"
#include "ui/widgets/dialog_frame.h"

namespace vandrel {

NameEntryDialog::NameEntryDialog(GameContext& context, QWidget* parent)
    : QDialog(parent, DialogFrame(CloseButton::Without)), context_(context) {
    setObjectName(QStringLiteral("TEnterNameForm"));
    setWindowTitle(QStringLiteral("Name eingeben"));
    setFont(WindowFont());
    setFixedSize(278, 105);
    move(304, 207);

    const QString pattern =
        QStringLiteral("Du hast %d Punkte. Damit kommst Du in die Bestenliste.");
    Label1 = new QLabel(pattern, this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(14, 7, 249, 28);
    Label1->setWordWrap(true);

    // Never shown: it stores the sentence with its %d marker while Label1 displays a finished
    // number.
    LabelSav = new QLabel(this);
    LabelSav->setObjectName(QStringLiteral("LabelSav"));
    LabelSav->hide();

    // No registered owner on this platform: the write-down puts the seat's name here anyway.
    EditName = new QLineEdit(this);
    EditName->setObjectName(QStringLiteral("EditName"));
    EditName->setGeometry(15, 59, 121, 21);

    Label3 = new QLabel(QStringLiteral("&Name"), this);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->move(15, 41);
    Label3->adjustSize();
    // The buddy makes Alt+N move the focus to EditName.
    Label3->setBuddy(EditName);

    EditBem = new QLineEdit(this);
    EditBem->setObjectName(QStringLiteral("EditBem"));
    EditBem->hide();
    Label4 = new QLabel(QStringLiteral("&Bemerkung"), this);
    Label4->setObjectName(QStringLiteral("Label4"));
    Label4->setBuddy(EditBem);
    Label4->hide();

    Button1 = new QPushButton(QStringLiteral("Ok"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(188, 57, 75, 25);
    Button1->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
}

void NameEntryDialog::AskName(int32_t score) {
    // The first use keeps the pattern; later uses find it there, as Label1 then holds a number.
    if (Label1->text().contains(QLatin1Char('%'))) {
        LabelSav->setText(Label1->text());
    }
    // text() returns a copy, so the replacement leaves the pattern in LabelSav intact. A score of
    // 250 gives "Du hast 250 Punkte.", and the next run can insert another number.
    Label1->setText(LabelSav->text().replace(QStringLiteral("%d"), QString::number(score)));
    EditName->setFocus();
    // With the proposed name selected, the first typed character replaces it; this needs
    // ProposeName to run before AskName.
    EditName->selectAll();
    context_.runModal(*this);
}

void NameEntryDialog::ProposeName(const QString& name) {
    EditName->setText(name);
}

QString NameEntryDialog::Name() const {
    return EditName->text();
}

QString NameEntryDialog::Remark() const {
    return EditBem->text();
}

// Ignoring the event keeps the dialog open when the window system asks it to close, leaving
// accept() through the button as the way out.
void NameEntryDialog::closeEvent(QCloseEvent* event) {
    event->ignore();
}

}  // namespace vandrel
