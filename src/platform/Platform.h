#pragma once

#include <QString>
#include <QUrl>
#include <functional>

class QWidget;

// The small layer in front of the operating system. Each service can be replaced by a
// test through its setter; passing an empty function restores the real one.
namespace Platform {

// Runtime version string whose leading word names the system ("LNX 6.1", "AND 14", ...).
QString versionString();
void setVersionStringProvider(std::function<QString()> provider);

// Hands a web address to the browser or a "tel:" address to the dialler.
bool openUrl(const QUrl &url);

// Native file-open dialog with a prompt and a named filter; empty text when cancelled.
QString chooseFile(QWidget *parent, const QString &prompt, const QString &filterName,
                   const QStringList &patterns);
using FileChooser = std::function<QString(QWidget *, const QString &, const QString &,
                                          const QStringList &)>;
void setFileChooser(FileChooser chooser);

// Width of the application's top-level window in pixels (0 without a window).
int appWindowWidth();
void setAppWindow(QWidget *window);

} // namespace Platform
