/*
 * Offers a list of records and reports the one picked, by id and label. The setListSource()
 * overloads turn each kind of record into a Row of named fields, kept in m_rows. showRows() copies
 * only the display field into m_model, and the view shows that through the filter proxy. A tap is
 * mapped back from the proxy to a position in m_rows, so m_model and m_rows must keep the same
 * order and length. setResult() or cancelResult() then emits the answer and removes the dialog.
 */
#include "views/components/ListSelector.h"

#include "views/common/FieldClearButton.h"

#include "views/common/CurrencyName.h"

#include "views/helpers/ExpenseTypeName.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QScroller>
#include <QSortFilterProxyModel>
#include <QStringListModel>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The record field whose text becomes the result label, by list type.
const QHash<QString, QString> &labelFields()
{
    // A list can show one field and report another. A type that is missing here reports the field
    // it displays.
    static const QHash<QString, QString> fields = {
        {QStringLiteral("etype"), QStringLiteral("expDesc")},
        {QStringLiteral("trip"), QStringLiteral("title")},
        {QStringLiteral("atrip"), QStringLiteral("title")},
        {QStringLiteral("ctrip"), QStringLiteral("title")},
        {QStringLiteral("hcurr"), QStringLiteral("curName")},
        {QStringLiteral("tcurr"), QStringLiteral("curName")},
        {QStringLiteral("pcurr"), QStringLiteral("curName")},
        {QStringLiteral("fcurr"), QStringLiteral("curName")},
        {QStringLiteral("month"), QStringLiteral("Name")},
        {QStringLiteral("day"), QStringLiteral("Name")},
        {QStringLiteral("year"), QStringLiteral("Name")},
    };
    return fields;
}

} // namespace

ListSelector::ListSelector(QWidget *parent)
    : PopupDialog(parent)
    , m_lblTitle(new QLabel(this))
    , m_lstItems(new QListView(this))
    , m_lblEmpty(new QLabel(tr("There is nothing to choose from yet."), this))
    , m_model(new QStringListModel(this))
    , m_filtered(new QSortFilterProxyModel(this))
    , m_txtFilter(new QLineEdit(this))
    , m_btnCancel(new QPushButton(tr("Cancel"), this))
{
    setObjectName(QStringLiteral("listSelector"));
    m_lblTitle->setObjectName(QStringLiteral("lblTitle"));
    m_lblTitle->setProperty("dialogTitle", true);
    m_lblTitle->setWordWrap(true);

    m_lstItems->setObjectName(QStringLiteral("lstItems"));
    m_filtered->setSourceModel(m_model);
    m_filtered->setFilterCaseSensitivity(Qt::CaseInsensitive);
    m_lstItems->setModel(m_filtered);
    m_txtFilter->setObjectName(QStringLiteral("txtFilter"));
    m_txtFilter->setPlaceholderText(tr("Search by code or name"));
    new FieldClearButton(m_txtFilter);
    // Stays hidden unless the currency overload of setListSource() shows it.
    m_txtFilter->hide();
    m_lstItems->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_lstItems->setSelectionMode(QAbstractItemView::SingleSelection);
    // Lets the view measure one row for all, the same assumption contentHeight() makes.
    m_lstItems->setUniformItemSizes(true);
    m_lstItems->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_lstItems->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_lstItems->setTextElideMode(Qt::ElideRight);
    // Dragging with the left button scrolls the list by its viewport, as a finger would.
    QScroller::grabGesture(m_lstItems->viewport(), QScroller::LeftMouseButtonGesture);

    m_lblEmpty->setObjectName(QStringLiteral("lblEmpty"));
    m_lblEmpty->setProperty("dialogNote", true);
    m_lblEmpty->setWordWrap(true);
    m_btnCancel->setObjectName(QStringLiteral("btnCancel"));

    body()->addWidget(m_lblTitle);
    body()->addWidget(m_txtFilter);
    body()->addWidget(m_lstItems, 1);
    body()->addWidget(m_lblEmpty);
    body()->addWidget(m_btnCancel);

    connect(m_lstItems, &QListView::clicked, this, &ListSelector::onRowTapped);
    // Where a single click activates an item, one tap raises both signals; each goes through
    // beginAnswer() in setResult().
    connect(m_lstItems, &QListView::activated, this, &ListSelector::onRowTapped);
    connect(m_btnCancel, &QPushButton::clicked, this, &ListSelector::cancelResult);
    // The typed text is matched literally, so characters such as "." or "*" have no special
    // meaning.
    connect(m_txtFilter, &QLineEdit::textChanged, m_filtered, &QSortFilterProxyModel::setFilterFixedString);
    connect(m_txtFilter, &QLineEdit::returnPressed, this, [this] {
        // Enter picks only when the search has left exactly one row, so it never chooses between
        // several.
        if (m_filtered->rowCount() == 1)
            onRowTapped(m_filtered->index(0, 0));
    });
    showRows();
}

void ListSelector::setListType(const QString &type)
{
    m_listType = type;
}

QString ListSelector::listTitle() const
{
    return m_lblTitle->text();
}

void ListSelector::setListTitle(const QString &title)
{
    m_lblTitle->setText(title);
}

void ListSelector::setDisplayField(const QString &field)
{
    m_displayField = field;
    // The shown texts depend on the field, so refilling here lets the field and the source be set
    // in either order.
    showRows();
}

