#pragma once

#include <QString>
#include <QWidget>

class QLabel;
class QPushButton;

// The expense form's receipt: a preview, a button to choose the photo (copied into the data
// folder at once) and one to take it off. It holds the stored path; the screen stores it.
class ReceiptField : public QWidget {
    Q_OBJECT
public:
    explicit ReceiptField(QWidget *parent = nullptr);

    // The receipt's stored path ("file:///..."); empty for none.
    QString path() const;
    void setPath(const QString &storedPath);
    void clear();

    QLabel *imgReceipt;
    QPushButton *btnReceipt;
    QPushButton *btnRemoveReceipt;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    // The chosen photo could not be kept; text says why.
    void failed(const QString &text);

private:
    void choose();
    // The receipt large, over the form.
    void showLarge();

    QString m_path;
};
