#pragma once

#include <QMainWindow>
#include <array>
#include <cstdint>
#include <memory>

#include "play/game_mode.h"
#include "ui/widgets/die_image.h"

class QAction;
class QActionGroup;
class QMenu;
class QScrollArea;
class QStatusBar;
class QToolBar;
class QTimer;

namespace vandrel {

class AnchoredArea;
class GameContext;
class GameSession;
class PlayPanel;
class ScoreSheet;
class ShapeWidget;

// The main window: the score sheet on the left, seat 0's play panel on the right, the commands in
// the toolbar and the menu, hints in the status bar. It owns what both seats share: the sheet and
// the die faces; the score book, the sheet's texts and the names file are the session's.
class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    static constexpr QSize kClientSize{432, 577};
    // The smallest size of the whole window, frame and title bar included.
    static constexpr QSize kMinimumOuterSize{329, 480};

    // Creating the window seeds the dice, opens the names file, writes the help page if it is
    // missing and starts seat 0's game.
    MainWindow(GameContext& context, GameSession& session, QWidget* parent = nullptr);
    ~MainWindow() override;

    ScoreSheet& Sheet() { return *StringGrid1; }
    PlayPanel& Panel() { return *Frame1; }
    QMenu& ExtrasMenu() { return *extras_; }
    const FacePictures& Faces() const { return faces_; }

    // Where the platform cannot place windows (Wayland), the opponent's window stands inside this
    // one, right of the client area; the window grows by its width while it is shown.
    void DockBeside(QWidget& side);

    // Puts the mode's toolbar button down (the four are one group).
    void CheckModeButton(GameMode mode);

    // Commands. The mode commands, the new game for both seats, the options and the activation
    // are asked for by the signals below; the window does not carry them out itself.
    void FileNew1Execute();
    void FileNewAlleExecute();
    void ToolButtonSpieler1Click();
    void ToolButtonSpieler2Click();
    void ToolButtonDemoClick();
    void ToolButtonSpielerComputerClick();
    void Options1Execute();
    void FileExit1Execute();
    void Highscore1Click();
    void HighscoreLoeschen1Click();
    void Hilfe1Execute();
    void HelpAbout1Execute();
    void ActionStatstik1Execute();
    void FormActivate();

signals:
    void modeRequested(vandrel::GameMode mode);
    void newGameForBothRequested();
    void optionsRequested();
    void activated();
    void highscoreRequested();
    void highscoreClearRequested();
    void aboutRequested();
    void statisticsRequested();
    // The window manager has framed the shown window and placed it where it stays: its frame
    // geometry is now the one on the screen, and the window fits the screen with that frame.
    void frameSettled();

public:
    bool IsFrameSettled() const { return frameSettled_; }

protected:
    void changeEvent(QEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateClientArea();
    void CreateCommands();
    void ApplyMinimumOuterSize();
    // Fits the window with this frame round it into its screen; true when it changed its
    // geometry.
    bool FitIntoScreen(const QMargins& frameMargins);
    // The frame the platform has put round the window; before the window manager has framed it,
    // none.
    QMargins FrameMargins() const;
    void WaitForTheFrameToSettle();
    void FrameMayHaveSettled();

    GameContext& context_;
    GameSession& session_;
    FacePictures faces_{};

    AnchoredArea* client_ = nullptr;
    QToolBar* ToolBar1 = nullptr;
    QStatusBar* StatusBar = nullptr;
    ShapeWidget* Shape2 = nullptr;
    ScoreSheet* StringGrid1 = nullptr;
    PlayPanel* Frame1 = nullptr;
    QScrollArea* PanelScroller = nullptr;
    QActionGroup* modeGroup_ = nullptr;
    // The mode commands' actions in the order of GameMode.
    std::array<QAction*, 4> modeActions_{};
    QMenu* extras_ = nullptr;
    QWidget* docked_ = nullptr;
    // Fitted into the screen when first shown, with a guessed frame, and again once the window
    // manager's frame is known.
    bool fitted_ = false;
    bool fittedToFrame_ = false;
    bool frameSettled_ = false;
    // Restarted by every move and resize until the window stands still.
    QTimer* settleTimer_ = nullptr;
    int settleWaits_ = 0;
};

}  // namespace vandrel
