#pragma once

#include <optional>

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <memory>

class Confirm;
class DatePicker;
class ListSelector;
class Options;
class Popup;
class QListView;
class TabNavigator;
class TabView;

// Drives a tab screen the way a traveller does: taps on controls found by their names,
// typing, picks and answers in the dialogs the screen opens, and reading list rows.
// The screen sits in a shown, phone-sized window of its own.
class ScreenDriver {
public:
    // Where a tap on a list row lands.
    enum class RowPart { Text, CheckBox, TrailingIcon };

    explicit ScreenDriver(TabView *root);
    ~ScreenDriver();
    ScreenDriver(const ScreenDriver &) = delete;
    ScreenDriver &operator=(const ScreenDriver &) = delete;

    QWidget *window() const { return m_window.get(); }
    TabNavigator *navigator() const { return m_navigator; }
    TabView *screen() const;

    template <class W = QWidget>
    W *find(const QString &name) const
    {
        return screenWidget()->findChild<W *>(name);
    }
    bool isShown(const QString &name) const;

    // Taps a control of the screen; false when it is missing or not on screen.
    bool tap(const QString &name) const;
    void type(const QString &name, const QString &text) const;
    // The text of a button, field or label.
    QString text(const QString &name) const;

    // The message pop-up while it is open, else null.
    Popup *openMessage() const;
    // Whether the message pop-up, as painted, is in the grey of advice and news of a success
    // (true), the red of a refusal or failure (false); none while no pop-up is open.
    static std::optional<bool> paintedGrey(Popup *popup);
    // The message pop-up's text while it is open, else a null text.
    QString message() const;
    bool closeMessage() const;

    ListSelector *openSelector() const;
    QStringList selectorRows() const;
    // Taps the row showing text in the open list selector.
    bool pick(const QString &text) const;
    bool cancelSelector() const;
    // Taps the button name and picks text in the selector it opens.
    bool choose(const QString &name, const QString &text) const;
    // Picks the entry text of the visible combo box name.
    bool pickIn(const QString &combo, const QString &text) const;

    Confirm *openConfirm() const;
    // Accepts or cancels the open confirm dialog.
    bool answer(bool accept) const;

    // The options menu of a row, while it is open.
    Options *openMenu() const;
    // Taps the entry option ("optEdit", "optDelete" ...) of the open options menu.
    bool chooseOption(const QString &option) const;

    DatePicker *openPicker() const;
    // Taps a button of the open date picker ("btnIncMin", "btnAccept" ...).
    bool tapInPicker(const QString &name) const;

    // Makes the screen on top active again, as a return to it from a screen above does.
    void reactivate() const;

    // The text lines of every row of the list name, in the order shown.
    QList<QStringList> rows(const QString &name) const;
    // The first line of every row.
    QStringList rowTitles(const QString &name) const;
    // Whether row's check box is ticked.
    bool isChecked(const QString &name, int row) const;
    bool tapRow(const QString &name, int row, RowPart part = RowPart::Text) const;

    // Whether the label name paints its whole text, its lines within its width and height;
    // says why not when it does not.
    bool showsWhole(const QString &name) const;
    // Whether the list name paints line of its row whole within the row.
    bool showsWhole(const QString &name, int row, int line) const;

private:
    QWidget *screenWidget() const;
    QListView *list(const QString &name) const;

    std::unique_ptr<QWidget> m_window;
    TabNavigator *m_navigator;
};
