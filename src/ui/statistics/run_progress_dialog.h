#pragma once

#include <QDialog>
#include <cstdint>

class QProgressBar;
class QPushButton;

namespace vandrel {

// Shown while a long series of automatic games runs: how many games are done, and a way out.
// Closing it, by its button or by the window's close box or Escape, asks for the run to stop;
// its owner hides it once the run has ended.
class RunProgressDialog final : public QDialog {
    Q_OBJECT

public:
    explicit RunProgressDialog(QWidget* parent = nullptr);

    void Start(int32_t games);
    void SetGamesPlayed(int32_t games);

    void reject() override;

signals:
    void CancelRequested();

private:
    QProgressBar* progressBar_;
    QPushButton* cancelButton_;
};

}  // namespace vandrel
