#pragma once

#include "views/common/PopupHost.h"

#include <QDateTime>
#include <QString>

#include <functional>
#include <optional>

class TabView;
struct OptionsEvent;

// The screen's single-use questions, answered by a lambda: the pop-up deletes itself after
// its answer, and its connections go with it. A store error of the answer shows on the screen.

// The confirm dialog with a red "Delete"; a cancel does nothing.
void confirmDelete(TabView *screen, const QString &title, const QString &message, std::function<void()> onConfirmed,
                   const QString &key = PopupHost::KEY_TRIP_DELETE);
// The date picker, without time unless withTime, opened at `at`; a cancel does nothing.
void pickDate(TabView *screen, const QDateTime &at, std::function<void(const QDateTime &)> onSet,
              bool withTime = false);
// The options menu of the selected row of the list named by source ("trips" with the trip's
// id); a cancel does nothing.
void chooseOption(TabView *screen, const QString &source, std::optional<int> tripId,
                  std::function<void(const OptionsEvent &)> onChosen);
