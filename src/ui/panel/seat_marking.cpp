#include "ui/panel/seat_marking.h"

#include <QEvent>
#include <QLineEdit>
#include <QPainter>

#include "support/game_fonts.h"
#include "ui/session/game_session.h"
#include "ui/widgets/colour_contrast.h"

namespace vandrel {

SeatMarking::SeatMarking(QWidget& panel, QLineEdit& name) : QWidget(&panel), name_(name) {
    setObjectName(QStringLiteral("SeatMarking"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(panel.rect());
    panel.installEventFilter(this);
    if (name.testAttribute(Qt::WA_SetFont)) {
        nameFont_ = name.font();
    }
    hide();
}

void SeatMarking::SetMarked(bool marked) {
    // Unmarked, the name is in exactly its own font again; marked, in a bold of it that shows
    // (the bold of some fonts draws like their regular).
    name_.setFont(nameFont_.value_or(QFont()));
    if (marked) {
        name_.setFont(BoldFont(name_.font()));
    }
    setVisible(marked);
    if (marked) {
        raise();
    }
}

bool SeatMarking::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize) {
        setGeometry(parentWidget()->rect());
    }
    return false;
}

void SeatMarking::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const int half = kFrameWidth / 2;
    // On a dark desktop the frame's blue is lightened until it stands out from the panel.
    painter.setPen(
        QPen(StandingOut(kSeatToMoveColour, palette().color(QPalette::Window)), kFrameWidth));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect().adjusted(half, half, -half - 1, -half - 1));
}

void MarkWhileToMove(GameSession& session, int seat, QWidget& panel, QLineEdit& name) {
    auto* marking = new SeatMarking(panel, name);
    // A seat whose game is over has nothing to do, also while the turn is handed to it.
    const auto update = [marking, seat, &session] {
        marking->SetMarked(session.SeatToMove() == seat && !session.Turn(seat).GameOver);
    };
    update();
    QObject::connect(&session, &GameSession::seatToMoveChanged, marking, update);
    QObject::connect(&session, &GameSession::turnChanged, marking, [update, seat](int changed) {
        if (changed == seat) {
            update();
        }
    });
}

}  // namespace vandrel
