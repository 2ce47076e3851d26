// SPDX-FileCopyrightText: 2026 Dorvell developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Right to left, as a session with LANGUAGE=ar starts the program: the program's own catalogue
// turns the layout round, the windows are laid out mirrored, and times and dates still read
// left to right in their fields (the hours on the left).
#include "AlarmManager.h"
#include "AlarmParamsDialog.h"
#include "MainWidget.h"
#include "RingWidget.h"
#include "SnoozeDialog.h"
#include "TestSupport.h"
#include "desktop/Application.h"
#include "desktop/Translations.h"

#include <QDateTimeEdit>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTimeEdit>
#include <QTranslator>
#include <QTreeView>

using namespace dorvell;
using namespace dorvell::test;

namespace {

bool showLaidOut(QWidget *window)
{
    window->show();
    if (!QTest::qWaitForWindowExposed(window))
        return false;
    QCoreApplication::processEvents();
    return true;
}

// The places of `widgets` in their window.
QList<QRect> places(const QList<QWidget *> &widgets)
{
    QList<QRect> result;
    for (const QWidget *widget : widgets)
        result << QRect(widget->mapTo(widget->window(), QPoint(0, 0)), widget->size());
    return result;
}

// Where `widgets` lie in their window as laid out now, and mirrored against where they lie
// once the window is laid out left to right: every one at the same distance from the other
// side. Leaves the window left to right.
QString notMirrored(QWidget *window, const QList<QWidget *> &widgets)
{
    const QList<QRect> rightToLeft = places(widgets);
    window->setLayoutDirection(Qt::LeftToRight);
    QCoreApplication::processEvents();
    const QList<QRect> leftToRight = places(widgets);
    QStringList faults;
    for (int i = 0; i < widgets.size(); ++i) {
        const QRect expected(window->width() - leftToRight[i].right() - 1, leftToRight[i].y(),
                             leftToRight[i].width(), leftToRight[i].height());
        if (rightToLeft[i] != expected || leftToRight[i].center().x() == window->width() / 2)
            faults << QStringLiteral("%1 at x %2, left to right at x %3 of %4")
                          .arg(widgets[i]->objectName())
                          .arg(rightToLeft[i].x())
                          .arg(leftToRight[i].x())
                          .arg(window->width());
    }
    return faults.join('\n');
}

// The field's sections as a person finds them: clicked at its left end, then at its right end.
QPair<QDateTimeEdit::Section, QDateTimeEdit::Section> endSections(QDateTimeEdit *field)
{
    QLineEdit *text = field->findChild<QLineEdit *>();
    QTest::mouseClick(text, Qt::LeftButton, Qt::NoModifier, QPoint(4, text->height() / 2));
    const QDateTimeEdit::Section left = field->currentSection();
    QTest::mouseClick(text, Qt::LeftButton, Qt::NoModifier,
                      QPoint(text->width() - 4, text->height() / 2));
    return {left, field->currentSection()};
}

} // namespace

class RightToLeftTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void ownCatalogueTurnsTheLayout_data();
    void ownCatalogueTurnsTheLayout();
    void windowsMirroredTimesNot();

private:
    QVector<QTranslator *> mInstalled;
};

void RightToLeftTest::initTestCase()
{
    prepareApplication();
}

// Without Qt's catalogue of the language, which a system may lack.
void RightToLeftTest::ownCatalogueTurnsTheLayout_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("rightToLeft");
    QTest::newRow("Arabic") << "ar" << true;
    QTest::newRow("Hebrew") << "he" << true;
    QTest::newRow("Persian") << "fa" << true;
    QTest::newRow("German") << "de" << false;
    QTest::newRow("Japanese") << "ja" << false;
}

void RightToLeftTest::ownCatalogueTurnsTheLayout()
{
    QFETCH(QString, language);
    QFETCH(bool, rightToLeft);
    QTranslator own;
    QVERIFY(own.load("dorvell_" + language, builtInTranslations()));
    QCoreApplication::installTranslator(&own);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    const Qt::LayoutDirection direction = QGuiApplication::layoutDirection();
    QCoreApplication::removeTranslator(&own);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QCOMPARE(direction, rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
}

void RightToLeftTest::windowsMirroredTimesNot()
{
    mInstalled = installTranslations();
    QVERIFY(!mInstalled.isEmpty());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::RightToLeft);

    TemporarySettings file;
    AlarmManager manager(file.settings.get());
    const QDateTime time(QDate(2027, 3, 5), QTime(7, 30, 5));
    const AlarmPtr once = makeAlarm("once", ALARM_ONCE, time);
    manager.add(once);
    MainWidget list(file.settings.get(), &manager);
    QVERIFY(showLaidOut(&list));
    const QHeaderView *header = list.findChild<QTreeView *>("treeView")->header();
    // The "On" column at the right, the next run at the left.
    QVERIFY(header->sectionViewportPosition(0) > header->sectionViewportPosition(1));
    QVERIFY(header->sectionViewportPosition(3) < header->sectionViewportPosition(2));

    {
        AlarmParamsDialog editor(file.settings.get(), once, &list);
        QVERIFY(showLaidOut(&editor));
        auto *field = editor.findChild<QDateTimeEdit *>("dateTimeEdit");
        QCOMPARE(field->dateTime(), time);
        // Arabic writes the date as 05/03/2027: the day at the left end, the seconds at the
        // right.
        QCOMPARE(field->text(), QString("05/03/2027 07:30:05"));
        QCOMPARE(endSections(field),
                 qMakePair(QDateTimeEdit::DaySection, QDateTimeEdit::SecondSection));
        QCOMPARE(field->dateTime(), time);
        const auto *buttons = editor.findChild<QDialogButtonBox *>("buttonBox");
        const QString faults = notMirrored(&editor, {buttons->button(QDialogButtonBox::Ok),
                                                     buttons->button(QDialogButtonBox::Cancel),
                                                     field, editor.findChild<QWidget *>("typeBox"),
                                                     editor.findChild<QWidget *>("label")});
        QVERIFY2(faults.isEmpty(), qPrintable(faults));
    }

    RingWidget ring(file.settings.get(), once, &list, nullptr);
    QVERIFY(showLaidOut(&ring));
    {
        SnoozeDialog snooze(&ring);
        QVERIFY(showLaidOut(&snooze));
        auto *field = snooze.findChild<QTimeEdit *>("timeEdit");
        field->setTime(QTime(7, 30, 5));
        QCOMPARE(field->text(), QString("07:30:05"));
        QCOMPARE(endSections(field),
                 qMakePair(QDateTimeEdit::HourSection, QDateTimeEdit::SecondSection));
        QCOMPARE(field->time(), QTime(7, 30, 5));
        const auto *buttons = snooze.findChild<QDialogButtonBox *>("buttonBox");
        const QString faults =
            notMirrored(&snooze, {buttons->button(QDialogButtonBox::Ok),
                                  buttons->button(QDialogButtonBox::Cancel), field});
        QVERIFY2(faults.isEmpty(), qPrintable(faults));
    }
    const QString faults = notMirrored(&ring, {ring.findChild<QWidget *>("snooze5Button"),
                                               ring.findChild<QWidget *>("moreButton")});
    QVERIFY2(faults.isEmpty(), qPrintable(faults));
    ring.hide();

    for (QTranslator *translator : mInstalled) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
}

int main(int argc, char **argv)
{
    // Set as a desktop session sets it, before anything reads the locale.
    qputenv("LANGUAGE", "ar");
    QApplication application(argc, argv);
    RightToLeftTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_righttoleft.moc"
