#pragma once

#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <chrono>
#include <memory>

#include "doubles/recording_message_service.h"
#include "engine/auto_game.h"
#include "engine/random.h"
#include "engine/rule_settings.h"
#include "scripted_colour_chooser.h"
#include "support/game_fonts.h"
#include "support/qt_german.h"
#include "ui/statistics/statistics_window.h"

namespace vandrel {

// A statistics window on the offscreen screen with a recording message service and a scripted
// colour dialog, playing its own automatic game under its own rules (the defaults unless a test
// changes them) and drawing its runs' seeds from its own generator. Runs wait long enough to end
// within the click unless a test asks for the progress dialog.
struct WindowFixture {
    static constexpr uint64_t kSeed = 20240601;

    RecordingMessageService messages;
    ScriptedColourChooser colours;
    std::unique_ptr<TAutoGame> game = std::make_unique<TAutoGame>();  // too large for the stack
    RuleSettings rules;
    Random random{kSeed};
    std::unique_ptr<StatisticsWindow> window;

    WindowFixture() {
        InstallQtGermanTranslation();
        LoadWineFonts();
        window =
            std::make_unique<StatisticsWindow>(messages, *game, rules, random, nullptr, &colours);
        window->SetProgressDelay(std::chrono::minutes(10));
        window->show();
    }

    template <typename T>
    T* Child(const char* name) const {
        return window->findChild<T*>(QString::fromLatin1(name));
    }

    QComboBox* Combo(int number) const {
        return Child<QComboBox>(QStringLiteral("ComboBox%1").arg(number).toLatin1().constData());
    }

    void Start(const QString& games) const {
        Child<QLineEdit>("EditAnzSpiele")->setText(games);
        QTest::mouseClick(Child<QPushButton>("ButtonStart"), Qt::LeftButton);
    }

    QStringList MemoLines() const {
        return Child<QPlainTextEdit>("Memo1")->toPlainText().split(QLatin1Char('\n'));
    }

    // The diagram as painted by the window, on white like the panel behind it.
    QImage Diagram() const {
        QWidget* box = Child<QWidget>("PaintBox1");
        QImage image(box->size(), QImage::Format_RGB32);
        image.fill(Qt::white);
        box->render(&image);
        return image;
    }
};

}  // namespace vandrel
