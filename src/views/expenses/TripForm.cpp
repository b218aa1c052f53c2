/*
 * Builds the trip form and moves a trip between its fields and the store. A stored trip comes in
 * through edit, which fills the fields; save checks them, reads them back into records, stores
 * those and empties the form. The fields' own texts are the working state: the checks, the
 * currency codes and the photo path are all read from them, so whatever sets a field also decides
 * what is stored. An optional trip id tells an update from a new trip. The home currency has to be
 * in its field before a budget is shown, since the budget's decimals depend on it.
 */
#include "views/expenses/TripForm.h"

#include "views/common/CurrencyName.h"

#include "backup/PhotoStore.h"
#include "platform/Clock.h"
#include "platform/Platform.h"
#include "views/common/AskFirst.h"
#include "views/common/ChooseFrom.h"
#include "views/common/TabView.h"
#include "views/expenses/TapField.h"

#include "views/common/ExchangeText.h"
#include "views/expenses/FormParts.h"
#include "views/common/IconButton.h"
#include "views/expenses/DateField.h"
#include "views/common/NumberFormat.h"
#include "trips/TypedAmount.h"
#include "views/helpers/ViewHelpers.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include <QDate>

#include <cmath>

namespace {
// Shared by the label's fixed size and the picture drawn into it, so the two stay in step.
const QSize PREVIEW_SIZE(96, 96);
}

// The currency list is held by reference, not copied: the caller's list has to outlive the form,
// and a selector offers what the list holds at the moment it is opened.
TripForm::TripForm(TabView *screen, const QList<Currency> &currencies, QWidget *parent)
    : QWidget(parent)
    , pickedDate(Clock::now())
    , edtTripID(new QLineEdit(this))
    , txtTitle(FormParts::lineEdit(QStringLiteral("txtTitle"), tr("Where are you going?"), this))
    , txtDesc(new QPlainTextEdit(this))
    , txtTripDate(new DateField(tr("Choose the date"), this))
    , imgTripDateCal(makeIconButton(QStringLiteral("imgTripDateCal"), QStringLiteral("calendar"),
                                    tr("Choose the date"), this))
    , txtTripEndDate(new DateField(tr("Optional: the last day"), this))
    , imgTripEndDateCal(makeIconButton(QStringLiteral("imgTripEndDateCal"), QStringLiteral("calendar"),
                                       tr("Choose the end date"), this))
    , txtBudget(FormParts::lineEdit(QStringLiteral("txtBudget"), tr("Optional"), this))
    , rdoBudgetTotal(new QRadioButton(tr("For the trip"), this))
    , rdoBudgetPerDay(new QRadioButton(tr("Per day"), this))
    , lblBudgetCurrency(new QLabel(this))
    , txtHomeCurr(new TapField(tr("Currency you count in"), this))
    , txtTripCurr(new TapField(tr("Currency of the country"), this))
    , btnSelectPhoto(FormParts::button(QStringLiteral("btnSelectPhoto"), tr("Choose Photo"),
                                       QStringLiteral("photo"), false, this))
    , addTripPhoto(new QLabel(this))
    , lblTripPhotoPath(new QLabel(this))
    , btnBack(FormParts::button(QStringLiteral("btnBack"), tr("Back"), QStringLiteral("back"), false, this))
    , btnSave(FormParts::button(QStringLiteral("btnSave"), tr("Save"), QString(), true, this))
    , m_screen(screen)
    , m_currencies(currencies)
{
    setObjectName(QStringLiteral("pnlAddTrip"));
    edtTripID->setObjectName(QStringLiteral("edtTripID"));
    edtTripID->hide();
    txtDesc->setObjectName(QStringLiteral("txtDesc"));
    txtDesc->setPlaceholderText(tr("Notes about the trip"));
    txtDesc->setTabChangesFocus(true);
    txtDesc->setFixedHeight(96);
    txtTripDate->setObjectName(QStringLiteral("txtTripDate"));
    // The icon passes its click on as the field's own tap, so the one handler set in
    // connectChoosers serves both ways of asking for a date. The end date's icon works the same
    // way.
    connect(imgTripDateCal, &QToolButton::clicked, txtTripDate, &TapField::tapped);
    txtTripEndDate->setObjectName(QStringLiteral("txtTripEndDate"));
    connect(imgTripEndDateCal, &QToolButton::clicked, txtTripEndDate, &TapField::tapped);
    txtBudget->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    rdoBudgetTotal->setObjectName(QStringLiteral("rdoBudgetTotal"));
    rdoBudgetPerDay->setObjectName(QStringLiteral("rdoBudgetPerDay"));
    // Radio buttons under one parent exclude each other, so checking one unchecks the other. The
    // pair therefore has to stay together when buildBudgetRow moves it into the row.
    rdoBudgetTotal->setChecked(true);
    lblBudgetCurrency->setObjectName(QStringLiteral("lblBudgetCurrency"));
    lblBudgetCurrency->setProperty("fieldNote", true);
    lblBudgetCurrency->setAlignment(Qt::AlignVCenter);
    txtHomeCurr->setObjectName(QStringLiteral("txtHomeCurr"));
    txtTripCurr->setObjectName(QStringLiteral("txtTripCurr"));
    addTripPhoto->setObjectName(QStringLiteral("addTripPhoto"));
    addTripPhoto->setFixedSize(PREVIEW_SIZE);
    addTripPhoto->setAlignment(Qt::AlignCenter);
    addTripPhoto->setProperty("picturePreview", true);
    lblTripPhotoPath->setObjectName(QStringLiteral("lblTripPhotoPath"));
    lblTripPhotoPath->setWordWrap(true);
    lblTripPhotoPath->setProperty("fieldNote", true);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Only the fields scroll. The page takes all the spare height, and the Back and Save bar below
    // it stays in view.
    layout->addWidget(FormParts::scrollingPage(buildFields(), this), 1);
    layout->addWidget(FormParts::actionBar({btnBack, btnSave}, this));
    connectChoosers();
}

