// SPDX-FileCopyrightText: 2026 Dorvell developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AlarmManager.h"

#include "settingsfile/SettingsFile.h"

namespace dorvell {

namespace {

QSet<QString> idSet(const QStringList &ids)
{
    return QSet<QString>(ids.cbegin(), ids.cend());
}

// Field by field: a time the clocks skip is no valid date-time, and is kept as it was written.
bool sameTime(const QDateTime &a, const QDateTime &b)
{
    return a.date() == b.date() && a.time() == b.time() && a.timeSpec() == b.timeSpec() &&
           (a.timeSpec() != Qt::OffsetFromUTC || a.offsetFromUtc() == b.offsetFromUtc());
}

// Whether two records hold the same stored fields; the next run, the marks and the running
// flag are not stored.
bool sameStored(const Alarm &a, const Alarm &b)
{
    return a.type() == b.type() && a.isEnabled() == b.isEnabled() && a.name() == b.name() &&
           a.message() == b.message() && sameTime(a.time(), b.time()) &&
           a.weekMask() == b.weekMask() && a.fileName() == b.fileName() &&
           a.commandLine() == b.commandLine() && a.repeatMinutes() == b.repeatMinutes();
}

} // namespace

void AlarmManager::rememberStored(const QVariantList &ids)
{
    mStoredIds.clear();
    for (const QVariant &id : ids)
        mStoredIds.append(id.toString());
    mRemovedIds.clear();
    mFileStamp = settingsFileStamp(mSettings->fileName());
}

void AlarmManager::rememberSaved(const QVariantList *ids)
{
    if (ids) {
        mStoredIds.clear();
        for (const QVariant &id : *ids)
            mStoredIds.append(id.toString());
        mRemovedIds.clear();
    }
    // This save's own version of the file is no change made elsewhere.
    mFileStamp = settingsFileStamp(mSettings->fileName());
}

// The record as the file has it now, taken over by the one this program holds, so that a ring
// window or an editor holding it sees the new fields.
void AlarmManager::takeOver(Alarm &held, const Alarm &stored)
{
    const bool scheduleChanged = held.type() != stored.type() ||
                                 !sameTime(held.time(), stored.time()) ||
                                 held.weekMask() != stored.weekMask();
    held.setType(stored.type());
    held.setEnabled(stored.isEnabled());
    held.setName(stored.name());
    held.setMessage(stored.message());
    held.setTime(stored.time());
    for (int i = 0; i < 7; ++i)
        held.setWeekDay(i, stored.weekDay(i));
    held.setFileName(stored.fileName());
    held.setCommandLine(stored.commandLine());
    held.setRepeatMinutes(stored.repeatMinutes());
    held.setChanged(false);
    // A ringing alarm moves on when its window closes, by the new schedule; a snoozed one
    // keeps its snooze while its schedule is the same.
    if (scheduleChanged && !held.isRunning())
        held.updateNextRun();
}

AlarmMergeResult AlarmManager::merge()
{
    AlarmMergeResult result;
    const QString path = mSettings->fileName();
    const QByteArray stamp = settingsFileStamp(path);
    if (stamp.isEmpty() || stamp == mFileStamp || !rereadSettings(mSettings))
        return result;
    // The reread may have written changes the settings held (window sizes): those are this
    // program's own.
    mFileStamp = settingsFileStamp(path);

    const QDateTime loadTime = Clock::currentDateTime();
    const QVariant storedIds = mSettings->value(idsKey(), QVariantList());
    // As load() reads them.
    const QVariantList idValues =
        storedIds.type() == QVariant::String ? QVariantList({storedIds}) : storedIds.toList();
    QStringList fileIds;
    QList<AlarmPtr> list;
    QSet<QString> placed;
    QSet<QString> groups;
    for (const QVariant &idValue : idValues) {
        const QString id = idValue.toString();
        fileIds.append(id);
        const QString group = storedGroup(id);
        if (groups.contains(group))
            continue;
        const AlarmPtr held = mAlarmsMap.value(id);
        if (!held) {
            // Deleted here and not saved yet: it stays deleted.
            if (mRemovedIds.contains(id))
                continue;
            const AlarmPtr alarm = read(id, loadTime);
            if (!alarm)
                continue;
            result.added.append(id);
            list.append(alarm);
        } else if (!held->isChanged()) {
            // Read as load() reads it; a record without a time keeps the one it has.
            const AlarmPtr alarm = read(id, held->time());
            if (!alarm) {
                // No longer a record load() would make: as if removed there.
                result.removed.append(id);
                placed.insert(id);
                continue;
            }
            if (!sameStored(*held, *alarm)) {
                takeOver(*held, *alarm);
                result.changed.append(id);
            }
            list.append(held);
        } else {
            list.append(held);
        }
        placed.insert(id);
        groups.insert(group);
    }

    const QSet<QString> listedBefore = idSet(mStoredIds);
    const QSet<QString> listedNow = idSet(fileIds);
    bool heldOnlyHere = false;
    for (const AlarmPtr &alarm : qAsConst(mAlarmsList)) {
        const QString id = alarm->id();
        if (placed.contains(id))
            continue;
        // Deleted there, and not changed here since.
        if (listedBefore.contains(id) && !listedNow.contains(id) && !alarm->isChanged()) {
            result.removed.append(id);
            continue;
        }
        // Added here, or changed here since it was deleted there: the next save lists it.
        list.append(alarm);
        heldOnlyHere = true;
    }

    // The alarms held before and after in another order, when the file lists them so.
    QSet<const Alarm *> heldBefore;
    for (const AlarmPtr &alarm : qAsConst(mAlarmsList))
        heldBefore.insert(alarm.get());
    QSet<const Alarm *> heldAfter;
    for (const AlarmPtr &alarm : qAsConst(list))
        heldAfter.insert(alarm.get());
    QList<const Alarm *> before;
    for (const AlarmPtr &alarm : qAsConst(mAlarmsList)) {
        if (heldAfter.contains(alarm.get()))
            before.append(alarm.get());
    }
    QList<const Alarm *> after;
    for (const AlarmPtr &alarm : qAsConst(list)) {
        if (heldBefore.contains(alarm.get()))
            after.append(alarm.get());
    }
    result.reordered = before != after;

    mAlarmsList = list;
    mAlarmsMap.clear();
    for (const AlarmPtr &alarm : qAsConst(mAlarmsList))
        mAlarmsMap.insert(alarm->id(), alarm);
    mStoredIds = fileIds;
    // A deletion the file now agrees with is done.
    mRemovedIds.intersect(listedNow);
    mChanged = heldOnlyHere || !mRemovedIds.isEmpty();
    if (!result.isEmpty())
        Alarm::markDueStateChanged();
    return result;
}

} // namespace dorvell
