/*
 * A QTabWidget gets its tab bar below the pages, with a bar that sizes and paints its own tabs.
 * QTabBar asks tabSizeHint for the widths and keeps the layout, and paintEvent then draws every
 * tab inside the rectangle tabRect returns. As the widths depend on the bar's own width, each
 * resize has to start a new layout.
 */
#include "BottomTabWidget.h"

#include "views/components/Theme.h"

#include <QPaintEvent>
#include <QPainter>
#include <QTabBar>

#include <algorithm>

namespace {

constexpr int TAB_HEIGHT = 62;
constexpr int ICON_SIZE = 26;
constexpr int INDICATOR = 3;

class BottomTabBar : public QTabBar {
public:
    explicit BottomTabBar(QWidget *parent) : QTabBar(parent)
    {
        setExpanding(true);
        setDrawBase(false);
        setUsesScrollButtons(false);
        setElideMode(Qt::ElideRight);
        setIconSize(QSize(ICON_SIZE, ICON_SIZE));
    }

protected:
    QSize tabSizeHint(int index) const override
    {
        Q_UNUSED(index);
        // An empty bar would divide by zero, so it takes the full width. 390 px over 4 tabs gives
        // 97 each; over 10 tabs it gives 39, which the 64 px floor below raises.
        const int share = count() > 0 ? width() / count() : width();
        return QSize(std::max(share, 64), TAB_HEIGHT);
    }

    QSize minimumTabSizeHint(int index) const override
    {
        Q_UNUSED(index);
        return QSize(64, TAB_HEIGHT);
    }

    void paintEvent(QPaintEvent *event) override
    {
        QPainter painter(this);
        // QTabBar's own painting is not called, so the background must be filled here. The tabs
        // come last, so that the current tab's indicator covers the top line.
        painter.fillRect(event->rect(), Theme::color(Theme::Surface));
        painter.setPen(Theme::color(Theme::Line));
        painter.drawLine(rect().topLeft(), rect().topRight());
        for (int i = 0; i < count(); ++i)
            paintTab(painter, i);
    }

    void resizeEvent(QResizeEvent *event) override
    {
        QTabBar::resizeEvent(event);
        // Tab widths follow the bar's width.
        updateGeometry();
        update();
    }

private:
    void paintTab(QPainter &painter, int index) const
    {
        const QRect area = tabRect(index);
        const bool current = index == currentIndex();
        const QColor color = current ? Theme::color(Theme::Accent) : Theme::color(Theme::Muted);
        if (current)
            painter.fillRect(QRect(area.left(), area.top(), area.width(), INDICATOR), Theme::color(Theme::Accent));
        QRect icon(0, 0, ICON_SIZE, ICON_SIZE);
        // With the tab's top at 0 the centre is at 21 and the icon's last row at 34. The label
        // then starts at 37.
        icon.moveCenter(QPoint(area.center().x(), area.top() + 8 + ICON_SIZE / 2));
        tabIcon(index).paint(&painter, icon, Qt::AlignCenter,
                             current ? QIcon::Selected : QIcon::Normal);
        QFont font = painter.font();
        font.setPixelSize(13);
        // The painter keeps its font from one tab to the next, so bold is set both on and off. The
        // font must be in place before the text is measured for eliding.
        font.setBold(current);
        painter.setFont(font);
        painter.setPen(color);
        const QRect label(area.left() + 2, icon.bottom() + 3, area.width() - 4,
                          area.bottom() - icon.bottom() - 3);
        const QString text = painter.fontMetrics().elidedText(tabText(index), Qt::ElideRight,
                                                               label.width());
        painter.drawText(label, Qt::AlignHCenter | Qt::AlignTop, text);
    }
};

} // namespace

BottomTabWidget::BottomTabWidget(QWidget *parent)
    : QTabWidget(parent)
{
    // The bar must be replaced before any tab is added; the tab widget then owns it.
    setTabBar(new BottomTabBar(this));
    setTabPosition(QTabWidget::South);
    setDocumentMode(true);
}
