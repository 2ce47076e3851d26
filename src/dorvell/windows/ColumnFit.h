// SPDX-FileCopyrightText: 2026 Dorvell developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef DORVELL_COLUMNFIT_H
#define DORVELL_COLUMNFIT_H

#include <QObject>
#include <QSet>

class QTreeView;

namespace dorvell {

// Keeps the columns of a tree view wide enough for what they show: each is fitted to its
// contents at once, and widened again, never narrowed, as rows come and texts change, so that
// the view does not jump about. A column the person sized by hand is left as it is; the last
// one, which follows the view's width, never counts as sized by hand. Made once the view has
// its model; it lives as long as the view.
class ColumnFit : public QObject
{
    Q_OBJECT

public:
    explicit ColumnFit(QTreeView *view);

    // The width the view needs to show every column whole, frame included, each column as wide
    // as the wider of its contents and its header.
    int contentsWidth() const;

private:
    void schedule();
    void fit();
    void columnResized(int column);

    QTreeView *mView;
    QSet<int> mUserSizedColumns;
    bool mFitting = false;
    bool mPending = false;
};

} // namespace dorvell

#endif
