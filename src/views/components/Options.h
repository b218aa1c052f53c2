#pragma once

#include "views/components/OptionsEvent.h"
#include "views/components/PopupDialog.h"

#include <QString>

class QLabel;
class QPushButton;
class QToolButton;

// The menu of actions for one list row: a trip row ("trips") offers view expenses, view plans,
// companions, share, edit and delete; every other source only edit and delete. Single use.
class Options : public PopupDialog {
    Q_OBJECT
    Q_PROPERTY(QString source READ source WRITE setSource)
    Q_PROPERTY(int tripId READ tripId WRITE setTripId)
public:
    static inline const QString OPT_VIEW_EXP = QStringLiteral("optViewExp");
    static inline const QString OPT_VIEW_PLAN = QStringLiteral("optViewPlan");
    static inline const QString OPT_COMPANIONS = QStringLiteral("optCompanions");
    static inline const QString OPT_SHARE = QStringLiteral("optShare");
    static inline const QString OPT_EDIT = QStringLiteral("optEdit");
    static inline const QString OPT_DELETE = QStringLiteral("optDelete");

    explicit Options(QWidget *parent = nullptr);

    // "trips", "texps", "expty" or "plans"; handed back in the event.
    QString source() const { return m_source; }
    void setSource(const QString &source);
    // Handed back unchanged in the event; 0 unless set.
    int tripId() const { return m_tripId; }
    void setTripId(int id) { m_tripId = id; }

    // Reports "optionSet" for the entry `option`, then removes the menu.
    void setOption(const QString &option);
    // Reports "optionCancel", then removes the menu.
    void cancelOption();
    void cancel() override { cancelOption(); }

signals:
    void optionSet(const OptionsEvent &e);
    void optionCancel(const OptionsEvent &e);

protected:
    void init() override;

private:
    QPushButton *addEntry(const QString &option, const QString &caption, const QString &icon);

    QString m_source;
    int m_tripId = 0;
    QLabel *m_lblTitle;
    QPushButton *m_optViewExp;
    QPushButton *m_optViewPlan;
    QPushButton *m_optCompanions;
    QPushButton *m_optShare;
    QPushButton *m_optEdit;
    QPushButton *m_optDelete;
    QToolButton *m_btnClose;
};
