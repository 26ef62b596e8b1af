#pragma once

#include <QLabel>

namespace vandrel {

// A one-line label that cuts a text too long for it with an ellipsis and shows the whole text
// as its tooltip (both as plain text), so that a narrow window never clips a sentence in the
// middle of a letter.
class ElidedLabel : public QLabel {
    Q_OBJECT

public:
    explicit ElidedLabel(QWidget* parent = nullptr);

    void SetFullText(const QString& text);
    QString FullText() const { return fullText_; }

    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void ShowElided();

    QString fullText_;
};

}  // namespace vandrel
