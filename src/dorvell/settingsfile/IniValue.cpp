// SPDX-FileCopyrightText: 2016 The Qt Company Ltd.
// SPDX-FileCopyrightText: 2026 Dorvell developers
//
// SPDX-License-Identifier: LGPL-3.0-only OR GPL-2.0-only OR GPL-3.0-only

#include "settingsfile/IniValue_p.h"

#include <QTextCodec>

// Derived from Qt 5.15's reading of a value in qsettings.cpp
// (QSettingsPrivate::iniUnescapedStringList), rewritten in our own names and kept step for step,
// so that a value reads here as Qt reads it; Qt's licence terms therefore hold for this file (see
// its header). The differential tests and the fuzzer hold it against Qt itself.

namespace dorvell {

namespace {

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

IniValue readIniValue(const QByteArray &data, int from, int to, QTextCodec *codec)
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
    IniValue value;
    value.isList = isList;
    value.values = isList ? list : QStringList{text};
    return value;
}

} // namespace dorvell
