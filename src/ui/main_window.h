#pragma once

#include <QMainWindow>
#include <array>
#include <cstdint>
#include <memory>

#include "support/config_file.h"
#include "ui/die_image.h"
#include "ui/panel_registry.h"

class QAction;
class QActionGroup;
class QPlainTextEdit;
class QScrollArea;
class QStatusBar;
class QToolBar;

namespace vandrel {

class AnchoredArea;
class GameContext;
class PlayPanel;
class ScoreSheet;
class ShapeWidget;

// The main window: the score sheet on the left, seat 0's play panel on the right, the commands in
// the toolbar and the menu, hints in the status bar. It owns what both seats share: the sheet,
// the current totals, the die faces and the names file.
class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    static constexpr QSize kClientSize{432, 577};
    // The smallest size of the whole window, frame and title bar included.
    static constexpr QSize kMinimumOuterSize{329, 480};

    // Creating the window seeds the dice, opens the names file, writes the help page if it is
    // missing and starts seat 0's game.
    explicit MainWindow(GameContext& context, QWidget* parent = nullptr);
    ~MainWindow() override;

    // Appends the seat's new total, the previous one plus the value, to its column and returns
    // it; 0, with nothing written, when the sheet shows no column for the seat.
    int32_t AddToScore(int32_t seat, int32_t value);
    std::array<int32_t, kMaxSeats> SeatTotals{};

    ScoreSheet& Sheet() { return *StringGrid1; }
    PlayPanel& Panel() { return *Frame1; }
    ConfigFile& Config() { return *ConfigFile_; }
    const FacePictures& Faces() const { return faces_; }
    QStringList HelpLines() const;

    // Commands.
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
    void FormActivate();

protected:
    void changeEvent(QEvent* event) override;
    bool event(QEvent* event) override;

private:
    void CreateClientArea();
    void CreateCommands();
    void ApplyMinimumOuterSize();
    // A name that cannot be stored has been reported by the names file; the mode is switched
    // all the same, so the result is not needed.
    void SetPlayerName(PlayPanel& panel, const char* key, const char* defaultName);
    void CheckModeButton(const char* actionName);

    GameContext& context_;
    std::unique_ptr<ConfigFile> ConfigFile_;
    FacePictures faces_{};

    AnchoredArea* client_ = nullptr;
    QToolBar* ToolBar1 = nullptr;
    QStatusBar* StatusBar = nullptr;
    ShapeWidget* Shape2 = nullptr;
    ScoreSheet* StringGrid1 = nullptr;
    PlayPanel* Frame1 = nullptr;
    QScrollArea* PanelScroller = nullptr;
    QPlainTextEdit* HlpMemo = nullptr;
    QActionGroup* modeGroup_ = nullptr;
};

}  // namespace vandrel
