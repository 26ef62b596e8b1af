#include "ui/widgets/elided_label.h"

namespace vandrel {

ElidedLabel::ElidedLabel(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
}

void ElidedLabel::SetFullText(const QString& text) {
    if (text == fullText_) {
        return;
    }
    fullText_ = text;
    // A tooltip takes a text that looks like HTML (a name "<img …>") as rich text; the label's
    // text is plain, and so is its tooltip: escaped, its blanks and line breaks kept.
    setToolTip(
        text.isEmpty()
            ? QString()
            : QStringLiteral("<p style=\"white-space:pre-wrap\">%1</p>").arg(text.toHtmlEscaped()));
    ShowElided();
}

QSize ElidedLabel::minimumSizeHint() const {
    // Any width will do: the text is cut to fit.
    return {0, QLabel::minimumSizeHint().height()};
}

void ElidedLabel::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    ShowElided();
}

void ElidedLabel::ShowElided() {
    setText(fontMetrics().elidedText(fullText_, Qt::ElideRight, contentsRect().width()));
}

}  // namespace vandrel
