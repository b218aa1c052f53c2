#pragma once

#include "model/DatabaseError.h"
#include "model/WindowKey.h"

#include <QAbstractListModel>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

// Roles a RowDelegate paints from.
namespace RowRole {
enum : int {
    Lines = Qt::UserRole + 1, // QStringList: the row's text lines, the first in bold
    Picture,                  // QString: "file:///..." or "/assets/..." path, empty for none
    Checked,                  // bool: state of the row's check box
};
}

// Rows a list reads per window as its view scrolls: about a screenful on a tablet, many times
// over, while a window of them reads in well under a millisecond.
inline constexpr int WINDOW_ROWS = 256;

// A list model over records held by value. The display function gives a row's text
// lines; optional functions give its picture path and check state.
// Rows come all at once (setRecords) or in windows as the view asks for more (setWindows):
// then only the rows shown so far are read and held, and scrolling on reads the next ones.
template <class Record>
class RecordListModel : public QAbstractListModel {
public:
    using LinesFunction = std::function<QStringList(const Record &)>;
    using PictureFunction = std::function<QString(const Record &)>;
    using CheckedFunction = std::function<bool(const Record &)>;
    // The next rows after those it gave before, at most limit of them, fewer at the end.
    using WindowFunction = std::function<QList<Record>(int limit)>;
    using FailureFunction = std::function<void(const QString &reason)>;

    explicit RecordListModel(LinesFunction lines, QObject *parent = nullptr)
        : QAbstractListModel(parent), m_lines(std::move(lines))
    {
    }

    void setPictureFunction(PictureFunction picture) { m_picture = std::move(picture); }
    void setCheckedFunction(CheckedFunction checked) { m_checked = std::move(checked); }
    // Told why a later window could not be read; the rows read so far stay.
    void setFailureFunction(FailureFunction failed) { m_failed = std::move(failed); }
    // Keeps the rows in a screen's own list, so that list always holds the rows shown; the
    // rows it holds now are shown. nullptr: the model's own list again.
    void keepRecordsIn(QList<Record> *records)
    {
        beginResetModel();
        m_records = records ? records : &m_own;
        endResetModel();
    }

    void setRecords(const QList<Record> &records)
    {
        beginResetModel();
        m_next = nullptr;
        *m_records = records;
        endResetModel();
    }
    // Shows `first`, the first window `next` gave, and reads on from `next` as the view scrolls.
    void setWindows(const QList<Record> &first, WindowFunction next)
    {
        beginResetModel();
        *m_records = first;
        m_next = first.size() < WINDOW_ROWS ? nullptr : std::move(next);
        endResetModel();
    }
    // Reads the first window now (a failure throws to the caller) and the rest on scrolling.
    void setWindows(WindowFunction next)
    {
        const QList<Record> first = next(WINDOW_ROWS);
        setWindows(first, std::move(next));
    }
    const QList<Record> &records() const { return *m_records; }
    const Record &record(int row) const { return m_records->at(row); }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : int(m_records->size());
    }

    bool canFetchMore(const QModelIndex &parent) const override
    {
        return !parent.isValid() && m_next;
    }

    void fetchMore(const QModelIndex &parent) override
    {
        if (!canFetchMore(parent))
            return;
        QList<Record> rows;
        try {
            rows = m_next(WINDOW_ROWS);
        } catch (const DatabaseError &e) {
            // The view asked, not a traveller's tap: the screen shows why, the rows read stay.
            m_next = nullptr;
            if (m_failed)
                m_failed(e.text());
            return;
        }
        if (rows.size() < WINDOW_ROWS)
            m_next = nullptr;
        if (rows.isEmpty())
            return;
        beginInsertRows(QModelIndex(), int(m_records->size()), int(m_records->size() + rows.size() - 1));
        m_records->append(rows);
        endInsertRows();
    }

    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!index.isValid() || index.row() >= m_records->size())
            return {};
        const Record &r = m_records->at(index.row());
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
    QList<Record> m_own;
    QList<Record> *m_records = &m_own;
    WindowFunction m_next;
    FailureFunction m_failed;
    LinesFunction m_lines;
    PictureFunction m_picture;
    CheckedFunction m_checked;
};

// The windows of one store list: read(key, limit) gives the rows after key and moves it on.
template <class Record, class Read>
std::function<QList<Record>(int)> storeWindows(Read read)
{
    auto key = std::make_shared<WindowKey>();
    return [read = std::move(read), key](int limit) { return read(*key, limit); };
}
