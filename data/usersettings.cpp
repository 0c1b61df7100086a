#include "data/usersettings.h"

#include "base/logging.h"
#include "data/ddatamanager.h"
#include "data/handwrittenlines.h"
#include "data/inifilereader.h"
#include "platform/wholefilewriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>

#include <algorithm>

namespace vuq {

namespace {

// How long a store waits for another writer of the file (the lock a crashed one left is taken over at once).
constexpr int kLockWaitMs = 5000;

QString normalizedKey(QString key)
{
    while (key.contains(QLatin1String("//")))
        key.replace(QLatin1String("//"), QLatin1String("/"));
    while (key.startsWith(QLatin1Char('/')))
        key.remove(0, 1);
    while (key.endsWith(QLatin1Char('/')))
        key.chop(1);
    return key;
}

bool isAtOrBelow(const QString &key, const QString &removed)
{
    return removed.isEmpty() || key == removed
        || (key.size() > removed.size() && key.startsWith(removed) && key.at(removed.size()) == QLatin1Char('/'));
}

// Every key the file holds now, as the settings reader reads it.
QStringList keysOnDisk(const QString &path)
{
    QSettings reader(path, QSettings::IniFormat);
    useUserIniCodec(reader);
    return reader.allKeys();
}

} // namespace

UserSettings::UserSettings(const QString &path, QObject *parent)
    : QSettings(userIniToOpen(path), QSettings::IniFormat, parent)
{
    useUserIniCodec(*this);
    // Qt reads a group of the file when a key of it is first asked for, and the general group only when a key
    // without a group is; a key written both in its group and as a line of the general group would then read as
    // one or the other by the order of the questions. Read as a whole, the file reads alike for every reader.
    static_cast<void>(allKeys());
}

UserSettings::~UserSettings()
{
    if (!m_set.isEmpty() || !m_removed.isEmpty())
        sync();
}

QString UserSettings::fullKey(const QString &key) const
{
    const QString prefix = group();
    return normalizedKey(prefix.isEmpty() ? key : prefix + QLatin1Char('/') + key);
}

bool UserSettings::removedHere(const QString &key) const
{
    return std::any_of(m_removed.cbegin(), m_removed.cend(),
        [&key](const QString &removed) { return isAtOrBelow(key, removed); });
}

void UserSettings::setValue(const QString &key, const QVariant &value)
{
    m_set.insert(fullKey(key), value);
}

void UserSettings::remove(const QString &key)
{
    const QString full = fullKey(key);
    for (auto it = m_set.begin(); it != m_set.end();) {
        if (isAtOrBelow(it.key(), full))
            it = m_set.erase(it);
        else
            ++it;
    }
    m_removed.insert(full);
}

void UserSettings::setValueIfChanged(const QString &key, const QVariant &newValue)
{
    if (contains(key)) {
        const QVariant stored = value(key);
        // A value read from the file is its text; one set by this object keeps its own type.
        const bool same = stored.userType() == newValue.userType() ? stored == newValue
                                                                   : stored.userType() == QMetaType::QString
                && newValue.canConvert<QString>() && stored.toString() == newValue.toString();
        if (same)
            return;
    }
    setValue(key, newValue);
}

QVariant UserSettings::value(const QString &key, const QVariant &defaultValue) const
{
    const QString full = fullKey(key);
    const auto set = m_set.constFind(full);
    if (set != m_set.cend())
        return *set;
    if (removedHere(full))
        return defaultValue;
    return QSettings::value(key, defaultValue);
}

bool UserSettings::contains(const QString &key) const
{
    const QString full = fullKey(key);
    if (m_set.contains(full))
        return true;
    if (removedHere(full))
        return false;
    return QSettings::contains(key);
}

void UserSettings::beginWriteArray(const QString &prefix, int size)
{
    QSettings::beginGroup(prefix);
    m_arrays.append({ fullKey(QString()), size, 0, false });
    if (size >= 0)
        setValue(QStringLiteral("size"), size);
}

void UserSettings::setArrayIndex(int index)
{
    if (m_arrays.isEmpty())
        return;
    Array &array = m_arrays.last();
    if (array.indexOpen)
        QSettings::endGroup();
    index = std::max(index, 0);
    QSettings::beginGroup(QString::number(index + 1));
    array.indexOpen = true;
    array.count = std::max(array.count, index + 1);
}

void UserSettings::endArray()
{
    if (m_arrays.isEmpty())
        return;
    const Array array = m_arrays.takeLast();
    if (array.indexOpen)
        QSettings::endGroup();
    QSettings::endGroup();
    if (array.size < 0)
        m_set.insert(array.prefix + QStringLiteral("/size"), array.count);
}

bool UserSettings::newBytes(const QByteArray &current, QByteArray *result, QString *reason) const
{
    const QStringList changed = m_set.keys();
    QStringList removed;
    if (!m_removed.isEmpty()) {
        for (const QString &key : keysOnDisk(fileName())) {
            if (!m_set.contains(key) && removedHere(key))
                removed.append(key);
        }
    }
    // The changed keys as Qt's settings writer writes them, group by group: their lines go into the file's bytes.
    QMap<QByteArray, QByteArray> groups;
    QList<QByteArray> order;
    for (auto it = m_set.cbegin(); it != m_set.cend(); ++it) {
        const QByteArray header = settingsWriterHeader(it.key());
        if (!groups.contains(header))
            order.append(header);
        groups[header] += settingsWriterKey(it.key()) + '=' + settingsWriterValue(it.value()) + '\n';
    }
    QByteArray written;
    for (const QByteArray &header : qAsConst(order))
        written += header + '\n' + groups.value(header);
    const std::optional<QByteArray> edited = withChanges(current, written, changed, removed);
    if (!edited) {
        *reason = QStringLiteral("the changed lines could not be placed among the file's lines");
        return false;
    }
    if (edited->size() > kMaxUserIniBytes) {
        *reason = QStringLiteral("it would be larger than %1 bytes").arg(kMaxUserIniBytes);
        return false;
    }
    // Every changed key reads as set, every removed one is gone, and the file costs no more to read than a start
    // allows: otherwise the next start would read it otherwise, or set it aside.
    const IniFileReader wrote(written, changed);
    const IniFileReader reads(*edited, changed + removed);
    if (reads.readCost() > kMaxUserIniReadCost) {
        *reason = QStringLiteral("it would cost too much to read");
        return false;
    }
    const auto valueOf = [](const QByteArray &bytes, const IniFileReader::Occurrence &line) {
        return line.found() ? bytes.mid(line.valueStart, line.valueEnd - line.valueStart) : QByteArray();
    };
    for (const QString &key : changed) {
        const IniFileReader::Occurrence line = reads.kept(key);
        if (!line.found() || valueOf(*edited, line) != valueOf(written, wrote.kept(key))) {
            *reason = QStringLiteral("with the lines around it, %1 would read otherwise").arg(key);
            return false;
        }
    }
    for (const QString &key : removed) {
        if (reads.kept(key).found()) {
            *reason = QStringLiteral("%1 could not be removed").arg(key);
            return false;
        }
    }
    *result = *edited;
    return true;
}

void UserSettings::dropChanges()
{
    m_set.clear();
    m_removed.clear();
    // Qt's reader takes the file as it is now.
    QSettings::sync();
    static_cast<void>(allKeys());
}

bool UserSettings::sync()
{
    if (m_set.isEmpty() && m_removed.isEmpty()) {
        QSettings::sync();
        return true;
    }
    const QString path = fileName();
    QString reason;
    bool stored = false;
    {
        // A first store makes the folder of the file, as the settings writer always did.
        QDir().mkpath(QFileInfo(path).absolutePath());
        // Another store of this program (another process on the same file) waits for this one.
        QLockFile lock(path + QStringLiteral(".lock"));
        if (!lock.tryLock(kLockWaitMs)) {
            reason = QStringLiteral("its lock file cannot be taken");
        } else {
            QFile file(path);
            const bool exists = file.exists();
            QByteArray current;
            if (exists && file.open(QIODevice::ReadOnly))
                current = file.read(kMaxUserIniBytes + 1);
            QByteArray bytes;
            if (exists && !file.isOpen())
                reason = QStringLiteral("it cannot be read: ") + file.errorString();
            else if (current.size() > kMaxUserIniBytes)
                reason = QStringLiteral("it grew larger than %1 bytes").arg(kMaxUserIniBytes);
            else if (newBytes(current, &bytes, &reason))
                stored = (bytes == current && (exists || bytes.isEmpty())) || WholeFileWriter::write(path, bytes, &reason);
        }
    }
    if (!stored)
        qCWarning(lcApp).noquote() << "the settings file" << path << "could not be written (the old file stays):"
                                   << reason;
    dropChanges();
    return stored;
}

} // namespace vuq
