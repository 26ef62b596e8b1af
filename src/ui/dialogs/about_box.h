#pragma once

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;

namespace vandrel {

class GameContext;
class LinkLabel;

// "Info": the program's name and version, the author line, the licence, and links to the
// program's web page and to the author's mail address where the project has them.
class AboutBox : public QDialog {
    Q_OBJECT

public:
    static constexpr QSize kClientSize{301, 167};

    explicit AboutBox(GameContext& context, QWidget* parent = nullptr);
    ~AboutBox() override;

    void LabelWWWClick();
    void LabelMailClick();

    // Shows the links to these addresses; an empty address leaves its link out.
    void SetAddresses(const QString& webAddress, const QString& mailAddress);

public slots:
    // Escape closes the box with the OK button's result.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void CreateControls();

    QFrame* Panel1;
    QLabel* ProgramIcon;
    QLabel* LabelEng;
    QLabel* LabelAutor;
    QLabel* LabelLizenz;
    LinkLabel* LabelWWW;
    LinkLabel* LabelMail;
    QPushButton* OKButton;

    GameContext& context_;
};

}  // namespace vandrel