// Only arranges widgets the constructor has already made; adding them to the layout also moves
// them under the new page. The hidden id field is in the column too but takes up no room.
QWidget *TripForm::buildFields()
{
    auto *fields = new QWidget(this);
    auto *column = new QVBoxLayout(fields);
    column->setContentsMargins(16, 12, 16, 16);
    column->setSpacing(6);
    column->addWidget(edtTripID);
    column->addWidget(FormParts::caption(tr("Title"), fields));
    column->addWidget(txtTitle);
    column->addWidget(FormParts::caption(tr("Description"), fields));
    column->addWidget(txtDesc);
    column->addWidget(FormParts::caption(tr("Date"), fields));
    column->addWidget(FormParts::withButton(txtTripDate, imgTripDateCal, fields));
    column->addWidget(FormParts::caption(tr("End date"), fields));
    column->addWidget(FormParts::withButton(txtTripEndDate, imgTripEndDateCal, fields));
    column->addWidget(FormParts::caption(tr("Budget"), fields));
    column->addWidget(buildBudgetRow(fields));
    column->addWidget(FormParts::caption(tr("Home currency"), fields));
    column->addWidget(txtHomeCurr);
    column->addWidget(FormParts::caption(tr("Foreign currency"), fields));
    column->addWidget(txtTripCurr);
    column->addWidget(FormParts::caption(tr("Photo"), fields));
    auto *photoRow = new QHBoxLayout;
    photoRow->setSpacing(12);
    photoRow->addWidget(addTripPhoto);
    auto *photoSide = new QVBoxLayout;
    photoSide->addWidget(btnSelectPhoto);
    photoSide->addWidget(lblTripPhotoPath);
    photoSide->addStretch(1);
    photoRow->addLayout(photoSide, 1);
    column->addLayout(photoRow);
    column->addStretch(1);
    return fields;
}

QWidget *TripForm::buildBudgetRow(QWidget *parent)
{
    auto *row = new QWidget(parent);
    // The amount on a line of its own: beside the two choices a phone leaves it no room for
    // its hint in the longer languages.
    auto *layout = new QVBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    layout->addWidget(txtBudget);
    auto *choices = new QHBoxLayout;
    choices->setSpacing(12);
    choices->addWidget(lblBudgetCurrency);
    choices->addWidget(rdoBudgetTotal);
    choices->addWidget(rdoBudgetPerDay);
    choices->addStretch(1);
    layout->addLayout(choices);
    return row;
}

void TripForm::connectChoosers()
{
    // The picker opens from the field's present text, not from pickedDate, so a date filled in
    // from a stored trip is followed as well. pickedDate changes only when a date comes back.
    connect(txtTripDate, &TapField::tapped, this, [this] {
        pickDate(m_screen, ViewHelpers::pickerStart(txtTripDate->text()), [this](const QDateTime &date) {
            pickedDate = date;
            setDateText(ViewHelpers::formatDateText(pickedDate));
        });
    });
    connect(txtHomeCurr, &TapField::tapped, this,
            [this] { chooseCurrency(QStringLiteral("hcurr"), tr("Select a Home Currency")); });
    connect(txtTripCurr, &TapField::tapped, this,
            [this] { chooseCurrency(QStringLiteral("tcurr"), tr("Select a Foreign Currency")); });
    connect(txtTripEndDate, &TapField::tapped, this, &TripForm::chooseEndDate);
    connect(btnSelectPhoto, &QPushButton::clicked, this, &TripForm::choosePhoto);
    connect(btnBack, &QPushButton::clicked, this, &TripForm::backAsked);
    connect(btnSave, &QPushButton::clicked, this, [this] { m_screen->guarded([this] { save(); }); });
}

