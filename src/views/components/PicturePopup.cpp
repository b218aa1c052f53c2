#include "views/components/PicturePopup.h"

#include "views/common/PictureCache.h"

#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

namespace {
// The card's own margins and the layer's around it.
constexpr int ROOM_AROUND = 2 * (20 + 24);
}

PicturePopup::PicturePopup(const QString &storedPath, QWidget *parent)
    : PopupDialog(parent)
    , imgPicture(new QLabel(this))
    , m_path(storedPath)
{
    setObjectName(QStringLiteral("picturePopup"));
    setAccessibleName(tr("Receipt"));
    setFocusPolicy(Qt::StrongFocus);
    imgPicture->setObjectName(QStringLiteral("imgPicture"));
    imgPicture->setAlignment(Qt::AlignCenter);
    body()->addWidget(imgPicture, 1);
}

// Scaled once its window is known: the owner's window less the room around the card.
void PicturePopup::init()
{
    const QSize room = parentWidget()->size() - QSize(ROOM_AROUND, ROOM_AROUND);
    const QPixmap picture = PictureCache::get(m_path, room.expandedTo(QSize(1, 1)));
    if (picture.isNull())
        imgPicture->setText(tr("The picture cannot be read."));
    else
        imgPicture->setPixmap(picture);
}

void PicturePopup::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Back) {
        cancel();
        return;
    }
    PopupDialog::keyPressEvent(event);
}

void PicturePopup::mouseReleaseEvent(QMouseEvent *)
{
    cancel();
}
