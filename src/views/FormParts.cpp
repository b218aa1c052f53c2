/*
 * Builds the small widgets that forms are put together from, each with its object name or style
 * property set, so forms look alike and their parts can be found by name. The functions hold no
 * state. What they return belongs to the parent passed in, until a layout or a scroll area takes
 * it over.
 */
#include "views/FormParts.h"

#include "views/PictureCache.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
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
    // Hidden explicitly, so showing the parent doesn't reveal it; the caller has to show the label
    // itself.
    auto *label = new QLabel(parent);
    label->setObjectName(objectName);
    label->hide();
    return label;
}

QLineEdit *lineEdit(const QString &objectName, const QString &placeholder, QWidget *parent)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(objectName);
    edit->setPlaceholderText(placeholder);
    edit->setClearButtonEnabled(true);
    return edit;
}

QPushButton *button(const QString &objectName, const QString &text, const QString &iconName,
                    bool primary, QWidget *parent)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(objectName);
    // An empty name leaves a button with text only.
    if (!iconName.isEmpty()) {
        button->setIcon(QIcon(QStringLiteral(":/assets/ui/%1.svg").arg(iconName)));
        button->setIconSize(QSize(22, 22));
    }
    button->setProperty("primary", primary);
    button->setMinimumHeight(48);
    // Expanding lets buttons placed side by side in an actionBar() share its width.
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    return button;
}

QToolButton *iconButton(const QString &objectName, const QString &iconName,
                        const QString &toolTip, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(objectName);
    button->setIcon(QIcon(QStringLiteral(":/assets/ui/%1.svg").arg(iconName)));
    button->setIconSize(QSize(26, 26));
    button->setFixedSize(48, 48);
    button->setToolTip(toolTip);
    // The button has no text, so a screen reader needs the tip as its name.
    button->setAccessibleName(toolTip);
    return button;
}

QWidget *actionBar(const QList<QPushButton *> &buttons, QWidget *parent)
{
    auto *bar = new QWidget(parent);
    bar->setProperty("actionBar", true);
    // A plain QWidget doesn't paint a style sheet background without this attribute.
    bar->setAttribute(Qt::WA_StyledBackground);
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(12, 8, 12, 8);
    row->setSpacing(10);
    // Adding a button to the row also makes the bar its parent, so the buttons are deleted with
    // the bar.
    for (QPushButton *button : buttons)
        row->addWidget(button);
    return bar;
}

QScrollArea *scrollingPage(QWidget *content, QWidget *parent)
{
    auto *area = new QScrollArea(parent);
    area->setWidget(content);
    // The content follows the width of the viewport. Because the horizontal bar is off, content
    // with a larger minimum width would be cut off at the side.
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QScroller::grabGesture(area->viewport(), QScroller::TouchGesture);
    return area;
}

QString storedText(const QString &text)
{
    // Only a null text is replaced; an empty text that isn't null passes through unchanged.
    return text.isNull() ? QStringLiteral("") : text;
}

void showPicture(QLabel *label, const QString &storedPath, const QSize &size)
{
    const QPixmap picture = PictureCache::get(storedPath, size);
    // Clearing keeps an earlier picture from staying on a reused label when the new one can't be
    // had.
    if (picture.isNull())
        label->clear();
    else
        label->setPixmap(picture);
}

} // namespace FormParts
