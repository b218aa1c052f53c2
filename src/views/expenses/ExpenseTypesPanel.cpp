/*
 * Lists the expense types and edits them in a card above the list. A row tap, the add button or
 * the options menu fills or empties the card, and save() stores what record() collects from it.
 * Whether a save updates or creates depends on m_typeId alone, which clearForm() resets and fill()
 * sets. The type list is a reference to the screen's own list, so each new read here also reaches
 * the other users of that list.
 */
#include "views/expenses/ExpenseTypesPanel.h"

#include "views/expenses/FormParts.h"
#include "views/components/Options.h"
#include "backup/PhotoStore.h"
#include "model/DataEvents.h"
#include "platform/Platform.h"
#include "views/common/AskFirst.h"
#include "views/common/ChangeFollower.h"
#include "views/common/RowDelegate.h"
#include "views/common/SelectedRecord.h"
#include "views/common/TabView.h"
#include "views/common/TouchList.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
const QSize ICON_PREVIEW(48, 48);
}

ExpenseTypesPanel::ExpenseTypesPanel(TabView *screen, QList<ExpenseType> &types, QWidget *parent)
    : QWidget(parent)
    , m_screen(screen)
    , m_types(types)
    , m_model(ExpenseTypeRowDelegate::createModel(this))
    , lstExpTypes(new QListView(this))
    , btnAddExpType(FormParts::button(QStringLiteral("btnAddExpType"), tr("Add Type"),
                                      QStringLiteral("add"), true, this))
    , btnBack3(FormParts::button(QStringLiteral("btnBack3"), tr("Back"), QStringLiteral("back"), false, this))
    , pnlAddExpType(new QWidget(this))
    , lblExpTypeID(FormParts::hiddenText(QStringLiteral("lblExpTypeID"), this))
    , lblETDesc(FormParts::caption(tr("Description"), this))
    , txtETDesc(FormParts::lineEdit(QStringLiteral("txtETDesc"), tr("Such as Museums"), this))
    , lblIconSize(new QLabel(tr("Icon: a small square picture, 48 × 48 pixels looks best."), this))
    , btnSelectIcon(FormParts::button(QStringLiteral("btnSelectIcon"), tr("Choose Icon"),
                                      QStringLiteral("photo"), false, this))
    , addETIcon(new QLabel(this))
    , lblETIconPath(new QLabel(this))
    , btnSaveET(FormParts::button(QStringLiteral("btnSaveET"), tr("Save"), QString(), true, this))
    , btnCloseET(FormParts::button(QStringLiteral("btnCloseET"), tr("Close"), QStringLiteral("close"), false, this))
{
    setObjectName(QStringLiteral("pnlExpType"));
    setWindowTitle(tr("Expense Types"));
    lstExpTypes->setObjectName(QStringLiteral("lstExpTypes"));
    makeTouchList(lstExpTypes);
    // The delegate must be in place before connectControls() runs, because that method casts the
    // list's item delegate to RowDelegate to reach iconClicked.
    new ExpenseTypeRowDelegate(lstExpTypes);
    lstExpTypes->setModel(m_model);
    lblETDesc->setObjectName(QStringLiteral("lblETDesc"));
    lblIconSize->setObjectName(QStringLiteral("lblIconSize"));
    lblIconSize->setWordWrap(true);
    lblIconSize->setProperty("fieldNote", true);
    addETIcon->setObjectName(QStringLiteral("addETIcon"));
    addETIcon->setFixedSize(ICON_PREVIEW + QSize(8, 8));
    addETIcon->setAlignment(Qt::AlignCenter);
    addETIcon->setProperty("picturePreview", true);
    lblETIconPath->setObjectName(QStringLiteral("lblETIconPath"));
    lblETIconPath->setWordWrap(true);
    lblETIconPath->setProperty("fieldNote", true);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(buildForm());
    layout->addWidget(lstExpTypes, 1);
    layout->addWidget(FormParts::actionBar({btnBack3, btnAddExpType}, this));
    // The card starts hidden, and the list, which has the stretch factor, takes the freed height.
    pnlAddExpType->hide();
    connectControls();
    followStore();
}

// A tap on a row opens it; a tap on its menu icon only selects it and opens its options.
void ExpenseTypesPanel::connectControls()
{
    connect(lstExpTypes, &QListView::clicked, this, [this](const QModelIndex &index) {
        m_screen->guarded([&] { edit(m_model->record(index.row()).id); });
    });
    connect(static_cast<RowDelegate *>(lstExpTypes->itemDelegate()), &RowDelegate::iconClicked, this,
            [this] { m_screen->guarded([this] { showOptions(); }); });
    // Clearing first drops the id of a type edited earlier; otherwise save() would overwrite that
    // type instead of creating one.
    connect(btnAddExpType, &QPushButton::clicked, this, [this] {
        clearForm();
        setFormVisible(true);
    });
    connect(btnCloseET, &QPushButton::clicked, this, [this] {
        clearForm();
        setFormVisible(false);
    });
    connect(btnSaveET, &QPushButton::clicked, this, [this] { m_screen->guarded([this] { save(); }); });
    connect(btnSelectIcon, &QPushButton::clicked, this, &ExpenseTypesPanel::chooseIcon);
    connect(btnBack3, &QPushButton::clicked, this, &ExpenseTypesPanel::backAsked);
}

// The types are read again on the next turn once the store says they changed; the list
// shows them while the panel is on screen.
void ExpenseTypesPanel::followStore()
{
    auto *follower = new ChangeFollower(m_screen, [this] {
        // The flag is taken and reset in one step, so several change signals before this runs cost
        // one read, and a run without a change signal does nothing.
        if (!std::exchange(m_stale, false))
            return;
        m_types = m_screen->dbsrv.getExpenseTypes();
        // The shared list is refreshed even while the panel is hidden, but the rows are not.
        // ExpensesView calls read() when it shows the panel, which brings them up to date.
        if (!isHidden())
            m_model->setRecords(m_types);
    });
    connect(DataEvents::instance(), &DataEvents::expenseTypesChanged, follower, [this, follower] {
        m_stale = true;
        follower->request();
    });
}

