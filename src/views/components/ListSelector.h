#pragma once

#include "model/Records.h"
#include "views/helpers/ViewHelpers.h"
#include "views/components/ListSelectorEvent.h"
#include "views/components/PopupDialog.h"

#include <QHash>
#include <QList>
#include <QString>

class QLabel;
class QLineEdit;
class QListView;
class QSortFilterProxyModel;
class QModelIndex;
class QPushButton;
class QStringListModel;

// Picks one row of a list: a tap on a row reports it and closes the dialog. Single use.
class ListSelector : public PopupDialog {
    Q_OBJECT
    Q_PROPERTY(QString listType READ listType WRITE setListType)
    Q_PROPERTY(QString listTitle READ listTitle WRITE setListTitle)
    Q_PROPERTY(QString displayField READ displayField WRITE setDisplayField)
public:
    explicit ListSelector(QWidget *parent = nullptr);

    // "etype", "trip"/"atrip"/"ctrip", "hcurr"/"tcurr"/"pcurr"/"fcurr", "month"/"day"/"year".
    QString listType() const { return m_listType; }
    void setListType(const QString &type);
    QString listTitle() const;
    void setListTitle(const QString &title);
    // Name of the record field each row shows, such as "expDesc", "title", "curName", "Name".
    QString displayField() const { return m_displayField; }
    void setDisplayField(const QString &field);

    // The rows, in the order given; an empty list shows no rows.
    void setListSource(const QList<ExpenseType> &source);
    void setListSource(const QList<AllTripDetails> &source);
    void setListSource(const QList<Currency> &source);
    void setListSource(const QList<ChoiceRow> &source);

    // Reports the row as "listSelectorSet", then removes the dialog.
    void setResult(int row);
    // Reports "listSelectorCancel", then removes the dialog.
    void cancelResult();
    void cancel() override { cancelResult(); }

    // Tall enough for every row, so the layer's bounds decide when the list scrolls.
    QSize sizeHint() const override;

signals:
    void listSelectorSet(const ListSelectorEvent &e);
    void listSelectorCancel(const ListSelectorEvent &e);

protected:
    void init() override;

private:
    // One row: the record's field texts by name and its id (null for choice rows).
    struct Row {
        QHash<QString, QString> fields;
        QString id;
    };
    void setRows(const QList<Row> &rows);
    void showRows();
    QString labelField() const;
    int contentHeight() const;
    void onRowTapped(const QModelIndex &index);

    QString m_listType;
    QString m_displayField;
    QList<Row> m_rows;
    QLabel *m_lblTitle;
    QListView *m_lstItems;
    QLabel *m_lblEmpty;
    QStringListModel *m_model;
    // Narrows a long list (currencies) to the rows holding what is typed into m_txtFilter.
    QSortFilterProxyModel *m_filtered;
    QLineEdit *m_txtFilter;
    QPushButton *m_btnCancel;
};
