/*
 * Sends mouse and key events to widgets found by object name below the navigator's top view, then
 * reads back texts, rows and painted lines. The top view is asked for again on every look-up, so
 * after a push or pop the same name is searched in the new screen. Dialogs are reached through the
 * pointers that screen holds and count only while open. Taps run the event loop before they
 * return, so a dialog they open or close can be read straight away. Typing and list reading need
 * the named control to exist, while taps and picks in dialogs return false without it.
 */
#include "ScreenDriver.h"

#include "views/common/FigureLabel.h"
#include "views/common/RecordListModel.h"
#include "views/common/RowDelegate.h"
#include "views/common/TabNavigator.h"
#include "views/common/TabView.h"
#include "views/components/Confirm.h"
#include "views/components/DatePicker.h"
#include "views/components/ListSelector.h"
#include "views/components/Options.h"
#include "views/components/Popup.h"

#include <QComboBox>
#include <QAbstractButton>
#include <QCoreApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QRegularExpression>
#include <QTest>
#include <QVBoxLayout>

namespace {

// Runs what a tap left to do later, such as a dialog deleting itself.
void settle()
{
    // processEvents() alone does not deliver a deleteLater() posted at its own loop level, so
    // deferred deletes are sent by type first; the null receiver means those of all objects.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// dialog while it is open, else null.
template <class Dialog>
Dialog *ifOpen(Dialog *dialog)
{
    return dialog && dialog->isOpen() ? dialog : nullptr;
}

// Taps the button name of an open dialog; false without the dialog or a visible button.
bool tapIn(const QWidget *dialog, const QString &name)
{
    // A null dialog ends as a null button, so callers can pass the result of openMessage() and its
    // like unchecked.
    auto *button = dialog ? dialog->findChild<QAbstractButton *>(name) : nullptr;
    if (!button || !button->isVisible())
        return false;
    QTest::mouseClick(button, Qt::LeftButton);
    // The click may close the dialog and delete it here, so neither pointer is used afterwards.
    settle();
    return true;
}

} // namespace

ScreenDriver::ScreenDriver(TabView *root)
    : m_window(std::make_unique<QWidget>())
    , m_navigator(new TabNavigator(root, m_window.get()))
{
    // Putting the navigator in the window's layout keeps the window as its parent, so it is
    // deleted with the window and m_navigator needs no delete.
    auto *layout = new QVBoxLayout(m_window.get());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_navigator);
    m_window->resize(400, 720);
    m_window->show();
    if (!QTest::qWaitForWindowExposed(m_window.get()))
        qWarning("window not exposed");
}

