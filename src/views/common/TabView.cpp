#include "views/common/TabView.h"

#include "platform/Platform.h"
#include "views/common/RestoreOffer.h"
#include "views/common/RestoreTask.h"
#include "views/common/TabNavigator.h"
#include "views/common/WideLayout.h"
#include "views/components/AccessibleNames.h"
#include "views/components/Confirm.h"
#include "views/components/DatePicker.h"
#include "views/components/ListSelector.h"
#include "views/components/Options.h"
#include "views/components/Popup.h"
#include "views/helpers/StoreErrorText.h"

#include <QAbstractButton>
#include <QFont>
#include <QKeyEvent>
#include <QRegularExpression>
#include <QResizeEvent>
#include <QToolButton>

#include <utility>

TabView::TabView(const QString &title, const QStringList &popupKeys, QWidget *parent)
    : QWidget(parent), m_popupKeys(popupKeys)
{
    setWindowTitle(title);
    setFont(defaultFont());
}

TabView::~TabView()
{
    // The pop-up moves into the window's pop-up layer once opened; a popped screen takes
    // its closed one along so it does not pile up there.
    if (m_popupGuard && !m_popupGuard->isOpen())
        delete m_popupGuard.data();
}

QString TabView::title() const
{
    return windowTitle();
}

QString TabView::getOS() const
{
    const QString version = Platform::versionString();
    if (version.contains(QLatin1String("IOS")))
        return QStringLiteral("IOS");
    if (version.contains(QLatin1String("QNX")))
        return QStringLiteral("BB");
    if (version.contains(QLatin1String("AND")))
        return QStringLiteral("ANDROID");
    return QString();
}

int TabView::getScreenWidth() const
{
    return Platform::appWindowWidth();
}

void TabView::centerPopup()
{
    if (PopupDialog *dialog = popupForKey(selectedMenu))
        dialog->center();
}

void TabView::onViewResize(QResizeEvent *)
{
    centerPopup();
}

void TabView::loadData()
{
}

void TabView::view_viewActivateHandler()
{
    // By now the screen has built all its controls, its hidden forms included.
    AccessibleNames::nameControls(this);
    replaceMessagePopup();
    // One message for the activation: its own store error, else the one kept from creation.
    std::optional<DatabaseError> error = std::exchange(m_creationError, std::nullopt);
    try {
        onActivated();
    } catch (const DatabaseError &e) {
        error = e;
    }
    const bool showTwins = getOS() == QLatin1String("BB");
    for (const QPointer<QToolButton> &button : std::as_const(m_twinButtons)) {
        if (button)
            button->setVisible(showTwins);
    }
    if (error)
        showStoreError(*error);
}

TabNavigator *TabView::navigator() const
{
    return qobject_cast<TabNavigator *>(parentWidget());
}

bool TabView::goBack()
{
    static const QRegularExpression backName(QStringLiteral("^btnBack(\\d*|Spending)$"));
    return clickVisible(backName);
}

bool TabView::clickVisible(const QRegularExpression &name)
{
    // Last built first: a pane shown beside a list is built after it, and its buttons are the
    // ones meant (the list's Back would leave the whole screen).
    const auto buttons = findChildren<QAbstractButton *>(name);
    for (auto it = buttons.crbegin(); it != buttons.crend(); ++it) {
        QAbstractButton *button = *it;
        if (button->isVisible() && button->isEnabled()) {
            button->click();
            return true;
        }
    }
    return false;
}

void TabView::keyPressEvent(QKeyEvent *event)
{
    // The forms' own save buttons; the utilities' one-line forms save on Return themselves.
    static const QRegularExpression saveName(QStringLiteral("^btnSave(\\d*|ET)$"));
    // On a tab's first screen the back key leaves a form; with nothing to leave it goes on to
    // the system (pushed screens have the navigator's shortcut).
    if (event->key() == Qt::Key_Back) {
        if (!goBack())
            event->ignore();
        return;
    }
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) {
        QWidget::keyPressEvent(event);
        return;
    }
    if (auto *button = qobject_cast<QAbstractButton *>(focusWidget()))
        button->click();
    else if (!clickVisible(saveName))
        QWidget::keyPressEvent(event);
}

