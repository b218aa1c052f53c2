#pragma once

#include <QFrame>

class PopupLayer;
class QKeyEvent;
class QPushButton;
class QVBoxLayout;

// Base of every modal dialog: a rounded card shown in the pop-up layer of its owner's window.
// Dialogs report their result through their own signals first and remove themselves second.
class PopupDialog : public QFrame {
    Q_OBJECT
public:
    explicit PopupDialog(QWidget *parent = nullptr);

    // Shows the dialog modal over `owner`'s window, raised, sized to fit and centred once.
    void open(QWidget *owner);
    // Moves the dialog to the centre of its layer, refitting it to the layer's size;
    // nothing happens while the dialog is closed.
    void center();
    // Hides the dialog; a single-use dialog also deletes itself later.
    void remove();
    bool isOpen() const;
    // What Escape does: the dialog's own cancel (it reports its cancel event); plain removal
    // for a dialog that reports nothing.
    virtual void cancel() { remove(); }

protected:
    // Runs once, the first time the dialog opens, after its owner has set its properties.
    virtual void init() {}
    // The message pop-up is opened again and again; every other dialog answers once.
    virtual bool isReusable() const { return false; }

    // What Return does where no control takes it: nothing unless a dialog has one answer.
    virtual void accept() {}
    // The control that has the focus when the dialog opens; null for the first one.
    virtual QWidget *initialFocus() const { return nullptr; }
    void keyPressEvent(QKeyEvent *event) override;

    // The card's content column.
    QVBoxLayout *body() const { return m_body; }
    // Adds the cancel and accept buttons ("btnCancel", "btnAccept") side by side at the bottom.
    void addAnswerButtons(QPushButton *accept, QPushButton *cancel);
    // Dialogs ignore a second tap once they have answered (a double tap, a click that is also
    // an activation), so an owner never gets two results from one dialog.
    bool beginAnswer();

private:
    void fitToLayer();
    void focusFirstControl();

    QVBoxLayout *m_body;
    bool m_initialised = false;
    bool m_answered = false;
};
