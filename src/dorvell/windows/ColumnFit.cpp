// SPDX-FileCopyrightText: 2026 Dorvell developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/ColumnFit.h"

#include <QAbstractItemModel>
#include <QHeaderView>
#include <QTimer>
#include <QTreeView>

namespace dorvell {

ColumnFit::ColumnFit(QTreeView *view) : QObject(view), mView(view)
{
    mFitting = true;
    for (int column = 0; column < mView->model()->columnCount(); ++column)
        mView->resizeColumnToContents(column);
    mFitting = false;
    // Rows added or changed later get room too: on a first run the list starts empty.
    connect(mView->model(), &QAbstractItemModel::rowsInserted, this, &ColumnFit::schedule);
    connect(mView->model(), &QAbstractItemModel::dataChanged, this, &ColumnFit::schedule);
    connect(mView->header(), &QHeaderView::sectionResized, this, &ColumnFit::columnResized);
}

int ColumnFit::contentsWidth() const
{
    int width = 2 * mView->frameWidth();
    for (int column = 0; column < mView->model()->columnCount(); ++column)
        width += qMax(static_cast<const QAbstractItemView *>(mView)->sizeHintForColumn(column),
                      mView->header()->sectionSizeHint(column));
    return width;
}

// Once for a burst of changes: a list rebuilt row by row is fitted once.
void ColumnFit::schedule()
{
    if (mPending)
        return;
    mPending = true;
    QTimer::singleShot(0, this, &ColumnFit::fit);
}

void ColumnFit::fit()
{
    mPending = false;
    mFitting = true;
    for (int column = 0; column < mView->model()->columnCount(); ++column) {
        if (mUserSizedColumns.contains(column))
            continue;
        const int width = mView->columnWidth(column);
        mView->resizeColumnToContents(column);
        if (mView->columnWidth(column) < width)
            mView->setColumnWidth(column, width);
    }
    mFitting = false;
}

void ColumnFit::columnResized(int column)
{
    QHeaderView *header = mView->header();
    // The last column follows the window's width by itself.
    if (mFitting || (header->stretchLastSection() && column == header->count() - 1))
        return;
    mUserSizedColumns.insert(column);
}

} // namespace dorvell
