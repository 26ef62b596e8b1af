#include "ui/widgets/spoken_news.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace vandrel {

namespace {

QAccessibleInterface* SpokenNewsFactory(const QString& className, QObject* object) {
    if (className == QLatin1String(SpokenNews::staticMetaObject.className()) && object != nullptr &&
        object->isWidgetType()) {
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Notification);
    }
    return nullptr;
}

}  // namespace

SpokenNews::SpokenNews(QWidget* parent) : QWidget(parent) {
    InstallSpokenNewsAccessibility();
    setObjectName(QStringLiteral("SpokenNews"));
    setFocusPolicy(Qt::NoFocus);
    hide();
}

void SpokenNews::Tell(const QString& text) {
    if (text.isEmpty()) {
        return;
    }
    // Qt tells of the new name, which a screen reader ignores away from the focus; a
    // notification's appearance is what it reads out. The same text again is new news: the
    // dice may well show the same faces twice.
    setAccessibleName(text);
    if (QAccessible::isActive()) {
        QAccessibleEvent shown(this, QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&shown);
    }
}

void InstallSpokenNewsAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(SpokenNewsFactory);
        return true;
    }();
    (void)installed;
}

}  // namespace vandrel
