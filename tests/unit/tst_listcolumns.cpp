// SPDX-FileCopyrightText: 2026 Dorvell developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AlarmManager.h"
#include "AlarmParamsDialog.h"
#include "ListWindowFixture.h"
#include "MainWidget.h"
#include "TestSupport.h"
#include "desktop/Application.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeView>

using namespace dorvell;
using namespace dorvell::test;

namespace {

const QString longName = QStringLiteral("A name long enough to need a wide column");

// Answers the next editor: makes the alarm a monthly one with a long name and accepts.
std::shared_ptr<ModalAnswer> acceptAsLongMonthly()
{
    return answerModal<AlarmParamsDialog>([](AlarmParamsDialog *dialog) {
        QComboBox *typeBox = dialog->findChild<QComboBox *>("typeBox");
        typeBox->setCurrentIndex(typeBox->findData(int(ALARM_MONTHLY)));
        dialog->findChild<QLineEdit *>("nameEdit")->setText(longName);
        dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
    });
}

// Drags the right edge of a header section by `dx` pixels, as the user does.
void dragSectionEdge(QHeaderView *header, int column, int dx)
{
    const int edge = header->sectionViewportPosition(column) + header->sectionSize(column) - 1;
    const QPoint from(edge, header->height() / 2);
    QWidget *viewport = header->viewport();
    QTest::mousePress(viewport, Qt::LeftButton, {}, from);
    // QTest's own move carries no button, which a header takes as the end of a drag.
    QMouseEvent move(QEvent::MouseMove, from + QPoint(dx, 0), viewport->mapToGlobal(from),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &move);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, from + QPoint(dx, 0));
}

} // namespace

// The list's columns make room for rows added or changed after it was built, except where the
// user set a width by hand.
class ListColumnsTest : public QObject, protected ListWindowFixture
{
    Q_OBJECT

private slots:
    void initTestCase() { prepareApplication(); }
    void init();
    void cleanup();

    void fittedToLaterRows_data();
    void fittedToLaterRows();
    void widthSetByHandIsKept();

private:
    QTreeView *view() const { return mList->findChild<QTreeView *>("treeView"); }
    // The widths a list built over the same alarms fits at once.
    QList<int> widthsOfAFreshList();
};

void ListColumnsTest::init()
{
    setUpList(false);
}

void ListColumnsTest::cleanup()
{
    tearDownList();
    QCOMPARE(visibleTopLevels(), QList<QWidget *>());
}

QList<int> ListColumnsTest::widthsOfAFreshList()
{
    MainWidget fresh(mFile->settings.get(), mManager.get());
    fresh.show();
    QTreeView *freshView = fresh.findChild<QTreeView *>("treeView");
    QList<int> widths;
    for (int column = 0; column < 3; ++column)
        widths << freshView->columnWidth(column);
    fresh.hide();
    return widths;
}

void ListColumnsTest::fittedToLaterRows_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("added on a first run") << "add";
    QTest::newRow("edited") << "edit";
}

void ListColumnsTest::fittedToLaterRows()
{
    QFETCH(QString, how);
    if (how == "edit")
        mManager->add(makeAlarm("a", ALARM_MINUTELY));
    openList();
    mList->show();
    QVERIFY(QTest::qWaitForWindowExposed(mList.get()));
    const int typeWidth = view()->columnWidth(2);

    auto answer = acceptAsLongMonthly();
    if (how == "add") {
        mList->findChild<QPushButton *>("addButton")->click();
    } else {
        view()->setCurrentIndex(view()->model()->index(0, 1));
        mList->findChild<QPushButton *>("editButton")->click();
    }
    QVERIFY(*answer);
    QCOMPARE(view()->model()->index(0, 1).data().toString(), longName);

    const QList<int> fitted = widthsOfAFreshList();
    QVERIFY(fitted.at(2) > typeWidth); // the case shows something
    for (int column = 0; column < 3; ++column)
        QTRY_COMPARE(view()->columnWidth(column), fitted.at(column));
}

void ListColumnsTest::widthSetByHandIsKept()
{
    mManager->add(makeAlarm("a", ALARM_MINUTELY));
    openList();
    mList->show();
    QVERIFY(QTest::qWaitForWindowExposed(mList.get()));
    const int nameWidth = view()->columnWidth(1);
    const int fittedTypeWidth = view()->columnWidth(2);
    dragSectionEdge(view()->header(), 2, -20);
    const int typeWidth = view()->columnWidth(2);
    QCOMPARE(typeWidth, fittedTypeWidth - 20);

    auto answer = acceptAsLongMonthly();
    mList->findChild<QPushButton *>("addButton")->click();
    QVERIFY(*answer);

    // The name column grows; the one sized by hand stays as the user left it.
    QTRY_VERIFY(view()->columnWidth(1) > nameWidth);
    QCOMPARE(view()->columnWidth(2), typeWidth);
}

QTEST_MAIN(ListColumnsTest)
#include "tst_listcolumns.moc"
