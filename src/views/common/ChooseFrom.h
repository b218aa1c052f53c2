#pragma once

#include "views/components/ListSelector.h"

#include <QList>
#include <QString>

#include <functional>

class TabView;

using ChosenHandler = std::function<void(const ListSelectorEvent &)>;

// Opens the screen's list selector (lstSelect, recorded under its key in selectedMenu) over
// rows, each named by its field; the traveller's pick reaches onChosen, a cancel nothing.
// The selector lives for one answer, and its connections go with it.
void openChooser(TabView *screen, ListSelector *selector, ChosenHandler onChosen);

template <class Record>
void chooseFrom(TabView *screen, const QString &title, const QList<Record> &rows, const QString &field,
                ChosenHandler onChosen, const QString &listType = QString())
{
    auto *selector = new ListSelector;
    selector->setListType(listType);
    selector->setListTitle(title);
    selector->setListSource(rows);
    selector->setDisplayField(field);
    openChooser(screen, selector, std::move(onChosen));
}
