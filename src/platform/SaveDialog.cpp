/*
 * Routes a save request to a replacement chooser when one is installed and to Qt's file dialog
 * otherwise; the two public functions share one process-wide slot for it.
 */
#include "platform/SaveDialog.h"

#include <QDir>
#include <QFileDialog>
#include <QStandardPaths>

namespace {

Platform::SaveFileChooser &saveFileChooser()
{
    static Platform::SaveFileChooser chooser;
    return chooser;
}

} // namespace

namespace Platform {

QString chooseSaveFile(QWidget *parent, const QString &prompt, const QString &suggestedName,
                       const QString &filterName, const QStringList &patterns)
{
    if (saveFileChooser())
        return saveFileChooser()(parent, prompt, suggestedName, filterName, patterns);
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Qt expects the patterns in brackets after the name: "Tables" with "*.csv" and "*.txt"
    // becomes "Tables (*.csv *.txt)".
    const QString filter = filterName + QStringLiteral(" (") + patterns.join(QLatin1Char(' '))
                           + QLatin1Char(')');
    return QFileDialog::getSaveFileName(parent, prompt, QDir(folder).filePath(suggestedName), filter);
}

void setSaveFileChooser(SaveFileChooser chooser)
{
    saveFileChooser() = std::move(chooser);
}

} // namespace Platform
