#pragma once

#include <QWidget>
#include <array>
#include <vector>

#include "play/record/game_replay.h"
#include "play/score_book.h"
#include "ui/panel/die_view.h"
#include "ui/session/score_sheet_model.h"

class QLabel;

namespace vandrel {

class ScoreSheet;

// The board of a recorded game at one moment: for each seat its name, what it may do now, its
// dice in the cup and on the table, and the score sheet as it stood then. It only shows: nothing
// on it can be clicked.
class ReplayBoard : public QWidget {
    Q_OBJECT

public:
    explicit ReplayBoard(QWidget* parent = nullptr);

    // Shows the game as far as it was replayed.
    void ShowPosition(const ReplayedGame& game);
    // An empty board: no seat, an empty sheet.
    void Clear();

private:
    struct SeatView {
        QWidget* box = nullptr;
        QLabel* name = nullptr;
        QLabel* status = nullptr;
        std::array<DieImage*, kMaxDice> cup{};
        std::array<DieImage*, kMaxDice> table{};
        std::array<TDieView, kMaxDice> dice{};
    };

    SeatView& SeatAt(int seat);
    void ShowSheet(const ReplayedGame& game);

    std::array<DieImage*, 6> facePictures_{};
    FacePictures faces_{};
    std::vector<SeatView> seats_;
    QWidget* seatArea_ = nullptr;
    ScoreBook book_;
    ScoreSheetModel sheetModel_;
    ScoreSheet* sheet_ = nullptr;
};

}  // namespace vandrel
