#include "support/widgets/message_box_service.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QMessageBox>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>

namespace vandrel {

namespace {

// A box that moves to the requested corner once Qt has given it its default place, so that a
// coordinate below zero keeps the default for that axis.
class PlacedMessageBox final : public QMessageBox {
public:
    PlacedMessageBox(QWidget* parent, QPoint topLeft) : QMessageBox(parent), topLeft_(topLeft) {}

protected:
    void showEvent(QShowEvent* event) override {
        QMessageBox::showEvent(event);
        QPoint corner = pos();
        if (topLeft_.x() >= 0) {
            corner.setX(topLeft_.x());
        }
        if (topLeft_.y() >= 0) {
            corner.setY(topLeft_.y());
        }
        move(corner);
    }

private:
    QPoint topLeft_;
};

QString Title() {
    return QGuiApplication::applicationDisplayName();
}

// The buttons say what Qt's German translation says, also where that translation is missing, so
// that no box is half English; the mnemonics are the translation's (Alt+J answers "Ja").
void GermanButtonTexts(QMessageBox& box) {
    static const struct {
        QMessageBox::StandardButton button;
        const char* text;
    } kTexts[] = {{QMessageBox::Yes, "&Ja"},
                  {QMessageBox::No, "&Nein"},
                  {QMessageBox::Ok, "OK"},
                  {QMessageBox::Cancel, "&Abbrechen"}};
    for (const auto& entry : kTexts) {
        if (QAbstractButton* button = box.button(entry.button)) {
            button->setText(QString::fromUtf8(entry.text));
        }
    }
}

// Long enough for a window manager on a busy machine to hand the focus back; a window that does
// not get it meanwhile does not hold up the game.
constexpr int kActivationWaitMs = 500;

// Ends a wait once the window it watches is the active one.
class ActivationWait final : public QObject {
public:
    ActivationWait(QWidget& window, QEventLoop& loop) : window_(window), loop_(loop) {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &window_ && event->type() == QEvent::WindowActivate) {
            loop_.quit();
        }
        return false;
    }

private:
    QWidget& window_;
    QEventLoop& loop_;
};

// Waits until the box's window is active again, after the box closed. Timer ticks keep arriving
// meanwhile, as while the box was open.
void AwaitReturnOfFocus(QWidget* owner) {
    if (owner == nullptr || !owner->isVisible() || owner->isActiveWindow()) {
        return;
    }
    QEventLoop loop;
    ActivationWait wait(*owner, loop);
    QTimer::singleShot(kActivationWaitMs, &loop, &QEventLoop::quit);
    owner->activateWindow();
    if (!owner->isActiveWindow()) {
        loop.exec();
    }
}

int RunBox(QMessageBox& box, QMessageBox::Icon icon, const QString& text,
           QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton,
           QMessageBox::StandardButton escapeButton) {
    box.setIcon(icon);
    box.setWindowTitle(Title());
    // A message names files and quotes what they hold: plain text, never rich text.
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    box.setStandardButtons(buttons);
    box.setDefaultButton(defaultButton);
    box.setEscapeButton(escapeButton);
    GermanButtonTexts(box);
    const int result = box.exec();
    AwaitReturnOfFocus(box.parentWidget());
    return result;
}

}  // namespace

QWidget* MessageBoxService::Owner() const {
    QWidget* active = QApplication::activeWindow();
    return active != nullptr ? active : parent_.data();
}

void MessageBoxService::ShowInformation(const QString& text) {
    QMessageBox box(Owner());
    RunBox(box, QMessageBox::Information, text, QMessageBox::Ok, QMessageBox::Ok, QMessageBox::Ok);
}

void MessageBoxService::ShowError(const QString& text) {
    QMessageBox box(Owner());
    RunBox(box, QMessageBox::Critical, text, QMessageBox::Ok, QMessageBox::Ok, QMessageBox::Ok);
}

bool MessageBoxService::ConfirmAt(const QString& text, QPoint topLeft) {
    PlacedMessageBox box(Owner(), topLeft);
    return RunBox(box, QMessageBox::Question, text, QMessageBox::Ok | QMessageBox::Cancel,
                  QMessageBox::Ok, QMessageBox::Cancel) == QMessageBox::Ok;
}

bool MessageBoxService::AskYesNo(const QString& text) {
    QMessageBox box(Owner());
    return RunBox(box, QMessageBox::Question, text, QMessageBox::Yes | QMessageBox::No,
                  QMessageBox::Yes, QMessageBox::No) == QMessageBox::Yes;
}

bool MessageBoxService::AskBetween(const QString& text, const QString& first,
                                   const QString& second) {
    QMessageBox box(Owner());
    box.setIcon(QMessageBox::Question);
    box.setWindowTitle(Title());
    // A message names files and quotes what they hold: plain text, never rich text.
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    QPushButton* firstButton = box.addButton(first, QMessageBox::AcceptRole);
    QPushButton* secondButton = box.addButton(second, QMessageBox::RejectRole);
    box.setDefaultButton(firstButton);
    box.setEscapeButton(secondButton);
    box.exec();
    AwaitReturnOfFocus(box.parentWidget());
    return box.clickedButton() == firstButton;
}

}  // namespace vandrel
