#pragma once

#include <QString>
#include <stdexcept>

// The one error the store raises: it carries the database's own error text.
class DatabaseError : public std::runtime_error {
public:
    explicit DatabaseError(const QString &text)
        : std::runtime_error(text.toStdString()), m_text(text) {}
    QString text() const { return m_text; }

private:
    QString m_text;
};
