#pragma once

#include "views/common/RecordListModel.h"

#include <QItemSelectionModel>
#include <QListView>

#include <optional>

// The record of the row selected in list; none without a selection or once the row is gone.
template <class Record>
std::optional<Record> selectedRecord(const QListView *list, const RecordListModel<Record> *model)
{
    const QModelIndexList rows = list->selectionModel()->selectedIndexes();
    if (rows.isEmpty() || rows.first().row() >= model->rowCount())
        return std::nullopt;
    return model->record(rows.first().row());
}
