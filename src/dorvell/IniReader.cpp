#include "IniReader.h"

#include <QTextCodec>

namespace dorvell {

namespace {

// Follows Qt 5.15's reader step by step (QConfFileSettingsPrivate::readIniFile, readIniLine,
// readIniSection, QSettingsPrivate::iniUnescapedKey, iniUnescapedStringList): whatever Qt makes
// of odd input, this makes of it too.
class IniReader
{
public:
    explicit IniReader(const QByteArray &contents)
        : mContents(contents),
          mCodec(contents.startsWith("\xef\xbb\xbf") ? QTextCodec::codecForName("UTF-8") : nullptr)
    {
    }

    QList<IniEntry> entries() const;

private:
    struct Line;
    struct Section;

    bool readLine(int end, int &pos, Line &line) const;
    void readValue(int from, int to, IniEntry &entry) const;
    QList<Section> sections() const;

    const QByteArray mContents;
    QTextCodec *const mCodec;
};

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

} // namespace

struct IniReader::Line
{
    int start = 0;
    int length = 0;
    int equalsPos = -1;
};

// Reads the logical line that starts at or after `pos`, up to `end`: a line goes on past a line
// break inside quotes or after a backslash, and ends at a ';' outside quotes, which starts a
// comment running to the end of that line. Returns false when only blanks and comments are left.
bool IniReader::readLine(int end, int &pos, Line &line) const
{
    const char *bytes = mContents.constData();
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

namespace {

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

} // namespace

// The value written in mContents[from, to): C-like escapes, quotes, and a comma-separated list
// when there is a comma outside quotes. Runs of plain bytes are UTF-8 when mCodec is set (a file
// that starts with a byte order mark), Latin-1 otherwise.
void IniReader::readValue(int from, int to, IniEntry &entry) const
{
    const QByteArray &data = mContents;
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
                    if (mCodec)
                        text += mCodec->toUnicode(data.constData() + i, j - i);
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

struct IniReader::Section
{
    QString prefix;
    int begin;
    int end;
};

// The file cut at its section headers. Qt joins the pieces of a section that is given more than
// once and reads them as one, which comes to the same as reading each piece on its own: a header
// is only seen at the start of a line, so no line runs from one piece into the next.
QList<IniReader::Section> IniReader::sections() const
{
    const QByteArray &data = mContents;
    QList<Section> chunks;
    QString section;
    int sectionStart = 0;
    int pos = 0;
    // A byte order mark is passed over here, but stays in the first piece: it ends up at the
    // front of the first key if that comes before any header, as it does in Qt.
    if (data.startsWith("\xef\xbb\xbf"))
        pos = 3;
    Line line;
    while (readLine(data.size(), pos, line)) {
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

QList<IniEntry> IniReader::entries() const
{
    QList<IniEntry> entries;
    for (const Section &section : sections()) {
        int pos = section.begin;
        Line line;
        while (readLine(section.end, pos, line)) {
            if (line.equalsPos == -1)
                continue;
            int keyEnd = line.equalsPos;
            while (keyEnd > line.start &&
                   (mContents.at(keyEnd - 1) == ' ' || mContents.at(keyEnd - 1) == '\t'))
                --keyEnd;
            IniEntry entry;
            entry.key = section.prefix;
            appendUnescapedKey(mContents, line.start, keyEnd, entry.key);
            readValue(line.equalsPos + 1, line.start + line.length, entry);
            entry.begin = line.start;
            entry.end = line.start + line.length;
            entries.append(entry);
        }
    }
    return entries;
}

QList<IniEntry> readIniEntries(const QByteArray &contents)
{
    return IniReader(contents).entries();
}

} // namespace dorvell
