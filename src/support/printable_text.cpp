/*
 * Swaps characters one for one in its own copy, so the length stays; Unicode line and paragraph
 * separators become blanks too.
 */
#include "support/printable_text.h"

namespace vandrel {

QString PrintableText(QString text) {
    for (QChar& character : text) {
        const QChar::Category category = character.category();
        if (category == QChar::Other_Control || category == QChar::Separator_Line ||
            category == QChar::Separator_Paragraph) {
            character = u' ';
        }
    }
    return text;
}

}  // namespace vandrel
