#include "views/common/RowDelegate.h"

#include "views/components/Theme.h"
#include "views/common/FigureLines.h"
#include "views/common/PictureCache.h"
#include "views/common/RecordListModel.h"

#include <QAbstractItemView>
#include <QFileInfo>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QListView>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace {

constexpr int PADDING = 12;
constexpr int LINE_SPACING = 2;
// A finger needs about 48 px; rows and their tappable parts never get smaller.
constexpr int TOUCH_SIZE = 56;
constexpr int ICON_SIZE = 28;

QIcon checkIcon(bool checked)
{
    // Function-local statics load both icons at the first call, not during static initialisation,
    // and reuse them for each row painted.
    static const QIcon on = Theme::icon(QStringLiteral("checked"));
    static const QIcon off = Theme::icon(QStringLiteral("unchecked"));
    return checked ? on : off;
}

QFont boldFont(QFont font)
{
    font.setBold(true);
    return font;
}

// Height of lineCount text lines, the first of them bold.
int linesHeight(const QFont &font, qsizetype lineCount)
{
    // Measured apart from the other lines, as a bold font may be taller than the plain one.
    const int first = QFontMetrics(boldFont(font)).height();
    const int other = QFontMetrics(font).height() + LINE_SPACING;
    // Without the max, an empty list would count as -1 further lines and shrink the height. Three
    // lines give first + 2 * other.
    return first + int(std::max<qsizetype>(0, lineCount - 1)) * other;
}

qsizetype shownCount(const QList<QStringList> &lines)
{
    qsizetype count = 0;
    for (const QStringList &pieces : lines)
        count += pieces.size();
    return count;
}

} // namespace

RowDelegate::RowDelegate(QAbstractItemView *view)
    : QStyledItemDelegate(view), m_view(view), m_viewport(view->viewport())
{
    view->setItemDelegate(this);
    m_viewport->installEventFilter(this);
    view->installEventFilter(this);
}

void RowDelegate::setTrailingIcon(const QIcon &icon)
{
    m_trailingIcon = icon;
}

void RowDelegate::setShowsPicture(bool shows)
{
    m_showsPicture = shows;
}

void RowDelegate::setPictureSize(int pixels)
{
    m_pictureSize = pixels;
}

void RowDelegate::setShowsCheckBox(bool shows)
{
    m_showsCheckBox = shows;
}

void RowDelegate::setWrappedLines(const QList<int> &lines)
{
    m_wrappedLines = lines;
    if (auto *list = qobject_cast<QListView *>(m_view)) {
        list->setUniformItemSizes(lines.isEmpty());
        list->setResizeMode(lines.isEmpty() ? QListView::Fixed : QListView::Adjust);
    }
}

QList<QStringList> RowDelegate::paintedLines(const QStyleOptionViewItem &option, const QModelIndex &index,
                                             int rowWidth) const
{
    const QStringList lines = index.data(RowRole::Lines).toStringList();
    const int width = textRect(QRect(0, 0, rowWidth, TOUCH_SIZE)).width();
    const QFont bold = boldFont(option.font);
    QList<QStringList> painted;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QFontMetrics metrics(i == 0 ? bold : option.font);
        if (m_wrappedLines.contains(int(i)))
            painted.append(FigureLines::wrap(lines.at(i), metrics, width));
        else
            painted.append({metrics.elidedText(lines.at(i), Qt::ElideRight, width)});
    }
    return painted;
}

RowDelegate::Part RowDelegate::hitTest(const QRect &rowRect, const QPoint &pos) const
{
    // The check box is tested first and wins if a very narrow row makes the two areas overlap. A
    // picture is no part of its own: a tap on it counts as Row.
    if (m_showsCheckBox && leadingRect(rowRect).contains(pos))
        return Part::CheckBox;
    if (!m_trailingIcon.isNull() && iconRect(rowRect).contains(pos))
        return Part::Icon;
    return Part::Row;
}

QRect RowDelegate::leadingRect(const QRect &row) const
{
    return visual(row, leftToRightLeading(row));
}

QRect RowDelegate::iconRect(const QRect &row) const
{
    return visual(row, leftToRightIcon(row));
}

