#pragma once

#include <QIcon>
#include <QPersistentModelIndex>
#include <QStyledItemDelegate>

class QAbstractItemView;
class QKeyEvent;

// Paints a record row of a touch list: an optional picture or check box at the left,
// the text lines (first in bold) and an optional trailing icon (menu, delete ...).
// A tap on the check box or the trailing icon selects the row, emits checkClicked or
// iconClicked, and goes no further: the view emits neither clicked nor activated.
class RowDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    enum class Part { Row, CheckBox, Icon };

    // Becomes view's item delegate and watches the taps on its rows.
    explicit RowDelegate(QAbstractItemView *view);

    void setTrailingIcon(const QIcon &icon);
    void setShowsPicture(bool shows);
    void setPictureSize(int pixels);
    void setShowsCheckBox(bool shows);
    // The lines (by their place in the row) that go onto more lines rather than end in "…":
    // those carrying figures. A list with such lines measures each row.
    void setWrappedLines(const QList<int> &lines);

    // The row's lines as painted in a row of the given width, each source line in its
    // painted pieces.
    QList<QStringList> paintedLines(const QStyleOptionViewItem &option, const QModelIndex &index, int rowWidth) const;

    // Which part of a row lying in rowRect the point pos falls on.
    Part hitTest(const QRect &rowRect, const QPoint &pos) const;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

signals:
    void iconClicked(const QModelIndex &index);
    void checkClicked(const QModelIndex &index);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QRect leadingRect(const QRect &row) const;
    QRect iconRect(const QRect &row) const;
    QRect textRect(const QRect &row) const;
    QRect leftToRightLeading(const QRect &row) const;
    QRect leftToRightIcon(const QRect &row) const;
    QRect visual(const QRect &row, const QRect &leftToRight) const;
    void paintLeading(QPainter *painter, const QRect &area, const QModelIndex &index) const;
    void paintLines(QPainter *painter, const QStyleOptionViewItem &option,
                    const QModelIndex &index) const;
    bool handleMouse(QEvent *event);
    bool openWithKey(QKeyEvent *key);

    QAbstractItemView *m_view;
    QObject *m_viewport;
    QIcon m_trailingIcon;
    bool m_showsPicture = false;
    bool m_showsCheckBox = false;
    QList<int> m_wrappedLines;
    int m_pictureSize = 48;
    // The row and part a press landed on, so only a release on the same part counts.
    QPersistentModelIndex m_pressedIndex;
    Part m_pressedPart = Part::Row;
};
