/*
 * Puts a question to the user and reports the answer once. The accept button, Return in the prompt
 * field and accept() meet in setResponse(), the refusals in cancelResponse(). Both pass
 * beginAnswer() before they emit their signal and remove the dialog.
 */
#include "views/components/Confirm.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

Confirm::Confirm(QWidget *parent)
    : PopupDialog(parent)
    , m_lblTitle(new QLabel(this))
    , m_lblMessage(new QLabel(this))
    , m_promptValue(new QLineEdit(this))
    , m_btnAccept(new QPushButton(tr("OK"), this))
    , m_btnCancel(new QPushButton(tr("Cancel"), this))
{
    setObjectName(QStringLiteral("confirm"));
    m_lblTitle->setObjectName(QStringLiteral("lblTitle"));
    m_lblTitle->setProperty("dialogTitle", true);
    m_lblMessage->setObjectName(QStringLiteral("lblMessage"));
    m_lblMessage->setWordWrap(true);
    // Text such as "<b>" in a message is shown as typed, not read as markup.
    m_lblMessage->setTextFormat(Qt::PlainText);
    m_promptValue->setObjectName(QStringLiteral("promptValue"));
    m_promptValue->hide();
    body()->addWidget(m_lblTitle);
    body()->addWidget(m_lblMessage);
    body()->addWidget(m_promptValue);
    addAnswerButtons(m_btnAccept, m_btnCancel);

    connect(m_btnAccept, &QPushButton::clicked, this, &Confirm::setResponse);
    connect(m_promptValue, &QLineEdit::returnPressed, this, &Confirm::setResponse);
    connect(m_btnCancel, &QPushButton::clicked, this, &Confirm::cancelResponse);
}

QString Confirm::title() const
{
    return m_lblTitle->text();
}

void Confirm::setTitle(const QString &title)
{
    m_lblTitle->setText(title);
}

QString Confirm::message() const
{
    return m_lblMessage->text();
}

void Confirm::setMessage(const QString &message)
{
    m_lblMessage->setText(message);
}

void Confirm::setPrompt(bool prompt)
{
    m_prompt = prompt;
    m_promptValue->setVisible(prompt);
}

void Confirm::setDestructive(const QString &actionText)
{
    m_btnAccept->setText(actionText);
    // initialFocus() reads this property back to decide where the focus starts.
    m_btnAccept->setProperty("destructive", true);
}

QWidget *Confirm::initialFocus() const
{
    // The prompt is checked first: a destructive question that also asks for text starts in the
    // field, not on Cancel.
    if (m_prompt)
        return m_promptValue;
    return m_btnAccept->property("destructive").toBool() ? m_btnCancel : nullptr;
}

void Confirm::setResponse()
{
    if (!beginAnswer())
        return;
    // The field's text is never null, so a dialog without prompt answers with empty text.
    ConfirmEvent e{ConfirmEvent::RESPONSE_SET, true, m_promptValue->text()};
    if (e.promptValue.isNull())
        e.promptValue = QLatin1String("");
    // Emitted before remove(), so directly connected slots run before the dialog is taken away.
    emit resSet(e);
    remove();
}

void Confirm::cancelResponse()
{
    if (!beginAnswer())
        return;
    // A cancel carries a null string, an accept never does, so isNull() tells a refusal from an
    // empty answer.
    emit resCancel(ConfirmEvent{ConfirmEvent::RESPONSE_CANCEL, false, QString()});
    remove();
}
