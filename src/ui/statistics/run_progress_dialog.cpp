/*
 * Shows the progress of a series of games and turns a rejection into a request to cancel. The
 * owner calls Start before showing the dialog, feeds it with SetGamesPlayed and hides it, since
 * reject leaves it open.
 */
#include "ui/statistics/run_progress_dialog.h"

#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace vandrel {

RunProgressDialog::RunProgressDialog(QWidget* parent)
    : QDialog(parent), progressBar_(new QProgressBar(this)), cancelButton_(new QPushButton(this)) {
    setObjectName(QStringLiteral("FormFortschritt"));
    setWindowTitle(QStringLiteral("Statistik Autospiel"));
    setWindowModality(Qt::WindowModal);

    progressBar_->setObjectName(QStringLiteral("ProgressBarSpiele"));
    progressBar_->setFormat(QStringLiteral("%v von %m Spielen"));
    progressBar_->setMinimumWidth(320);
    cancelButton_->setObjectName(QStringLiteral("ButtonAbbrechen"));
    cancelButton_->setText(QStringLiteral("Abbrechen"));
    connect(cancelButton_, &QPushButton::clicked, this, &RunProgressDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(progressBar_);
    layout->addWidget(cancelButton_, 0, Qt::AlignRight);
}

void RunProgressDialog::Start(int32_t games) {
    progressBar_->setRange(0, games);
    progressBar_->setValue(0);
    // An earlier run that was cancelled left the button disabled.
    cancelButton_->setEnabled(true);
}

void RunProgressDialog::SetGamesPlayed(int32_t games) {
    progressBar_->setValue(games);
}

// QDialog::reject is deliberately not called: it would hide the dialog while the run is still
// going.
void RunProgressDialog::reject() {
    // The run ends after its current game; until then the button shows that it was heard.
    cancelButton_->setEnabled(false);
    emit CancelRequested();
}

}  // namespace vandrel
