#pragma once

#include "model/Records.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QListView;
class QPushButton;

// The expense types: their list, and over it the small form that adds or edits one.
// The Expenses screen stores the types and opens the icon chooser.
class ExpenseTypesPanel : public QWidget {
    Q_OBJECT
public:
    explicit ExpenseTypesPanel(QWidget *parent = nullptr);

    // Empties the type form; whether it is shown does not change.
    void clearForm();
    void setFormVisible(bool visible);
    void fill(const ExpenseType &type);
    // The icon's stored path ("file:///..." or "/assets/..."); the preview follows.
    void setIcon(const QString &path);
    ExpenseType record() const;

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

private:
    QWidget *buildForm();
};
