/*
 * Builds a modal Qt file dialog from the caller's options and returns the chosen paths. The three
 * public methods all go through Run and differ in the accept mode and file mode they pass. The two
 * single-file methods take the first path and turn a cancelled dialog's empty list into a null
 * string.
 */
#include "common/desktop/QtFileDialogs.h"

#include <QFileDialog>

namespace {

QStringList NameFilters(const FileDialogs::Filters& filters) {
    QStringList names;
    for (const auto& [description, patterns] : filters) {
        // Qt reads the patterns from the brackets at the end of each filter's text.
        QString spaced = patterns;
        // Qt separates patterns by spaces, so "Images" with "*.png;*.jpg" becomes "Images (*.png
        // *.jpg)".
        spaced.replace(QLatin1Char(';'), QLatin1Char(' '));
        names << QStringLiteral("%1 (%2)").arg(description, spaced);
    }
    return names;
}

QStringList Run(QWidget* owner, const FileDialogs::Options& options, QFileDialog::AcceptMode accept,
                QFileDialog::FileMode mode) {
    QFileDialog dialog(owner, options.title);
    dialog.setAcceptMode(accept);
    dialog.setFileMode(mode);
    const QStringList filters = NameFilters(options.filters);
    dialog.setNameFilters(filters);
    // An index outside the list, such as -1, leaves the dialog on its own initial filter.
    if (options.selectedFilter >= 0 && options.selectedFilter < filters.size()) {
        dialog.selectNameFilter(filters.at(options.selectedFilter));
    }
    dialog.setDefaultSuffix(options.defaultSuffix);
    if (dialog.exec() != QDialog::Accepted) {
        return {};
    }
    return dialog.selectedFiles();
}

} // namespace

QtFileDialogs::QtFileDialogs(QWidget* owner)
    : m_owner(owner) {}

QStringList QtFileDialogs::OpenFiles(const Options& options) {
    return Run(m_owner, options, QFileDialog::AcceptOpen, QFileDialog::ExistingFiles);
}

QString QtFileDialogs::OpenFile(const Options& options) {
    // AnyFile also accepts the typed name of a file that does not exist.
    const QStringList chosen = Run(m_owner, options, QFileDialog::AcceptOpen, QFileDialog::AnyFile);
    return chosen.isEmpty() ? QString() : chosen.first();
}

QString QtFileDialogs::SaveFile(const Options& options) {
    const QStringList chosen = Run(m_owner, options, QFileDialog::AcceptSave, QFileDialog::AnyFile);
    return chosen.isEmpty() ? QString() : chosen.first();
}
