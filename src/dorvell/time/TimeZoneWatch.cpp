// SPDX-FileCopyrightText: 2026 Dorvell developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "time/TimeZoneWatch.h"

#include <QByteArray>

#include <sys/stat.h>

#include <cstdlib>
#include <cstring>
#include <ctime>

namespace dorvell {

namespace {

// How long a look at the zone file stays good enough for recentGeneration().
const qint64 fileLookLifeMSecs = 100;

void appendFileIdentity(QByteArray *fingerprint, const struct stat &info)
{
    const qint64 fields[] = {qint64(info.st_dev),          qint64(info.st_ino),
                             qint64(info.st_size),         qint64(info.st_mtim.tv_sec),
                             qint64(info.st_mtim.tv_nsec), qint64(info.st_mode)};
    fingerprint->append(reinterpret_cast<const char *>(fields), sizeof fields);
}

// TZ as the C library sees it: unset (the zone file) and set but empty (UTC) differ.
QByteArray zoneVariable()
{
    const char *tz = std::getenv("TZ");
    return tz ? QByteArray(tz).append('\1') : QByteArray();
}

QByteArray zoneFingerprint(const QByteArray &variable)
{
    QByteArray result = variable;
    result.append('\0');
    struct stat info;
    // The link itself and the file it leads to: either may be what changed.
    if (::lstat("/etc/localtime", &info) == 0)
        appendFileIdentity(&result, info);
    result.append('\0');
    if (::stat("/etc/localtime", &info) == 0)
        appendFileIdentity(&result, info);
    return result;
}

qint64 monotonicMSecs()
{
    struct timespec now;
    ::clock_gettime(CLOCK_MONOTONIC_COARSE, &now);
    return qint64(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

struct Watch
{
    QByteArray variable = zoneVariable();
    QByteArray fingerprint = zoneFingerprint(variable);
    qint64 lookedAt = monotonicMSecs();
    quint64 generation = 1;
};

Watch &watch()
{
    static Watch state;
    return state;
}

// Whether TZ still reads as `variable` (see zoneVariable()), without making a copy of it.
bool sameVariable(const QByteArray &variable)
{
    const char *tz = std::getenv("TZ");
    if (!tz)
        return variable.isEmpty();
    const size_t length = std::strlen(tz);
    return size_t(variable.size()) == length + 1 &&
           std::memcmp(variable.constData(), tz, length) == 0;
}

} // namespace

quint64 TimeZoneWatch::generation()
{
    Watch &state = watch();
    QByteArray variable = zoneVariable();
    QByteArray fingerprint = zoneFingerprint(variable);
    state.lookedAt = monotonicMSecs();
    state.variable.swap(variable);
    if (fingerprint != state.fingerprint) {
        state.fingerprint.swap(fingerprint);
        ++state.generation;
    }
    return state.generation;
}

quint64 TimeZoneWatch::recentGeneration()
{
    Watch &state = watch();
    if (!sameVariable(state.variable) || monotonicMSecs() - state.lookedAt >= fileLookLifeMSecs)
        return generation();
    return state.generation;
}

} // namespace dorvell
