/*
 * Builds a page's header with its title and a back button that pops the top view of the page's
 * navigator.
 */
#include "views/companions/TripPageHeader.h"

#include "views/common/IconButton.h"
#include "views/common/ScreenHeader.h"
#include "views/common/TabNavigator.h"
#include "views/common/TabView.h"

#include <QLabel>
#include <QToolButton>

QWidget *TripPageHeader::make(TabView *page, const QString &titleName, const QString &backName, const QString &title)
{
    auto *header = new ScreenHeader(titleName, page);
    header->titleLabel()->setText(title);
    QToolButton *back = makeIconButton(backName, QStringLiteral("back"), TabView::tr("Back"), header);
    header->setBackButton(back);
    // The navigator is looked up at the click, so the header can be made before the page is
    // pushed; without one the click does nothing.
    QObject::connect(back, &QToolButton::clicked, page, [page] {
        if (TabNavigator *stack = page->navigator())
            stack->popView();
    });
    return header;
}
