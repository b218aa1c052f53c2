/*
 * Covers a list's viewport with a hint and ties its visibility to the model's row count. The
 * model's reset, insert and remove signals all lead to follow(), which counts again instead of
 * tracking changes.
 */
#include "views/common/EmptyListHint.h"

#include <QAbstractItemModel>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QVBoxLayout>

EmptyListHint::EmptyListHint(QListView *list, const QString &text, const QString &actionText)
    : QWidget(list->viewport())
    , m_list(list)
    , m_label(new QLabel(text, this))
{
    setObjectName(list->objectName() + QStringLiteral("Empty"));
    m_label->setAlignment(Qt::AlignCenter);
    m_label->setWordWrap(true);
    m_label->setTextFormat(Qt::PlainText);
    m_label->setProperty("emptyHint", true);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 24, 24, 24);
    layout->setSpacing(16);
    layout->addStretch(1);
    layout->addWidget(m_label);
    if (!actionText.isEmpty()) {
        m_action = new QPushButton(actionText, this);
        m_action->setObjectName(objectName() + QStringLiteral("Action"));
        m_action->setProperty("primary", true);
        layout->addWidget(m_action, 0, Qt::AlignHCenter);
    }
    layout->addStretch(1);
    // The viewport's own layout stretches the hint over the whole viewport and resizes it along
    // with the list.
    auto *outer = new QVBoxLayout(list->viewport());
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(this);
    QAbstractItemModel *model = list->model();
    connect(model, &QAbstractItemModel::modelReset, this, &EmptyListHint::follow);
    connect(model, &QAbstractItemModel::rowsInserted, this, &EmptyListHint::follow);
    connect(model, &QAbstractItemModel::rowsRemoved, this, &EmptyListHint::follow);
    // Rows already in the model send no signal, so the first state has to be set here.
    follow();
}

void EmptyListHint::follow()
{
    setVisible(m_list->model()->rowCount() == 0);
}
