/*
 * Opens a pop-up for a question and runs the caller's function on the answer. The three functions
 * take the same path: create the pop-up with the screen as parent, set it up, connect its answer
 * signal, then open it under a PopupHost key. The answer runs through the screen's guarded().
 */
#include "views/common/AskFirst.h"

#include "views/common/TabView.h"
#include "views/components/Confirm.h"
#include "views/components/DatePicker.h"
#include "views/components/Options.h"

#include <QCoreApplication>

void confirmDelete(TabView *screen, const QString &title, const QString &message, std::function<void()> onConfirmed,
                   const QString &key)
{
    auto *confirm = new Confirm(screen);
    confirm->setTitle(title);
    confirm->setMessage(message);
    confirm->setDestructive(QCoreApplication::translate("AskFirst", "Delete"));
    // The function is moved into the connection, so the caller need not keep it. With the screen
    // as context, the connection ends when either object is destroyed, and the captured pointer is
    // not used after that.
    QObject::connect(confirm, &Confirm::resSet, screen,
                     [screen, onConfirmed = std::move(onConfirmed)] { screen->guarded(onConfirmed); });
    screen->openPopup(confirm, key);
}

void pickDate(TabView *screen, const QDateTime &at, std::function<void(const QDateTime &)> onSet, bool withTime)
{
    auto *picker = new DatePicker(screen);
    picker->setShowTime(withTime);
    picker->setCurrentDate(at);
    QObject::connect(picker, &DatePicker::datePickerSet, screen,
                     [screen, onSet = std::move(onSet)](const DatePickerEvent &e) {
                         screen->guarded([&] { onSet(e.date); });
                     });
    screen->openPopup(picker, PopupHost::KEY_DATE_PICKER);
}

void chooseOption(TabView *screen, const QString &source, std::optional<int> tripId,
                  std::function<void(const OptionsEvent &)> onChosen)
{
    auto *menu = new Options(screen);
    // Without a trip id the menu keeps the one it was constructed with.
    if (tripId)
        menu->setTripId(*tripId);
    menu->setSource(source);
    QObject::connect(menu, &Options::optionSet, screen,
                     [screen, onChosen = std::move(onChosen)](const OptionsEvent &e) {
                         screen->guarded([&] { onChosen(e); });
                     });
    screen->openPopup(menu, PopupHost::KEY_TRIP_OPTS);
}
