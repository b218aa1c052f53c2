#pragma once

#include <QLineEdit>

class QAction;

// A read-only field whose value is chosen in a dialog: a tap, Enter or Space on it, or a tap
// on its trailing icon, emits tapped().
class TapField : public QLineEdit {
    Q_OBJECT
public:
    explicit TapField(const QString &placeholder, QWidget *parent = nullptr);

    // Adds the icon at the end of the field; iconName is one of ":/assets/ui/<name>.svg".
    QAction *addTrailingIcon(const QString &iconName, const QString &objectName);

signals:
    void tapped();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
};
