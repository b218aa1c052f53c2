#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

// Roles a RowDelegate paints from.
namespace RowRole {
enum : int {
    Lines = Qt::UserRole + 1, // QStringList: the row's text lines, the first in bold
    Picture,                  // QString: "file:///..." or "/assets/..." path, empty for none
    Checked,                  // bool: state of the row's check box
};
}

// A list model over records held by value. The display function gives a row's text
// lines; optional functions give its picture path and check state.
template <class Record>
class RecordListModel : public QAbstractListModel {
public:
    using LinesFunction = std::function<QStringList(const Record &)>;
    using PictureFunction = std::function<QString(const Record &)>;
    using CheckedFunction = std::function<bool(const Record &)>;

    explicit RecordListModel(LinesFunction lines, QObject *parent = nullptr)
        : QAbstractListModel(parent), m_lines(std::move(lines))
    {
    }

    void setPictureFunction(PictureFunction picture) { m_picture = std::move(picture); }
    void setCheckedFunction(CheckedFunction checked) { m_checked = std::move(checked); }

    void setRecords(const QList<Record> &records)
    {
        beginResetModel();
        m_records = records;
        endResetModel();
    }
    const QList<Record> &records() const { return m_records; }
    const Record &record(int row) const { return m_records.at(row); }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : int(m_records.size());
    }

    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!index.isValid() || index.row() >= m_records.size())
            return {};
        const Record &r = m_records.at(index.row());
        switch (role) {
        case Qt::DisplayRole: {
            const QStringList lines = m_lines(r);
            return lines.isEmpty() ? QString() : lines.first();
        }
        case RowRole::Lines:
            return m_lines(r);
        case RowRole::Picture:
            return m_picture ? m_picture(r) : QString();
        case RowRole::Checked:
            return m_checked ? m_checked(r) : false;
        default:
            return {};
        }
    }

private:
    QList<Record> m_records;
    LinesFunction m_lines;
    PictureFunction m_picture;
    CheckedFunction m_checked;
};
