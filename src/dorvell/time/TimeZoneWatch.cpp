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

// What the C library goes by when it reads the zone again: it opens the file that
// /etc/localtime leads to, and reads it anew only when that file's identity changed (a new
// link target, or the file replaced by a tzdata update). One stat() a look, no lstat() of
// the link: a link moved to another name of the same file changes nothing the C library
// sees. A plain value, so that the one-second tick allocates nothing.
struct FileIdentity
{
    bool exists = false;
    qint64 fields[6] = {};

    bool operator==(const FileIdentity &other) const
    {
        return exists == other.exists && std::memcmp(fields, other.fields, sizeof fields) == 0;
    }
    bool operator!=(const FileIdentity &other) const { return !(*this == other); }
};

FileIdentity zoneFileIdentity()
{
    FileIdentity identity;
    struct stat info;
    if (::stat("/etc/localtime", &info) == 0) {
        identity.exists = true;
        const qint64 fields[] = {qint64(info.st_dev),          qint64(info.st_ino),
                                 qint64(info.st_size),         qint64(info.st_mtim.tv_sec),
                                 qint64(info.st_mtim.tv_nsec), qint64(info.st_mode)};
        std::memcpy(identity.fields, fields, sizeof fields);
    }
    return identity;
}

// TZ as the C library sees it: unset (the zone file) and set but empty (UTC) differ.
QByteArray zoneVariable()
{
    const char *tz = std::getenv("TZ");
    return tz ? QByteArray(tz).append('\1') : QByteArray();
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
    FileIdentity file = zoneFileIdentity();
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
    const FileIdentity file = zoneFileIdentity();
    state.lookedAt = monotonicMSecs();
    bool changed = file != state.file;
    if (!sameVariable(state.variable)) {
        state.variable = zoneVariable();
        changed = true;
    }
    if (changed) {
        state.file = file;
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
