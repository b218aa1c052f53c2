#include "views/common/WideLayout.h"

#include <QBoxLayout>
#include <QScrollArea>
#include <QWidget>

namespace WideLayout {

bool isWide(const QWidget *screen)
{
    return screen->width() >= WIDE_WIDTH;
}

void showPanes(QWidget *list, QWidget *detail, bool detailShown, const QWidget *screen)
{
    const bool beside = detailShown && isWide(screen);
    list->setVisible(!detailShown || beside);
    list->setMaximumWidth(beside ? LIST_PANE_WIDTH : QWIDGETSIZE_MAX);
    detail->setVisible(detailShown);
}

void readableWidth(QScrollArea *page)
{
    page->widget()->setMaximumWidth(FORM_WIDTH);
    page->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
}

void addReadable(QBoxLayout *column, QWidget *panel)
{
    panel->setMaximumWidth(FORM_WIDTH);
    auto *row = new QHBoxLayout;
    row->addStretch(0);
    row->addWidget(panel, 1);
    row->addStretch(0);
    // No stretch factor: the row of a hidden panel holds only empty room and takes none.
    column->addLayout(row);
}

void unstretched(QBoxLayout *row)
{
    for (int i = 0; i < row->count(); ++i) {
        if (QWidget *button = row->itemAt(i)->widget()) {
            button->setMaximumWidth(BUTTON_WIDTH);
            row->setStretch(i, 1);
        }
    }
    // Only what the buttons cannot take goes to the sides.
    row->insertStretch(0, 0);
    row->addStretch(0);
}

} // namespace WideLayout
