/*
 * Lists the expense types and holds a small form for adding or editing one. The hidden id label
 * decides which it is: empty for a new type, filled by fill() for a stored one. The icon's path
 * lives in its label, from which record() reads it back, and setIcon() keeps the preview in step.
 * The panel stores nothing itself; its owner connects the buttons, saves the record and refills
 * the list.
 */
#include "views/expenses/ExpenseTypesPanel.h"

#include "views/expenses/FormParts.h"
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

// The form is built above the list and starts hidden, so the list has the whole height until a
// type is added or edited.
ExpenseTypesPanel::ExpenseTypesPanel(QWidget *parent)
    : QWidget(parent)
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
    lstExpTypes->setObjectName(QStringLiteral("lstExpTypes"));
    makeTouchList(lstExpTypes);
    lblETDesc->setObjectName(QStringLiteral("lblETDesc"));
    lblIconSize->setObjectName(QStringLiteral("lblIconSize"));
    lblIconSize->setWordWrap(true);
    lblIconSize->setProperty("fieldNote", true);
    addETIcon->setObjectName(QStringLiteral("addETIcon"));
    // The label is 56 × 56: the 48-pixel picture, centred, with 4 pixels of background on each
    // side.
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
    pnlAddExpType->hide();
}

QWidget *ExpenseTypesPanel::buildForm()
{
    pnlAddExpType->setObjectName(QStringLiteral("pnlAddExpType"));
    pnlAddExpType->setProperty("formCard", true);
    // Lets the style sheet paint this container's background and border, which it gets from the
    // formCard rule.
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

// Emptying the id is what turns the next save into a new type; a leftover id would make it
// overwrite the type edited before.
void ExpenseTypesPanel::clearForm()
{
    lblExpTypeID->clear();
    txtETDesc->clear();
    setIcon(QString());
}

// The focus goes to the description once the form is shown, ready for typing.
void ExpenseTypesPanel::setFormVisible(bool visible)
{
    pnlAddExpType->setVisible(visible);
    if (visible)
        txtETDesc->setFocus();
}

// Takes over the id as well, so a save after this updates the stored type.
void ExpenseTypesPanel::fill(const ExpenseType &type)
{
    lblExpTypeID->setText(QString::number(type.id));
    txtETDesc->setText(type.expDesc);
    setIcon(type.expIcon);
}

// Change the icon through here: setting the label alone would leave the old picture in the
// preview. An empty path is how clearForm() removes the icon.
void ExpenseTypesPanel::setIcon(const QString &path)
{
    lblETIconPath->setText(path);
    FormParts::showPicture(addETIcon, path, ICON_PREVIEW);
}

// Does not check the description; the Expenses screen refuses an empty one before it asks for the
// record. Without an id in the label, the id keeps the default of ExpenseType.
ExpenseType ExpenseTypesPanel::record() const
{
    ExpenseType type;
    if (!lblExpTypeID->text().isEmpty())
        type.id = lblExpTypeID->text().toInt();
    type.expDesc = txtETDesc->text();
    type.expIcon = FormParts::storedText(lblETIconPath->text());
    return type;
}
