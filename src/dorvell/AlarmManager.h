// SPDX-FileCopyrightText: 2026 Dorvell developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef DORVELL_ALARMMANAGER_H
#define DORVELL_ALARMMANAGER_H

#include "Alarm.h"
#include "settingsfile/SettingsFile.h"
#include "time/Clock.h"
#include "time/Schedule.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QSet>
#include <QSettings>
#include <QStringList>
#include <QVariant>

namespace dorvell {

// What merge() took in from the settings file: the ids of the alarms another program added,
// changed or removed there, in the order the file lists them, and whether it put the alarms in
// another order.
struct AlarmMergeResult
{
    QStringList added;
    QStringList changed;
    QStringList removed;
    bool reordered = false;

    bool isEmpty() const
    {
        return added.isEmpty() && changed.isEmpty() && removed.isEmpty() && !reordered;
    }
};

// Every alarm of the program: in a stable order for every walk, and by id.
class AlarmManager
{
public:
    explicit AlarmManager(QSettings *settings) : mChanged(false), mSettings(settings) { load(); }

    void load()
    {
        clear();
        const QDateTime loadTime = Clock::currentDateTime();
        const QVariant storedIds = mSettings->value(idsKey(), QVariantList());
        // A hand-written file may name a single id as a plain string.
        const QVariantList ids =
            storedIds.type() == QVariant::String ? QVariantList({storedIds}) : storedIds.toList();
        QSet<QString> groups;
        for (const QVariant &idValue : ids) {
            const QString id = idValue.toString();
            // Listed twice, or spelt so that it names the same group as an earlier id ("a//b"
            // and "a/b"): the two would share one record, so the first entry wins.
            const QString group = storedGroup(id);
            if (groups.contains(group))
                continue;
            AlarmPtr alarm = read(id, loadTime);
            if (!alarm)
                continue;
            mAlarmsList.append(alarm);
            mAlarmsMap.insert(id, alarm);
            groups.insert(group);
        }
        mChanged = false;
        rememberStored(ids);
        Alarm::markDueStateChanged();
    }

    void clear()
    {
        mChanged = !mAlarmsList.isEmpty();
        mAlarmsList.clear();
        mAlarmsMap.clear();
        Alarm::markDueStateChanged();
    }

    QList<AlarmPtr> alarms() const { return mAlarmsList; }

    AlarmPtr alarm(const QString &id) const { return mAlarmsMap.value(id); }

    void add(AlarmPtr alarm)
    {
        Q_ASSERT(alarm.get() != nullptr);
        Q_ASSERT(!mAlarmsMap.contains(alarm->id()));
        alarm->setChanged(true);
        mAlarmsList.append(alarm);
        mAlarmsMap.insert(alarm->id(), alarm);
        mChanged = true;
        Alarm::markDueStateChanged();
    }

    void remove(AlarmPtr alarm)
    {
        Q_ASSERT(alarm.get() != nullptr);
        Q_ASSERT(mAlarmsMap.contains(alarm->id()));
        for (int i = mAlarmsList.size() - 1; i >= 0; --i) {
            if (mAlarmsList.at(i).get() == alarm.get())
                mAlarmsList.removeAt(i);
        }
        mAlarmsMap.remove(alarm->id());
        mRemovedIds.insert(alarm->id());
        mChanged = true;
        Alarm::markDueStateChanged();
    }

    // Takes in what another program (a sync tool, an editor, a script) did to the alarms in
    // the settings file since this manager last loaded, saved or merged them; the file is read
    // again first, by the rules it was opened by (rereadSettings()). An alarm added there is
    // added; one changed there is read again in place, the same record, unless it was changed
    // here since (its changed mark), which keeps this program's version for the next save; one
    // removed there is removed, unless changed here since. Alarms added or removed here and
    // not saved yet stay so. A ringing alarm keeps ringing, and keeps its next run (as does a
    // snoozed one whose schedule stayed the same). Nothing happens while the file is as this
    // manager left it, is missing, or cannot be read safely.
    AlarmMergeResult merge();

    // Writes the changed records and, when the set of alarms changed, the id list, then makes
    // sure they reached the disk. On failure every mark stays set, so the next save retries.
    // What another program did to the file since it was last read is merged first (merge(),
    // told in `merged`), so that the id list written drops nothing it added.
    bool save(AlarmMergeResult *merged = nullptr)
    {
        const AlarmMergeResult outside = merge();
        if (merged)
            *merged = outside;
        // QSettings would read a named pipe before it writes, and wait for it.
        if (!settingsFileProblem(mSettings->fileName()).isEmpty())
            return false;
        QList<AlarmPtr> written;
        QList<QPair<QString, QVariant>> values;
        for (const AlarmPtr &alarm : qAsConst(mAlarmsList)) {
            if (!alarm->isChanged())
                continue;
            values += recordValues(*alarm);
            written.append(alarm);
        }
        QVariantList ids;
        if (mChanged) {
            for (const AlarmPtr &alarm : qAsConst(mAlarmsList))
                ids.append(alarm->id());
            values.append(qMakePair(idsKey(), QVariant(ids)));
        }
        for (const auto &value : qAsConst(values)) {
            if (value.second.isValid())
                mSettings->setValue(value.first, value.second);
            else
                mSettings->remove(value.first);
        }
        if (!values.isEmpty() && !reachedDisk(values))
            return false;
        for (const AlarmPtr &alarm : qAsConst(written))
            alarm->setChanged(false);
        rememberSaved(mChanged ? &ids : nullptr);
        mChanged = false;
        return true;
    }

private:
    static QString idsKey() { return QStringLiteral("alarm_ids"); }
    static QString groupKey(const QString &id) { return QStringLiteral("alarm_") + id; }
    // A record's group as QSettings reads keys: empty parts between slashes are dropped.
    static QString storedGroup(const QString &id)
    {
        return groupKey(id).split(QLatin1Char('/'), Qt::SkipEmptyParts).join(QLatin1Char('/'));
    }

