/*
 * Checks how list rows are painted, sized and tapped, together with the text and picture helpers
 * they use. Tap tests build a RowList, click at points computed from the row's rectangle and
 * compare the delegate's signals with the view's own. Painting tests call the delegate directly on
 * a white image and look for ink in its pixels. The remaining tests give ElidedLabel, FigureLines
 * and PictureCache a text or path and compare the result. Each test builds its own objects, so
 * they can run in any order.
 */
#include "TestEnvironment.h"
#include "views/common/ElidedLabel.h"
#include "views/common/FigureLines.h"
#include "views/common/PictureCache.h"
#include "views/common/RecordListModel.h"
#include "views/common/RowDelegate.h"
#include "views/common/TouchList.h"

#include <QApplication>
#include <QImage>
#include <QListView>
#include <QPainter>
#include <QScroller>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A record with two text lines, an optional picture path and a check state. Members left out of a
// braced list keep their defaults, so {"Hat", "clothes"} has no picture and is not done.
struct Item {
    QString name;
    QString note;
    QString picture;
    bool done = false;
};

// A list as the screens build one: model, row delegate with a trailing icon, touch setup.
struct RowList {
    QListView view;
    RecordListModel<Item> model{[](const Item &i) { return QStringList{i.name, i.note}; }};
    // Members are initialised in the order of their declaration, so the view already exists when
    // its address is passed here.
    RowDelegate *delegate = new RowDelegate(&view);

    explicit RowList(bool checkBox = false)
    {
        // The model is generic and knows nothing of Item; these functions tell it which member
        // supplies the picture and the check state.
        model.setPictureFunction([](const Item &i) { return i.picture; });
        model.setCheckedFunction([](const Item &i) { return i.done; });
        model.setRecords({{"Passport", "documents"}, {"Charger", "electronics"}, {"Hat", "clothes"}});
        view.setModel(&model);
        delegate->setTrailingIcon(QIcon(QStringLiteral(":/assets/ui/menu.svg")));
        delegate->setShowsCheckBox(checkBox);
        makeTouchList(&view);
        view.resize(360, 400);
        // Showing the view lets it lay its rows out. Tests that click still wait for the window to
        // be exposed first.
        view.show();
    }
    // In viewport coordinates, which is why the mouse tests send their events to the viewport.
    QRect rowRect(int row) const { return view.visualRect(model.index(row)); }
    // 20 pixels in from the right edge, at half height. For a row 300 wide and 72 high at the
    // origin, topRight() is (299, 0) and the point is (279, 36).
    QPoint iconPoint(int row) const { return rowRect(row).topRight() + QPoint(-20, rowRect(row).height() / 2); }
    // The mirror image of iconPoint(): 20 pixels in from the left, where the check box is
    // expected.
    QPoint checkPoint(int row) const { return rowRect(row).topLeft() + QPoint(20, rowRect(row).height() / 2); }
    QPoint textPoint(int row) const { return rowRect(row).center(); }
};

QImage paintRow(RowDelegate *delegate, const QModelIndex &index, const QSize &size)
{
    // An opaque white ground lets allWhite() and inkSpan() treat other colours as drawn.
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QStyleOptionViewItem option;
    // The row is placed at the origin, so image coordinates are row coordinates. The option's
    // state is left at its default, so the row is painted as neither selected nor focused.
    option.rect = QRect(QPoint(0, 0), size);
    option.font = QApplication::font();
    option.palette = QApplication::palette();
    delegate->paint(&painter, option, index);
    return image;
}

bool allWhite(const QImage &image, const QRect &area)
{
    // QRect's bottom() and right() are the last row and column inside the rectangle, hence the
    // inclusive comparisons.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                return false;
        }
    }
    return true;
}

// The left and right ends of what is drawn in the band of rows top..bottom, left of column end.
QPair<int, int> inkSpan(const QImage &image, int top, int bottom, int end)
{
    // The start values lie outside the band, so a band without ink returns {end, -1}, with left
    // greater than right.
    int left = end;
    int right = -1;
    for (int y = top; y <= bottom; ++y) {
        for (int x = 0; x < end; ++x) {
            // Grey runs from 0 for black to 255 for white. The threshold leaves out faint
            // antialiased edges and pale backgrounds, so the span follows the strokes of the text.
            if (qGray(image.pixel(x, y)) < 160) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    }
    return {left, right};
}

} // namespace

