/*
 * Answers the app's questions to the operating system: a version text, opening a URL, picking a
 * file and the window width. The version text and the file picker first consult a replaceable
 * function and fall back to Qt when it is empty. Those functions and the app window live in
 * function-local statics, built on first use and shared by the setters and the queries without
 * locking.
 */
#include "platform/Platform.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QPointer>
#include <QStandardPaths>
#include <QSysInfo>
#include <QWidget>

namespace {

std::function<QString()> &versionProvider()
{
    static std::function<QString()> provider;
    return provider;
}

Platform::FileChooser &fileChooser()
{
    static Platform::FileChooser chooser;
    return chooser;
}

QPointer<QWidget> &appWindow()
{
    // QPointer turns null when the widget is destroyed, so appWindowWidth() never reads a dead
    // window.
    static QPointer<QWidget> window;
    return window;
}

QString systemVersionString()
{
    const QString type = QSysInfo::productType().toLower();
    // Stays in place for any product type not matched below, so "ubuntu" with version "22.04"
    // gives "LNX 22.04".
    QString word = QStringLiteral("LNX");
    if (type == QLatin1String("android"))
        word = QStringLiteral("AND");
    else if (type == QLatin1String("ios"))
        word = QStringLiteral("IOS");
    else if (type.contains(QLatin1String("qnx")) || QSysInfo::kernelType() == QLatin1String("qnx"))
        word = QStringLiteral("QNX");
    else if (type == QLatin1String("macos") || type == QLatin1String("osx"))
        word = QStringLiteral("MAC");
    else if (type == QLatin1String("windows"))
        word = QStringLiteral("WIN");
    return word + QLatin1Char(' ') + QSysInfo::productVersion();
}

} // namespace

namespace Platform {

QString versionString()
{
    return versionProvider() ? versionProvider()() : systemVersionString();
}

void setVersionStringProvider(std::function<QString()> provider)
{
    // An empty provider brings the system's own text back.
    versionProvider() = std::move(provider);
}

bool openUrl(const QUrl &url)
{
    return QDesktopServices::openUrl(url);
}

QString chooseFile(QWidget *parent, const QString &prompt, const QString &filterName,
                   const QStringList &patterns)
{
    if (fileChooser())
        return fileChooser()(parent, prompt, filterName, patterns);
    // Qt's filter syntax: "Images" with "*.png" and "*.jpg" becomes "Images (*.png *.jpg)".
    const QString filter = filterName + QStringLiteral(" (") + patterns.join(QLatin1Char(' '))
                           + QLatin1Char(')');
    // Pictures are where photos live (a missing folder would start in its parent with
    // "Pictures" typed as the name); the dialog fits the window it opens over.
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    QFileDialog dialog(parent, prompt, QDir(pictures).exists() ? pictures : QDir::homePath(), filter);
    dialog.setFileMode(QFileDialog::ExistingFile);
    // Width and height are capped separately: a 800x600 hint over a 480x640 window gives 480x600.
    if (parent)
        dialog.resize(dialog.sizeHint().boundedTo(parent->window()->size()));
    // Cancelling gives an empty string.
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

void setFileChooser(FileChooser chooser)
{
    fileChooser() = std::move(chooser);
}

int appWindowWidth()
{
    if (QWidget *window = appWindow())
        return window->width();
    // Widget calls need a QApplication; the cast gives null for a plain core application or none
    // at all.
    if (qobject_cast<QApplication *>(QCoreApplication::instance())) {
        if (QWidget *active = QApplication::activeWindow())
            return active->window()->width();
    }
    return 0;
}

void setAppWindow(QWidget *window)
{
    appWindow() = window;
}

} // namespace Platform
