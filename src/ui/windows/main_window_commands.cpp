// The main window's commands: the actions with their captions, hints and shortcuts, the main
// menu and the toolbar.
#include <QAction>
#include <QActionGroup>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>

#include "ui/icons/command_icons.h"
#include "ui/widgets/hint_text.h"
#include "ui/windows/command_keys.h"
#include "ui/windows/main_window.h"

namespace vandrel {

namespace {

// One row of texts for MakeAction, filled in place by a braced list, so the order of the members
// matters. The name is read as Latin-1 and must stay plain ASCII; caption and hint are read as
// UTF-8 and may hold umlauts, as in "Highscore &löschen...".
struct CommandText {
    const char* name;
    const char* caption;
    const char* hint;  // tooltip "|" status bar text
    // An empty sequence, written {} in the lists below, leaves the command without a key.
    QKeySequence shortcut;
};

// Builds an action owned by the given widget, which deletes it with itself; callers keep plain
// pointers. Without an icon the action shows its caption alone, as the statistics command does.
QAction* MakeAction(QWidget& owner, const CommandText& text, std::optional<CommandIcon> icon) {
    auto* action = new QAction(QString::fromUtf8(text.caption), &owner);
    action->setObjectName(QLatin1String(text.name));
    ApplyHint(*action, QString::fromUtf8(text.hint));
    action->setShortcut(text.shortcut);
    if (icon) {
        action->setIcon(MakeCommandIcon(*icon));
    }
    // A shortcut works only while its action belongs to some widget. Adding it to the owner keeps
    // the key alive even for a command that stands in no menu or toolbar, such as the one behind
    // F1.
    owner.addAction(action);
    return action;
}

// Names the button the toolbar made for the action. The action must already be in that toolbar:
// otherwise widgetForAction returns null, and null is dereferenced here.
void NameToolButton(QToolBar& toolBar, QAction& action, const char* name) {
    toolBar.widgetForAction(&action)->setObjectName(QLatin1String(name));
}

}  // namespace

// Runs after CreateClientArea, which creates the toolbar filled here. Each action is made and
// connected first, then placed; one action placed in both menu and toolbar keeps the two in step.
void MainWindow::CreateCommands() {
    QAction* neu = MakeAction(
        *this, {"Neu1", "&Neu", "Neu|Neues Spiel starten", QKeySequence(Qt::CTRL | Qt::Key_N)},
        CommandIcon::NewGame);
    // Asks for a new game for both seats by signal; FileNew1Execute would restart only this
    // window's panel.
    connect(neu, &QAction::triggered, this, &MainWindow::FileNewAlleExecute);

    QAction* exit = MakeAction(*this, {"FileExit1", "&Beenden", "Beenden|Brisel beenden", {}},
                               CommandIcon::Exit);
    connect(exit, &QAction::triggered, this, &MainWindow::FileExit1Execute);
    // The menu item has a status bar text of its own.
    QAction* exitItem = MakeAction(*this, {"Beenden1", "&Beenden", "Beenden|Programm beenden", {}},
                                   CommandIcon::Exit);
    connect(exitItem, &QAction::triggered, this, &MainWindow::FileExit1Execute);

    QAction* onePlayer =
        MakeAction(*this,
                   {"ActionSpieler1", "&Ein Spieler", "Ein Spieler|Spiel mit einem Spieler",
                    QKeySequence(Qt::Key_F3)},
                   CommandIcon::OnePlayer);
    connect(onePlayer, &QAction::triggered, this, &MainWindow::ToolButtonSpieler1Click);
    QAction* twoPlayers =
        MakeAction(*this,
                   {"ActionSpieler2", "&Zwei Spieler", "Zwei Spieler|Spiel mit zwei Spielern",
                    QKeySequence(Qt::Key_F2)},
                   CommandIcon::TwoPlayers);
    connect(twoPlayers, &QAction::triggered, this, &MainWindow::ToolButtonSpieler2Click);
    QAction* demo = MakeAction(*this,
                               {"ActionDemo1", "&Demo", "Demo|Computer spielt alleine",
                                QKeySequence(Qt::SHIFT | Qt::Key_F3)},
                               CommandIcon::Demo);
    connect(demo, &QAction::triggered, this, &MainWindow::ToolButtonDemoClick);
    QAction* againstComputer = MakeAction(
        *this,
        {"ActionSpielerComputer1", "&Spieler gegen Computer",
         "Spieler - Computer|Spieler gegen Computer", QKeySequence(Qt::SHIFT | Qt::Key_F2)},
        CommandIcon::PlayerAgainstComputer);
    connect(againstComputer, &QAction::triggered, this,
            &MainWindow::ToolButtonSpielerComputerClick);
    modeGroup_ = new QActionGroup(this);
    // Checking one mode releases the one before it, so CheckModeButton never has to uncheck
    // anything.
    modeGroup_->setExclusive(true);
    for (QAction* mode : {onePlayer, twoPlayers, demo, againstComputer}) {
        mode->setCheckable(true);
        modeGroup_->addAction(mode);
    }
    // The slots hang on triggered, which setChecked does not emit. Neither this line nor
    // CheckModeButton therefore asks for a mode change; only the user's choice does.
    onePlayer->setChecked(true);
    // CheckModeButton uses the mode's numeric value as the index here, so this order must follow
    // GameMode and not the toolbar, where demo stands third: value 2 puts down againstComputer,
    // value 3 demo. A further mode also needs a larger array in the header.
    modeActions_ = {onePlayer, twoPlayers, againstComputer, demo};

    QAction* options = MakeAction(
        *this,
        {"Options1", "&Optionen...", "Optionen|Optionen", QKeySequence(Qt::ALT | Qt::Key_Return)},
        CommandIcon::Options);
    connect(options, &QAction::triggered, this, &MainWindow::Options1Execute);
    QAction* highscore = MakeAction(
        *this,
        {"ActionHigh1", "Highscore", "Highscore|Bestenliste anzeigen", QKeySequence(Qt::Key_F11)},
        CommandIcon::Highscore);
    connect(highscore, &QAction::triggered, this, &MainWindow::Highscore1Click);
    QAction* clearHighscore = MakeAction(
        *this,
        {"HighscoreLoeschen1", "Highscore &löschen...", "Highscore löschen|Bestenliste löschen",
         QKeySequence(Qt::CTRL | Qt::Key_Delete)},
        CommandIcon::ClearHighscore);
    // The slot asks for confirmation before it emits the request, so the key alone deletes
    // nothing.
    connect(clearHighscore, &QAction::triggered, this, &MainWindow::HighscoreLoeschen1Click);
    QAction* statistics = MakeAction(
        *this,
        {"ActionStatstik1",
         "&Statstik Autospiel",
         "Statistik Autospiel|Der Computer spielt automatisch und erzeugt eine Statistik",
         {}},
        std::nullopt);
    connect(statistics, &QAction::triggered, this, &MainWindow::ActionStatstik1Execute);

    // The help command is reached by its shortcut alone: its toolbar button and menu item exist
    // but are hidden.
    QAction* help = MakeAction(*this,
                               {"Hilfe1", "&Hilfe", "Hilfe|Hilfe zu Brisel im Webbrowser anzeigen",
                                QKeySequence(Qt::Key_F1)},
                               CommandIcon::Help);
    connect(help, &QAction::triggered, this, &MainWindow::Hilfe1Execute);
    // A separate action, because Qt switches off the shortcut of an invisible one: F1 has to sit
    // on the visible action above.
    QAction* hiddenHelp = MakeAction(
        *this, {"HilfeEintrag1", "&Hilfe", "Hilfe|Hilfe zu Brisel im Webbrowser anzeigen", {}},
        CommandIcon::Help);
    // Hides the toolbar button and the menu item together, as both come from this one action.
    hiddenHelp->setVisible(false);
    connect(hiddenHelp, &QAction::triggered, this, &MainWindow::Hilfe1Execute);

    QAction* about =
        MakeAction(*this,
                   {"HelpAbout1",
                    "&Info...",
                    "Info|Anzeige von Informationen, Versionsnummer und Copyright-Vermerk",
                    {}},
                   CommandIcon::Info);
    connect(about, &QAction::triggered, this, &MainWindow::HelpAbout1Execute);

    QMenu* game = menuBar()->addMenu(QStringLiteral("&Spiel"));
    game->setObjectName(QStringLiteral("Spiel1"));
    // A menu's own entry in the menu bar is an action too, so it can carry a hint like any
    // command.
    ApplyHint(*game->menuAction(), QStringLiteral("Dateibefehle"));
    game->addAction(neu);
    game->addSeparator();
    game->addAction(exitItem);

    QMenu* extras = menuBar()->addMenu(QStringLiteral("E&xtras"));
    extras->setObjectName(QStringLiteral("Extras1"));
    extras->addAction(options);
    extras->addSeparator();
    extras->addAction(highscore);
    extras->addAction(clearHighscore);
    extras->addSeparator();
    extras->addAction(statistics);
    // Kept for ExtrasMenu(), which dereferences it and so may be called only after this point.
    extras_ = extras;

    QMenu* helpMenu = menuBar()->addMenu(QStringLiteral("&Hilfe"));
    helpMenu->setObjectName(QStringLiteral("Hilfe2"));
    ApplyHint(*helpMenu->menuAction(), QStringLiteral("Hilfethemen"));
    helpMenu->addAction(hiddenHelp);
    helpMenu->addAction(about);

    ToolBar1->addAction(neu);
    // Buttons exist only from addAction on, so each name follows directly after its own action.
    NameToolButton(*ToolBar1, *neu, "ToolButton9");
    ToolBar1->addAction(exit);
    ToolBar1->addSeparator();
    ToolBar1->addAction(onePlayer);
    NameToolButton(*ToolBar1, *onePlayer, "ToolButtonSpieler1");
    ToolBar1->addAction(twoPlayers);
    NameToolButton(*ToolBar1, *twoPlayers, "ToolButtonSpieler2");
    ToolBar1->addAction(demo);
    NameToolButton(*ToolBar1, *demo, "ToolButtonDemo");
    ToolBar1->addAction(againstComputer);
    NameToolButton(*ToolBar1, *againstComputer, "ToolButtonSpielerComputer");
    ToolBar1->addSeparator();
    ToolBar1->addAction(options);
    ToolBar1->addAction(highscore);
    ToolBar1->addSeparator();
    ToolBar1->addAction(hiddenHelp);
    ToolBar1->addAction(about);

    // Comes last: it is given only the window, whose action list now holds all the commands made
    // above.
    MakeCommandKeysGameWide(*this);
}

}  // namespace vandrel
