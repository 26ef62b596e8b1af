#include "ui/widgets/spoken_news.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QTimer>
#include <algorithm>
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
    WatchWindow();
}

void SpokenNews::Tell(const QString& text) {
    if (text.isEmpty()) {
        return;
    }
    waiting_.append(text);
    WatchWindow();
    if (window()->isActiveWindow()) {
        tellWaiting_->start(MsUntilSettled());
        return;
    }
    if (!tellWaiting_->isActive() || tellWaiting_->interval() < kActivationWaitMs) {
        tellWaiting_->start(kActivationWaitMs);
    }
}

void SpokenNews::TellBeforeFocusMove(const QString& text) {
    if (text.isEmpty()) {
        return;
    }
    WatchWindow();
    if (window()->isActiveWindow() && waiting_.isEmpty() && MsUntilSettled() == 0) {
        Announce(text);
        return;
    }
    Tell(text);
}

void SpokenNews::WatchWindow() {
    // The window of the moment: the panel may have moved into another since it was made.
    if (watchedWindow_ != window()) {
        watchedWindow_ = window();
        window()->installEventFilter(this);
        activeSince_.invalidate();
    }
}

int SpokenNews::MsUntilSettled() const {
    // A window that was active before the news watched it has long settled.
    if (!activeSince_.isValid()) {
        return 0;
    }
    return static_cast<int>(std::max<qint64>(0, kSettleMs - activeSince_.elapsed()));
}

bool SpokenNews::eventFilter(QObject* watched, QEvent* event) {
    if (watched != window() || event->type() != QEvent::ActivationChange) {
        return false;
    }
    if (window()->isActiveWindow()) {
        activeSince_.start();
        // After the activation has run its course and settled: the screen reader has heard of
        // the window and its focus before it hears the news.
        if (!waiting_.isEmpty()) {
            tellWaiting_->start(kSettleMs);
        }
    } else if (!waiting_.isEmpty()) {
        // Taken away again before the news was told: it waits for the next activation.
        tellWaiting_->start(kActivationWaitMs);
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
