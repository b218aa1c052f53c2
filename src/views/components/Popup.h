#pragma once

#include "views/components/PopupDialog.h"

#include <QString>

class QLabel;
class QPushButton;

// The message pop-up: a message on a two-colour gradient with a close button. One instance
// is opened again for every message of a screen; a change while it is open shows at once.
class Popup : public PopupDialog {
    Q_OBJECT
    Q_PROPERTY(QString Message READ message WRITE setMessage)
    Q_PROPERTY(QString Detail READ detail WRITE setDetail)
    Q_PROPERTY(quint32 StartColor READ startColor WRITE setStartColor)
    Q_PROPERTY(quint32 EndColor READ endColor WRITE setEndColor)
public:
    static constexpr quint32 DEFAULT_START_COLOR = 0xFF0000;
    static constexpr quint32 DEFAULT_END_COLOR = 0x990000;
    static constexpr quint32 ADVICE_START_COLOR = 0x666666;
    static constexpr quint32 ADVICE_END_COLOR = 0x333333;

    explicit Popup(QWidget *parent = nullptr);

    QString message() const { return m_message; }
    void setMessage(const QString &message);
    // Small print below the message (a store error's own text); hidden when empty.
    QString detail() const { return m_detail; }
    void setDetail(const QString &detail);
    // 24-bit RGB colours of the background gradient's first and last stop.
    quint32 startColor() const { return m_startColor; }
    void setStartColor(quint32 rgb);
    quint32 endColor() const { return m_endColor; }
    void setEndColor(quint32 rgb);

protected:
    void accept() override { remove(); }
    bool isReusable() const override { return true; }
    void paintEvent(QPaintEvent *event) override;

private:
    void applyColors();

    QString m_message;
    QString m_detail;
    quint32 m_startColor = DEFAULT_START_COLOR;
    quint32 m_endColor = DEFAULT_END_COLOR;
    QLabel *m_lblMessage;
    QLabel *m_lblDetail;
    // Named stops "colorStart" and "colorEnd": their palette's window colour is the stop colour.
    QWidget *m_colorStart;
    QWidget *m_colorEnd;
    QPushButton *m_btnClose;
};
