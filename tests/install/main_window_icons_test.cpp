// The main window carries the program's icon, and every command a person can see on the toolbar
// shows a picture of its own.
#include <QAction>
#include <QTest>
#include <QToolBar>

#include "game_fixture.h"
#include "ui/icons/command_icons.h"

namespace vandrel {
namespace {

QImage Picture(const QIcon& icon) {
    return icon.pixmap(QSize(32, 32), 1.0).toImage().convertToFormat(QImage::Format_ARGB32);
}

}  // namespace

class MainWindowIconsTest : public QObject {
    Q_OBJECT

private slots:
    void windowShowsTheProgramIcon() {
        testing::GameFixture game;
        QVERIFY(!game.main->windowIcon().isNull());
        QCOMPARE(Picture(game.main->windowIcon()), Picture(ApplicationIcon()));
    }

    void everyToolbarCommandHasAPictureOfItsOwn() {
        testing::GameFixture game;
        auto* toolBar = game.main->findChild<QToolBar*>(QStringLiteral("ToolBar1"));
        QVERIFY(toolBar != nullptr);
        QList<QAction*> shown;
        for (QAction* action : toolBar->actions()) {
            if (!action->isSeparator() && action->isVisible()) {
                shown.append(action);
            }
        }
        QVERIFY(!shown.isEmpty());
        for (qsizetype i = 0; i < shown.size(); ++i) {
            const QImage picture = Picture(shown[i]->icon());
            QVERIFY2(!shown[i]->icon().isNull(), qPrintable(shown[i]->objectName()));
            for (qsizetype j = 0; j < i; ++j) {
                QVERIFY2(picture != Picture(shown[j]->icon()),
                         qPrintable(shown[i]->objectName() + QStringLiteral(" looks like ") +
                                    shown[j]->objectName()));
            }
        }
    }
};

}  // namespace vandrel

QTEST_MAIN(vandrel::MainWindowIconsTest)
#include "main_window_icons_test.moc"
