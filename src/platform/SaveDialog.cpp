/*
 * Asks for a save path and remembers its folder, so that one answer decides where the next dialog
 * opens. chooseSaveFile() goes to the installed replacement or, without one, to Qt's dialog, which
 * starts in saveFolder(). The remembered folder is kept in Settings.
 */
#include "platform/SaveDialog.h"

#include "platform/Settings.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

Platform::SaveFileChooser &saveFileChooser()
{
    static Platform::SaveFileChooser chooser;
    return chooser;
}

QString askTheTraveller(QWidget *parent, const QString &prompt, const QString &suggestedName,
                        const QString &filterName, const QStringList &patterns)
{
    // Qt's filter syntax: "Images" with *.png and *.jpg becomes "Images (*.png *.jpg)".
    const QString filter = filterName + QStringLiteral(" (") + patterns.join(QLatin1Char(' '))
                           + QLatin1Char(')');
    return QFileDialog::getSaveFileName(parent, prompt, QDir(Platform::saveFolder()).filePath(suggestedName),
                                        filter);
}

} // namespace

namespace Platform {

QString chooseSaveFile(QWidget *parent, const QString &prompt, const QString &suggestedName,
                       const QString &filterName, const QStringList &patterns)
{
    const QString path = saveFileChooser() ? saveFileChooser()(parent, prompt, suggestedName, filterName, patterns)
                                           : askTheTraveller(parent, prompt, suggestedName, filterName, patterns);
    // A cancelled dialog leaves the remembered folder alone. Replacements pass through here too,
    // so a test's answer also changes the setting.
    if (!path.isEmpty())
        Settings::setLastSaveFolder(QFileInfo(path).absolutePath());
    return path;
}

QString saveFolder()
{
    const QString last = Settings::lastSaveFolder();
    if (!last.isEmpty() && QFileInfo(last).isDir())
        return last;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // mkpath() also succeeds when the folder already exists; home is left for when it cannot be
    // made.
    if (QDir().mkpath(documents))
        return documents;
    return QDir::homePath();
}

void setSaveFileChooser(SaveFileChooser chooser)
{
    saveFileChooser() = std::move(chooser);
}

} // namespace Platform
