#include "ui/widgets/spoken_news.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QTimer>
#include <utility>

namespace vandrel {

namespace {

QAccessibleInterface* SpokenNewsFactory(const QString& className, QObject* object) {
    if (className == QLatin1String(SpokenNewsItem::staticMetaObject.className()) &&
        object != nullptr && object->isWidgetType()) {
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Notification);
    }
    return nullptr;
}

}  // namespace

SpokenNews::SpokenNews(QWidget* parent) : QWidget(parent), tellWaiting_(new QTimer(this)) {
    InstallSpokenNewsAccessibility();
    setObjectName(QStringLiteral("SpokenNews"));
    setFocusPolicy(Qt::NoFocus);
    hide();
    tellWaiting_->setSingleShot(true);
    connect(tellWaiting_, &QTimer::timeout, this, &SpokenNews::TellWaiting);
    for (SpokenNewsItem*& item : items_) {
        item = new SpokenNewsItem(this);
        item->setFocusPolicy(Qt::NoFocus);
    }
}

void SpokenNews::Tell(const QString& text) {
    if (text.isEmpty()) {
        return;
    }
    waiting_.append(text);
    if (window()->isActiveWindow()) {
        tellWaiting_->start(0);
        return;
    }
    // The window of the moment: the panel may have moved into another since it was made.
    // Installed again, the filter is still called once.
    window()->installEventFilter(this);
    if (!tellWaiting_->isActive() || tellWaiting_->interval() == 0) {
        tellWaiting_->start(kActivationWaitMs);
    }
}

void SpokenNews::TellBeforeFocusMove(const QString& text) {
    if (text.isEmpty()) {
        return;
    }
    if (window()->isActiveWindow() && waiting_.isEmpty()) {
        Announce(text);
        return;
    }
    Tell(text);
}

bool SpokenNews::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window() && event->type() == QEvent::ActivationChange &&
        window()->isActiveWindow() && !waiting_.isEmpty()) {
        // After the activation has run its course: the screen reader has heard of the window
        // and its focus before it hears the news.
        tellWaiting_->start(0);
    }
    return false;
}

void SpokenNews::TellWaiting() {
    const QStringList waiting = std::exchange(waiting_, {});
    if (!waiting.isEmpty()) {
        Announce(waiting.join(QStringLiteral(". ")));
    }
}

void SpokenNews::Announce(const QString& text) {
    // Qt tells of the new name, which a screen reader ignores away from the focus; a
    // notification's appearance is what it reads out. The same text again is new news: the
    // dice may well show the same faces twice.
    lastNews_ = text;
    SpokenNewsItem* item = items_[nextItem_];
    nextItem_ = (nextItem_ + 1) % kItems;
    item->setAccessibleName(text);
    if (QAccessible::isActive()) {
        QAccessibleEvent shown(item, QAccessible::ObjectShow);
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
