/*
 * Turns a stored expense type name into the text to display by looking it up among the seeded
 * names and translating a match. QT_TRANSLATE_NOOP only marks the names for the translation files;
 * the lookup happens in shown, under the same context.
 */
#include "views/helpers/ExpenseTypeName.h"

#include <QCoreApplication>

#include <iterator>

namespace ExpenseTypeName {

namespace {

// The seeded names exactly as the seed list writes them, misspellings included, since the
// store holds them so.
const char *const SEEDED[] = {
    QT_TRANSLATE_NOOP("ExpenseTypeName", "Air Transporatation"),
    QT_TRANSLATE_NOOP("ExpenseTypeName", "Cash Withdrawl"),
    QT_TRANSLATE_NOOP("ExpenseTypeName", "Taxi"),
    QT_TRANSLATE_NOOP("ExpenseTypeName", "Local Transporatation"),
    QT_TRANSLATE_NOOP("ExpenseTypeName", "Hotel"),
    QT_TRANSLATE_NOOP("ExpenseTypeName", "Camping"),
    QT_TRANSLATE_NOOP("ExpenseTypeName", "Fuel"),
    QT_TRANSLATE_NOOP("ExpenseTypeName", "Road Tolls"),
    QT_TRANSLATE_NOOP("ExpenseTypeName", "Souvenirs"),
    QT_TRANSLATE_NOOP("ExpenseTypeName", "Food and Drink"),
    QT_TRANSLATE_NOOP("ExpenseTypeName", "Hospital Treatment"),
    QT_TRANSLATE_NOOP("ExpenseTypeName", "Shopping"),
    QT_TRANSLATE_NOOP("ExpenseTypeName", "Entertainment"),
    QT_TRANSLATE_NOOP("ExpenseTypeName", "Other"),
};

} // namespace

// The comparison is exact and case-sensitive: "Taxi" is translated, "taxi" comes back as stored. A
// seeded name without a loaded translation also comes back unchanged.
QString shown(const QString &stored)
{
    for (const char *seeded : SEEDED) {
        if (stored == QLatin1String(seeded))
            return QCoreApplication::translate("ExpenseTypeName", seeded);
    }
    return stored;
}

} // namespace ExpenseTypeName
