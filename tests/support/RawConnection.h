#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QVariant>

// A plain connection of the test's own to a database file, beside the store's: for rows
// the store cannot make and for reading back what is in the file.
class RawConnection {
public:
    explicit RawConnection(const QString &file);
    ~RawConnection();
    RawConnection(const RawConnection &) = delete;
    RawConnection &operator=(const RawConnection &) = delete;

    bool exec(const QString &sql) const;
    // The first value of the answer; invalid when there is none or the statement fails.
    QVariant value(const QString &sql) const;
    // Rows in table; -1 when it cannot be read.
    int count(const QString &table) const;
    QSqlDatabase db() const;

private:
    QString m_name;
};