// Slots ending in _data supply the rows for the slot of the same name without the suffix.
class tst_RowDelegate : public QObject {
    Q_OBJECT

private slots:
    // Hebrew typed into an English interface: the row keeps its layout (menu icon at the
    // right) and the Hebrew title starts at the right of its room, as Hebrew is read.
    void hebrewTitleReadsFromTheRight()
    {
        RowList list;
        list.model.setRecords({{QStringLiteral("טיול לתל אביב"), QStringLiteral("documents")},
                               {QStringLiteral("Passport trip"), QStringLiteral("documents")}});
        QVERIFY(QTest::qWaitForWindowExposed(&list.view));
        // The test means nothing in a right-to-left interface, where the row itself would be
        // mirrored.
        QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
        const QSize size = list.rowRect(0).size();
        const QRect row(QPoint(0, 0), size);
        // Walks left from the right edge for as long as the next column still hits the icon, which
        // leaves iconStart at the icon's first column. Asking hitTest() spares the test from
        // repeating the delegate's margins.
        int iconStart = size.width() - 1;
        while (iconStart > 0 && list.delegate->hitTest(row, QPoint(iconStart - 1, size.height() / 2)) == RowDelegate::Part::Icon)
            --iconStart;
        // If the walk never met the icon, iconStart would still be the last column; if it ran too
        // far, it would be in the left half. Both fail here.
        QVERIFY(iconStart > size.width() / 2 && iconStart < size.width() - 1);
        // Measures the upper half of the row, where the title is, and stops before the icon so
        // that neither the note nor the icon counts as title ink.
        const auto title = [&](int index) {
            return inkSpan(paintRow(list.delegate, list.model.index(index), size), 0, size.height() / 2 - 1, iconStart);
        };
        const QPair<int, int> hebrew = title(0);
        const QPair<int, int> english = title(1);
        // The Hebrew title must end within 24 pixels of the icon, and the next check has it start
        // over 40 pixels to the right of the English one. A Hebrew title merely drawn at the left
        // would fail both.
        QVERIFY2(hebrew.second > iconStart - 24, qPrintable(QStringLiteral("%1 %2").arg(hebrew.second).arg(iconStart)));
        QCOMPARE_GT(hebrew.first, english.first + 40);
    }

