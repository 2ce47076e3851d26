// SPDX-FileCopyrightText: 2026 Dorvell developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Every language laid out for real: the list, the editor, the ring window and the snooze
// dialog, each at its default size, hold their texts (no button, label or group title narrower
// than its own size hint, none outside the window), give every accelerator once, and the list
// needs no horizontal scroll bar for the sample alarms the screenshots show.
#include "AlarmManager.h"
#include "AlarmParamsDialog.h"
#include "Languages.h"
#include "MainWidget.h"
#include "RingWidget.h"
#include "SnoozeDialog.h"
#include "TestSupport.h"
#include "desktop/Application.h"
#include "desktop/Translations.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStyle>
#include <QTranslator>
#include <QTreeView>

using namespace dorvell;
using namespace dorvell::test;

namespace {

// The accelerator letter of a text ("&Add..." and "添加(&A)..." give "a"), or nothing.
QString accelerator(const QString &text)
{
    for (int i = 0; i + 1 < text.size(); ++i) {
        if (text.at(i) != QLatin1Char('&'))
            continue;
        if (text.at(i + 1) != QLatin1Char('&'))
            return text.at(i + 1).toLower();
        ++i;
    }
    return QString();
}

QString describe(const QWidget *widget, const QString &text)
{
    return widget->window()->objectName() + QLatin1Char('/') + widget->objectName() +
           QLatin1String(" \"") + text + QLatin1Char('"');
}

// What does not fit in `window` as it is laid out now: a text widget smaller than its size
// hint, or reaching out of the window; and accelerators given twice.
QStringList faults(QWidget *window)
{
    QStringList result;
    QMap<QString, QString> accelerators;
    const QRect inside = window->rect();
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        if (!widget->isVisibleTo(window))
            continue;
        QString text;
        QSize needed;
        if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
            text = button->text();
            needed = button->sizeHint();
            // A push button's hint has the style's least width for a button; what it needs is
            // room for its text within its margins.
            if (qobject_cast<QPushButton *>(button) && button->icon().isNull()) {
                const QStyle *style = button->style();
                const int frame =
                    style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button) +
                    2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
                needed.setWidth(
                    qMin(needed.width(),
                         button->fontMetrics().size(Qt::TextShowMnemonic, text).width() + frame));
            }
        } else if (auto *label = qobject_cast<QLabel *>(widget)) {
            text = label->text();
            needed = label->wordWrap() ? QSize(label->minimumSizeHint().width(),
                                               label->heightForWidth(label->width()))
                                       : label->sizeHint();
            if (label->buddy() == nullptr)
                text.remove(QLatin1Char('&')); // shown as it is
        } else if (auto *group = qobject_cast<QGroupBox *>(widget)) {
            text = group->title();
            needed = group->minimumSizeHint();
        } else {
            continue;
        }
        if (text.isEmpty())
            continue;
        if (widget->width() < needed.width() || widget->height() < needed.height())
            result << QStringLiteral("cut off (%1 × %2 of %3 × %4): ")
                              .arg(widget->width())
                              .arg(widget->height())
                              .arg(needed.width())
                              .arg(needed.height()) +
                          describe(widget, text);
        const QRect place(widget->mapTo(window, QPoint(0, 0)), widget->size());
        if (!inside.contains(place))
            result << QLatin1String("outside the window: ") + describe(widget, text);
        const QString letter = accelerator(text);
        if (letter.isEmpty())
            continue;
        if (accelerators.contains(letter))
            result << QLatin1String("accelerator twice: ") + accelerators.value(letter) +
                          QLatin1String(" and ") + describe(widget, text);
        accelerators.insert(letter, describe(widget, text));
    }
    return result;
}

// Shown and laid out, as the window system would show it.
bool showLaidOut(QWidget *window)
{
    window->show();
    if (!QTest::qWaitForWindowExposed(window))
        return false;
    QCoreApplication::processEvents(); // the list fits its columns once its rows are in
    QCoreApplication::processEvents();
    return true;
}

QString sizeText(const QSize &size)
{
    return QStringLiteral("%1 × %2").arg(size.width()).arg(size.height());
}

} // namespace

class LanguageLayoutTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void windowsHoldTheirTexts_data();
    void windowsHoldTheirTexts();
    void faultsAreFound();

private:
    QVector<QTranslator *> mInstalled;
};

void LanguageLayoutTest::initTestCase()
{
    prepareApplication();
    // Plasma's font: the offscreen platform's own is larger than any desktop's.
    QApplication::setFont(QFont(QStringLiteral("Noto Sans"), 10));
}