// One selector serves both currency fields. The list type "hcurr" sends the answer to the home
// currency; another type sends it to the foreign one, so a new list type would need a branch of
// its own.
void TripForm::chooseCurrency(const QString &listType, const QString &title)
{
    const bool home = listType == QLatin1String("hcurr");
    chooseFrom(m_screen, title, m_currencies, QStringLiteral("curName"),
               [this, home](const ListSelectorEvent &e) {
                   if (home)
                       setHomeCurrency(e.resultLabel, e.resultID);
                   else
                       setTripCurrency(e.resultLabel, e.resultID);
               },
               listType);
}

void TripForm::chooseEndDate()
{
    const QDate start = ViewHelpers::parseDateText(txtTripDate->text());
    const QDate end = ViewHelpers::parseDateText(txtTripEndDate->text());
    // The picker starts at the best date known: the end date, else the trip's date, else today.
    // With a trip date of 3 May and no end date it opens on 3 May, near the likely answer.
    const QDate at = end.isValid() ? end : start.isValid() ? start : Clock::today();
    pickDate(m_screen, QDateTime(at, QTime(12, 0)), [this](const QDateTime &date) {
        // The trip's date is read again when the answer arrives, so the check uses what the form
        // shows then. The same day is accepted, which allows a one-day trip, and without a
        // readable trip date there is nothing to compare with.
        const QDate first = ViewHelpers::parseDateText(txtTripDate->text());
        if (first.isValid() && date.date() < first) {
            m_screen->showMessage(tr("The trip cannot end before it starts."));
            return;
        }
        txtTripEndDate->setText(ViewHelpers::formatDateText(date));
    });
}

void TripForm::choosePhoto()
{
    const QString path = Platform::chooseFile(m_screen, tr("Please select a photo..."), tr("Images"),
                                              PhotoStore::imagePatterns());
    // An empty path leaves the present photo alone. Otherwise the form takes the path that
    // PhotoStore::keep returns, not the one the traveller chose.
    if (!path.isEmpty())
        m_screen->guarded([&] { setPhoto(PhotoStore::keep(path)); });
}

// Both checks come before the first store call, and a refusal returns with the fields untouched,
// so the traveller can correct them and save again.
void TripForm::save()
{
    if (!isComplete()) {
        m_screen->showMessage(tr("A Title, Home Currency and\nForeign Currency is required."));
        return;
    }
    if (const QString problem = budgetProblem(); !problem.isEmpty()) {
        m_screen->showMessage(problem);
        return;
    }
    Trips trip = record();
    if (m_tripId)
        m_screen->dbsrv.updateTripWithBudget(trip, budget());
    else
        m_screen->dbsrv.createTripWithBudget(trip, budget());
    // Emptied only after the store call has returned: if that call throws, the typed trip is still
    // in the form. Clearing before the signal means that receivers of tripSaved find a blank form
    // with no trip id.
    clear();
    emit tripSaved();
}

bool TripForm::edit(int id)
{
    VelmoraDAO &store = m_screen->dbsrv;
    const QList<Trips> trips = store.getTrip(QString::number(id));
    // Leaves before any field is touched, so an unknown id keeps whatever the form was showing.
    if (trips.isEmpty())
        return false;
    const Trips &trip = trips.first();
    const QStringList currencies = store.getCurrenciesArray();
    // The trip's currencies are turned into the list's texts first, because the fields show those
    // and record() later takes the codes back out of them.
    fill(trip, ExchangeText::currencyTextFor(currencies, trip.homeCurrency),
         ExchangeText::currencyTextFor(currencies, trip.tripCurrency));
    fillBudget(store.getTripBudget(QString::number(id)));
    return true;
}

void TripForm::clear()
{
    // Without this the next save would overwrite the trip edited last instead of creating one.
    m_tripId.reset();
    edtTripID->clear();
    txtTitle->clear();
    txtDesc->clear();
    txtTripDate->clear();
    fillBudget(TripBudget());
    // Empty labels go through the setters so that the kept label and id, the field and the code
    // beside the budget are all blanked together.
    setHomeCurrency(QString(), QString());
    setTripCurrency(QString(), QString());
    setPhoto(QString());
}

void TripForm::fill(const Trips &trip, const QString &homeCurrencyText, const QString &tripCurrencyText)
{
    m_tripId = trip.id;
    edtTripID->setText(QString::number(trip.id));
    txtTitle->setText(trip.title);
    txtDesc->setPlainText(trip.description);
    txtTripDate->setText(trip.tripDate);
    txtHomeCurr->setText(CurrencyName::shown(homeCurrencyText));
    txtTripCurr->setText(CurrencyName::shown(tripCurrencyText));
    // The currency texts were set directly here, not through setHomeCurrency, so the code beside
    // the budget has to be refreshed by hand, and only after the home currency's field has its new
    // text.
    showBudgetCurrency();
    setPhoto(trip.tripPhoto);
}

