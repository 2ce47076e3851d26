/*
 * Detects changes to the local time zone by fingerprinting TZ and /etc/localtime, both the link
 * and the file it leads to, and turns each change it sees into a new generation number.
 */
#include "TimeZoneWatch.h"

#include <QByteArray>

#include <sys/stat.h>

namespace dorvell {

namespace {

void appendFileIdentity(QByteArray *fingerprint, const struct stat &info)
{
    // Device and inode tell a replaced file from the old one; size, modification time and mode
    // catch a file rewritten in place.
    const qint64 fields[] = {qint64(info.st_dev),          qint64(info.st_ino),
                             qint64(info.st_size),         qint64(info.st_mtim.tv_sec),
                             qint64(info.st_mtim.tv_nsec), qint64(info.st_mode)};
    fingerprint->append(reinterpret_cast<const char *>(fields), sizeof fields);
}

QByteArray zoneFingerprint()
{
    QByteArray result = qgetenv("TZ");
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

} // namespace

quint64 TimeZoneWatch::generation()
{
    // The first call starts at 1; each later call adds one only if the fingerprint differs from
    // the last one taken, however many changes happened in between.
    static QByteArray lastFingerprint = zoneFingerprint();
    static quint64 lastGeneration = 1;
    QByteArray fingerprint = zoneFingerprint();
    if (fingerprint != lastFingerprint) {
        lastFingerprint.swap(fingerprint);
        ++lastGeneration;
    }
    return lastGeneration;
}

} // namespace dorvell
