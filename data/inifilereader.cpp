#include "data/inifilereader.h"

#include <cstring>

namespace vuq {

namespace {

// The blanks that the settings reader skips before a line.
bool isIniSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// A key or group name as the settings reader reads it: a backslash is a slash, %XX and %UXXXX a character.
QString iniKeyName(const char *text, int size)
{
    QString name;
    name.reserve(size);
    for (int i = 0; i < size; ++i) {
        const char c = text[i];
        if (c == '\\') {
            name += QLatin1Char('/');
            continue;
        }
        if (c == '%' && i + 1 < size) {
            const int first = text[i + 1] == 'U' ? i + 2 : i + 1;
            const int digits = first == i + 2 ? 4 : 2;
            bool ok = false;
            const int code = first + digits <= size ? QByteArray(text + first, digits).toInt(&ok, 16) : 0;
            if (ok) {
                name += QChar(code);
                i = first + digits - 1;
                continue;
            }
        }
        name += QLatin1Char(c);
    }
    return name;
}

// One line as the settings reader bounds it, from pos up to size: the bytes from start to end, and the first equals
// sign outside double quotes (-1 when none). A double-quoted part runs over line ends, a backslash joins the next
// line, a semicolon outside quotes ends the line (the rest of it is a comment) and comment lines are skipped.
// Nothing is left when end is not past start.
struct IniSpan
{
    int start = 0;
    int end = 0;
    int equals = -1;
};

IniSpan nextIniSpan(const QByteArray &data, int pos, int size)
{
    IniSpan line;
    line.start = pos;
    while (line.start < size && isIniSpace(data.at(line.start)))
        ++line.start;
    int i = line.start;
    bool quoted = false;
    while (i < size) {
        const char c = data.at(i++);
        if (c == '=') {
            if (!quoted && line.equals < 0)
                line.equals = i - 1;
        } else if (c == '\n' || c == '\r') {
            if (i == line.start + 1)
                ++line.start;
            else if (!quoted)
                return { line.start, i - 1, line.equals };
        } else if (c == '\\') {
            if (i < size) {
                const char next = data.at(i++);
                if (i < size && ((next == '\n' && data.at(i) == '\r') || (next == '\r' && data.at(i) == '\n')))
                    ++i;
            }
        } else if (c == '"') {
            quoted = !quoted;
        } else if (c == ';') {
            if (i == line.start + 1) {
                while (i < size && data.at(i) != '\n' && data.at(i) != '\r')
                    ++i;
                while (i < size && isIniSpace(data.at(i)))
                    ++i;
                line.start = i;
            } else if (!quoted) {
                return { line.start, i - 1, line.equals };
            }
        }
    }
    line.end = i;
    return line;
}

// Where the line that a span ending at end belongs to ends: past the comment after it and its line end.
int lineEnd(const QByteArray &data, int end, int size)
{
    while (end < size && data.at(end) != '\n' && data.at(end) != '\r')
        ++end;
    if (end < size) {
        const char first = data.at(end++);
        if (end < size && (data.at(end) == '\n' || data.at(end) == '\r') && data.at(end) != first)
            ++end;
    }
    return end;
}

// The group of a `[name]` line ("" for General), ending in a slash unless empty.
QString iniGroup(const QByteArray &name)
{
    if (name.compare("general", Qt::CaseInsensitive) == 0)
        return QString();
    if (name.compare("%general", Qt::CaseInsensitive) == 0)
        return QString::fromLatin1(name.mid(1)) + QLatin1Char('/');
    return iniKeyName(name.constData(), name.size()) + QLatin1Char('/');
}

// The first `]` in data from `from` to `to`, or -1.
int closingBracket(const QByteArray &data, int from, int to)
{
    if (from >= to)
        return -1;
    const void *found = std::memchr(data.constData() + from, ']', size_t(to - from));
    return found ? int(static_cast<const char *>(found) - data.constData()) : -1;
}

} // namespace

IniFileReader::IniFileReader(const QByteArray &data, const QStringList &keys)
    : m_keys(keys)
{
    m_cost = data.size();
    readGroups(data);
}

IniFileReader::Occurrence IniFileReader::kept(const QString &key) const
{
    return m_kept.value(key);
}

QList<IniFileReader::Occurrence> IniFileReader::all(const QString &key) const
{
    return m_all.value(key);
}

int IniFileReader::groupEnd(const QString &group) const
{
    return m_groupEnds.value(group, -1);
}

// The reader's first pass finds the group header lines, and each group's bytes lie between them. A byte-order mark
// is skipped in this pass, but not when the general group's lines are read (it then begins the first key's name).
void IniFileReader::readGroups(const QByteArray &data)
{
    Group current;
    const int size = data.size();
    int pos = data.startsWith("\xef\xbb\xbf") ? 3 : 0;
    // Where the reader's search for a `]` past the end of a header line ends: the next `]` of the file. Header lines
    // come in order, so one walk through the file answers them all.
    int nextBracket = -1;
    for (;;) {
        const IniSpan line = nextIniSpan(data, pos, size);
        pos = line.end;
        if (line.end <= line.start)
            break;
        if (data.at(line.start) != '[')
            continue;
        const int close = closingBracket(data, line.start, line.end);
        if (close >= 0) {
            m_cost += close - line.start;
        } else {
            if (nextBracket < line.start) {
                nextBracket = closingBracket(data, line.end, size);
                if (nextBracket < 0)
                    nextBracket = size;
            }
            m_cost += nextBracket - line.start;
        }
        current.end = line.start;
        const int lastLine = readGroup(data, current);
        if (current.start > 0)
            m_groupEnds.insert(current.name, lastLine);
        const int nameEnd = close < 0 ? line.end : close;
        current.name = iniGroup(data.mid(line.start + 1, nameEnd - line.start - 1).trimmed());
        current.start = line.end;
    }
    current.end = size;
    const int lastLine = readGroup(data, current);
    if (current.start > 0)
        m_groupEnds.insert(current.name, lastLine);
}

// The reader's second pass over one group's bytes. Each key is held with its group's name, so a long name costs
// once for every key under it. Returns where the group's last line ends (its header's when it has none).
int IniFileReader::readGroup(const QByteArray &data, const Group &group)
{
    int shortestKey = -1;
    for (const QString &key : qAsConst(m_keys)) {
        if (key.startsWith(group.name) && (shortestKey < 0 || key.size() - group.name.size() < shortestKey))
            shortestKey = key.size() - group.name.size();
    }
    int pos = group.start;
    int lastLine = lineEnd(data, group.start, group.end);
    for (;;) {
        const IniSpan line = nextIniSpan(data, pos, group.end);
        pos = line.end;
        if (line.end <= line.start)
            return lastLine;
        lastLine = lineEnd(data, line.end, group.end);
        if (line.equals < 0)
            continue;
        int keyEnd = line.equals;
        while (keyEnd > line.start && (data.at(keyEnd - 1) == ' ' || data.at(keyEnd - 1) == '\t'))
            --keyEnd;
        m_cost += group.name.size() + (keyEnd - line.start);
        // A key's name is never longer than its bytes (%XX and %UXXXX make it shorter).
        if (shortestKey < 0 || keyEnd - line.start < shortestKey)
            continue;
        const QString key = group.name + iniKeyName(data.constData() + line.start, keyEnd - line.start);
        if (!m_keys.contains(key))
            continue;
        const Occurrence occurrence { line.start, line.equals + 1, line.end, lastLine };
        m_all[key].append(occurrence);
        // The groups are read by name, so a later group of a name that sorts first does not replace the line.
        const auto keptGroup = m_keptGroup.constFind(key);
        if (keptGroup != m_keptGroup.cend() && group.name < *keptGroup)
            continue;
        m_keptGroup.insert(key, group.name);
        m_kept.insert(key, occurrence);
    }
}

} // namespace vuq
