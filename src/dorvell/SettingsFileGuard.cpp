#include "SettingsFileGuard.h"

#include <QDataStream>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QPair>
#include <QSaveFile>
#include <QTextCodec>
#include <QTimeZone>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace dorvell {

namespace {

// ---------------------------------------------------------------------------------------------
// The INI syntax, as Qt 5.15's reader takes it (QConfFileSettingsPrivate::readIniFile,
// readIniLine, readIniSection, QSettingsPrivate::iniUnescapedKey, iniUnescapedStringList).
// Whatever Qt makes of odd input, this makes of it too, or a value could slip past.

enum CharTrait { Space = 0x1, Special = 0x2 };

inline int traitsOf(char ch)
{
    switch (ch) {
    case '\t':
    case ' ':
        return Space;
    case '\n':
    case '\r':
        return Space | Special;
    case '"':
    case ';':
    case '=':
    case '\\':
        return Special;
    default:
        return 0;
    }
}

struct IniLine
{
    int start = 0;
    int length = 0;
    int equalsPos = -1;
};

// Reads the logical line that starts at or after `pos`, up to `end`: a line goes on past a line
// break inside quotes or after a backslash, and ends at a ';' outside quotes, which starts a
// comment running to the end of that line. Returns false when only blanks and comments are left.
bool readLine(const QByteArray &data, int end, int &pos, IniLine &line)
{
    const char *bytes = data.constData();
    bool inQuotes = false;
    line.equalsPos = -1;
    int start = pos;
    while (start < end && (traitsOf(bytes[start]) & Space))
        ++start;

    int i = start;
    bool ended = false;
    while (!ended && i < end) {
        const char ch = bytes[i++];
        if (!(traitsOf(ch) & Special))
            continue;
        switch (ch) {
        case '=':
            if (!inQuotes && line.equalsPos == -1)
                line.equalsPos = i - 1;
            break;
        case '\n':
        case '\r':
            if (i == start + 1) {
                ++start;
            } else if (!inQuotes) {
                --i;
                ended = true;
            }
            break;
        case '\\':
            if (i < end) {
                const char next = bytes[i++];
                if (i < end) {
                    const char after = bytes[i];
                    if ((next == '\n' && after == '\r') || (next == '\r' && after == '\n'))
                        ++i;
                }
            }
            break;
        case '"':
            inQuotes = !inQuotes;
            break;
        default: // ';'
            if (i == start + 1) {
                while (i < end && bytes[i] != '\n' && bytes[i] != '\r')
                    ++i;
                while (i < end && (traitsOf(bytes[i]) & Space))
                    ++i;
                start = i;
            } else if (!inQuotes) {
                --i;
                ended = true;
            }
            break;
        }
    }
    pos = i;
    line.start = start;
    line.length = i - start;
    return line.length > 0;
}

// Appends the key written in data[from, to) to `result`: "\" stands for "/", "%XX" and
// "%UXXXX" for one character each.
void appendUnescapedKey(const QByteArray &data, int from, int to, QString &result)
{
    int i = from;
    while (i < to) {
        const int ch = uchar(data.at(i));
        if (ch == '\\') {
            result += QLatin1Char('/');
            ++i;
            continue;
        }
        if (ch != '%' || i == to - 1) {
            result += QLatin1Char(char(ch));
            ++i;
            continue;
        }
        int digits = 2;
        int firstDigit = i + 1;
        if (data.at(i + 1) == 'U') {
            ++firstDigit;
            digits = 4;
        }
        bool ok = false;
        const int code = firstDigit + digits > to ? 0 : data.mid(firstDigit, digits).toInt(&ok, 16);
        if (!ok) {
            result += QLatin1Char('%');
            ++i;
            continue;
        }
        result += QChar(code);
        i = firstDigit + digits;
    }
}

inline void chopTrailingBlanks(QString &text, int limit)
{
    int n = text.size() - 1;
    while (n >= limit && (text.at(n) == QLatin1Char(' ') || text.at(n) == QLatin1Char('\t')))
        text.truncate(n--);
}

inline bool isHexDigit(char ch)
{
    return (ch >= '0' && ch <= '9') || (ch >= 'A' && ch <= 'F') || (ch >= 'a' && ch <= 'f');
}

inline int hexValue(char ch)
{
    return ch <= '9' ? ch - '0' : (ch & ~0x20) - 'A' + 10;
}

// The value written in data[from, to): C-like escapes, quotes, and a comma-separated list when
// there is a comma outside quotes. Runs of plain bytes are UTF-8 when `codec` is set (a file
// that starts with a byte order mark), Latin-1 otherwise.
void unescapeValue(const QByteArray &data, int from, int to, QTextCodec *codec, IniEntry &entry)
{
    static const char escapes[][2] = {{'a', '\a'}, {'b', '\b'},  {'f', '\f'}, {'n', '\n'},
                                      {'r', '\r'}, {'t', '\t'},  {'v', '\v'}, {'"', '"'},
                                      {'?', '?'},  {'\'', '\''}, {'\\', '\\'}};
    enum State { SkipBlanks, Plain, HexEscape, OctalEscape, Done };

    QString text;
    QStringList list;
    bool isList = false;
    bool inQuotes = false;
    bool quoted = false;
    quint16 escaped = 0;
    int chopLimit = 0;
    int i = from;
    State state = SkipBlanks;

    while (state != Done) {
        switch (state) {
        case SkipBlanks:
            while (i < to && (data.at(i) == ' ' || data.at(i) == '\t'))
                ++i;
            state = Plain;
            break;

        case Plain: {
            // Entering this state starts a new stretch that trailing blanks may be chopped from.
            chopLimit = text.size();
            State next = Plain;
            bool left = false;
            while (!left && i < to) {
                switch (data.at(i)) {
                case '\\': {
                    ++i;
                    if (i >= to) {
                        next = Done;
                        left = true;
                        break;
                    }
                    const char ch = data.at(i++);
                    bool known = false;
                    for (const auto &escape : escapes) {
                        if (ch == escape[0]) {
                            text += QLatin1Char(escape[1]);
                            known = true;
                            break;
                        }
                    }
                    if (known) {
                        next = Plain;
                        left = true;
                        break;
                    }
                    if (ch == 'x') {
                        escaped = 0;
                        if (i >= to) {
                            next = Done;
                            left = true;
                            break;
                        }
                        if (isHexDigit(data.at(i))) {
                            next = HexEscape;
                            left = true;
                            break;
                        }
                    } else if (ch >= '0' && ch <= '7') {
                        escaped = quint16(ch - '0');
                        next = OctalEscape;
                        left = true;
                        break;
                    } else if (ch == '\n' || ch == '\r') {
                        // A continued line: "\" and the line break, in any of its forms.
                        if (i < to) {
                            const char after = data.at(i);
                            if ((after == '\n' || after == '\r') && after != ch)
                                ++i;
                        }
                    }
                    // Anything else after a backslash is dropped with it.
                    chopLimit = text.size();
                    break;
                }
                case '"':
                    ++i;
                    quoted = true;
                    inQuotes = !inQuotes;
                    if (!inQuotes) {
                        next = SkipBlanks;
                        left = true;
                    }
                    break;
                case ',':
                    if (!inQuotes) {
                        if (!quoted)
                            chopTrailingBlanks(text, chopLimit);
                        if (!isList) {
                            isList = true;
                            list.clear();
                        }
                        list.append(text);
                        text.clear();
                        quoted = false;
                        ++i;
                        next = SkipBlanks;
                        left = true;
                        break;
                    }
                    Q_FALLTHROUGH();
                default: {
                    int j = i + 1;
                    while (j < to) {
                        const char ch = data.at(j);
                        if (ch == '\\' || ch == '"' || ch == ',')
                            break;
                        ++j;
                    }
                    if (codec)
                        text += codec->toUnicode(data.constData() + i, j - i);
                    else
                        text += QString::fromLatin1(data.constData() + i, j - i);
                    i = j;
                    break;
                }
                }
            }
            if (!left) {
                if (!quoted)
                    chopTrailingBlanks(text, chopLimit);
                next = Done;
            }
            state = next;
            break;
        }

        case HexEscape:
            if (i >= to) {
                text += QChar(escaped);
                state = Done;
            } else if (isHexDigit(data.at(i))) {
                escaped = quint16((escaped << 4) + hexValue(data.at(i)));
                ++i;
            } else {
                text += QChar(escaped);
                state = Plain;
            }
            break;

        case OctalEscape:
            if (i >= to) {
                text += QChar(escaped);
                state = Done;
            } else if (data.at(i) >= '0' && data.at(i) <= '7') {
                escaped = quint16((escaped << 3) + (data.at(i) - '0'));
                ++i;
            } else {
                text += QChar(escaped);
                state = Plain;
            }
            break;

        case Done:
            break;
        }
    }

    if (isList)
        list.append(text);
    entry.isList = isList;
    entry.values = isList ? list : QStringList{text};
}

struct Chunk
{
    QString prefix;
    int begin;
    int end;
};

// The file cut at its section headers. Qt joins the pieces of a section that is given more than
// once and reads them as one, which comes to the same as reading each piece on its own: a header
// is only seen at the start of a line, so no line runs from one piece into the next.
QList<Chunk> chunksOf(const QByteArray &data)
{
    QList<Chunk> chunks;
    QString section;
    int sectionStart = 0;
    int pos = 0;
    // A byte order mark is passed over here, but stays in the first piece: it ends up at the
    // front of the first key if that comes before any header, as it does in Qt.
    if (data.startsWith("\xef\xbb\xbf"))
        pos = 3;
    IniLine line;
    while (readLine(data, data.size(), pos, line)) {
        if (data.at(line.start) != '[')
            continue;
        chunks.append({section, sectionStart, line.start});

        QByteArray name;
        const int close = data.indexOf(']', line.start);
        if (close == -1 || close >= line.start + line.length)
            name = data.mid(line.start + 1, line.length - 1);
        else
            name = data.mid(line.start + 1, close - line.start - 1);
        name = name.trimmed();
        section.clear();
        if (name.compare("general", Qt::CaseInsensitive) != 0) {
            if (name.compare("%general", Qt::CaseInsensitive) == 0)
                section = QString::fromLatin1(name.mid(1));
            else
                appendUnescapedKey(name, 0, name.size(), section);
            section += QLatin1Char('/');
        }
        sectionStart = pos;
    }
    chunks.append({section, sectionStart, data.size()});
    return chunks;
}

// ---------------------------------------------------------------------------------------------
// Encoded values. QSettings hands "@Variant(" payloads to QDataStream as version Qt_4_0 and
// "@DateTime(" ones as Qt_5_6, each as a QVariant. Only plain types are let through, and only
// when every size they claim fits in what is there.

const int MaxDepth = 32;
// The smallest encoded QVariant, QString and map entry: what a claimed count is held against.
const qint64 MinVariantSize = 4;
const qint64 MinStringSize = 4;
const qint64 MinMapEntrySize = MinStringSize + MinVariantSize;
// The offsets Qt allows a zone of its own.
const qint32 MaxZoneOffset = 14 * 3600;

class PayloadChecker
{
public:
    PayloadChecker(const QByteArray &bytes, int version) : mBytes(bytes), mVersion(version) {}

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

struct Scan
{
    QStringList keys;
    // The bytes to take out, in file order.
    QList<QPair<int, int>> ranges;
};

// The whole lines of an entry: blanks before it on its line, a comment after it, and its line
// break. A byte order mark in front of the first line stays.
QPair<int, int> lineRange(const QByteArray &data, const IniEntry &entry, int firstByte)
{
    int begin = qMax(entry.begin, firstByte);
    while (begin > firstByte && (data.at(begin - 1) == ' ' || data.at(begin - 1) == '\t'))
        --begin;
    int end = entry.end;
    while (end < data.size() && data.at(end) != '\n' && data.at(end) != '\r')
        ++end;
    if (end < data.size())
        end += data.mid(end, 2) == "\r\n" ? 2 : 1;
    return qMakePair(begin, end);
}

Scan scan(const QByteArray &data)
{
    Scan result;
    const int firstByte = data.startsWith("\xef\xbb\xbf") ? 3 : 0;
    for (const IniEntry &entry : readIniEntries(data)) {
        bool readable = true;
        for (const QString &value : entry.values)
            readable = readable && isReadableIniValue(value);
        if (readable)
            continue;
        result.keys.append(entry.key);
        result.ranges.append(lineRange(data, entry, firstByte));
    }
    return result;
}

QByteArray without(const QByteArray &data, const QList<QPair<int, int>> &ranges)
{
    QByteArray result;
    result.reserve(data.size());
    int from = 0;
    for (const auto &range : ranges) {
        if (range.first > from)
            result.append(data.constData() + from, range.first - from);
        from = qMax(from, range.second);
    }
    result.append(data.constData() + from, data.size() - from);
    return result;
}

// Only a plain file is read: a pipe or a device is QSettings' business.
bool readFile(const QString &path, QByteArray &contents)
{
    if (!QFileInfo(path).isFile())
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    contents = file.readAll();
    return file.error() == QFileDevice::NoError;
}

QString errnoText()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

// Writes `contents` to a new file beside `path` that takes nothing's place, with the mode of the
// file it is a copy of, and makes sure it is on the disk. Returns its name, or an empty one and
// the reason in `error`.
QString keepAside(const QString &path, const QByteArray &contents, QString &error)
{
    struct stat status = {};
    const mode_t mode =
        ::stat(QFile::encodeName(path), &status) == 0 ? status.st_mode & 0777 : 0600;
    const QString base = path + QStringLiteral(".unreadable-") +
                         QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss"));
    for (int number = 1; number <= 1000; ++number) {
        const QString name = number == 1 ? base : base + QLatin1Char('-') + QString::number(number);
        const QByteArray native = QFile::encodeName(name);
        const int fd = ::open(native, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd < 0) {
            if (errno == EEXIST)
                continue;
            error = QStringLiteral("no copy could be made: %1").arg(errnoText());
            return QString();
        }
        const char *bytes = contents.constData();
        qint64 left = contents.size();
        bool ok = ::fchmod(fd, mode) == 0;
        while (ok && left > 0) {
            const ssize_t written = ::write(fd, bytes, size_t(left));
            if (written < 0 && errno == EINTR)
                continue;
            ok = written > 0;
            if (ok) {
                bytes += written;
                left -= written;
            }
        }
        ok = ok && ::fsync(fd) == 0;
        if (!ok)
            error = QStringLiteral("no copy could be made: %1").arg(errnoText());
        if (::close(fd) != 0 && ok) {
            ok = false;
            error = QStringLiteral("no copy could be made: %1").arg(errnoText());
        }
        if (ok)
            return name;
        ::unlink(native);
        return QString();
    }
    error = QStringLiteral("no free name for a copy");
    return QString();
}

} // namespace

QList<IniEntry> readIniEntries(const QByteArray &contents)
{
    QList<IniEntry> entries;
    QTextCodec *codec =
        contents.startsWith("\xef\xbb\xbf") ? QTextCodec::codecForName("UTF-8") : nullptr;
    for (const Chunk &chunk : chunksOf(contents)) {
        int pos = chunk.begin;
        IniLine line;
        while (readLine(contents, chunk.end, pos, line)) {
            if (line.equalsPos == -1)
                continue;
            int keyEnd = line.equalsPos;
            while (keyEnd > line.start &&
                   (contents.at(keyEnd - 1) == ' ' || contents.at(keyEnd - 1) == '\t'))
                --keyEnd;
            IniEntry entry;
            entry.key = chunk.prefix;
            appendUnescapedKey(contents, line.start, keyEnd, entry.key);
            unescapeValue(contents, line.equalsPos + 1, line.start + line.length, codec, entry);
            entry.begin = line.start;
            entry.end = line.start + line.length;
            entries.append(entry);
        }
    }
    return entries;
}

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
    return PayloadChecker(value.mid(offset).toLatin1(), version).variant(0);
}

