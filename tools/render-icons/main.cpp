// Renders SVG files to square PNGs.
//
//   render-icons <size> <in.svg> <out.png> [<in.svg> <out.png> ...]
//   render-icons --sheet <out.png> <cell> <in.svg> [<in.svg> ...]
//   render-icons --card <size> <art> <in.svg> <out.png>
//
// The second form lays every input out on one labelled contact sheet, so the
// whole set can be reviewed at a glance. The third draws the SVG at <art> pixels in the
// middle of an opaque white square: the splash, shipped at the size it is shown.

#include <QColor>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QStringList>
#include <QSvgRenderer>
#include <QTextStream>

#include <cmath>

namespace {

bool paintSvg(QPainter &painter, const QString &svgPath, const QRectF &target)
{
    QSvgRenderer renderer(svgPath);
    if (!renderer.isValid()) {
        QTextStream(stderr) << "cannot read " << svgPath << "\n";
        return false;
    }
    renderer.render(&painter, target);
    return true;
}

bool renderOne(int size, const QString &svgPath, const QString &pngPath)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool ok = paintSvg(painter, svgPath, QRectF(0, 0, size, size));
    painter.end();
    if (ok && !image.save(pngPath, "PNG")) {
        QTextStream(stderr) << "cannot write " << pngPath << "\n";
        return false;
    }
    return ok;
}

bool renderSheet(const QString &pngPath, int cell, const QStringList &svgPaths)
{
    const int columns = 8;
    const int label = 16;
    const int rows = static_cast<int>(std::ceil(svgPaths.size() / double(columns)));
    QImage sheet((cell + 8) * columns, (cell + 8 + label) * rows, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(QColor(0xf4, 0xf4, 0xf4));
    QPainter painter(&sheet);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(QFont(QStringLiteral("DejaVu Sans"), 7));
    bool ok = true;
    for (int i = 0; i < svgPaths.size(); ++i) {
        const int x = (i % columns) * (cell + 8) + 4;
        const int y = (i / columns) * (cell + 8 + label) + 4;
        ok = paintSvg(painter, svgPaths.at(i), QRectF(x, y, cell, cell)) && ok;
        painter.drawText(QRect(x - 4, y + cell, cell + 8, label), Qt::AlignCenter,
                         QFileInfo(svgPaths.at(i)).baseName());
    }
    painter.end();
    return sheet.save(pngPath, "PNG") && ok;
}

bool renderCard(int size, int art, const QString &svgPath, const QString &pngPath)
{
    QImage card(size, size, QImage::Format_RGB32);
    card.fill(Qt::white);
    QPainter painter(&card);
    painter.setRenderHint(QPainter::Antialiasing);
    const double margin = (size - art) / 2.0;
    const bool ok = paintSvg(painter, svgPath, QRectF(margin, margin, art, art));
    painter.end();
    return ok && card.save(pngPath, "PNG");
}

int usage()
{
    QTextStream(stderr) << "usage: render-icons <size> <in.svg> <out.png> [...]\n"
                           "       render-icons --sheet <out.png> <cell> <in.svg> [...]\n"
                           "       render-icons --card <size> <art> <in.svg> <out.png>\n";
    return 2;
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    if (args.size() >= 4 && args.first() == QLatin1String("--sheet"))
        return renderSheet(args.at(1), args.at(2).toInt(), args.mid(3)) ? 0 : 1;
    if (args.size() == 5 && args.first() == QLatin1String("--card"))
        return renderCard(args.at(1).toInt(), args.at(2).toInt(), args.at(3), args.at(4)) ? 0 : 1;

    bool sizeOk = false;
    const int size = args.isEmpty() ? 0 : args.takeFirst().toInt(&sizeOk);
    if (!sizeOk || size <= 0 || args.isEmpty() || args.size() % 2 != 0)
        return usage();
    bool ok = true;
    for (int i = 0; i < args.size(); i += 2)
        ok = renderOne(size, args.at(i), args.at(i + 1)) && ok;
    return ok ? 0 : 1;
}
