#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

// The platform's save dialog, which tests replace through the setter (an empty function
// restores the real one).
namespace Platform {

// Asks where to save, offering suggestedName in the documents folder; empty when cancelled.
QString chooseSaveFile(QWidget *parent, const QString &prompt, const QString &suggestedName,
                       const QString &filterName, const QStringList &patterns);
using SaveFileChooser = std::function<QString(QWidget *, const QString &, const QString &,
                                              const QString &, const QStringList &)>;
void setSaveFileChooser(SaveFileChooser chooser);

} // namespace Platform
