#pragma once

#include "views/expenses/DateField.h"

#include "model/Records.h"

#include <QDateTime>
#include <QList>
#include <QWidget>

#include <optional>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QToolButton;
class ScreenHeader;
class TabView;

// The plan form panel: trip, when, what, where and further information of one plan. Run on a
// screen, it opens its own trip selector and date picker and reads and stores its plan, in the
// screen's fields that name the form's trip and date.
class PlanForm : public QWidget {
    Q_OBJECT
    // Before the controls, so its title label exists when lblFormTitle is set.
    ScreenHeader *const m_header;

public:
    explicit PlanForm(QWidget *parent = nullptr);

    // The screen's fields the form's steps read and fill: the trips the chosen one is looked up
    // in, the trip chosen (its title and id) and the date and time shown.
    struct Fields {
        QList<AllTripDetails> *trips;
        QString *tripName;
        QString *tripId;
        QDateTime *when;
    };
    void runOn(TabView *screen, const Fields &fields);
    // An empty form without a trip.
    void start();
    void setTrip(const QString &name, const QString &id);
    void chooseTrip();
    // The date picker with time, at the form's own date and time when it shows one.
    void chooseWhen();
    // Stores the plan the form shows; false (the message says why) without trip, when or where.
    bool save();
    // Shows the stored plan; false when it is gone.
    bool edit(const QString &id);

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
    TabView *m_screen = nullptr;
    Fields m_fields{};
    // The plan as the fields give it, with the trip chosen when it is among the trips.
    Plan formPlan() const;
    QWidget *buildHeader();
    QWidget *buildFields();
    void makeChooser(QLineEdit *field);
};
