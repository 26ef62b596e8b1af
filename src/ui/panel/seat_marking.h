#pragma once

#include <QColor>
#include <QFont>
#include <QWidget>
#include <optional>

class QLineEdit;

namespace vandrel {

class GameSession;

// The colour of the frame round the panel of the seat whose turn it is: dark enough against the
// window's light grey to read in greyscale too, where the frame's width and the bold name tell
// the seat apart as well.
inline const QColor kSeatToMoveColour{0, 60, 160};

// Marks a play panel while its seat is to move: a frame round the panel, drawn over its edge, and
// the seat's name in bold. It lets every mouse click through to the panel.
class SeatMarking : public QWidget {
    Q_OBJECT

public:
    static constexpr int kFrameWidth = 3;

    SeatMarking(QWidget& panel, QLineEdit& name);

    void SetMarked(bool marked);
    bool IsMarked() const { return !isHidden(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QLineEdit& name_;
    // The name's font of its own, if it had one; without, it follows its window's font.
    std::optional<QFont> nameFont_;
};

// Marks the panel of seat while the session says it is to move and its game is not over.
void MarkWhileToMove(GameSession& session, int seat, QWidget& panel, QLineEdit& name);

}  // namespace vandrel
