#pragma once

#include <QString>
#include <QWidget>

namespace vandrel {

// News for a screen reader about something the window shows but the keyboard focus is not on: a
// roll, the dice a suggestion set aside, a write-down, the computer's moves. Screen readers speak
// only the focused control's changes; a notification that appears is read wherever the focus is.
// The widget is never drawn: what it says is already on the screen.
class SpokenNews : public QWidget {
    Q_OBJECT

public:
    explicit SpokenNews(QWidget* parent);

    // The text becomes the notification's name, and assistive technology hears it appear.
    void Tell(const QString& text);
    QString LastNews() const { return accessibleName(); }
};

// Makes Qt present every SpokenNews as a notification; safe to call more than once.
void InstallSpokenNewsAccessibility();

}  // namespace vandrel
