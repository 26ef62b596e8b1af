#pragma once

#include <QColor>
#include <deque>
#include <optional>
#include <vector>

#include "ui/statistics/colour_chooser.h"

namespace vandrel {

// Stands in for the colour dialog: remembers the colour each request started from and answers
// from a script; an empty script answers as a cancelled dialog.
class ScriptedColourChooser final : public ColourChooser {
public:
    std::deque<std::optional<QColor>> answers;
    std::vector<QColor> requests;

    std::optional<QColor> ChooseColour(const QColor& initial) override {
        requests.push_back(initial);
        if (answers.empty()) {
            return std::nullopt;
        }
        std::optional<QColor> answer = answers.front();
        answers.pop_front();
        return answer;
    }
};

}  // namespace vandrel