ScreenDriver::~ScreenDriver()
{
    // The window goes here rather than with the members, so that deletes its views post on the way
    // out are still run by the next line.
    m_window.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TabView *ScreenDriver::screen() const
{
    return m_navigator->topView();
}

QWidget *ScreenDriver::screenWidget() const
{
    return m_navigator->topView();
}

bool ScreenDriver::isShown(const QString &name) const
{
    // isVisible() also needs every ancestor to be visible, so a control on a hidden page counts as
    // not shown.
    const QWidget *widget = find(name);
    return widget && widget->isVisible();
}

bool ScreenDriver::tap(const QString &name) const
{
    QWidget *widget = find(name);
    if (!widget || !widget->isVisible())
        return false;
    // True means the click was sent, not that the control acted on it.
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
    settle();
    return true;
}

void ScreenDriver::type(const QString &name, const QString &text) const
{
    QWidget *field = find(name);
    // The keys go in at the cursor, so text already in the field stays unless it is selected.
    field->setFocus();
    QTest::keyClicks(field, text);
}

QString ScreenDriver::text(const QString &name) const
{
    if (auto *button = find<QAbstractButton>(name))
        return button->text();
    if (auto *edit = find<QLineEdit>(name))
        return edit->text();
    // A control that is not there reads as nothing, so the comparison fails instead of crashing.
    const QLabel *label = find<QLabel>(name);
    return label ? label->text() : QString();
}

Popup *ScreenDriver::openMessage() const
{
    return ifOpen<Popup>(screen()->alertPopup);
}

QString ScreenDriver::message() const
{
    const Popup *popup = openMessage();
    // A null text compares equal to an empty one; openMessage() tells a closed pop-up from one
    // without text.
    return popup ? popup->message() : QString();
}

bool ScreenDriver::closeMessage() const
{
    return tapIn(openMessage(), QStringLiteral("btnClose"));
}

ListSelector *ScreenDriver::openSelector() const
{
    return ifOpen<ListSelector>(screen()->lstSelect);
}

QStringList ScreenDriver::selectorRows() const
{
    QStringList rows;
    if (ListSelector *selector = openSelector()) {
        // Rows are read from the model, not the screen, so those scrolled out of sight are
        // included and positions match the model's rows.
        const auto *model = selector->findChild<QListView *>(QStringLiteral("lstItems"))->model();
        for (int r = 0; r < model->rowCount(); ++r)
            rows.append(model->index(r, 0).data().toString());
    }
    return rows;
}

bool ScreenDriver::pick(const QString &text) const
{
    ListSelector *selector = openSelector();
    if (!selector)
        return false;
    auto *items = selector->findChild<QListView *>(QStringLiteral("lstItems"));
    // The match is exact and case-sensitive, and the first of equal rows wins: "EUR" in USD, EUR,
    // EUR gives row 1.
    const int row = int(selectorRows().indexOf(text));
    if (row < 0)
        return false;
    const QModelIndex index = items->model()->index(row, 0);
    // visualRect() is relative to the viewport, so the row must be scrolled in before its centre
    // is worked out, or the click would land outside.
    items->scrollTo(index);
    QTest::mouseClick(items->viewport(), Qt::LeftButton, {}, items->visualRect(index).center());
    settle();
    return true;
}

bool ScreenDriver::cancelSelector() const
{
    return tapIn(openSelector(), QStringLiteral("btnCancel"));
}

bool ScreenDriver::choose(const QString &name, const QString &text) const
{
    // tap() has already run the event loop when pick() looks for the open selector; a failed tap
    // skips the pick.
    return tap(name) && pick(text);
}

bool ScreenDriver::pickIn(const QString &combo, const QString &text) const
{
    auto *box = find<QComboBox>(combo);
    // A missing box and a missing entry both give -1, which returns before box is used.
    const int index = box ? box->findText(text) : -1;
    if (index < 0 || !box->isVisible())
        return false;
    // Set from code, without opening the drop-down: currentIndexChanged comes only if the index
    // differs, and activated does not come at all.
    box->setCurrentIndex(index);
    return true;
}

Confirm *ScreenDriver::openConfirm() const
{
    return ifOpen<Confirm>(screen()->confirmPopup);
}

bool ScreenDriver::answer(bool accept) const
{
    return tapIn(openConfirm(), accept ? QStringLiteral("btnAccept") : QStringLiteral("btnCancel"));
}

Options *ScreenDriver::openMenu() const
{
    return ifOpen<Options>(screen()->optsMenu);
}

bool ScreenDriver::chooseOption(const QString &option) const
{
    return tapIn(openMenu(), option);
}

DatePicker *ScreenDriver::openPicker() const
{
    return ifOpen<DatePicker>(screen()->dtPicker);
}

bool ScreenDriver::tapInPicker(const QString &name) const
{
    return tapIn(openPicker(), name);
}

void ScreenDriver::reactivate() const
{
    // The pushed view is empty and gone from the top again before events run, so the screen sees
    // just the leaving and the return.
    m_navigator->pushView(new TabView(QStringLiteral("Above"), {}));
    m_navigator->popView();
    settle();
}

QListView *ScreenDriver::list(const QString &name) const
{
    return find<QListView>(name);
}

QList<QStringList> ScreenDriver::rows(const QString &name) const
{
    QList<QStringList> result;
    const auto *model = list(name)->model();
    for (int r = 0; r < model->rowCount(); ++r)
        result.append(model->index(r, 0).data(RowRole::Lines).toStringList());
    return result;
}

namespace {

// Pieces painted on lines that together give text, each within width.
bool wholeIn(const QStringList &pieces, const QString &text, const QFontMetrics &metrics, int width)
{
    static const QRegularExpression spaces(QStringLiteral("\\s+"));
    // A wrapped line may lose its "· " separator at the break, so separators are dropped on both
    // sides: pieces "10:00" and "Old Town" match the text "10:00 · Old Town", both becoming "10:00
    // Old Town".
    QString joined = pieces.join(QLatin1Char(' '));
    joined.replace(QStringLiteral("· "), QString()).replace(spaces, QStringLiteral(" "));
    QString whole = text;
    whole.replace(QStringLiteral("· "), QString()).replace(spaces, QStringLiteral(" "));
    for (const QString &piece : pieces) {
        if (metrics.horizontalAdvance(piece) > width) {
            qWarning("\"%s\" is wider than %d px", qPrintable(piece), width);
            return false;
        }
    }
    // A dropped word or an ellipsis makes the two differ, so cut-off text fails even when each
    // piece fits the width.
    if (joined.simplified() != whole.simplified()) {
        qWarning("painted \"%s\" for \"%s\"", qPrintable(pieces.join(QLatin1Char('|'))), qPrintable(text));
        return false;
    }
    return true;
}

} // namespace

bool ScreenDriver::showsWhole(const QString &name) const
{
    // The look-up is by type as well as name, so a plain QLabel of that name fails here.
    const auto *label = find<FigureLabel>(name);
    if (!label) {
        qWarning("%s does not keep its figures whole", qPrintable(name));
        return false;
    }
    const QStringList lines = label->shownLines();
    // Three lines with a spacing of 18 px need 54 px of height inside the margins.
    if (label->contentsRect().height() < lines.size() * label->fontMetrics().lineSpacing()) {
        qWarning("%s: %d lines in %d px", qPrintable(name), int(lines.size()), label->contentsRect().height());
        return false;
    }
    return wholeIn(lines, label->text(), label->fontMetrics(), label->contentsRect().width());
}

bool ScreenDriver::showsWhole(const QString &name, int row, int line) const
{
    QListView *view = list(name);
    auto *rows = qobject_cast<RowDelegate *>(view->itemDelegate());
    const QModelIndex index = view->model()->index(row, 0);
    QStyleOptionViewItem option;
    // A fresh option carries the default font; the view's own is needed for the delegate to break
    // lines and the metrics below to measure them alike.
    option.font = view->font();
    const QRect rect = view->visualRect(index);
    const QList<QStringList> painted = rows->paintedLines(option, index, rect.width());
    // One text line can wrap into several pieces, so pieces are counted over the whole row: two
    // for the first line and one for the second need three text heights.
    qsizetype count = 0;
    for (const QStringList &pieces : painted)
        count += pieces.size();
    const QFontMetrics metrics(option.font);
    if (rect.height() < count * metrics.height()) {
        qWarning("%s row %d: %d lines in %d px", qPrintable(name), row, int(count), rect.height());
        return false;
    }
    return wholeIn(painted.value(line), index.data(RowRole::Lines).toStringList().value(line), metrics,
                   rect.width());
}

QStringList ScreenDriver::rowTitles(const QString &name) const
{
    QStringList titles;
    // A row without lines adds an empty title, which keeps titles at their row numbers.
    for (const QStringList &lines : rows(name))
        titles.append(lines.value(0));
    return titles;
}

bool ScreenDriver::isChecked(const QString &name, int row) const
{
    // A row that does not exist has no data and reads as unticked.
    return list(name)->model()->index(row, 0).data(RowRole::Checked).toBool();
}

bool ScreenDriver::tapRow(const QString &name, int row, RowPart part) const
{
    QListView *view = list(name);
    const QModelIndex index = view->model()->index(row, 0);
    if (!index.isValid() || !view->isVisible())
        return false;
    view->scrollTo(index);
    const QRect rect = view->visualRect(index);
    int x = rect.center().x();
    // The side targets lie 20 px in from the row's edges: a row from x 0 to 399 is tapped at 20
    // for the check box, 379 for the icon and 199 for the text.
    if (part == RowPart::CheckBox)
        x = rect.left() + 20;
    else if (part == RowPart::TrailingIcon)
        x = rect.right() - 20;
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, QPoint(x, rect.center().y()));
    settle();
    return true;
}

std::optional<bool> ScreenDriver::paintedGrey(Popup *popup)
{
    if (!popup || !popup->isOpen())
        return std::nullopt;
    // The card's middle row, beside its text: the gradient's colour there.
    const QImage card = popup->grab().toImage();
    const QColor c = card.pixelColor(6, card.height() / 2);
    // Grey has nearly equal channels: (120, 124, 130) differs by 4 and 10 and passes, (180, 40,
    // 40) differs by 140 and does not.
    return std::abs(c.red() - c.green()) < 16 && std::abs(c.red() - c.blue()) < 16;
}
