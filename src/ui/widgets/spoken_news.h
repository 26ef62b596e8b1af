#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

class QTimer;

namespace vandrel {

// News for a screen reader about something the window shows but the keyboard focus is not on: a
// roll, the dice a suggestion set aside, a write-down, the computer's moves. Screen readers speak
// only the focused control's changes; a notification that appears is read wherever the focus is.
// The widget is never drawn: what it says is already on the screen.
class SpokenNews : public QWidget {
    Q_OBJECT

public:
    // How long news of a window that is not active waits for it to become active: long enough
    // for a window manager on a busy machine, short enough that news of a window that stays in
    // the background is still told while it is news.
    static constexpr int kActivationWaitMs = 1500;

    explicit SpokenNews(QWidget* parent);

    // The text becomes the notification's name, and assistive technology hears it appear, once
    // the event that brought the news has run its course. News of a window that is not active
    // waits until the window is active or kActivationWaitMs have passed: a screen reader cuts
    // what it says when a window becomes active to read that window, and a window asked to come
    // forward becomes active a moment later. News told meanwhile is told as one: a screen
    // reader reads the notification's name when it gets to the event, and would hear the
    // last news as often as there were news.
    void Tell(const QString& text);
    QString LastNews() const { return accessibleName(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Announce(const QString& text);
    void TellWaiting();

    QStringList waiting_;
    QTimer* tellWaiting_;
};

// Makes Qt present every SpokenNews as a notification; safe to call more than once.
void InstallSpokenNewsAccessibility();

}  // namespace vandrel
