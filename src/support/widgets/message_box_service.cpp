#include "support/widgets/message_box_service.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QShowEvent>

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

}  // namespace

void MessageBoxService::ShowInformation(const QString& text) {
    QMessageBox::information(parent_, Title(), text);
}

void MessageBoxService::ShowError(const QString& text) {
    QMessageBox::critical(parent_, Title(), text);
}

bool MessageBoxService::ConfirmAt(const QString& text, QPoint topLeft) {
    PlacedMessageBox box(parent_, topLeft);
    box.setIcon(QMessageBox::Question);
    box.setWindowTitle(Title());
    box.setText(text);
    box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Cancel);
    return box.exec() == QMessageBox::Ok;
}

bool MessageBoxService::AskYesNo(const QString& text) {
    return QMessageBox::question(parent_, Title(), text, QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::Yes) == QMessageBox::Yes;
}

bool MessageBoxService::AskBetween(const QString& text, const QString& first,
                                   const QString& second) {
    QMessageBox box(parent_);
    box.setIcon(QMessageBox::Question);
    box.setWindowTitle(Title());
    box.setText(text);
    QPushButton* firstButton = box.addButton(first, QMessageBox::AcceptRole);
    QPushButton* secondButton = box.addButton(second, QMessageBox::RejectRole);
    box.setDefaultButton(firstButton);
    box.setEscapeButton(secondButton);
    box.exec();
    return box.clickedButton() == firstButton;
}

}  // namespace vandrel
