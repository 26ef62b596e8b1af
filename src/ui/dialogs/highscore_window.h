#pragma once

#include <QDialog>
#include <cstdint>
#include <functional>

#include "support/highscore_table.h"

class QLabel;

namespace vandrel {

class GameContext;

// The name and remark a new highscore entry carries. ask: the person is asked (not in the demo);
// otherwise the proposed name is taken as it is.
struct HighscoreName {
    QString name;
    QString remark;
};
using AskHighscoreName = std::function<HighscoreName(int32_t score, bool ask)>;

// Who offers a result to the list: a person is asked for the name and shown the list; the demo's
// entry is made without asking, under the proposed name, and the list is not shown.
enum class HighscoreOffer { FromPerson, FromDemo };

// The list of the ten best results: ranks a lost game's finished turns, asks for the name
// unless the demo played, saves the list and shows it.
class HighscoreWindow : public QDialog {
    Q_OBJECT

public:
    // Reads the list from "highscore.dat" in the data folder.
    HighscoreWindow(GameContext& context, const QString& dataFolder, QWidget* parent = nullptr);

    // Where a new entry's name comes from: the name entry dialog, made after this window.
    void UseNameEntry(AskHighscoreName askName) { askName_ = std::move(askName); }

    // Enters the score when it beats the last place; false when it does not.
    bool InsertScore(int32_t score, HighscoreOffer offer = HighscoreOffer::FromPerson);
    bool QualifiesForList(int32_t score) const;
    void LoeschenClick();
    void FormShow();

    const HighscoreTable& Table() const { return table_; }

    // The whole text of the place's row in the label when the row had to be cut to fit, else
    // empty: what the row's tooltip shows.
    QString CutRowText(const QLabel& label, int place) const;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowRows(QLabel& label, const QStringList& rows);

    QLabel* LblNr;
    QLabel* LblName;

    QStringList pointsRows_;
    QStringList nameRows_;
    GameContext& context_;
    HighscoreTable table_;
    AskHighscoreName askName_;
};

}  // namespace vandrel
