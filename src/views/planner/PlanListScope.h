#pragma once

#include "model/WindowKey.h"

#include <QString>
#include <QVariantList>

#include <optional>

// Which plans the list shows: the store's scope with its arguments, and a few words for the
// traveller ("All plans", "Trip: Rome", "Date: March 2012").
struct PlanListScope {
    PlanScope scope = PlanScope::All;
    QVariantList args;
    QString text;

    static PlanListScope all();
    static PlanListScope trip(int tripId, const QString &title);
    // The plans of the month, day and year chosen (each a caption, or its placeholder when
    // not chosen); none when nothing is chosen.
    static std::optional<PlanListScope> date(const QString &month, const QString &day, const QString &year);
};