void LanguageLayoutTest::cleanup()
{
    for (QTranslator *translator : mInstalled) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    mInstalled.clear();
    QLocale::setDefault(QLocale::system());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

void LanguageLayoutTest::windowsHoldTheirTexts_data()
{
    QTest::addColumn<QString>("language");
    const QStringList languages = shippedLanguages();
    QVERIFY(!languages.isEmpty());
    QTest::newRow("en") << "en";
    for (const QString &language : languages)
        QTest::newRow(qPrintable(language)) << language;
}

void LanguageLayoutTest::windowsHoldTheirTexts()
{
    QFETCH(QString, language);
    // As the program starts in a session of that language: the locale gives dates and
    // weekday names, the catalogues the rest.
    QLocale::setDefault(QLocale(language));
    mInstalled = installTranslations({language});
    QCOMPARE(mInstalled.isEmpty(), language == "en");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    const bool rightToLeft = QStringList({"ar", "fa", "he"}).contains(language);
    QCOMPARE(QGuiApplication::layoutDirection(), rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);

    TemporarySettings file;
    AlarmManager manager(file.settings.get());
    const QDate monday(2027, 1, 4);
    auto sample = [&](const QString &id, AlarmType type, const QString &name, const QDate &date,
                      const QTime &time, const QString &days = "0000000") {
        const AlarmPtr alarm(new Alarm(id, type, true, name, QString(), QDateTime(date, time),
                                       weekMask(days), QString(), QString()));
        manager.add(alarm);
        return alarm;
    };
    sample("standup", ALARM_WEEKLY, "Standup", monday, QTime(9, 30), "1111100");
    sample("tea", ALARM_DAYLY, "Tea break", monday, QTime(10, 0));
    sample("rent", ALARM_MONTHLY, "Pay the rent", QDate(2027, 1, 1), QTime(8, 0));
    sample("birthday", ALARM_ANNUALLY, "Anna's birthday", QDate(2027, 3, 14), QTime(9, 0))
        ->setEnabled(false);
    const AlarmPtr pizza = sample("pizza", ALARM_ONCE, "Pizza", monday, QTime(9, 59, 58));

    QStringList found;
    QStringList sizes;
    {
        // A first run's empty list names the button to press as the button reads, without its
        // accelerator: "添加..." for "添加(&A)...", not "添加(A)...".
        TemporarySettings emptyFile;
        AlarmManager none(emptyFile.settings.get());
        MainWidget empty(emptyFile.settings.get(), &none);
        const QString hint = empty.findChild<QLabel *>("emptyHint")->text();
        QString button = empty.findChild<QPushButton *>("addButton")->text();
        button.remove(QRegularExpression(QStringLiteral("[(（]&.[)）]"))).remove('&');
        if (!hint.contains(button) || hint.contains('&') ||
            hint.contains(QRegularExpression(QStringLiteral("[(（]\\w[)）]"))))
            found << QLatin1String("empty list: ") + hint;
    }
    {
        MainWidget list(file.settings.get(), &manager);
        QVERIFY(showLaidOut(&list));
        sizes << QLatin1String("list ") + sizeText(list.size());
        QVERIFY(list.width() >= 640 && list.height() >= 480);
        found << faults(&list);
        const QTreeView *view = list.findChild<QTreeView *>("treeView");
        if (view->horizontalScrollBar()->isVisible())
            found << QStringLiteral("the list scrolls sideways at %1").arg(sizeText(list.size()));

        // Each kind of alarm, for the texts before and after the time field.
        AlarmParamsDialog editor(file.settings.get(), manager.alarm("standup"), &list);
        QVERIFY(showLaidOut(&editor));
        sizes << QLatin1String("editor ") + sizeText(editor.size());
        QVERIFY(editor.width() >= 682 && editor.height() >= 374);
        QComboBox *types = editor.findChild<QComboBox *>("typeBox");
        const int weekly = types->currentIndex();
        for (int type = 0; type < types->count(); ++type) {
            types->setCurrentIndex(type);
            QCoreApplication::processEvents();
            found << faults(&editor);
        }
        types->setCurrentIndex(weekly);
        QCoreApplication::processEvents();

        RingWidget ring(file.settings.get(), pizza, &list, nullptr);
        ring.setObjectName("RingWidget");
        QVERIFY(showLaidOut(&ring));
        sizes << QLatin1String("ring window ") + sizeText(ring.size());
        QVERIFY(ring.width() >= 320 && ring.height() >= 100);
        found << faults(&ring);

        SnoozeDialog snooze(&ring);
        QVERIFY(showLaidOut(&snooze));
        sizes << QLatin1String("snooze dialog ") + sizeText(snooze.size());
        QVERIFY(snooze.width() >= 300 && snooze.height() >= 100);
        found << faults(&snooze);
        ring.hide();
    }
    found.removeDuplicates();
    QVERIFY2(found.isEmpty(),
             qPrintable(found.join('\n') + QLatin1String("\nsizes: ") + sizes.join(", ")));
}

// The measure above, shown to find what it looks for: a button narrower than its text, a label
// reaching out of its window, one accelerator on two buttons.
void LanguageLayoutTest::faultsAreFound()
{
    QWidget window;
    window.setObjectName("window");
    auto *layout = new QHBoxLayout(&window);
    auto *open = new QPushButton("&Open the alarm list", &window);
    open->setObjectName("open");
    open->setMinimumWidth(20);
    layout->addWidget(open);
    auto *other = new QPushButton("&Other", &window);
    other->setObjectName("other");
    layout->addWidget(other);
    auto *label = new QLabel("A label beside the window", &window);
    label->setObjectName("label");
    window.resize(120, 40);
    window.setMaximumWidth(120);
    QVERIFY(showLaidOut(&window));
    label->move(100, 0);
    const QString found = faults(&window).join('\n');
    for (const char *expected :
         {"cut off \\(.*\\): window/open ", "outside the window: window/label ",
          "accelerator twice: window/open .* and window/other "})
        QVERIFY2(found.contains(QRegularExpression(QString::fromUtf8(expected))),
                 qPrintable(found));
}

QTEST_MAIN(LanguageLayoutTest)
#include "tst_languagelayout.moc"
