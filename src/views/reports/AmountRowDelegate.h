#pragma once

#include <QStyledItemDelegate>

class QAbstractItemView;

// Paints a read-only report row: text lines at the left (the first in bold) and figures
// at the right, each figure's number right-aligned before a fixed-width unit column, so
// amounts line up from row to row with their currency codes beside them.
class AmountRowDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    // Becomes view's item delegate.
    explicit AmountRowDelegate(QAbstractItemView *view);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    // Left edge of the figures of a row within its content rectangle.
    int figuresLeft(const QStyleOptionViewItem &option, const QRect &content,
                    const QModelIndex &index) const;
};
