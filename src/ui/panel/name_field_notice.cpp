/*
 * Watches a name field and warns about characters that Windows-1252 cannot hold. Every text change
 * is checked anew; lost characters are listed in the tooltip and in a tip below the field, and the
 * original tooltip returns once none are left.
 */
#include "ui/panel/name_field_notice.h"

#include <QLineEdit>
#include <QStringList>
#include <QToolTip>

#include "support/windows1252.h"

namespace vandrel {

namespace {

QString NoticeText(const QString& lost) {
    QStringList characters;
    for (qsizetype i = 0; i < lost.size(); ++i) {
        // A character outside the basic plane takes two UTF-16 units and must stay whole. An emoji
        // followed by one ordinary letter is three units but gives two entries.
        const qsizetype length = lost[i].isHighSurrogate() && i + 1 < lost.size() ? 2 : 1;
        characters.append(lost.mid(i, length));
        i += length - 1;
    }
    return QStringLiteral(
               "Diese Zeichen kann das Spiel nicht speichern, sie werden zu \u201E?\u201C: ") +
           characters.join(QStringLiteral(" "));
}

}  // namespace

void NoticeUnkeptCharacters(QLineEdit& field) {
    // The plain tooltip is captured now, so it must be set before this call. The field is also the
    // connection's context, so the reference is not used after its destruction.
    QObject::connect(&field, &QLineEdit::textChanged, &field,
                     [&field, plainTip = field.toolTip()](const QString& name) {
                         const QString lost = CharactersWindows1252CannotHold(name);
                         if (lost.isEmpty()) {
                             if (field.toolTip() != plainTip) {
                                 field.setToolTip(plainTip);
                                 QToolTip::hideText();
                             }
                             return;
                         }
                         const QString notice = NoticeText(lost);
                         field.setToolTip(notice);
                         QToolTip::showText(field.mapToGlobal(QPoint(0, field.height())), notice,
                                            &field);
                     });
}

}  // namespace vandrel
