#pragma once

#include <QElapsedTimer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <array>
#include <cstddef>

class QTimer;

namespace vandrel {

// One piece of news as assistive technology sees it: a notification named with its text.
class SpokenNewsItem : public QWidget {
    Q_OBJECT

public:
    using QWidget::QWidget;
};

// News for a screen reader about something the window shows but the keyboard focus is not on: a
// roll, the dice a suggestion set aside, a write-down, the computer's moves. Screen readers speak
// only the focused control's changes; a notification that appears is read wherever the focus is.
// The widget is never drawn: what it says is already on the screen.
//
// Each piece of news is told by the next of a few notifications in turn: a screen reader reads a
// notification's name when it gets to the event, which may be after the next news on a busy
// machine, and a notification renamed meanwhile would be heard with the newer text.
class SpokenNews : public QWidget {
    Q_OBJECT

public:
    // How long news of a window that is not active waits for it to become active: long enough
    // for a window manager on a busy machine, short enough that news of a window that stays in
    // the background is still told while it is news.
    static constexpr int kActivationWaitMs = 1500;
    // How long a window must have been active before its news is told: a window that has just
    // become active brings a burst of events (its focus, the dice, the sheet), and a window
    // manager may still hand the focus back and forth once more. A screen reader that falls
    // behind such a burst drops what it deems unimportant, news among it, and a window that
    // loses the activation meanwhile is read anew.
    static constexpr int kSettleMs = 400;

    explicit SpokenNews(QWidget* parent);

    // The text becomes the notification's name, and assistive technology hears it appear, once
    // the event that brought the news has run its course. News of a window that is not active
    // waits until the window is active or kActivationWaitMs have passed: a screen reader cuts
    // what it says when a window becomes active to read that window, and a window asked to come
    // forward becomes active a moment later. Once active, the window must have stayed so for
    // kSettleMs. News told meanwhile is told as one: a screen reader reads the notification's
    // name when it gets to the event, and would hear the last news as often as there were news.
    void Tell(const QString& text);
    // News that comes with a move of the focus, told before the focus moves: a screen reader
    // reads both in the order it hears of them, and the news is what the player waits for. In a
    // window that is not active and settled, or behind news still waiting, it is told as Tell
    // tells it.
    void TellBeforeFocusMove(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Announce(const QString& text);
    void TellWaiting();
    void WatchWindow();
    // How long until the active window has been active for kSettleMs; 0 once it has.
    int MsUntilSettled() const;

    static constexpr std::size_t kItems = 8;

    QStringList waiting_;
    QTimer* tellWaiting_;
    // Since when the window is active, as far as the news has watched it.
    QElapsedTimer activeSince_;
    QObject* watchedWindow_ = nullptr;
    std::array<SpokenNewsItem*, kItems> items_{};
    std::size_t nextItem_ = 0;
};

// Makes Qt present every SpokenNewsItem as a notification; safe to call more than once.
void InstallSpokenNewsAccessibility();

}  // namespace vandrel
