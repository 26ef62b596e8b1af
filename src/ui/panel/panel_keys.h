#pragma once

#include <QObject>
#include <vector>

class QFocusEvent;

namespace vandrel {

class DieImage;
class PlayPanel;

// Keyboard play at a play panel, whenever the focus is in the panel but not in a text field:
// the digit keys 1 .. number of dice act like a click on that die, Space presses the roll button,
// V asks for a suggestion and A writes down while "&Aufschreiben" is enabled. Enter presses the
// focused button, and the roll button where no button has the focus. Tab and the arrow keys move
// the focus through the dice in the order of their places: the cup's dice by number, then the
// table's. The name field keeps its keys, and gets the focus only when the player puts it there.
class PanelKeys : public QObject {
    Q_OBJECT

public:
    explicit PanelKeys(PlayPanel& panel);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool FocusMoved(QObject* watched, const QFocusEvent& event);
    bool KeyPressed(int key);
    void PickDie(int dieNumber);
    void MoveDieFocus(int step);
    std::vector<DieImage*> DiceInFocusOrder() const;

    PlayPanel& panel_;
    // The panel's name field, known apart from the panel: while the panel is taken down its
    // children lose the focus after the panel itself is no longer a PlayPanel.
    QWidget* const editName_;
    bool focusPassedOn_ = false;
    bool nameHeldFocusWhenLeft_ = false;
};

}  // namespace vandrel