QRect RowDelegate::textRect(const QRect &row) const
{
    const QRect leading = leftToRightLeading(row);
    const int left = leading.width() > 0 ? leading.right() + 1 + PADDING : row.left() + PADDING;
    const int right = m_trailingIcon.isNull() ? row.right() - PADDING : leftToRightIcon(row).left();
    return visual(row, QRect(QPoint(left, row.top() + PADDING), QPoint(right, row.bottom() - PADDING)));
}

QRect RowDelegate::leftToRightLeading(const QRect &row) const
{
    if (m_showsCheckBox)
        return QRect(row.left(), row.top(), TOUCH_SIZE, row.height());
    if (m_showsPicture)
        return QRect(row.left() + PADDING, row.top(), m_pictureSize, row.height());
    return QRect(row.left(), row.top(), 0, row.height());
}

QRect RowDelegate::leftToRightIcon(const QRect &row) const
{
    if (m_trailingIcon.isNull())
        return QRect(row.right() + 1, row.top(), 0, row.height());
    return QRect(row.right() + 1 - TOUCH_SIZE, row.top(), TOUCH_SIZE, row.height());
}

// Right to left (Arabic), the row is drawn mirrored: picture or check box at the right,
// the menu icon at the left.
QRect RowDelegate::visual(const QRect &row, const QRect &leftToRight) const
{
    return QStyle::visualRect(m_view->layoutDirection(), row, leftToRight);
}

void RowDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                        const QModelIndex &index) const
{
    // A light selection keeps the dark text readable, whatever the platform's highlight.
    const bool selected = option.state & QStyle::State_Selected;
    painter->fillRect(option.rect, selected ? Theme::color(Theme::AccentSoft) : option.palette.color(QPalette::Base));
    painter->save();
    painter->setPen(Theme::color(Theme::Line));
    painter->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());
    paintLeading(painter, leadingRect(option.rect), index);
    paintLines(painter, option, index);
    // The keyboard's row: Return, Enter or Space opens it, so it must be seen.
    if ((option.state & QStyle::State_HasFocus) && m_view->hasFocus()) {
        painter->setPen(QPen(Theme::color(Theme::Accent), 2));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(QRectF(option.rect).adjusted(1, 1, -1, -1));
    }
    if (!m_trailingIcon.isNull()) {
        const QRect area = iconRect(option.rect);
        QRect icon(0, 0, ICON_SIZE, ICON_SIZE);
        icon.moveCenter(area.center());
        m_trailingIcon.paint(painter, icon);
    }
    painter->restore();
}

void RowDelegate::paintLeading(QPainter *painter, const QRect &area, const QModelIndex &index) const
{
    if (m_showsCheckBox) {
        QRect box(0, 0, ICON_SIZE, ICON_SIZE);
        box.moveCenter(area.center());
        checkIcon(index.data(RowRole::Checked).toBool()).paint(painter, box);
        return;
    }
    if (!m_showsPicture)
        return;
    const QString path = index.data(RowRole::Picture).toString();
    // An interface icon (a link, a phone) follows the look; photos and type icons stay as drawn.
    if (path.startsWith(QLatin1String("/assets/ui/"))) {
        QRect box(0, 0, m_pictureSize, m_pictureSize);
        box.moveCenter(area.center());
        Theme::icon(QFileInfo(path).baseName()).paint(painter, box);
        return;
    }
    // A missing picture leaves its place empty, so the text stays aligned in every row.
    const QPixmap picture = PictureCache::get(path, QSize(m_pictureSize, m_pictureSize));
    if (picture.isNull())
        return;
    // The size in logical pixels, not in the pixmap's own: 96 pixels at a device pixel ratio of 2
    // take up 48, and centring by 96 would misplace the picture.
    const QSize shown = picture.deviceIndependentSize().toSize();
    QRect target(QPoint(0, 0), shown);
    target.moveCenter(area.center());
    painter->drawPixmap(target, picture);
}

