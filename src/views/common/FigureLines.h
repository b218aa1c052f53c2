#pragma once

#include <QStringList>

class QFontMetrics;

// Lines of money figures for a given room, no figure ever cut: the text's parts (between
// " · " separators) go whole onto a line as long as they fit; a part too long for a line of its
// own breaks at its spaces. A word wider than the room still stands whole on its own line.
namespace FigureLines {

QStringList wrap(const QString &text, const QFontMetrics &metrics, int width);

} // namespace FigureLines
