// SPDX-FileCopyrightText: 2026 Dorvell developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AlarmManager.h"

#include "settingsfile/SettingsFile.h"

#include <QCryptographicHash>

namespace dorvell {

namespace {

// The keys of a record's group, as save() writes them.
const char *const recordKeys[] = {"/type",      "/enabled",      "/name",
                                  "/message",   "/time",         "/week_mask",
                                  "/file_name", "/command_line", "/repeat_sound_minutes"};

// A value as text that is the same whether QSettings holds it as this program wrote it (a bool,
// an int, a list of bools) or as it read it back from the file (strings): a record this program
// saved is not taken for one changed elsewhere.
QString flatten(const QVariant &value)
{
    switch (value.userType()) {
    case QMetaType::QVariantList:
    case QMetaType::QStringList: {
        QString text = QStringLiteral("list");
        for (const QVariant &item : value.toList())
            text += QChar(0x1f) + flatten(item);
        return text;
    }
    case QMetaType::QDateTime: {
        // Field by field: a time the clocks skip is kept as it was written.
        const QDateTime time = value.toDateTime();
        return QStringLiteral("time %1 %2 %3 %4")
            .arg(time.date().toString(Qt::ISODate),
                 time.time().toString(QStringLiteral("hh:mm:ss.zzz")))
            .arg(int(time.timeSpec()))
            .arg(time.timeSpec() == Qt::OffsetFromUTC ? time.offsetFromUtc() : 0);
    }
    default:
        return value.isValid() ? QStringLiteral("value ") + value.toString()
                               : QStringLiteral("none");
    }
}

QSet<QString> idSet(const QStringList &ids)
{
    return QSet<QString>(ids.cbegin(), ids.cend());
}

} // namespace

// A fingerprint, not a safeguard: it only has to tell a record changed elsewhere from one that
// was not, in little memory for a list of thousands.
QByteArray AlarmManager::storedFingerprint(const QString &id) const
{
    QCryptographicHash hash(QCryptographicHash::Md5);
    const QString group = groupKey(id);
    for (const char *key : recordKeys) {
        hash.addData(flatten(mSettings->value(group + QLatin1String(key))).toUtf8());
        hash.addData("\n", 1);
    }
    return hash.result();
}

void AlarmManager::rememberStored(const QVariantList &ids)
{
    mStoredIds.clear();
    mStoredRecords.clear();
    for (const QVariant &id : ids) {
        mStoredIds.append(id.toString());
        mStoredRecords.insert(mStoredIds.last(), storedFingerprint(mStoredIds.last()));
    }
    mRemovedIds.clear();
    mFileStamp = settingsFileStamp(mSettings->fileName());
}

void AlarmManager::rememberSaved(const QList<AlarmPtr> &written, const QVariantList *ids)
{
    for (const AlarmPtr &alarm : written)
        mStoredRecords.insert(alarm->id(), storedFingerprint(alarm->id()));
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
    const bool scheduleChanged = held.type() != stored.type() || held.time() != stored.time() ||
                                 held.time().timeSpec() != stored.time().timeSpec() ||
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
    QHash<QString, QByteArray> records;
    QList<AlarmPtr> list;
    QSet<QString> placed;
    QSet<QString> groups;
    for (const QVariant &idValue : idValues) {
        const QString id = idValue.toString();
        fileIds.append(id);
        if (!records.contains(id))
            records.insert(id, storedFingerprint(id));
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
        } else if (!held->isChanged() && records.value(id) != mStoredRecords.value(id)) {
            const AlarmPtr alarm = read(id, loadTime);
            if (!alarm) {
                // No longer a record load() would make: as if removed there.
                result.removed.append(id);
                placed.insert(id);
                continue;
            }
            takeOver(*held, *alarm);
            result.changed.append(id);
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

    mAlarmsList = list;
    mAlarmsMap.clear();
    for (const AlarmPtr &alarm : qAsConst(mAlarmsList))
        mAlarmsMap.insert(alarm->id(), alarm);
    mStoredIds = fileIds;
    mStoredRecords = records;
    // A deletion the file now agrees with is done.
    mRemovedIds.intersect(listedNow);
    mChanged = heldOnlyHere || !mRemovedIds.isEmpty();
    if (!result.isEmpty())
        Alarm::markDueStateChanged();
    return result;
}

} // namespace dorvell