    // What the file held when last read or written, to tell what another program changed
    // there since: the ids it listed, the ids removed here and not saved yet, and the file's
    // stamp (settingsFileStamp()). The records themselves are compared with the ones held,
    // which are as the file had them unless changed here.
    void rememberStored(const QVariantList &ids);
    void rememberSaved(const QVariantList *ids);
    static void takeOver(Alarm &held, const Alarm &stored);

    AlarmPtr read(const QString &id, const QDateTime &loadTime) const
    {
        const QString group = groupKey(id);
        const QVariant typeValue = mSettings->value(group + QLatin1String("/type"));
        bool isNumber = false;
        const int type = typeValue.toInt(&isNumber);
        // Only the seven real types make a record; anything else has no schedule.
        if (!isNumber || type <= ALARM_COUNTDOWN || type > ALARM_LAST_TYPE)
            return AlarmPtr();

        WeekMask weekMask;
        weekMask.fill(false);
        const QVariantList storedMask =
            mSettings->value(group + QLatin1String("/week_mask"), QVariantList()).toList();
        for (int i = 0; i < qMin(storedMask.size(), 7); ++i)
            weekMask[i] = storedMask.at(i).toBool();

        const QVariant storedTime = mSettings->value(group + QLatin1String("/time"));
        // Read as the schedule reads it, a time the clocks skip or go back over included.
        QDateTime time =
            Schedule::readTime(Alarm::repeatOf(AlarmType(type)),
                               storedTime.isValid() ? storedTime.toDateTime() : loadTime);
        if (!time.date().isValid() || !time.time().isValid())
            time = loadTime;

        AlarmPtr alarm(new Alarm(
            id, AlarmType(type), mSettings->value(group + QLatin1String("/enabled"), true).toBool(),
            mSettings->value(group + QLatin1String("/name"), QLatin1String("Alarm ") + id)
                .toString(),
            mSettings
                ->value(group + QLatin1String("/message"), QLatin1String("Time to watch anime!"))
                .toString(),
            time, weekMask,
            mSettings->value(group + QLatin1String("/file_name"), QString()).toString(),
            mSettings->value(group + QLatin1String("/command_line"), QString()).toString()));
        // Written by later versions only: a file without it plays the sound once.
        alarm->setRepeatMinutes(
            mSettings->value(group + QLatin1String("/repeat_sound_minutes"), 0).toInt());
        // The same: a file without it rings however late.
        alarm->setLateLimitMinutes(
            mSettings->value(group + QLatin1String("/late_limit_minutes"), 0).toInt());
        alarm->setChanged(false);
        return alarm;
    }

    // The time as the file keeps it: a once alarm's time that the clocks go back over with
    // the offset that names its pass.
    static QDateTime storedTime(const Alarm &alarm)
    {
        return Schedule::storedTime(Alarm::repeatOf(alarm.type()), alarm.time());
    }

    static QList<QPair<QString, QVariant>> recordValues(const Alarm &alarm)
    {
        const QString group = groupKey(alarm.id());
        QVariantList weekMask;
        for (int i = 0; i < 7; ++i)
            weekMask.append(alarm.weekDay(i));
        return {
            qMakePair(group + QLatin1String("/type"), QVariant(int(alarm.type()))),
            qMakePair(group + QLatin1String("/enabled"), QVariant(alarm.isEnabled())),
            qMakePair(group + QLatin1String("/name"), QVariant(alarm.name())),
            qMakePair(group + QLatin1String("/message"), QVariant(alarm.message())),
            qMakePair(group + QLatin1String("/time"), QVariant(storedTime(alarm))),
            qMakePair(group + QLatin1String("/week_mask"), QVariant(weekMask)),
            qMakePair(group + QLatin1String("/file_name"), QVariant(alarm.fileName())),
            qMakePair(group + QLatin1String("/command_line"), QVariant(alarm.commandLine())),
            // Only an alarm that repeats its sound has the key: a play-once record keeps the
            // keys every version reads, and nothing more.
            qMakePair(group + QLatin1String("/repeat_sound_minutes"),
                      alarm.repeatMinutes() > 0 ? QVariant(alarm.repeatMinutes()) : QVariant()),
            qMakePair(group + QLatin1String("/late_limit_minutes"),
                      alarm.lateLimitMinutes() > 0 ? QVariant(alarm.lateLimitMinutes())
                                                   : QVariant()),
        };
    }

    // QSettings keeps reporting its first error for good, so once anything went wrong the
    // file itself is read back to tell whether this save made it.
    bool reachedDisk(const QList<QPair<QString, QVariant>> &values) const
    {
        mSettings->sync();
        if (mSettings->status() == QSettings::NoError)
            return true;
        const QSettings file(mSettings->fileName(), mSettings->format());
        if (file.status() != QSettings::NoError)
            return false;
        for (const auto &value : values) {
            const QVariant stored = file.value(value.first);
            if (value.second.type() == QVariant::List
                    ? stored.toStringList() != value.second.toStringList()
                    : stored.toString() != value.second.toString())
                return false;
        }
        return true;
    }

    QHash<QString, AlarmPtr> mAlarmsMap;
    QList<AlarmPtr> mAlarmsList;
    bool mChanged;
    QSettings *mSettings;
    QStringList mStoredIds;
    QSet<QString> mRemovedIds;
    QByteArray mFileStamp;
};

} // namespace dorvell

#endif
