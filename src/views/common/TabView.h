#pragma once

#include "model/DatabaseError.h"
#include "model/VelmoraDAO.h"
#include "views/common/PopupHost.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <optional>

class Confirm;
class DatePicker;
class ListSelector;
class Options;
class Popup;
class PopupDialog;
class QFont;
class QKeyEvent;
class QRegularExpression;
class QResizeEvent;
class QToolButton;
class TabNavigator;

// The frame the four tab screens share: own store connection, message pop-up, the
// pop-up last opened and its re-centring, platform detection and the twin buttons.
class TabView : public QWidget, public PopupHost {
    Q_OBJECT
public:

    // popupKeys: the keys this screen handles; any other key centres nothing.
    TabView(const QString &title, const QStringList &popupKeys, QWidget *parent = nullptr);
    ~TabView() override;

    QString title() const;
    // "IOS", "BB", "ANDROID" or "" from the runtime's version string.
    QString getOS() const;
    // Width of the application's top-level window in pixels.
    int getScreenWidth() const;

    virtual void centerPopup();
    void onViewResize(QResizeEvent *event);
    virtual void loadData();
    // Runs each time the screen becomes the visible top of the current tab.
    void view_viewActivateHandler();
    TabNavigator *navigator() const;
    // Taps the visible back button of the panel shown ("btnBack", "btnBack1"...), if any.
    bool goBack();

    // Opens dialog modal over the window, records it under key and centres it.
    void openPopup(PopupDialog *dialog, const QString &key) override;
    QObject *popupOwner() override { return this; }
    // The message pop-up in red (refused input, store errors).
    void showMessage(const QString &text);
    // The message pop-up in grey (advice on an empty screen, news of a success).
    void showAdvice(const QString &text);
    // A store error in the red pop-up: what happened in plain words, the database's own
    // text in small print below it.
    void showStoreError(const DatabaseError &error);

    // Runs a user action's store calls; a store error is shown, never thrown on.
    template <class F>
    void guarded(F f)
    {
        try {
            f();
        } catch (const DatabaseError &e) {
            showStoreError(e);
        }
    }

    // A twin of a menu item: hidden unless the platform is "BB", checked on every activation.
    void addTwinButton(QToolButton *button);

    // The font every screen uses, with fallbacks where "Trebuchet MS" is not installed.
    static QFont defaultFont();

signals:
    // A store error said the data file is damaged (after its message is shown): where the
    // offer to restore a backup of the data attaches.
    void damagedFileReported();

public:
    // Shared screen state (public so screen tests can inspect it).
    VelmoraDAO dbsrv;
    Popup *popup = nullptr;
    QString selectedMenu;
    QPointer<Options> optsMenu;
    QPointer<Confirm> confirmPopup;
    QPointer<DatePicker> dtPicker;
    QPointer<ListSelector> lstSelect;
    QPointer<Popup> alertPopup;

protected:
    // Lays the panels out again when the window crosses the tablet width (WideLayout).
    virtual void layoutPanes() {}
    // The screen's own activation steps, after the new message pop-up exists.
    virtual void onActivated();
    // Opens the message pop-up; screens that must not re-centre it override this.
    virtual void openMessagePopup();
    // Runs loadData() at creation; a store error is kept and shown on first activation.
    void loadAtCreation();
    void resizeEvent(QResizeEvent *event) override;
    // Return in a form's field saves the form (its "btnSave..." button); on a button it
    // presses that button. The back key on a first screen leaves the form shown.
    void keyPressEvent(QKeyEvent *event) override;

private:
    void showColoredMessage(const QString &text, quint32 startColor, quint32 endColor,
                            const QString &detail = QString());
    PopupDialog *popupForKey(const QString &key) const;
    // The first visible, enabled button whose name matches.
    bool clickVisible(const QRegularExpression &name);
    void recordPopup(PopupDialog *dialog, const QString &key);
    void replaceMessagePopup();

    QStringList m_popupKeys;
    bool m_wide = false;
    QList<QPointer<QToolButton>> m_twinButtons;
    std::optional<DatabaseError> m_creationError;
    // Follows popup, which the layer may delete along with the window.
    QPointer<Popup> m_popupGuard;
};
