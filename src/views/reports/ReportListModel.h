/*
 * Extends RecordListModel with one more role: data answers ReportRole::Figures by running the
 * figures function on the row's record, and leaves other roles to the base class.
 */
#pragma once

#include "views/common/RecordListModel.h"
#include "views/reports/ReportFigure.h"

#include <functional>

// A record list whose rows also carry figures for a right-hand column (AmountRowDelegate).
template <class Record>
class ReportListModel : public RecordListModel<Record> {
public:
    using FiguresFunction = std::function<QList<ReportFigure>(const Record &)>;

    explicit ReportListModel(typename RecordListModel<Record>::LinesFunction lines,
                             FiguresFunction figures = {}, QObject *parent = nullptr)
        : RecordListModel<Record>(std::move(lines), parent), m_figures(std::move(figures))
    {
    }

    QVariant data(const QModelIndex &index, int role) const override
    {
        if (role != ReportRole::Figures)
            return RecordListModel<Record>::data(index, role);
        // Without a figures function, or for a row not loaded, the answer is an empty QVariant.
        // The base depends on Record, hence this->.
        if (!m_figures || !index.isValid() || index.row() >= this->rowCount())
            return {};
        return QVariant::fromValue(m_figures(this->record(index.row())));
    }

private:
    FiguresFunction m_figures;
};
