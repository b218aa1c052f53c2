#pragma once

#include "views/components/ConfirmEvent.h"
#include "views/components/PopupDialog.h"

#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;

// A question the user accepts or cancels; in prompt mode it also asks for one line of text.
// Single use.
class Confirm : public PopupDialog {
    Q_OBJECT
    Q_PROPERTY(QString Title READ title WRITE setTitle)
    Q_PROPERTY(QString Message READ message WRITE setMessage)
    Q_PROPERTY(bool Prompt READ prompt WRITE setPrompt)
public:
    explicit Confirm(QWidget *parent = nullptr);

    QString title() const;
    void setTitle(const QString &title);
    QString message() const;
    void setMessage(const QString &message);
    bool prompt() const { return m_prompt; }
    void setPrompt(bool prompt);

    // For a question whose yes cannot be undone: the accept button names the action
    // ("Delete") and is red, so a hasty tap reads what it does.
    void setDestructive(const QString &actionText);

    // Accept: reports "resSet" with the prompt's text, then removes the dialog.
    void setResponse();
    // Cancel: reports "resCancel", then removes the dialog.
    void cancelResponse();
    void cancel() override { cancelResponse(); }

protected:
    void accept() override { setResponse(); }
    // A question whose yes cannot be undone starts on Cancel, so a stray key never says yes.
    QWidget *initialFocus() const override;

signals:
    void resSet(const ConfirmEvent &e);
    void resCancel(const ConfirmEvent &e);

private:
    bool m_prompt = false;
    QLabel *m_lblTitle;
    QLabel *m_lblMessage;
    QLineEdit *m_promptValue;
    QPushButton *m_btnAccept;
    QPushButton *m_btnCancel;
};
