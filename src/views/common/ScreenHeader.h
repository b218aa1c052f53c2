#pragma once

#include <QWidget>

class QHBoxLayout;
class QLabel;
class QMenu;
class QToolButton;

// The bar at the top of every panel of the four tabs, in one look: a title that ends in "…"
// rather than widen the window, an optional way back on the left, the panel's actions on
// the right and a row below for buttons captioned under their icons. It only hosts the
// controls; the panel that owns them names and runs them.
class ScreenHeader : public QWidget {
    Q_OBJECT
public:
    // titleName: the objectName of the title label.
    explicit ScreenHeader(const QString &titleName, QWidget *parent = nullptr);

    QLabel *titleLabel() const;
    // Puts button left of the title.
    void setBackButton(QToolButton *button);
    // Puts button at the right end, after the actions added before it.
    void addActionButton(QToolButton *button);
    // An action at the right end whose tap opens menu.
    void addMenuButton(QToolButton *button, QMenu *menu);
    // Opens the menu of addMenuButton below its button, right-aligned with it.
    void popUpMenu();
    // Puts button in the row under the title, its caption under its icon; the buttons share
    // the row's width, and the row takes no room while they are all hidden.
    void addCaptionedButton(QToolButton *button);

private:
    void host(QToolButton *button);

    QLabel *m_title;
    QHBoxLayout *m_titleRow;
    QHBoxLayout *m_captionRow;
    QToolButton *m_menuButton = nullptr;
    QMenu *m_menu = nullptr;
};