void TabView::openPopup(PopupDialog *dialog, const QString &key)
{
    dialog->open(this);
    recordPopup(dialog, key);
    selectedMenu = key;
    centerPopup();
}

void TabView::showMessage(const QString &text)
{
    showColoredMessage(text, Popup::DEFAULT_START_COLOR, Popup::DEFAULT_END_COLOR);
}

void TabView::showAdvice(const QString &text)
{
    showColoredMessage(text, Popup::ADVICE_START_COLOR, Popup::ADVICE_END_COLOR);
}

void TabView::showStoreError(const DatabaseError &error)
{
    const QString sentence = StoreErrorText::sentence(error);
    if (sentence.isEmpty()) {
        showMessage(error.text());
        return;
    }
    showColoredMessage(sentence, Popup::DEFAULT_START_COLOR, Popup::DEFAULT_END_COLOR, error.text());
    if (error.kind() == DatabaseError::Kind::Damaged) {
        emit damagedFileReported();
        RestoreOffer::offerAfter(this, popup, [this](const QString &backup) { RestoreTask::restore(this, backup); });
    }
}

void TabView::addTwinButton(QToolButton *button)
{
    button->hide();
    m_twinButtons.append(button);
}

QFont TabView::defaultFont()
{
    QFont font;
    // Trebuchet MS where installed; the others keep the text readable everywhere else.
    font.setFamilies({QStringLiteral("Trebuchet MS"), QStringLiteral("Open Sans"),
                      QStringLiteral("DejaVu Sans")});
    return font;
}

void TabView::onActivated()
{
}

void TabView::openMessagePopup()
{
    openPopup(popup, KEY_ALERT);
}

void TabView::loadAtCreation()
{
    try {
        loadData();
    } catch (const DatabaseError &e) {
        // The screen is not in its window yet; the error shows once it is first activated.
        m_creationError = e;
    }
}

void TabView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (WideLayout::isWide(this) != m_wide) {
        m_wide = WideLayout::isWide(this);
        layoutPanes();
    }
    onViewResize(event);
}

void TabView::showColoredMessage(const QString &text, quint32 startColor, quint32 endColor,
                                 const QString &detail)
{
    if (!popup)
        replaceMessagePopup();
    popup->setMessage(text);
    popup->setDetail(detail);
    popup->setStartColor(startColor);
    popup->setEndColor(endColor);
    openMessagePopup();
}

PopupDialog *TabView::popupForKey(const QString &key) const
{
    if (!m_popupKeys.contains(key))
        return nullptr;
    if (key == KEY_TRIP_OPTS)
        return optsMenu;
    if (key == KEY_TRIP_DELETE || key == KEY_CONFIRM || key == KEY_SEND_REPORT)
        return confirmPopup;
    if (key == KEY_DATE_PICKER)
        return dtPicker;
    if (key == KEY_LIST_SELECTOR)
        return lstSelect;
    if (key == KEY_ALERT)
        return alertPopup;
    return nullptr;
}

void TabView::recordPopup(PopupDialog *dialog, const QString &key)
{
    if (key == KEY_TRIP_OPTS)
        optsMenu = qobject_cast<Options *>(dialog);
    else if (key == KEY_TRIP_DELETE || key == KEY_CONFIRM || key == KEY_SEND_REPORT)
        confirmPopup = qobject_cast<Confirm *>(dialog);
    else if (key == KEY_DATE_PICKER)
        dtPicker = qobject_cast<DatePicker *>(dialog);
    else if (key == KEY_LIST_SELECTOR)
        lstSelect = qobject_cast<ListSelector *>(dialog);
    else if (key == KEY_ALERT)
        alertPopup = qobject_cast<Popup *>(dialog);
}

void TabView::replaceMessagePopup()
{
    // A pop-up still open stays open under its alertPopup reference; a closed one goes.
    if (m_popupGuard && !m_popupGuard->isOpen())
        m_popupGuard->deleteLater();
    popup = new Popup(this);
    m_popupGuard = popup;
}