    // A title too long for the header shortens the trip's name, never the screen's own words.
    void titleKeepsItsEndAfterTheDash_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("end");
        // The two rows cover both separators, an en dash and a plain hyphen, each with a space on
        // either side.
        QTest::newRow("German form") << QStringLiteral("Summer in Lisbon & London \u2013 Ausgaben: Neu")
                                     << QStringLiteral(" \u2013 Ausgaben: Neu");
        QTest::newRow("English list") << QStringLiteral("Summer in Lisbon & London and the Algarve - Expenses")
                                      << QStringLiteral(" - Expenses");
    }

    void titleKeepsItsEndAfterTheDash()
    {
        QFETCH(QString, title);
        QFETCH(QString, end);
        ElidedLabel label;
        label.setText(title);
        // Room for the whole ending, the width of "Summer" and 8 pixels more. The full name cannot
        // fit, but a few of its letters and the ellipsis can.
        label.resize(label.fontMetrics().horizontalAdvance(end) + label.fontMetrics().horizontalAdvance(QStringLiteral("Summer")) + 8,
                     30);
        const QString shown = label.shownText();
        QVERIFY2(shown.endsWith(end), qPrintable(shown));
        // Asks for "Sum" rather than "Summer", because the ellipsis (U+2026) takes up part of the
        // name's room.
        QVERIFY2(shown.startsWith(QStringLiteral("Sum")) && shown.contains(QChar(0x2026)), qPrintable(shown));
        QVERIFY(label.fontMetrics().horizontalAdvance(shown) <= label.contentsRect().width());
        // A title that fits shows whole; one without a dash is shortened at its end.
        label.resize(2000, 30);
        // The ampersand must come back unchanged as well, not be swallowed as a shortcut marker.
        QCOMPARE(label.shownText(), title);
        label.setText(QStringLiteral("A very long title without any separator in it at all"));
        label.resize(120, 30);
        QVERIFY(label.shownText().endsWith(QChar(0x2026)));
    }

    void figureLines_keepEachFigureWhole_data()
    {
        QTest::addColumn<QString>("text");
        // The width is given in digits and multiplied by the width of a 0 in the test, so the rows
        // do not depend on the font of the machine.
        QTest::addColumn<int>("widthInDigits");
        QTest::addColumn<QStringList>("lines");
        const QString idr = QStringLiteral("IDR 2,100,000.00");
        const QString usd = QStringLiteral("USD 12.00");
        // The full text is 28 characters: 16 for the IDR part, 3 for the separator and 9 for the
        // USD part. It fits in 40 digits.
        QTest::newRow("fits") << idr + QStringLiteral(" · ") + usd << 40 << QStringList{idr + QStringLiteral(" · ") + usd};
        // In 20 digits the 16-character IDR part fits but all 28 do not, so the line breaks at the
        // dot, and the dot itself is dropped.
        QTest::newRow("a currency a line") << idr + QStringLiteral(" · ") + usd << 20 << QStringList{idr, usd};
        // There is no dot to break at, and 23 characters exceed 14, so the break moves to a space:
        // 10 characters, then 12.
        QTest::newRow("a part too long breaks at spaces")
            << QStringLiteral("Total: ") + idr << 14 << QStringList{QStringLiteral("Total: IDR"), QStringLiteral("2,100,000.00")};
        // The figure takes 12 characters where 6 fit. It runs over the width rather than being
        // split, since part of an amount would read as another amount.
        QTest::newRow("a figure wider than the room stays whole") << idr << 6 << QStringList{QStringLiteral("IDR"), QStringLiteral("2,100,000.00")};
    }

    void figureLines_keepEachFigureWhole()
    {
        QFETCH(QString, text);
        QFETCH(int, widthInDigits);
        QFETCH(QStringList, lines);
        const QFontMetrics metrics(QApplication::font());
        QCOMPARE(FigureLines::wrap(text, metrics, widthInDigits * metrics.horizontalAdvance(QLatin1Char('0'))), lines);
    }

    // A wrapped line goes onto as many lines as it needs, and its row grows to hold them.
    void wrappedLine_growsItsRow()
    {
        RowList list;
        // Line numbers count from 0, so 1 is the note under the title.
        list.delegate->setWrappedLines({1});
        list.model.setRecords({{"Bali", "IDR 2,100,000.00 of 15,000,000.00 spent · 1 not converted"}, {"Hat", "clothes"}});
        // Lets the view lay its rows out again after the records were replaced, before their
        // rectangles are read.
        QCoreApplication::processEvents();
        QStyleOptionViewItem option;
        option.font = list.view.font();
        const QList<QStringList> painted = list.delegate->paintedLines(option, list.model.index(0), list.rowRect(0).width());
        QCOMPARE_GE(painted.value(1).size(), 2);
        // The pieces joined by spaces give back the text without its dot, so one of the breaks
        // must have fallen there and no figure was cut.
        QCOMPARE(painted.value(1).join(QLatin1Char(' ')), QStringLiteral("IDR 2,100,000.00 of 15,000,000.00 spent 1 not converted"));
        // Hat's note is short enough for one line, which makes its row the measure for an
        // unwrapped one.
        QCOMPARE_GT(list.rowRect(0).height(), list.rowRect(1).height());
    }

    void tapOnIcon_selectsTheRowAndGoesNoFurther()
    {
        RowList list;
        QVERIFY(QTest::qWaitForWindowExposed(&list.view));
        QSignalSpy icon(list.delegate, &RowDelegate::iconClicked);
        QSignalSpy clicked(&list.view, &QAbstractItemView::clicked);
        QSignalSpy activated(&list.view, &QAbstractItemView::activated);
        QSignalSpy pressed(&list.view, &QAbstractItemView::pressed);

        QTest::mouseClick(list.view.viewport(), Qt::LeftButton, {}, list.iconPoint(1));
        QCOMPARE(icon.count(), 1);
        QCOMPARE(icon.first().first().toModelIndex().row(), 1);
        // The row has to be current by the time a slot acts on the icon, yet the view's own
        // pressed, clicked and activated signals stay silent, as the checks below show.
        QCOMPARE(list.view.currentIndex().row(), 1);
        QVERIFY(list.view.selectionModel()->isRowSelected(1));
        QCOMPARE(clicked.count(), 0);
        QCOMPARE(activated.count(), 0);
        QCOMPARE(pressed.count(), 0);

        // A double tap on the icon is two taps on the icon, never an activation of the row.
        QTest::mouseDClick(list.view.viewport(), Qt::LeftButton, {}, list.iconPoint(2));
        QCOMPARE(list.view.currentIndex().row(), 2);
        QCOMPARE(clicked.count(), 0);
        QCOMPARE(activated.count(), 0);
    }

    void tapOnText_reachesTheRowOnly()
    {
        RowList list;
        QVERIFY(QTest::qWaitForWindowExposed(&list.view));
        QSignalSpy icon(list.delegate, &RowDelegate::iconClicked);
        QSignalSpy clicked(&list.view, &QAbstractItemView::clicked);
        // The counterpart to the icon test: the middle of the row belongs to neither icon nor
        // check box, so the view's normal click must get through.
        QTest::mouseClick(list.view.viewport(), Qt::LeftButton, {}, list.textPoint(2));
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(clicked.first().first().toModelIndex().row(), 2);
        QCOMPARE(icon.count(), 0);
    }

    void pressOnIconReleasedOnText_isNoTap()
    {
        RowList list;
        QVERIFY(QTest::qWaitForWindowExposed(&list.view));
        QSignalSpy icon(list.delegate, &RowDelegate::iconClicked);
        QSignalSpy clicked(&list.view, &QAbstractItemView::clicked);
        // Press and release fall on the same row, which QAbstractItemView alone would report as a
        // click. The count stays at 0 just if the gesture is kept from the view.
        QTest::mousePress(list.view.viewport(), Qt::LeftButton, {}, list.iconPoint(0));
        QTest::mouseRelease(list.view.viewport(), Qt::LeftButton, {}, list.textPoint(0));
        QCOMPARE(icon.count(), 0);
        QCOMPARE(clicked.count(), 0);
    }

    void tapOnCheckBox_reportsTheCheckAndGoesNoFurther()
    {
        // The check box is off by default in RowList, so it is asked for here.
        RowList list(true);
        QVERIFY(QTest::qWaitForWindowExposed(&list.view));
        QSignalSpy check(list.delegate, &RowDelegate::checkClicked);
        QSignalSpy icon(list.delegate, &RowDelegate::iconClicked);
        QSignalSpy clicked(&list.view, &QAbstractItemView::clicked);
        QTest::mouseClick(list.view.viewport(), Qt::LeftButton, {}, list.checkPoint(2));
        QCOMPARE(check.count(), 1);
        QCOMPARE(check.first().first().toModelIndex().row(), 2);
        QCOMPARE(list.view.currentIndex().row(), 2);
        // The icon is watched as well, so a check tap mistaken for an icon tap would be noticed.
        QCOMPARE(icon.count(), 0);
        QCOMPARE(clicked.count(), 0);
    }

    void tapWithFinger_throughTheWindow()
    {
        RowList list;
        QVERIFY(QTest::qWaitForWindowExposed(&list.view));
        QSignalSpy icon(list.delegate, &RowDelegate::iconClicked);
        QSignalSpy clicked(&list.view, &QAbstractItemView::clicked);
        // The click goes to the window and Qt finds the widget under it, as with real input. The
        // point is therefore mapped from the viewport to the view, which is the window here.
        const QPoint inWindow = list.view.viewport()->mapTo(&list.view, list.iconPoint(0));
        QTest::mouseClick(list.view.windowHandle(), Qt::LeftButton, {}, inWindow);
        QCOMPARE(icon.count(), 1);
        QCOMPARE(clicked.count(), 0);
    }

    void touchList_isKineticAndFingerSized()
    {
        RowList list;
        QVERIFY(QScroller::hasScroller(list.view.viewport()));
        // Scrolling item by item would make a kinetic drag jump from row to row.
        QCOMPARE(list.view.verticalScrollMode(), QAbstractItemView::ScrollPerPixel);
        QCOMPARE(list.view.editTriggers(), QAbstractItemView::NoEditTriggers);
        // 48 pixels is the least height a row may have; rows_growWithTheirLines() asks the same of
        // a row with one line.
        QVERIFY(list.rowRect(0).height() >= 48);
    }

    void rows_growWithTheirLines()
    {
        QListView view;
        // Here the record is the list of lines itself, so the number of lines can vary from row to
        // row.
        RecordListModel<QStringList> model([](const QStringList &lines) { return lines; });
        model.setRecords({{"one"}, {"1", "2", "3", "4", "5", "6", "7"}});
        RowDelegate delegate(&view);
        QStyleOptionViewItem option;
        option.font = QApplication::font();
        // Asks the delegate directly, so the view needs no model and is not shown.
        const int oneLine = delegate.sizeHint(option, model.index(0)).height();
        const int sevenLines = delegate.sizeHint(option, model.index(1)).height();
        QVERIFY(oneLine >= 48);
        // A lower bound from the text alone: at 20 pixels a line, seven lines need at least 140,
        // whatever padding is added.
        QVERIFY(sevenLines >= 7 * QFontMetrics(option.font).height());
        // DisplayRole gives the first line alone, while record() returns the whole record.
        QCOMPARE(model.data(model.index(1), Qt::DisplayRole).toString(), QStringLiteral("1"));
        QCOMPARE(model.record(1).size(), 7);
    }

    void missingPicture_drawsNothing_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("drawn");
        QTest::newRow("seeded icon") << "/assets/icons/taxi.png" << true;
        QTest::newRow("missing resource") << "/assets/icons/nothing.png" << false;
        QTest::newRow("missing file") << "file:///nowhere/photo.jpg" << false;
        // This source file exists and can be read but is no image, so it tests failed decoding
        // rather than a missing file.
        QTest::newRow("not a picture") << "file://" + QFINDTESTDATA("tst_RowDelegate.cpp") << false;
        QTest::newRow("none") << "" << false;
    }
    void missingPicture_drawsNothing()
    {
        QFETCH(QString, path);
        QFETCH(bool, drawn);
        QListView view;
        RecordListModel<Item> model([](const Item &i) { return QStringList{i.name}; });
        model.setPictureFunction([](const Item &i) { return i.picture; });
        // Both texts are left empty, so ink in the picture's area can come from nothing but the
        // picture.
        model.setRecords({{QString(), QString(), path}});
        RowDelegate delegate(&view);
        delegate.setShowsPicture(true);
        delegate.setPictureSize(48);
        const QImage row = paintRow(&delegate, model.index(0), QSize(300, 72));
        // A 48-pixel picture centred in a row 72 high leaves 12 above and below, and the same
        // margin is expected at the left.
        const QRect pictureArea(12, 12, 48, 48);
        // A placeholder or broken-image mark would count as ink, so a picture that cannot be
        // loaded must leave its area blank.
        QCOMPARE(!allWhite(row, pictureArea), drawn);
    }

    void pictureCache_resolvesStoredPaths_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("resolved");
        // A stored path under /assets gains a colon and becomes a Qt resource path. File URLs lose
        // their scheme and have escapes such as %20 decoded, and a plain path passes through.
        QTest::newRow("resource") << "/assets/icons/taxi.png" << ":/assets/icons/taxi.png";
        QTest::newRow("file url") << "file:///home/ann/My%20Trip/pic.png" << "/home/ann/My Trip/pic.png";
        QTest::newRow("plain path") << "/home/ann/pic.png" << "/home/ann/pic.png";
    }
    void pictureCache_resolvesStoredPaths()
    {
        QFETCH(QString, stored);
        QFETCH(QString, resolved);
        QCOMPARE(PictureCache::resolve(stored), resolved);
    }

    // A photo is stored as "file:///" + its native path, unencoded.
    void pictureCache_readsStoredPhotoNamesLiterally()
    {
        QTemporaryDir dir;
        // Parsed as a URL, the # would start a fragment and the % an escape, so the name must be
        // taken literally to find the file.
        const QString path = dir.filePath(QStringLiteral("Lisbon #1 100%.png"));
        QVERIFY(QPixmap(QStringLiteral(":/assets/icons/taxi.png")).save(path));
        // On Unix the path has its own leading slash, so the stored text has four in a row;
        // resolve() must still return the path with one.
        const QString stored = QStringLiteral("file:///") + path;
        QCOMPARE(PictureCache::resolve(stored), path);
        QVERIFY(!PictureCache::get(stored, QSize(40, 40)).isNull());
    }

    void pictureCache_scalesToFit()
    {
        const QPixmap icon = PictureCache::get(QStringLiteral("/assets/icons/taxi.png"), QSize(40, 40));
        QVERIFY(!icon.isNull());
        // Measured in device-independent pixels, since on a dense screen the pixmap may hold more
        // real ones.
        QVERIFY(icon.deviceIndependentSize().width() <= 40);
        QVERIFY(icon.deviceIndependentSize().height() <= 40);
        // Equal cache keys mean both calls returned the same pixmap data, so the second was served
        // without scaling the picture again.
        QCOMPARE(PictureCache::get(QStringLiteral("/assets/icons/taxi.png"), QSize(40, 40)).cacheKey(),
                 icon.cacheKey());
    }
};

VELMORA_TEST_MAIN(tst_RowDelegate)
#include "tst_RowDelegate.moc"
