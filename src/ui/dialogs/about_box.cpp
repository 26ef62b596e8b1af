/*
 * Builds the Info dialog at fixed pixel positions, without a layout. The constructor creates the
 * controls through CreateControls, which calls SetAddresses once both link labels exist; later
 * calls can change the addresses. A link's text is itself the address: the click handlers read it
 * back from the label and pass it on with the context's shell and messages. The OK button and
 * reject both end in accept, so the caller sees a single result.
 */
#include "ui/dialogs/about_box.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QStyle>
#include <algorithm>

#include "support/about_links.h"
#include "support/game_fonts.h"
#include "support/program_version.h"
#include "support/project_info.h"
#include "ui/icons/command_icons.h"
#include "ui/services/game_context.h"
#include "ui/widgets/centre_on_screen.h"
#include "ui/widgets/dialog_frame.h"
#include "ui/widgets/link_label.h"

namespace vandrel {

namespace {

// The text colour is fixed to black whatever the desktop's theme says. The parent owns the label.
QLabel* MakeBlackLabel(const QString& text, const char* name, QPoint place, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    QPalette black = label->palette();
    black.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(black);
    label->move(place);
    // No layout sizes the label, so it must fit itself to its text here; the licence line is
    // placed by the author label's resulting height.
    label->adjustSize();
    return label;
}

}  // namespace

AboutBox::AboutBox(GameContext& context, QWidget* parent)
    : QDialog(parent, DialogFrame()), context_(context) {
    setObjectName(QStringLiteral("TAboutBox"));
    setWindowTitle(QStringLiteral("Info"));
    setFont(WindowFont());
    setFixedSize(kClientSize);
    CreateControls();
}

AboutBox::~AboutBox() = default;

void AboutBox::CreateControls() {
    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(8, 8, 285, 113);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Panel1->setLineWidth(2);

    ProgramIcon = new QLabel(Panel1);
    ProgramIcon->setObjectName(QStringLiteral("ProgramIcon"));
    ProgramIcon->setGeometry(24, 32, 33, 33);
    ProgramIcon->setAlignment(Qt::AlignCenter);
    // Asked for with the device pixel ratio, so that a dense screen gets one of the icon's larger
    // pictures.
    ProgramIcon->setPixmap(ApplicationIcon().pixmap(QSize(33, 33), devicePixelRatio()));

    LabelEng = MakeBlackLabel(QStringLiteral("Vandrel Version ") + QLatin1String(kProgramVersion),
                              "LabelEng", {72, 8}, Panel1);
    // QRect's bottom is the last row inside it, hence the + 1 for the licence below: a label at y
    // 35 that is 16 high has its bottom at 50, and the next starts at 51.
    LabelAutor = MakeBlackLabel(QString::fromUtf8(kAuthorLine), "LabelAutor", {72, 35}, Panel1);
    LabelAutor->setMinimumWidth(167);
    // The licence, on the line below the author, clear of the two links.
    LabelLizenz = MakeBlackLabel(QString::fromUtf8(kLicenceLine), "LabelLizenz",
                                 {72, LabelAutor->geometry().bottom() + 1}, Panel1);

    LabelWWW = new LinkLabel(QString(), Panel1);
    LabelWWW->setObjectName(QStringLiteral("LabelWWW"));
    LabelWWW->move(72, 61);
    connect(LabelWWW, &LinkLabel::clicked, this, &AboutBox::LabelWWWClick);

    LabelMail = new LinkLabel(QString(), Panel1);
    LabelMail->setObjectName(QStringLiteral("LabelMail"));
    LabelMail->move(72, 88);
    connect(LabelMail, &LinkLabel::clicked, this, &AboutBox::LabelMailClick);
    SetAddresses(QString::fromUtf8(kProgramWebAddress), QString::fromUtf8(kAuthorMailAddress));

    OKButton = new QPushButton(QStringLiteral("OK"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setGeometry(106, 130, 77, 27);
    OKButton->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    OKButton->setDefault(true);
    // Enter presses the default button and Escape rejects; both close the box with the same
    // result, as the one button is both default and cancel button.
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
}

// QDialog sends Escape and the title bar's close button here.
void AboutBox::reject() {
    accept();
}

void AboutBox::showEvent(QShowEvent* event) {
    // Spontaneous show events come from the window system, for instance when a minimised window
    // returns; the box then keeps its place and focus.
    if (!event->spontaneous()) {
        CentreOnScreen(*this);
        OKButton->setFocus();
    }
    QDialog::showEvent(event);
}

void AboutBox::SetAddresses(const QString& webAddress, const QString& mailAddress) {
    LabelWWW->setText(webAddress);
    LabelWWW->adjustSize();
    // A short web address still gets a label 199 wide, a longer one keeps its full width: 150
    // becomes 199, 240 stays 240. The mail label below just fits its text.
    LabelWWW->resize(std::max(LabelWWW->width(), 199), LabelWWW->height());
    // A label hidden explicitly stays hidden when the dialog is shown later, so this also works
    // before the first show.
    LabelWWW->setVisible(!webAddress.isEmpty());
    LabelMail->setText(mailAddress);
    LabelMail->adjustSize();
    LabelMail->setVisible(!mailAddress.isEmpty());
}

void AboutBox::LabelWWWClick() {
    OpenWebPage(LabelWWW->text(), context_.shell, context_.messages);
}

void AboutBox::LabelMailClick() {
    OpenMailClient(LabelMail->text(), context_.shell, context_.messages);
}

}  // namespace vandrel