void ListSelector::setListSource(const QList<ExpenseType> &source)
{
    QList<Row> rows;
    for (const ExpenseType &r : source)
        rows.append({{{QStringLiteral("expDesc"), ExpenseTypeName::shown(r.expDesc)}, {QStringLiteral("expIcon"), r.expIcon}},
                     QString::number(r.id)});
    setRows(rows);
}

void ListSelector::setListSource(const QList<AllTripDetails> &source)
{
    QList<Row> rows;
    for (const AllTripDetails &r : source)
        rows.append({{{QStringLiteral("title"), r.title},
                      {QStringLiteral("description"), r.description},
                      {QStringLiteral("tripDate"), r.tripDate},
                      {QStringLiteral("homeCurrency"), r.homeCurrency},
                      {QStringLiteral("tripCurrency"), r.tripCurrency}},
                     QString::number(r.id)});
    setRows(rows);
}

void ListSelector::setListSource(const QList<Currency> &source)
{
    m_txtFilter->show();
    QList<Row> rows;
    for (const Currency &r : source)
        rows.append({{{QStringLiteral("curCode"), r.curCode}, {QStringLiteral("curName"), CurrencyName::shown(r.curName)}},
                     QString::number(r.id)});
    setRows(rows);
}

void ListSelector::setListSource(const QList<ChoiceRow> &source)
{
    QList<Row> rows;
    // These rows have no id, so the answer carries an empty one and the caller has to go by the
    // label.
    for (const ChoiceRow &r : source)
        rows.append({{{QStringLiteral("Name"), r.Name}}, QString()});
    setRows(rows);
}

void ListSelector::setRows(const QList<Row> &rows)
{
    m_rows = rows;
    showRows();
}

void ListSelector::showRows()
{
    QStringList texts;
    texts.reserve(m_rows.size());
    // A row without the display field adds an empty text instead of being skipped, which would
    // shift the positions that setResult() relies on.
    for (const Row &row : m_rows)
        texts.append(row.fields.value(m_displayField));
    m_model->setStringList(texts);
    m_lstItems->clearSelection();
    // Decided by the whole source, not the search: a search without matches leaves the list blank
    // and does not bring up the empty note.
    m_lstItems->setVisible(!texts.isEmpty());
    m_lblEmpty->setVisible(texts.isEmpty());
    // A short list ends with its last row instead of a blank box.
    m_lstItems->setMaximumHeight(texts.isEmpty() ? QWIDGETSIZE_MAX : contentHeight());
}

int ListSelector::contentHeight() const
{
    // Counts the rows of the unfiltered model, so the space asked for does not follow the search.
    // Five rows of 40 with a frame of 1 give 5 * 40 + 2 = 202.
    return m_lstItems->sizeHintForRow(0) * m_model->rowCount() + 2 * m_lstItems->frameWidth();
}

void ListSelector::init()
{
    // The style's fonts and padding must be in effect before rows are measured; showRows() then
    // sets the list's maximum height from the real row height.
    ensurePolished();
    showRows();
}

QSize ListSelector::sizeHint() const
{
    QSize hint = PopupDialog::sizeHint();
    if (m_model->rowCount() == 0)
        return hint;
    // The layout counts the list with its hint capped by its maximum height, so the same capped
    // figure has to be taken out again.
    const int listHint = std::min(m_lstItems->sizeHint().height(), m_lstItems->maximumHeight());
    // Swaps the list's default hint for the height of all its rows: a dialog hint of 400 with a
    // list hint of 192 and rows of 302 becomes 510.
    hint.setHeight(hint.height() - listHint + contentHeight());
    const int margins = body()->contentsMargins().left() + body()->contentsMargins().right();
    // Widens the dialog to its longest text, since rows that do not fit are elided and cannot be
    // scrolled sideways.
    hint.setWidth(std::max(hint.width(), m_lstItems->sizeHintForColumn(0)
                                             + 2 * m_lstItems->frameWidth() + margins + 12));
    return hint;
}

QString ListSelector::labelField() const
{
    // For "hcurr" this is curName whatever field is displayed.
    return labelFields().value(m_listType, m_displayField);
}

void ListSelector::onRowTapped(const QModelIndex &index)
{
    // The index belongs to the proxy: if a search leaves only the third record, its row is 0 there
    // and 2 in m_rows.
    if (index.isValid())
        setResult(m_filtered->mapToSource(index).row());
}

void ListSelector::setResult(int row)
{
    // The range is checked before beginAnswer(), so a row outside the list does not start an
    // answer and the dialog stays open for a valid one.
    if (row < 0 || row >= m_rows.size() || !beginAnswer())
        return;
    const Row &picked = m_rows.at(row);
    emit listSelectorSet(ListSelectorEvent{ListSelectorEvent::LIST_SELECTOR_SET, picked.id,
                                           picked.fields.value(labelField())});
    remove();
}

void ListSelector::cancelResult()
{
    if (!beginAnswer())
        return;
    // A cancel carries an empty id and label, so listeners tell it apart by the signal or the
    // event's type.
    emit listSelectorCancel(ListSelectorEvent{ListSelectorEvent::LIST_SELECTOR_CANCEL, {}, {}});
    remove();
}
