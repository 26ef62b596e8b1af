#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace vandrel {

class GameContext;

// Asks the player who entered the highscore list for a name. It closes only through "Ok".
class NameEntryDialog : public QDialog {
    Q_OBJECT

public:
    explicit NameEntryDialog(GameContext& context, QWidget* parent = nullptr);

    // Shows the dialog modally with the score in its text.
    void AskName(int32_t score);
    // The name the entry proposes: the player's own.
    void ProposeName(const QString& name);
    QString Name() const;
    QString Remark() const;

public slots:
    // Escape does not close the dialog: the name must be confirmed.
    void reject() override {}

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QLabel* Label1;
    QLabel* LabelSav;
    QLabel* Label3;
    QLineEdit* EditName;
    QLabel* Label4;
    QLineEdit* EditBem;
    QPushButton* Button1;

    GameContext& context_;
};

}  // namespace vandrel
