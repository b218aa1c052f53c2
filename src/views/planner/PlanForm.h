#pragma once

#include "views/expenses/DateField.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QToolButton;
class ScreenHeader;

// The plan form panel: trip, when, what, where and further information of one plan. It only
// lays out its controls and reports taps on its two chooser fields; the Planner screen
// fills, reads and saves it.
class PlanForm : public QWidget {
    Q_OBJECT
    // Before the controls, so its title label exists when lblFormTitle is set.
    ScreenHeader *const m_header;

public:
    explicit PlanForm(QWidget *parent = nullptr);

    // Heading for a new plan or for one being edited.
    void setEditing(bool editing);

    QToolButton *const btnBack1;
    QLabel *const lblFormTitle;
    QToolButton *const btnSave1;
    QLabel *const lblTrip;
    QLineEdit *const btnATrip;
    QLabel *const lblWhen;
    // Shows the date and time in the user's language; text() is the stored English text.
    DateField *const txtWhen;
    QToolButton *const btnWhenCalendar;
    QLabel *const lblWhat;
    QLineEdit *const txtWhat;
    QLabel *const lblWhere;
    QLineEdit *const txtWhere;
    QLabel *const lblInfo;
    QPlainTextEdit *const txtInfo;
    QLabel *const lblPlanID;

signals:
    void tripTapped();
    void whenTapped();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *buildHeader();
    QWidget *buildFields();
    void makeChooser(QLineEdit *field);
};
