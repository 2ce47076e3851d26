// SPDX-FileCopyrightText: 2016 The Qt Company Ltd.
// SPDX-FileCopyrightText: 2026 Dorvell developers
//
// SPDX-License-Identifier: LGPL-3.0-only OR GPL-2.0-only OR GPL-3.0-only

#include "settingsfile/ByteOrderMark_p.h"
#include "settingsfile/IniValue_p.h"
#include "settingsfile/SettingsFile.h"

#include <QTextCodec>

namespace dorvell {

namespace {

// Derived from Qt 5.15's reader in qsettings.cpp (QConfFileSettingsPrivate::readIniFile,
// readIniLine, readIniSection, QSettingsPrivate::iniUnescapedKey), rewritten in our own names
// and kept step for step, so that whatever Qt makes of odd input this makes of it too; Qt's
// licence terms therefore hold for this file (see its header). The differential tests and the
// fuzzer hold it against Qt itself.
class IniReader
{
public:
    explicit IniReader(const QByteArray &contents)
        : mContents(contents),
          mCodec(byteOrderMarkLength(contents) ? QTextCodec::codecForName("UTF-8") : nullptr)
    {
    }

    QList<IniEntry> entries() const;

private:
    struct Line;
    struct Section;

    bool readLine(int end, int &pos, Line &line) const;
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

} // namespace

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
    // A byte order mark is passed over here, but stays in the first piece: it ends up at the
    // front of the first key if that comes before any header, as it does in Qt.
    int pos = byteOrderMarkLength(data);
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
            const IniValue value =
                readIniValue(mContents, line.equalsPos + 1, line.start + line.length, mCodec);
            entry.values = value.values;
            entry.isList = value.isList;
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
