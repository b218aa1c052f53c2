/*
 * Gives controls and dialogs the names a screen reader speaks. nameControls() goes through the
 * layouts below a root and pairs each label with the item laid out right after it, then falls back
 * to tool tips for buttons without text. Dialogs take another path: a factory registered with Qt
 * wraps each PopupDialog in an interface that works out its name when asked.
 */
#include "views/components/AccessibleNames.h"

#include "views/components/PopupDialog.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <algorithm>

namespace AccessibleNames {

namespace {

bool isControl(const QWidget *widget)
{
    return qobject_cast<const QLineEdit *>(widget) || qobject_cast<const QPlainTextEdit *>(widget)
           || qobject_cast<const QAbstractButton *>(widget) || qobject_cast<const QAbstractItemView *>(widget);
}

// The control a laid-out item stands for: itself, or the first control it holds (a field
// with its calendar button beside it).
QWidget *controlOf(QWidget *widget)
{
    // Spacers and nested layouts have no widget, so null arrives here and goes back as null.
    if (!widget || isControl(widget))
        return widget;
    const auto children = widget->findChildren<QWidget *>();
    const auto found = std::find_if(children.begin(), children.end(), [](QWidget *w) { return isControl(w); });
    return found == children.end() ? nullptr : *found;
}

QString captionText(const QLabel *label)
{
    // "Date: " becomes "Date"; a caption of ":" alone becomes empty and names nothing.
    QString text = label->text().trimmed();
    if (text.endsWith(QLatin1Char(':')))
        text.chop(1);
    return text;
}

void nameFromCaptions(const QLayout *layout)
{
    for (int i = 0; i + 1 < layout->count(); ++i) {
        const auto *caption = qobject_cast<QLabel *>(layout->itemAt(i)->widget());
        QWidget *control = controlOf(layout->itemAt(i + 1)->widget());
        // Skipping controls that already have a name is what makes a second run harmless.
        if (!caption || !control || captionText(caption).isEmpty() || !control->accessibleName().isEmpty())
            continue;
        control->setAccessibleName(captionText(caption));
    }
}

// A dialog card, as a screen reader should see it.
class DialogInterface : public QAccessibleWidget {
public:
    explicit DialogInterface(QWidget *dialog)
        : QAccessibleWidget(dialog, QAccessible::Dialog)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name || !widget()->accessibleName().isEmpty())
            return QAccessibleWidget::text(t);
        // The first label with text: the title, or the message of a message pop-up.
        const auto labels = widget()->findChildren<QLabel *>();
        for (const QLabel *label : labels) {
            // isHidden() asks about the label itself, so a title still counts while its dialog is
            // not on screen.
            if (!label->isHidden() && !label->text().isEmpty())
                return label->text();
        }
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface *dialogFactory(const QString &, QObject *object)
{
    if (auto *dialog = qobject_cast<PopupDialog *>(object))
        return new DialogInterface(dialog);
    // Null leaves the object to Qt's other factories.
    return nullptr;
}

} // namespace

void nameControls(QWidget *root)
{
    for (const QLayout *layout : root->findChildren<QLayout *>())
        nameFromCaptions(layout);
    // Runs after the captions, so a button named by its caption keeps that name over its tool tip.
    for (QAbstractButton *button : root->findChildren<QAbstractButton *>()) {
        if (button->accessibleName().isEmpty() && button->text().isEmpty())
            button->setAccessibleName(button->toolTip());
    }
}

void installDialogRole()
{
    static bool installed = false;
    if (!installed) {
        QAccessible::installFactory(dialogFactory);
        installed = true;
    }
}

} // namespace AccessibleNames
