#pragma once

#include "model/Records.h"
#include "views/expenses/ExpenseTypeRowDelegate.h"

#include <QList>
#include <QWidget>

#include <optional>

class QLabel;
class QLineEdit;
class QListView;
class QPushButton;
class TabView;

// The expense types: their list, and over it the small form that adds or edits one. It reads
// and stores the types, opens the icon chooser, and reads the list again when the store says
// the types changed.
class ExpenseTypesPanel : public QWidget {
    Q_OBJECT
public:
    // types: the screen's list of the types (ddExpType), which this panel reads and shows.
    ExpenseTypesPanel(TabView *screen, QList<ExpenseType> &types, QWidget *parent = nullptr);

    // Reads the types again into the screen's list and shows them.
    void read();
    // Empties the type form; whether it is shown does not change.
    void clearForm();
    void setFormVisible(bool visible);
    // Stores the type the form shows (the message pop-up says what is missing).
    void save();
    // Opens the stored type in the form.
    void edit(int id);
    // Asks first, then deletes the type selected in the list and its expenses.
    void deleteSelected();
    std::optional<ExpenseType> selectedType() const;
    // The selected type's options: edit and delete.
    void showOptions();
    // The type being edited (lblExpTypeID shows its id); none for a new one.
    std::optional<int> typeId() const { return m_typeId; }

signals:
    void backAsked();

private:
    QWidget *buildForm();
    void connectControls();
    void fill(const ExpenseType &type);
    // The icon's stored path ("file:///..." or "/assets/..."); the preview follows.
    void setIcon(const QString &path);
    void chooseIcon();
    ExpenseType record() const;
    void followStore();

    TabView *m_screen;
    QList<ExpenseType> &m_types;
    ExpenseTypeRowDelegate::Model *m_model;
    std::optional<int> m_typeId;
    bool m_stale = false;

    QListView *lstExpTypes;
    QPushButton *btnAddExpType;
    QPushButton *btnBack3;
    QWidget *pnlAddExpType;
    QLabel *lblExpTypeID;
    QLabel *lblETDesc;
    QLineEdit *txtETDesc;
    QLabel *lblIconSize;
    QPushButton *btnSelectIcon;
    QLabel *addETIcon;
    QLabel *lblETIconPath;
    QPushButton *btnSaveET;
    QPushButton *btnCloseET;
};
