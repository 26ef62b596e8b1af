// Not a test: plays 100,000 games in the statistics window and saves both pages as pictures for
// the documentation. Usage: statistics_screenshot <folder>

#include <QApplication>
#include <QDir>
#include <QTabWidget>
#include <QTest>

#include "window_fixture.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    const QDir folder(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));

    vandrel::WindowFixture f;  // its generator's fixed seed gives the same pictures every time
    f.Start(QStringLiteral("100000"));

    auto* pages = f.Child<QTabWidget>("PageControl1");
    pages->setCurrentIndex(0);
    QApplication::processEvents();
    const bool diagram =
        f.window->grab().save(folder.filePath(QStringLiteral("statistics-diagram.png")));
    pages->setCurrentIndex(1);
    QApplication::processEvents();
    const bool numbers =
        f.window->grab().save(folder.filePath(QStringLiteral("statistics-numbers.png")));
    return diagram && numbers ? 0 : 1;
}
