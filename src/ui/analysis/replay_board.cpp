/*
 * Turns a replayed game into texts, dice pictures and a score sheet. ShowPosition fills one box
 * per shown seat, takes the status wording from the helpers below and then hands the score book to
 * ShowSheet. The boxes are built by SeatAt when a seat is first needed and are afterwards hidden
 * or shown again, not deleted. Sheet and boxes are fed separately: the boxes read the game passed
 * in, while the sheet's model works on the board's own copy of the book, which ShowSheet and Clear
 * replace.
 */
#include "ui/analysis/replay_board.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>

#include "play/die_description.h"
#include "play/game_mode.h"
#include "play/turn_status.h"
#include "ui/panel/score_sheet_view.h"
#include "ui/widgets/die_face_painter.h"

namespace vandrel {

namespace {

// Seats count from 0, the words from 1: seat 1 without a name, or with an empty one, becomes
// "Spieler 2".
QString SeatName(const ReplayedGame& game, int seat) {
    const auto index = static_cast<std::size_t>(seat);
    const QString name =
        index < game.Names.size() ? QString::fromStdString(game.Names[index]) : QString();
    return name.isEmpty() ? QStringLiteral("Spieler %1").arg(seat + 1) : name;
}

// A seat is out: nobody is to move any more.
bool GameDecided(const ReplayedGame& game, int seatCount) {
    // Needs an entry in Turns for each seat below seatCount; ShowPosition's clamp sees to that.
    for (int seat = 0; seat < seatCount; ++seat) {
        if (game.Turns[static_cast<std::size_t>(seat)].GameOver) {
            return true;
        }
    }
    return false;
}

// What the seat to move may do, as the status line said it then; the other seat waits.
QString StatusText(const ReplayedGame& game, int seat, int seatCount) {
    const SeatTurn& turn = game.Turns[static_cast<std::size_t>(seat)];
    // Asked before GameDecided, which is also true for the seat that is out: in the other order
    // the loser would read "Gewonnen". With one seat the second test therefore never succeeds.
    if (turn.GameOver) {
        return QStringLiteral("Ausgeschieden. Überstandene Züge: %1").arg(turn.TurnCount);
    }
    if (GameDecided(game, seatCount)) {
        return QStringLiteral("Gewonnen. Überstandene Züge: %1").arg(turn.TurnCount);
    }
    if (seat != game.SeatToMove) {
        return QStringLiteral("Überstandene Züge: %1").arg(turn.TurnCount);
    }
    // The other of two seats is 1 - seat, so seat 0 gets seat 1's name; a single seat stands in as
    // its own opponent.
    const SeatNames names{SeatName(game, seat).toStdString(),
                          SeatName(game, seatCount == 1 ? seat : 1 - seat).toStdString()};
    return QString::fromStdString(TurnStatusText(
        turn, game.Rules, names, SeatDriver::Of(ReadMode(game.Rules), seat).ComputerMoves()));
}

}  // namespace

ReplayBoard::ReplayBoard(QWidget* parent) : QWidget(parent), sheetModel_(book_) {
    setObjectName(QStringLiteral("Stellung"));
    book_.Watch(&sheetModel_);
    // The dice copy their faces from six pictures of their own, as a play panel's dice do from
    // the main window's.
    for (int pips = 1; pips <= 6; ++pips) {
        auto* face = new DieImage(this);
        face->SetFace(pips);
        face->hide();
        facePictures_[static_cast<std::size_t>(pips - 1)] = face;
        faces_[static_cast<std::size_t>(pips - 1)] = face;
    }
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    seatArea_ = new QWidget(this);
    // The seats one above the other: the board stays narrow beside the lists.
    auto* seatLayout = new QVBoxLayout(seatArea_);
    seatLayout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(seatArea_);
    sheet_ = new ScoreSheet(sheetModel_, this);
    sheet_->setObjectName(QStringLiteral("StellungPunkteliste"));
    layout->addWidget(sheet_, 1);
    Clear();
}

ReplayBoard::SeatView& ReplayBoard::SeatAt(int seat) {
    // Builds the missing seats in order up to the one asked for. The reference returned holds only
    // until a later call adds a seat, since the vector may then move its elements.
    while (static_cast<int>(seats_.size()) <= seat) {
        const int number = static_cast<int>(seats_.size());
        SeatView view;
        auto* box = new QGroupBox(seatArea_);
        box->setObjectName(QStringLiteral("StellungSpieler%1").arg(number + 1));
        view.box = box;
        auto* grid = new QGridLayout(box);
        // A name comes from a file or a person: shown as it is, never as rich text (an <img>
        // would load a picture of any size, an <a> would show a link).
        view.name = new QLabel(box);
        view.name->setTextFormat(Qt::PlainText);
        QFont bold = view.name->font();
        bold.setBold(true);
        view.name->setFont(bold);
        grid->addWidget(view.name, 0, 0, 1, kMaxDice + 1);
        view.status = new QLabel(box);
        view.status->setTextFormat(Qt::PlainText);
        view.status->setWordWrap(true);
        view.status->setObjectName(QStringLiteral("StellungStatus%1").arg(number + 1));
        grid->addWidget(view.status, 1, 0, 1, kMaxDice + 1);
        grid->addWidget(new QLabel(QStringLiteral("Becher:"), box), 2, 0);
        grid->addWidget(new QLabel(QStringLiteral("Tisch:"), box), 3, 0);
        for (std::size_t die = 0; die < kMaxDice; ++die) {
            // Column 0 holds the row's label, so die 0 goes into column 1. Each die has a picture
            // in both rows, and both must exist before Bind below takes them.
            for (auto [images, row] : {std::pair{&view.cup, 2}, std::pair{&view.table, 3}}) {
                auto* image = new DieImage(box);
                image->setFocusPolicy(Qt::NoFocus);
                image->setFixedSize(kDieFaceSize, kDieFaceSize);
                (*images)[die] = image;
                grid->addWidget(image, row, static_cast<int>(die) + 1);
            }
            view.dice[die].Bind(view.cup[die], view.table[die], faces_);
        }
        // The empty column after the last die takes the spare width, which keeps the dice together
        // beside their labels.
        grid->setColumnStretch(kMaxDice + 1, 1);
        seatArea_->layout()->addWidget(box);
        seats_.push_back(view);
    }
    return seats_[static_cast<std::size_t>(seat)];
}

void ReplayBoard::ShowPosition(const ReplayedGame& game) {
    // A book without columns still shows one seat. Turns must not be empty, as std::clamp needs an
    // upper bound of at least 1.
    const int seatCount =
        std::clamp(game.Book.SeatsWithColumn(), 1, static_cast<int>(game.Turns.size()));
    const int diceCount = DiceInPlay(game.Rules);
    for (int seat = 0; seat < seatCount; ++seat) {
        SeatView& view = SeatAt(seat);
        const SeatTurn& turn = game.Turns[static_cast<std::size_t>(seat)];
        const QString name = SeatName(game, seat);
        const bool toMove = seat == game.SeatToMove && !GameDecided(game, seatCount);
        view.name->setText(toMove ? name + QStringLiteral(" (am Zug)") : name);
        view.status->setText(StatusText(game, seat, seatCount));
        for (int die = 1; die <= kMaxDice; ++die) {
            // Works on a copy, so marking a die as out leaves the replayed game as it is. With
            // five dice in play, die 6 would be marked so.
            PlayDie shown = turn.Die(die);
            if (die > diceCount) {
                shown.Place = DiePlace::Out;
            }
            const auto index = static_cast<std::size_t>(die - 1);
            view.dice[index].Show(shown);
            const QString spoken = QString::fromStdString(DieName(die, shown));
            view.cup[index]->setAccessibleName(spoken);
            view.table[index]->setAccessibleName(spoken);
        }
        view.box->show();
    }
    // Boxes left from an earlier game with more seats would otherwise keep showing its dice.
    for (std::size_t seat = static_cast<std::size_t>(seatCount); seat < seats_.size(); ++seat) {
        seats_[seat].box->hide();
    }
    for (int seat = 0; seat < static_cast<int>(game.Turns.size()); ++seat) {
        sheetModel_.SetSeatName(seat, SeatName(game, seat));
    }
    ShowSheet(game);
}

// The board's book becomes the replayed one; the sheet's model hears of it as of a new book.
void ReplayBoard::ShowSheet(const ReplayedGame& game) {
    book_ = game.Book;
    // Watched again after each replacement of the book, here as in Clear.
    book_.Watch(&sheetModel_);
    ScoreBookObserver& sheet = sheetModel_;
    sheet.SeatsWithColumnChanged();
    size_t longest = 0;
    for (int32_t seat = 0; seat < book_.SeatsWithColumn(); ++seat) {
        sheet.ColumnStarted(seat);
        longest = std::max(longest, book_.Column(seat).size());
    }
    // Leaves at least ten rows free below the longest column: 40 entries ask for 50 rows, unless
    // kDesignRowCount is larger.
    sheetModel_.SetRowCount(std::max(ScoreSheet::kDesignRowCount, static_cast<int>(longest) + 10));
}

void ReplayBoard::Clear() {
    for (SeatView& view : seats_) {
        view.box->hide();
    }
    book_ = ScoreBook();
    book_.Watch(&sheetModel_);
    ScoreBookObserver& sheet = sheetModel_;
    // The model is told only after the count is 0, so it finds no seats when it looks. The row
    // count set by ShowSheet stays until the next position.
    book_.SetSeatsWithColumn(0);
    sheet.SeatsWithColumnChanged();
}

}  // namespace vandrel
