#pragma once

#include <QString>
#include <optional>

class QWidget;

namespace vandrel {

// Asks the user which file to open or where to save. The program shows the platform's file
// dialogs; tests answer from a script.
class FileChooser {
public:
    virtual ~FileChooser() = default;

    // A file to read, of the kinds the filter names (as QFileDialog takes it); nothing when the
    // user cancels.
    virtual std::optional<QString> FileToOpen(const QString& caption, const QString& filter) = 0;

    // Where to save, among the kinds the filter names; `chosenFilter` starts at the kind
    // proposed and returns the kind the user chose. Nothing when the user cancels.
    virtual std::optional<QString> FileToSave(const QString& caption, const QString& proposal,
                                              const QString& filter, QString& chosenFilter) = 0;

protected:
    FileChooser() = default;
    FileChooser(const FileChooser&) = default;
    FileChooser& operator=(const FileChooser&) = default;
};

// The platform's file dialogs over the given window.
class DialogFileChooser final : public FileChooser {
public:
    explicit DialogFileChooser(QWidget* parent) : parent_(parent) {}

    std::optional<QString> FileToOpen(const QString& caption, const QString& filter) override;
    std::optional<QString> FileToSave(const QString& caption, const QString& proposal,
                                      const QString& filter, QString& chosenFilter) override;

private:
    QWidget* parent_;
};

}  // namespace vandrel
