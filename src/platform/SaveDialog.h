#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

// The platform's save dialog, which tests replace through the setter (an empty function
// restores the real one).
namespace Platform {

// Asks where to save, offering suggestedName in saveFolder(); empty when cancelled. The
// folder of the answer is where the next save dialog opens.
QString chooseSaveFile(QWidget *parent, const QString &prompt, const QString &suggestedName,
                       const QString &filterName, const QStringList &patterns);
// The folder last saved to while it exists, else the documents folder (made when missing: a
// dialog offered a folder that is not there opens in the working folder instead).
QString saveFolder();
using SaveFileChooser = std::function<QString(QWidget *, const QString &, const QString &,
                                              const QString &, const QStringList &)>;
void setSaveFileChooser(SaveFileChooser chooser);

} // namespace Platform
