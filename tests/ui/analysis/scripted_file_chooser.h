#pragma once

#include <QString>
#include <QStringList>
#include <deque>
#include <optional>

#include "ui/analysis/file_chooser.h"

namespace vandrel::testing {

// Answers the window's file questions from a script, first in first out, and remembers what was
// asked; once the script is used up, every question is cancelled.
class ScriptedFileChooser final : public FileChooser {
public:
    struct Answer {
        std::optional<QString> path;
        QString filter;  // the kind chosen; empty keeps the one proposed
    };

    std::deque<Answer> answers;
    QStringList captions;
    QStringList filters;

    std::optional<QString> FileToOpen(const QString& caption, const QString& filter) override {
        QString ignored;
        return Next(caption, filter, ignored);
    }

    std::optional<QString> FileToSave(const QString& caption, const QString&, const QString& filter,
                                      QString& chosenFilter) override {
        return Next(caption, filter, chosenFilter);
    }

private:
    std::optional<QString> Next(const QString& caption, const QString& filter, QString& chosen) {
        captions << caption;
        filters << filter;
        if (answers.empty()) {
            return std::nullopt;
        }
        Answer answer = answers.front();
        answers.pop_front();
        if (!answer.filter.isEmpty()) {
            chosen = answer.filter;
        }
        return answer.path;
    }
};

}  // namespace vandrel::testing
