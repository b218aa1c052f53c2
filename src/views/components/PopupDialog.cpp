#include "views/components/PopupDialog.h"

#include "views/components/PopupLayer.h"

#include <QGraphicsDropShadowEffect>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Room left between a dialog and the edges of the window.
constexpr int MARGIN = 12;

} // namespace

PopupDialog::PopupDialog(QWidget *parent)
    : QFrame(parent)
    , m_body(new QVBoxLayout(this))
{
    setProperty("popupCard", true);
    setAttribute(Qt::WA_StyledBackground);
    m_body->setContentsMargins(20, 18, 20, 18);
    m_body->setSpacing(12);
    auto *shadow = new QGraphicsDropShadowEffect(this);
    shadow->setBlurRadius(28);
    shadow->setOffset(0, 6);
    shadow->setColor(QColor(0, 0, 0, 110));
    setGraphicsEffect(shadow);
    hide();
}

void PopupDialog::open(QWidget *owner)
{
    PopupLayer *layer = PopupLayer::forWindow(owner);
    if (parentWidget() != layer)
        setParent(layer);
    if (!m_initialised) {
        m_initialised = true;
        init();
    }
    m_answered = false;
    show();
    raise();
    layer->refresh();
    focusFirstControl();
    center();
}

void PopupDialog::center()
{
    if (!isOpen())
        return;
    fitToLayer();
    const QWidget *layer = parentWidget();
    move((layer->width() - width()) / 2, (layer->height() - height()) / 2);
}

void PopupDialog::fitToLayer()
{
    const QSize room = parentWidget()->size() - QSize(2 * MARGIN, 2 * MARGIN);
    QSize size = sizeHint().boundedTo(room);
    // A narrow card on a wide window looks lost; give it a comfortable phone width.
    size.setWidth(std::min(std::max(size.width(), 300), room.width()));
    if (hasHeightForWidth())
        size.setHeight(std::min(std::max(heightForWidth(size.width()), size.height()), room.height()));
    resize(size.expandedTo(QSize(0, 0)));
}

// Keys typed next belong to the dialog, not to the field behind it that had the focus.
void PopupDialog::focusFirstControl()
{
    const auto controls = findChildren<QWidget *>();
    const auto first = std::find_if(controls.begin(), controls.end(), [](const QWidget *w) {
        return !w->isHidden() && (w->focusPolicy() & Qt::TabFocus);
    });
    if (first != controls.end())
        (*first)->setFocus();
    else
        setFocus();
}

void PopupDialog::remove()
{
    hide();
    if (auto *layer = qobject_cast<PopupLayer *>(parentWidget()))
        layer->refresh();
    if (!isReusable())
        deleteLater();
}

bool PopupDialog::isOpen() const
{
    return qobject_cast<PopupLayer *>(parentWidget()) && !isHidden();
}

bool PopupDialog::beginAnswer()
{
    if (m_answered)
        return false;
    m_answered = true;
    return true;
}
