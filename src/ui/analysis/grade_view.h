#pragma once

#include <QWidget>
#include <cstdint>

class QLabel;
class QPushButton;

namespace vandrel {

class GameSession;
class MoveAnalysis;
struct ShownGrade;

// Below a play panel's buttons: what the seat's last decision cost against the best choice, under
// the name of what is counted, a word for how bad that was on a coloured mark, and on request the
// best choice in words.
class GradeView : public QWidget {
    Q_OBJECT

public:
    // Placed on the panel below its buttons; shows the grades of the panel's seat while a person
    // plays it.
    GradeView(QWidget& panel, int32_t seat, MoveAnalysis& analysis, GameSession& session);

private:
    void ShowGrade(const ShownGrade& grade);
    void ShowPending();
    void Clear();

    int32_t seat_;
    QLabel* measure_;
    QLabel* cost_;
    QLabel* verdict_;
    QPushButton* showBest_;
    QLabel* best_;
};

}  // namespace vandrel