void RowDelegate::paintLines(QPainter *painter, const QStyleOptionViewItem &option,
                             const QModelIndex &index) const
{
    const QList<QStringList> lines = paintedLines(option, index, option.rect.width());
    const QRect area = textRect(option.rect);
    const QPalette &palette = option.palette;
    const QFont bold = boldFont(option.font);
    int y = area.top() + (area.height() - linesHeight(option.font, shownCount(lines))) / 2;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QFont &font = i == 0 ? bold : option.font;
        const QFontMetrics metrics(font);
        painter->setFont(font);
        painter->setPen(i == 0 ? palette.color(QPalette::Text) : Theme::color(Theme::Secondary));
        // A line typed in a right-to-left script (Hebrew in an English interface) starts at
        // the right of its room; the row itself keeps the interface's direction.
        for (const QString &text : lines.at(i)) {
            painter->setLayoutDirection(text.isRightToLeft() ? Qt::RightToLeft : m_view->layoutDirection());
            painter->drawText(QRect(area.left(), y, area.width(), metrics.height()),
                              Qt::AlignLeft | Qt::AlignVCenter, text);
            y += metrics.height() + LINE_SPACING;
        }
    }
}

QSize RowDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const qsizetype lines = m_wrappedLines.isEmpty()
                                ? index.data(RowRole::Lines).toStringList().size()
                                : shownCount(paintedLines(option, index, m_view->viewport()->width()));
    int content = linesHeight(option.font, std::max<qsizetype>(1, lines));
    if (m_showsPicture)
        content = std::max(content, m_pictureSize);
    return QSize(option.rect.width(), std::max(content + 2 * PADDING, TOUCH_SIZE));
}

bool RowDelegate::eventFilter(QObject *watched, QEvent *event)
{
    // Compared with the viewport kept at construction: the view's own functions must not run
    // while it is being destroyed, and its viewport still sends events then.
    if (watched == m_viewport) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseMove:
            return handleMouse(event);
        case QEvent::Resize:
            // Wrapped lines take another number of lines at another width: the rows are measured again.
            if (!m_wrappedLines.isEmpty() && m_view->model())
                emit sizeHintChanged(m_view->model()->index(0, 0));
            break;
        default:
            break;
        }
    } else if (watched == m_view && event->type() == QEvent::KeyPress) {
        if (openWithKey(static_cast<QKeyEvent *>(event)))
            return true;
    }
    return QStyledItemDelegate::eventFilter(watched, event);
}

// Return, Enter or Space on the highlighted row does what a tap on it does.
bool RowDelegate::openWithKey(QKeyEvent *key)
{
    const bool opens = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter || key->key() == Qt::Key_Space;
    const QModelIndex index = m_view->currentIndex();
    if (!opens || (key->modifiers() & ~Qt::KeypadModifier) || !index.isValid())
        return false;
    m_view->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    emit m_view->clicked(index);
    return true;
}

// The view never sees a tap on a row's check box or icon, so it emits neither clicked
// nor activated for it; the delegate selects the row itself before it reports the tap.
bool RowDelegate::handleMouse(QEvent *event)
{
    // The cast holds because eventFilter passes on only the four mouse event types.
    auto *mouse = static_cast<QMouseEvent *>(event);
    const QPoint pos = mouse->position().toPoint();
    const QModelIndex index = m_view->indexAt(pos);
    // A point outside the rows has no index and counts as Row, which leaves the event to the view.
    const Part part = index.isValid() ? hitTest(m_view->visualRect(index), pos) : Part::Row;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    // Qt sends a double click in place of the second press, so it must count as a press or the
    // second of two quick taps would be lost.
    case QEvent::MouseButtonDblClick:
        if (part == Part::Row || mouse->button() != Qt::LeftButton)
            return false;
        m_view->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
        // A persistent index follows its row if others are inserted or removed before the release,
        // and turns invalid if the row itself goes.
        m_pressedIndex = index;
        m_pressedPart = part;
        return true;
    case QEvent::MouseMove:
        // While such a press is held the view gets no moves, so it cannot start a drag or a
        // selection from a press it never saw.
        return m_pressedIndex.isValid();
    default: {
        // The view got the press, so it must get the release too.
        if (!m_pressedIndex.isValid())
            return false;
        const bool sameTarget = index == m_pressedIndex && part == m_pressedPart;
        const Part pressedPart = m_pressedPart;
        // Cleared before a signal goes out: a slot may open a menu or dialog, whose event loop can
        // bring new mouse events here.
        m_pressedIndex = QPersistentModelIndex();
        if (sameTarget && mouse->button() == Qt::LeftButton) {
            // Otherwise it is the check box, as a press on Row is never stored.
            if (pressedPart == Part::Icon)
                emit iconClicked(index);
            else
                emit checkClicked(index);
        }
        return true;
    }
    }
}
