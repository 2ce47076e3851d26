// SPDX-FileCopyrightText: 2026 Dorvell developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settingsfile/SettingsFile.h"

#include <QByteArray>
#include <QDataStream>
#include <QDateTime>
#include <QTimeZone>

namespace dorvell {

namespace {

// QSettings hands "@Variant(" payloads to QDataStream as version Qt_4_0 and "@DateTime(" ones as
// Qt_5_6, each as a QVariant. Only plain types are let through, and only when every size they
// claim fits in what is there.

const int MaxDepth = 32;
// The smallest encoded QVariant, QString and map entry: what a claimed count is held against.
const qint64 MinVariantSize = 4;
const qint64 MinStringSize = 4;
const qint64 MinMapEntrySize = MinStringSize + MinVariantSize;
// The offsets Qt allows a zone of its own.
const qint32 MaxZoneOffset = 14 * 3600;

// Walks the bytes of one encoded QVariant as QDataStream would read them, without building
// anything: each claimed size is held against the bytes that are left.
class EncodedValueChecker
{
public:
    EncodedValueChecker(const QByteArray &bytes, int version) : mBytes(bytes), mVersion(version) {}

    bool variant(int depth)
    {
        if (depth > MaxDepth)
            return false;
        quint32 type = 0;
        if (!readUInt(type))
            return false;
        if (mVersion >= QDataStream::Qt_4_2 && !skip(1)) // the "is null" flag
            return false;
        // Types up to QPointF keep their numbers in the streams of every version.
        switch (type) {
        case QMetaType::UnknownType:
            // Older streams write an empty string after an invalid value.
            return mVersion >= QDataStream::Qt_5_0 || string();
        case QMetaType::Bool:
            return skip(1);
        case QMetaType::Int:
        case QMetaType::UInt:
            return skip(4);
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Double:
            return skip(8);
        case QMetaType::QChar:
            return skip(2);
        case QMetaType::QVariantMap: {
            quint32 count = 0;
            if (!readUInt(count) || qint64(count) * MinMapEntrySize > left())
                return false;
            for (quint32 i = 0; i < count; ++i) {
                if (!string() || !variant(depth + 1))
                    return false;
            }
            return true;
        }
        case QMetaType::QVariantList: {
            quint32 count = 0;
            if (!readUInt(count) || qint64(count) * MinVariantSize > left())
                return false;
            for (quint32 i = 0; i < count; ++i) {
                if (!variant(depth + 1))
                    return false;
            }
            return true;
        }
        case QMetaType::QString:
            return string();
        case QMetaType::QStringList: {
            quint32 count = 0;
            if (!readUInt(count) || qint64(count) * MinStringSize > left())
                return false;
            for (quint32 i = 0; i < count; ++i) {
                if (!string())
                    return false;
            }
            return true;
        }
        case QMetaType::QByteArray:
            return byteArray();
        case QMetaType::QDate:
            return skip(mVersion >= QDataStream::Qt_5_0 ? 8 : 4);
        case QMetaType::QTime:
            return skip(4);
        case QMetaType::QDateTime:
            return dateTime();
        case QMetaType::QUrl:
            return url();
        case QMetaType::QRect:
            return skip(16);
        case QMetaType::QRectF:
            return skip(32);
        case QMetaType::QSize:
        case QMetaType::QPoint:
            return skip(8);
        case QMetaType::QSizeF:
        case QMetaType::QPointF:
            return skip(16);
        default:
            return false;
        }
    }

private:
    qint64 left() const { return mBytes.size() - mPos; }

    bool skip(qint64 count)
    {
        if (count > left())
            return false;
        mPos += int(count);
        return true;
    }

    bool readUInt(quint32 &value)
    {
        if (left() < 4)
            return false;
        const uchar *bytes = reinterpret_cast<const uchar *>(mBytes.constData()) + mPos;
        value = quint32(bytes[0]) << 24 | quint32(bytes[1]) << 16 | quint32(bytes[2]) << 8 |
                quint32(bytes[3]);
        mPos += 4;
        return true;
    }

    bool readInt(qint32 &value)
    {
        quint32 bits = 0;
        if (!readUInt(bits))
            return false;
        value = qint32(bits);
        return true;
    }

    bool readByte(qint8 &value)
    {
        if (left() < 1)
            return false;
        value = qint8(mBytes.at(mPos++));
        return true;
    }

