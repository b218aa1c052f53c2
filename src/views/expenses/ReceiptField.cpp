/*
 * Lets the user attach one receipt photo to a form, see it small, open it large and remove it. The
 * stored path is the whole state: choosing, removing and loading a path all go through setPath,
 * which brings the preview, the remove button, the cursor and the tooltip into line with it. A
 * failure to keep the chosen photo is passed on as a signal with its text, leaving the display of
 * it to the listener.
 */
#include "views/expenses/ReceiptField.h"

#include "backup/PhotoStore.h"
#include "model/DatabaseError.h"
#include "platform/Platform.h"
#include "views/expenses/FormParts.h"

#include "views/components/PicturePopup.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Both the label's fixed size and the size the picture is scaled to, so the two cannot drift
// apart.
const QSize PREVIEW_SIZE(96, 96);
}

ReceiptField::ReceiptField(QWidget *parent)
    : QWidget(parent)
    , imgReceipt(new QLabel(this))
    , btnReceipt(FormParts::button(QStringLiteral("btnReceipt"), tr("Choose Receipt"), QStringLiteral("photo"),
                                   false, this))
    , btnRemoveReceipt(FormParts::button(QStringLiteral("btnRemoveReceipt"), tr("Remove"),
                                         QStringLiteral("delete"), false, this))
{
    imgReceipt->setObjectName(QStringLiteral("imgReceipt"));
    imgReceipt->setFixedSize(PREVIEW_SIZE);
    imgReceipt->setAlignment(Qt::AlignCenter);
    imgReceipt->setProperty("picturePreview", true);
    // A QLabel has no clicked signal, so its mouse events are watched in eventFilter instead.
    imgReceipt->installEventFilter(this);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    row->addWidget(imgReceipt);
    auto *side = new QVBoxLayout;
    side->addWidget(btnReceipt);
    side->addWidget(btnRemoveReceipt);
    side->addStretch(1);
    row->addLayout(side, 1);
    connect(btnReceipt, &QPushButton::clicked, this, &ReceiptField::choose);
    connect(btnRemoveReceipt, &QPushButton::clicked, this, &ReceiptField::clear);
    // Starts in the empty state, with no picture and the remove button hidden, until a path is
    // set.
    clear();
}

QString ReceiptField::path() const
{
    return m_path;
}

void ReceiptField::setPath(const QString &storedPath)
{
    // The path is kept even when its picture cannot be shown: the preview is then blank, but
    // path() still returns it and the remove button stays visible.
    m_path = storedPath;
    FormParts::showPicture(imgReceipt, storedPath, PREVIEW_SIZE);
    btnRemoveReceipt->setVisible(!storedPath.isEmpty());
    imgReceipt->setCursor(storedPath.isEmpty() ? Qt::ArrowCursor : Qt::PointingHandCursor);
    imgReceipt->setToolTip(storedPath.isEmpty() ? QString() : tr("Show the receipt"));
}

bool ReceiptField::eventFilter(QObject *watched, QEvent *event)
{
    const bool tap = event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease;
    // The order matters: the event is cast to a mouse event only after its type has been checked.
    // Without a receipt, or with another mouse button, the event takes its normal course.
    if (watched == imgReceipt && tap && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton
        && !m_path.isEmpty()) {
        // The press is taken too, so the release comes here rather than to the form behind.
        if (event->type() == QEvent::MouseButtonRelease)
            showLarge();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void ReceiptField::showLarge()
{
    (new PicturePopup(m_path))->open(this);
}

// Only the path is forgotten here; the photo file itself is not deleted.
void ReceiptField::clear()
{
    setPath(QString());
}

void ReceiptField::choose()
{
    const QString file = Platform::chooseFile(this, tr("Please select a receipt photo..."), tr("Images"),
                                              PhotoStore::imagePatterns());
    // An empty name means nothing was chosen, and the receipt already shown stays.
    if (file.isEmpty())
        return;
    try {
        // The field takes the path that keep returns, not the one the user picked. If keep throws,
        // setPath is not reached and the earlier receipt remains in place.
        setPath(PhotoStore::keep(file));
    } catch (const DatabaseError &e) {
        emit failed(e.text());
    }
}
