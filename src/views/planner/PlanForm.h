#pragma once

#include "views/expenses/DateField.h"

#include "model/Records.h"

#include <QWidget>

#include <optional>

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

    // Empties every field: a new plan (the trip field is the screen's).
    void clear();
    // Fills the fields with plan, the plan being edited.
    void showPlan(const Plan &plan);
    // The plan being edited (lblPlanID shows its id); none for a new plan.
    std::optional<int> planId() const { return m_planId; }
    // The plan as the fields give it, with the id edited and without its trip.
    Plan plan() const;
    // Where and when are what a plan cannot be stored without.
    bool hasWhereAndWhen() const;
    QString whenText() const;
    void setWhen(const QDateTime &when);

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
    std::optional<int> m_planId;
    QWidget *buildHeader();
    QWidget *buildFields();
    void makeChooser(QLineEdit *field);
};
