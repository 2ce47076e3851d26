// SPDX-FileCopyrightText: 2026 Dorvell developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef DORVELL_LISTWINDOWFIXTURE_H
#define DORVELL_LISTWINDOWFIXTURE_H

#include "AlarmManager.h"
#include "MainWidget.h"
#include "TestSupport.h"

#include <memory>

namespace dorvell {
namespace test {

// A settings file in a fresh folder, the alarm manager over it and the list window, as the
// tests of the list and of the windows it opens use them. A test object inherits it beside
// QObject, calls setUpList() in init() and tearDownList() in cleanup().
class ListWindowFixture
{
protected:
    // The list window is made at once when `withList`; otherwise by openList(), once the test
    // has put its alarms in the manager.
    void setUpList(bool withList = true)
    {
        mFile.reset(new TemporarySettings);
        mManager.reset(new AlarmManager(mFile->settings.get()));
        if (withList)
            openList();
    }

    // A fresh list window over the alarms as they are now, in place of the one there was; not
    // shown yet.
    MainWidget *openList()
    {
        mList.reset(new MainWidget(mFile->settings.get(), mManager.get()));
        return mList.get();
    }

    // The list window, the manager and the file, in that order.
    void tearDownList()
    {
        mList.reset();
        mManager.reset();
        mFile.reset();
    }

    std::unique_ptr<TemporarySettings> mFile;
    std::unique_ptr<AlarmManager> mManager;
    std::unique_ptr<MainWidget> mList;
};

} // namespace test
} // namespace dorvell

#endif
