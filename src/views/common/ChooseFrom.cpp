#include "views/common/ChooseFrom.h"

#include "views/common/TabView.h"

void openChooser(TabView *screen, ListSelector *selector, ChosenHandler onChosen)
{
    // A store error of what the pick does shows on the screen.
    QObject::connect(selector, &ListSelector::listSelectorSet, screen,
                     [screen, onChosen = std::move(onChosen)](const ListSelectorEvent &e) {
                         screen->guarded([&] { onChosen(e); });
                     });
    screen->openPopup(selector, TabView::KEY_LIST_SELECTOR);
}
