/*
 * Keeps a preview and a Remove button in step with one stored picture path. Every change goes
 * through setPath: clear hands it an empty path, and choose hands it what PhotoStore::keep returns
 * for the picked file. No signal reports a new path, so the owner has to read path() when it needs
 * it.
 */
#include "views/expenses/ReceiptField.h"

#include "backup/PhotoStore.h"
#include "model/DatabaseError.h"
#include "platform/Platform.h"
#include "views/expenses/FormParts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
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
    // A fixed size holds the place of the preview, so the buttons do not move when a picture comes
    // or goes.
    imgReceipt->setFixedSize(PREVIEW_SIZE);
    imgReceipt->setAlignment(Qt::AlignCenter);
    imgReceipt->setProperty("picturePreview", true);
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
    // Starts in the empty state, with no picture and the Remove button hidden.
    clear();
}

QString ReceiptField::path() const
{
    return m_path;
}

void ReceiptField::setPath(const QString &storedPath)
{
    m_path = storedPath;
    FormParts::showPicture(imgReceipt, storedPath, PREVIEW_SIZE);
    btnRemoveReceipt->setVisible(!storedPath.isEmpty());
}

void ReceiptField::clear()
{
    setPath(QString());
}

void ReceiptField::choose()
{
    const QString file = Platform::chooseFile(this, tr("Please select a receipt photo..."), tr("Images"),
                                              PhotoStore::imagePatterns());
    // No file was chosen, so the receipt already held stays.
    if (file.isEmpty())
        return;
    try {
        // keep runs before setPath, so when it throws, the earlier path and preview are still in
        // place.
        setPath(PhotoStore::keep(file));
    } catch (const DatabaseError &e) {
        emit failed(e.text());
    }
}