// Judges the shown texts alone. The dates, description, budget and photo may stay empty;
// budgetProblem checks the end date and budget separately.
bool TripForm::isComplete() const
{
    return !txtTitle->text().isEmpty() && !txtHomeCurr->text().isEmpty() && !txtTripCurr->text().isEmpty();
}

Trips TripForm::record() const
{
    Trips trip;
    // A new trip keeps the record's default id; save relies on m_tripId, not on this value, to
    // choose between creating and updating.
    if (m_tripId)
        trip.id = *m_tripId;
    trip.title = txtTitle->text();
    trip.description = FormParts::storedText(txtDesc->toPlainText());
    trip.tripDate = FormParts::storedText(txtTripDate->text());
    trip.homeCurrency = ExchangeText::currencyCode(txtHomeCurr->text());
    trip.tripCurrency = ExchangeText::currencyCode(txtTripCurr->text());
    // The label under the photo button is where the path is kept, so changing its text for display
    // would change what is stored.
    trip.tripPhoto = FormParts::storedText(lblTripPhotoPath->text());
    return trip;
}

TripBudget TripForm::budget() const
{
    TripBudget budget;
    budget.endDate = FormParts::storedText(txtTripEndDate->text());
    // Not-a-number stands for no budget here. The per-day choice is stored either way, even when
    // no amount was typed.
    budget.amount = budgetAmount();
    budget.perDay = rdoBudgetPerDay->isChecked();
    return budget;
}

void TripForm::fillBudget(const TripBudget &budget)
{
    txtTripEndDate->setText(budget.endDate);
    // The number of decimals comes from the home currency now in its field, so filling the budget
    // first would format the amount for the previous currency.
    const int decimals = NumberFormat::minorUnits(ExchangeText::currencyCode(txtHomeCurr->text()));
    // An amount that is not finite is shown as an empty field, the reverse of what budgetAmount
    // does when it reads one.
    txtBudget->setText(std::isfinite(budget.amount) ? TypedAmount::shown(budget.amount, decimals) : QString());
    (budget.perDay ? rdoBudgetPerDay : rdoBudgetTotal)->setChecked(true);
}

QString TripForm::budgetProblem() const
{
    const QDate start = ViewHelpers::parseDateText(txtTripDate->text());
    const QDate end = ViewHelpers::parseDateText(txtTripEndDate->text());
    // Compared only when both dates can be read; a trip with one date or none passes. Equal dates
    // pass too.
    if (start.isValid() && end.isValid() && end < start)
        return tr("The trip cannot end before it starts.");
    const QString typed = txtBudget->text().trimmed();
    // An empty or blank field means no budget, which is allowed, so it has to be let through
    // before the amount is tested.
    if (typed.isEmpty())
        return QString();
    // Has to come before the test for a negative amount: not-a-number compares false with zero and
    // would slip through it. After both tests 0 is accepted and -5 is refused.
    if (!std::isfinite(budgetAmount()))
        return TypedAmount::refusal(typed);
    if (budgetAmount() < 0)
        return tr("A budget cannot be below zero.");
    return QString();
}

// Not-a-number for an empty field or one that holds no amount.
double TripForm::budgetAmount() const
{
    // The blanks around the amount are dropped as in budgetProblem, so both judge the same text.
    return TypedAmount::read(txtBudget->text().trimmed()).value_or(velmora::NaN);
}

void TripForm::setDateText(const QString &text)
{
    txtTripDate->setText(text);
}

void TripForm::setHomeCurrency(const QString &label, const QString &id)
{
    // Keeps the label as the selector gave it, while the field gets the form CurrencyName::shown
    // makes of it. The budget's code is read back from the field and so is refreshed last.
    currCode = label;
    currID = id;
    txtHomeCurr->setText(CurrencyName::shown(label));
    showBudgetCurrency();
}

void TripForm::showBudgetCurrency()
{
    lblBudgetCurrency->setText(ExchangeText::currencyCode(txtHomeCurr->text()));
}

void TripForm::setTripCurrency(const QString &label, const QString &id)
{
    tripCurrCode = label;
    tripCurrID = id;
    txtTripCurr->setText(CurrencyName::shown(label));
}

void TripForm::setPhoto(const QString &path)
{
    // Sets the path that record() will store and the preview together; an empty path goes through
    // both as well, which is how clear() removes a photo.
    lblTripPhotoPath->setText(path);
    FormParts::showPicture(addTripPhoto, path, PREVIEW_SIZE);
}
