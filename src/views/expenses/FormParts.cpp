/*
 * Builds the plain widgets of the forms and puts pictures into their labels. Each builder returns
 * a new widget parented to what the caller passes, so Qt's parent ownership frees it and nothing
 * is kept here between calls. Object names and dynamic properties are set during building, which
 * lets other code and style sheets pick a widget out. The two picture functions differ in their
 * fit: one shows the picture whole, the other fills a width and trims the height.
 */
#include "views/expenses/FormParts.h"
#include "views/common/IconButton.h"
#include "views/common/PageStart.h"

#include "views/components/Theme.h"
#include "views/common/WideLayout.h"
#include "views/common/PictureCache.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QScroller>
#include <QToolButton>

namespace FormParts {

QLabel *caption(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setProperty("fieldCaption", true);
    return label;
}

QLabel *hiddenText(const QString &objectName, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(objectName);
    // Hidden explicitly, so the label stays hidden when its parent is shown; its text can still be
    // set and read.
    label->hide();
    return label;
}

QLineEdit *lineEdit(const QString &objectName, const QString &placeholder, QWidget *parent)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(objectName);
    edit->setPlaceholderText(placeholder);
    return edit;
}

QPushButton *button(const QString &objectName, const QString &text, const QString &iconName,
                    bool primary, QWidget *parent)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(objectName);
    if (!iconName.isEmpty()) {
        // On the accent a focused button's accent-coloured icon would vanish: a primary
        // button's icon is white in every state.
        const QSize size(22, 22);
        button->setIcon(primary ? whiteIcon(Theme::icon(iconName), size) : Theme::icon(iconName));
        button->setIconSize(size);
    }
    // Set while the button is being built, because a style sheet rule on a dynamic property is not
    // applied again by itself when the property changes later.
    button->setProperty("primary", primary);
    button->setMinimumHeight(48);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    return button;
}

// The stretch of 1 gives the field all the spare width while the button keeps its own. Adding both
// to the layout makes the row their parent, whatever parent they had before.
QWidget *withButton(QWidget *field, QToolButton *button, QWidget *parent)
{
    auto *row = new QWidget(parent);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    layout->addWidget(field, 1);
    layout->addWidget(button);
    return row;
}

QWidget *actionBar(const QList<QPushButton *> &buttons, QWidget *parent)
{
    auto *bar = new QWidget(parent);
    bar->setProperty("actionBar", true);
    bar->setAttribute(Qt::WA_StyledBackground);
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(12, 8, 12, 8);
    row->setSpacing(10);
    for (QPushButton *button : buttons)
        row->addWidget(button);
    WideLayout::unstretched(row);
    return bar;
}

// The area takes ownership of the content and resizes it to the viewport's width, so a form grows
// only downwards. The gesture is grabbed on the viewport, which is where the touches arrive.
QScrollArea *scrollingPage(QWidget *content, QWidget *parent)
{
    auto *area = new QScrollArea(parent);
    area->setWidget(content);
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    WideLayout::readableWidth(area);
    PageStart::atTopWhenShown(area);
    QScroller::grabGesture(area->viewport(), QScroller::TouchGesture);
    return area;
}

QString storedText(const QString &text)
{
    // Only a null string is replaced; an empty but non-null one and any typed text come back
    // unchanged.
    return text.isNull() ? QStringLiteral("") : text;
}

void showPicture(QLabel *label, const QString &storedPath, const QSize &size)
{
    const QPixmap picture = PictureCache::get(storedPath, size);
    if (picture.isNull())
        label->clear();
    else
        label->setPixmap(picture);
}

void showBanner(QLabel *label, const QString &storedPath, const QSize &size)
{
    // As wide as the room; a landscape photo is then taller than the banner and is cut.
    QPixmap picture = PictureCache::get(storedPath, QSize(size.width(), 4 * size.width()));
    if (picture.isNull()) {
        label->clear();
        return;
    }
    // The pixmap's height counts device pixels while the banner's size is in logical ones, so the
    // limit is scaled first. At a ratio of 2 a banner 160 high allows 320 pixels; a picture 600
    // high is then cut from row 140, losing 140 rows at the top and 140 at the bottom.
    const qreal ratio = picture.devicePixelRatio();
    const int height = int(size.height() * ratio);
    if (picture.height() > height) {
        picture = picture.copy(0, (picture.height() - height) / 2, picture.width(), height);
        picture.setDevicePixelRatio(ratio);
    }
    label->setPixmap(picture);
}

} // namespace FormParts
