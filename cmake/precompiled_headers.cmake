# Qt's and GoogleTest's headers are most of what a unit of this project parses, so they are
# precompiled: once per library, and once per folder of tests that link the same libraries (Qt
# Test defines the folder as a macro).
# GCC uses a precompiled header only where the compiler's options and the macros it tests are the
# same as when it was made; CMake adds -Winvalid-pch, so with -Werror a mismatch stops the build.
# Without them (-DVANDREL_PRECOMPILED_HEADERS=OFF) a build shows that every file includes what it
# uses.
option(VANDREL_PRECOMPILED_HEADERS "Precompile Qt's and GoogleTest's headers" ON)

# The headers most units include; a short list loads faster than Qt's module headers would.
set(VANDREL_PCH_STD <algorithm> <array> <functional> <memory> <optional> <string> <vector>)
set(VANDREL_PCH_QT_CORE ${VANDREL_PCH_STD} <QByteArray> <QCoreApplication> <QDir> <QFile>
                        <QFileInfo> <QList> <QObject> <QString> <QStringList>)
set(VANDREL_PCH_QT_WIDGETS
    ${VANDREL_PCH_QT_CORE} <QEvent> <QLocale> <QPointer> <QTimer> <QVariant>
    <QAccessible> <QColor> <QFont> <QFontMetrics> <QGuiApplication> <QIcon> <QKeyEvent>
    <QMouseEvent> <QPainter> <QScreen>
    <QAbstractButton> <QAccessibleWidget> <QAction> <QApplication> <QBoxLayout> <QDialog>
    <QGroupBox> <QLabel> <QLineEdit> <QMainWindow> <QMenu> <QProgressBar> <QPushButton>
    <QSlider> <QStatusBar> <QStyle> <QTableView> <QWidget>)
set(VANDREL_PCH_QT_TEST <QSignalSpy> <QTemporaryDir> <QTest>)
set(VANDREL_PCH_GTEST ${VANDREL_PCH_STD} <gtest/gtest.h>)

# vandrel_precompile(target headers...): the target precompiles the headers for its own units.
function(vandrel_precompile target)
    if(VANDREL_PRECOMPILED_HEADERS)
        target_precompile_headers(${target} PRIVATE ${ARGN})
    endif()
endfunction()

# vandrel_reuse_precompiled(donor targets...): the targets use the donor's precompiled headers.
function(vandrel_reuse_precompiled donor)
    if(VANDREL_PRECOMPILED_HEADERS)
        foreach(target IN LISTS ARGN)
            target_precompile_headers(${target} REUSE_FROM ${donor})
        endforeach()
    endif()
endfunction()
