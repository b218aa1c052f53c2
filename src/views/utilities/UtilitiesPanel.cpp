/*
 * Gives the Utilities panels their common parts: uniformly named fields and buttons, the delete
 * question, opening an address, and the link from store changes to a re-read. What needs the
 * screen, such as a message or a pop-up, goes through the outer document, which is also the
 * panel's parent widget.
 */
#include "views/utilities/UtilitiesPanel.h"

#include "views/components/Theme.h"
#include "platform/Platform.h"
#include "views/common/EmptyListHint.h"
#include "views/common/SelectorButton.h"
#include "views/common/AskFirst.h"

#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace {
constexpr QSize ICON_SIZE(28, 28);
}

UtilitiesPanel::UtilitiesPanel(const QString &name, TabView *outerDocument)
    : QWidget(outerDocument), m_outerDocument(outerDocument)
{
    setObjectName(name);
}

// The leading :: below reaches the free function of the same name, which this member would
// otherwise hide.
void UtilitiesPanel::confirmDelete(const QString &title, const QString &message,
                                   std::function<void()> onConfirmed)
{
    ::confirmDelete(m_outerDocument, title, message, std::move(onConfirmed), TabView::KEY_CONFIRM);
}

void UtilitiesPanel::openAddress(const QUrl &url, const QString &stored)
{
    if (!Platform::openUrl(url))
        m_outerDocument->showMessage(tr("This could not be opened:\n%1").arg(stored));
}

// The label is returned so that a panel can change the words later, as the packing list does when
// a trip is picked.
QLabel *UtilitiesPanel::addEmptyHint(QListView *list, const QString &text)
{
    return (new EmptyListHint(list, text))->label();
}

// The field has no parent yet; the caller must put it into a layout, which gives it an owner.
QLineEdit *UtilitiesPanel::makeField(const QString &name, const QString &placeholder)
{
    auto *field = new QLineEdit;
    field->setObjectName(name);
    field->setPlaceholderText(placeholder);
    return field;
}

QToolButton *UtilitiesPanel::makeIconButton(const QString &name, const QString &icon,
                                            const QString &toolTip)
{
    auto *button = new QToolButton;
    button->setObjectName(name);
    button->setIcon(Theme::icon(icon));
    button->setIconSize(ICON_SIZE);
    button->setToolTip(toolTip);
    // The button shows only an icon, so the tool tip's words also serve as its name for screen
    // readers.
    button->setAccessibleName(toolTip);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

QPushButton *UtilitiesPanel::makeTripButton(const QString &name, const QString &caption)
{
    auto *button = new SelectorButton(caption);
    button->setObjectName(name);
    button->setIcon(Theme::icon(QStringLiteral("tab_utilities")));
    button->setIconSize(QSize(22, 22));
    return button;
}

ChangeFollower *UtilitiesPanel::followList(DataEvents::ListKind kind, std::function<void()> read)
{
    auto *follower = new ChangeFollower(m_outerDocument, std::move(read));
    // The follower is the connection's context object, so the connection ends with it and the
    // lambda cannot run on a deleted follower. Changes of other kinds are ignored.
    connect(DataEvents::instance(), &DataEvents::listsChanged, follower, [follower, kind](DataEvents::ListKind changed) {
        if (changed == kind)
            follower->request();
    });
    return follower;
}