    // A QString: its size in bytes (even), or 0xffffffff for a null one, then UTF-16.
    bool string(QString *text = nullptr)
    {
        quint32 size = 0;
        if (!readUInt(size))
            return false;
        if (size == 0xffffffff)
            return true;
        if ((size & 1) || qint64(size) > left())
            return false;
        if (text) {
            text->resize(int(size / 2));
            const uchar *bytes = reinterpret_cast<const uchar *>(mBytes.constData()) + mPos;
            for (int i = 0; i < text->size(); ++i)
                (*text)[i] = QChar(ushort(bytes[2 * i] << 8 | bytes[2 * i + 1]));
        }
        mPos += int(size);
        return true;
    }

    bool byteArray(QByteArray *bytes = nullptr)
    {
        quint32 size = 0;
        if (!readUInt(size))
            return false;
        if (size == 0xffffffff)
            return true;
        if (qint64(size) > left())
            return false;
        if (bytes)
            *bytes = mBytes.mid(mPos, int(size));
        mPos += int(size);
        return true;
    }

    bool url()
    {
        QByteArray text;
        if (!byteArray(&text))
            return false;
        for (char ch : qAsConst(text)) {
            if (ch < 0x20 || ch > 0x7e)
                return false;
        }
        return true;
    }

    bool dateTime()
    {
        if (mVersion < QDataStream::Qt_5_2) {
            // Date, time and one of the old kinds of time, which all read as local time,
            // UTC or an offset from it.
            qint8 kind = 0;
            return skip(4 + 4) && readByte(kind) && kind >= -1 && kind <= 4;
        }
        qint8 timeSpec = 0;
        if (!skip(8 + 4) || !readByte(timeSpec))
            return false;
        switch (timeSpec) {
        case Qt::LocalTime:
        case Qt::UTC:
            return true;
        case Qt::OffsetFromUTC:
            return skip(4);
        case Qt::TimeZone:
            return timeZone();
        default:
            // Qt keeps such a number as it is; one of them reads as a time zone without a zone.
            return false;
        }
    }

    // A zone that Qt cannot make is kept as a null one and written back through a null
    // pointer. The name goes to the zone database as a file name below its folder, so only
    // names that stay there are tried.
    bool timeZone()
    {
        QString id;
        if (!string(&id))
            return false;
        if (id != QLatin1String("OffsetFromUtc"))
            return isZoneName(id) && QTimeZone(id.toUtf8()).isValid();
        // A zone of Qt's own making: its name is tried first, as above; when that fails, a zone
        // is made of the fields, unless the name is one the database lists.
        QString ownId;
        qint32 offset = 0;
        qint32 country = 0;
        if (!string(&ownId) || !readInt(offset) || !string() || !string() || !readInt(country) ||
            !string())
            return false;
        if (!isZoneName(ownId))
            return false;
        const QByteArray name = ownId.toUtf8();
        if (QTimeZone(name).isValid())
            return true;
        return !QTimeZone::isTimeZoneIdAvailable(name) && offset >= -MaxZoneOffset &&
               offset <= MaxZoneOffset;
    }

    // "Europe/Berlin", "Etc/GMT+5", "UTC+01:30": letters, digits and ". _ + : -" between
    // slashes, no "." or ".." part.
    static bool isZoneName(const QString &id)
    {
        if (id.isEmpty() || id.size() > 200)
            return false;
        for (const QString &part : id.split(QLatin1Char('/'))) {
            if (part.isEmpty() || part == QLatin1String(".") || part == QLatin1String("..") ||
                part.startsWith(QLatin1Char('-')))
                return false;
            for (QChar ch : part) {
                const ushort code = ch.unicode();
                if (!((code >= 'a' && code <= 'z') || (code >= 'A' && code <= 'Z') ||
                      (code >= '0' && code <= '9') || code == '.' || code == '_' || code == '+' ||
                      code == ':' || code == '-'))
                    return false;
            }
        }
        return true;
    }

    const QByteArray mBytes;
    const int mVersion;
    int mPos = 0;
};

} // namespace

bool isReadableIniValue(const QString &value)
{
    // Exactly the values that QSettings decodes through QDataStream; the payload starts right
    // after the opening bracket and takes in the closing one.
    if (!value.endsWith(QLatin1Char(')')))
        return true;
    int version = 0;
    int offset = 0;
    if (value.startsWith(QLatin1String("@Variant("))) {
        version = QDataStream::Qt_4_0;
        offset = 9;
    } else if (value.startsWith(QLatin1String("@DateTime("))) {
        version = QDataStream::Qt_5_6;
        offset = 10;
    } else {
        return true;
    }
    return EncodedValueChecker(value.mid(offset).toLatin1(), version).variant(0);
}

} // namespace dorvell