void ExpenseTypesPanel::read()
{
    m_types = m_screen->dbsrv.getExpenseTypes();
    m_model->setRecords(m_types);
}

void ExpenseTypesPanel::chooseIcon()
{
    const QString path =
        Platform::chooseFile(m_screen, tr("Please select a image..."), tr("Images"), PhotoStore::imagePatterns());
    if (!path.isEmpty())
        setIcon(QStringLiteral("file:///") + path);
}

// An empty description stops the save with the form still open and its contents kept. The record
// has to be collected, and m_typeId tested, before clearForm() wipes both. The closing read()
// shows the result at once instead of waiting for the follower.
void ExpenseTypesPanel::save()
{
    if (txtETDesc->text().isEmpty()) {
        m_screen->showMessage(tr("A description is required."));
        return;
    }
    ExpenseType type = record();
    if (m_typeId)
        m_screen->dbsrv.updateExpenseType(type);
    else
        m_screen->dbsrv.createExpenseType(type);
    clearForm();
    setFormVisible(false);
    read();
}

// Emptying the card first means that an id with no stored type leaves a blank form without an id,
// not the previous type's values.
void ExpenseTypesPanel::edit(int id)
{
    clearForm();
    setFormVisible(true);
    const QList<ExpenseType> types = m_screen->dbsrv.getExpenseType(QString::number(id));
    if (!types.isEmpty())
        fill(types.first());
}

void ExpenseTypesPanel::deleteSelected()
{
    const std::optional<ExpenseType> type = selectedType();
    if (!type)
        return;
    // The id is copied into the callback, so the type deleted is the one selected when the
    // question was asked, even if the selection moves meanwhile. Nothing is read again here: the
    // rows follow through followStore().
    confirmDelete(m_screen, tr("Delete Expense Type"),
                  tr("Are you sure you want \nto delete this expense type? \nNOTE:\nAll related expenses will also be deleted."),
                  [this, id = type->id] { m_screen->dbsrv.deleteExpenseType(id); });
}

void ExpenseTypesPanel::showOptions()
{
    // The selection is looked up when an option is chosen, not when the menu opens. With no row
    // selected, either option does nothing.
    chooseOption(m_screen, QStringLiteral("expty"), std::nullopt, [this](const OptionsEvent &e) {
        const std::optional<ExpenseType> type = selectedType();
        if (type && e.option == Options::OPT_EDIT)
            edit(type->id);
        else if (type && e.option == Options::OPT_DELETE)
            deleteSelected();
    });
}

std::optional<ExpenseType> ExpenseTypesPanel::selectedType() const
{
    return selectedRecord(lstExpTypes, m_model);
}

// Adding the fields to the card's layout makes them children of the card, although the constructor
// created them under the panel. Hiding the card therefore hides them all. The formCard property is
// what EXPENSES_STYLE matches to give the card its background and bottom line.
QWidget *ExpenseTypesPanel::buildForm()
{
    pnlAddExpType->setObjectName(QStringLiteral("pnlAddExpType"));
    pnlAddExpType->setProperty("formCard", true);
    pnlAddExpType->setAttribute(Qt::WA_StyledBackground);
    auto *column = new QVBoxLayout(pnlAddExpType);
    column->setContentsMargins(16, 12, 16, 12);
    column->setSpacing(6);
    column->addWidget(lblExpTypeID);
    column->addWidget(lblETDesc);
    column->addWidget(txtETDesc);
    column->addWidget(lblIconSize);
    auto *iconRow = new QHBoxLayout;
    iconRow->setSpacing(12);
    iconRow->addWidget(addETIcon);
    auto *iconSide = new QVBoxLayout;
    iconSide->addWidget(btnSelectIcon);
    iconSide->addWidget(lblETIconPath);
    iconRow->addLayout(iconSide, 1);
    column->addLayout(iconRow);
    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(10);
    buttons->addWidget(btnCloseET);
    buttons->addWidget(btnSaveET);
    column->addLayout(buttons);
    return pnlAddExpType;
}

void ExpenseTypesPanel::clearForm()
{
    m_typeId.reset();
    lblExpTypeID->clear();
    txtETDesc->clear();
    setIcon(QString());
}

void ExpenseTypesPanel::setFormVisible(bool visible)
{
    pnlAddExpType->setVisible(visible);
    // Focus goes to the description only after the card is shown, so typing can start at once.
    if (visible)
        txtETDesc->setFocus();
}

void ExpenseTypesPanel::fill(const ExpenseType &type)
{
    m_typeId = type.id;
    lblExpTypeID->setText(QString::number(type.id));
    txtETDesc->setText(type.expDesc);
    setIcon(type.expIcon);
}

// The path label is also the form's only store for the icon: record() reads the path from its
// text. Changing the preview without the label would save the old icon.
void ExpenseTypesPanel::setIcon(const QString &path)
{
    lblETIconPath->setText(path);
    FormParts::showPicture(addETIcon, path, ICON_PREVIEW);
}

ExpenseType ExpenseTypesPanel::record() const
{
    ExpenseType type;
    // A new type keeps the record's default id; save() then takes the create branch, judging by
    // m_typeId and not by this id.
    if (m_typeId)
        type.id = *m_typeId;
    type.expDesc = txtETDesc->text();
    type.expIcon = FormParts::storedText(lblETIconPath->text());
    return type;
}