SettingsFileGuardResult guardSettingsFile(const QString &path)
{
    SettingsFileGuardResult result;
    QByteArray contents;
    if (!readFile(path, contents))
        return result;
    Scan found = scan(contents);
    if (found.keys.isEmpty())
        return result;

    auto fail = [&](const QString &error) {
        result.droppedKeys = found.keys;
        result.cleanedContents = without(contents, found.ranges);
        result.errorString = error;
        return result;
    };

    // The lock QSettings takes while it writes the file: another running copy of the program
    // saving right now would otherwise lose its save, or have this one lost.
    QLockFile lock(path + QStringLiteral(".lock"));
    if (!lock.tryLock(10000)) {
        return fail(lock.error() == QLockFile::LockFailedError
                        ? QStringLiteral("another program holds its lock")
                        : QStringLiteral("no lock file could be made beside it"));
    }
    if (!readFile(path, contents))
        return result;
    found = scan(contents);
    if (found.keys.isEmpty())
        return result;

    QString error;
    const QString keptAs = keepAside(path, contents, error);
    if (keptAs.isEmpty())
        return fail(error);
    const QByteArray cleaned = without(contents, found.ranges);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(cleaned) != cleaned.size() ||
        !file.commit()) {
        error = file.errorString();
        file.cancelWriting();
        QFile::remove(keptAs);
        return fail(error);
    }
    result.droppedKeys = found.keys;
    result.cleanedContents = cleaned;
    result.keptAsPath = keptAs;
    return result;
}

} // namespace dorvell
