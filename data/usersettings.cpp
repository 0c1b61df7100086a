#include "data/usersettings.h"

#include "base/logging.h"
#include "data/ddatamanager.h"
#include "platform/fileidentity.h"

#include <QFile>

#include <algorithm>

namespace vuq {

UserSettings::UserSettings(const QString &path, QObject *parent)
    : QSettings(userIniToOpen(path), QSettings::IniFormat, parent)
{
    useUserIniCodec(*this);
    // Qt reads a group of the file when a key of it is first asked for, and the general group only when a key
    // without a group is; a key written both in its group and as a line of the general group would then read as
    // one or the other by the order of the questions. Read as a whole, the file reads alike for every reader.
    allKeys();
}

UserSettings::~UserSettings()
{
    if (m_changed)
        sync();
}

void UserSettings::setValue(const QString &key, const QVariant &value)
{
    m_changed = true;
    QSettings::setValue(key, value);
}

void UserSettings::remove(const QString &key)
{
    // Removing what the object does not hold writes nothing (an empty key stands for every key of the group).
    const QString below = key.isEmpty() ? QString() : key + QLatin1Char('/');
    const QStringList keys = allKeys();
    const auto holds = [&below](const QString &held) { return held.startsWith(below); };
    if (contains(key) || std::any_of(keys.cbegin(), keys.cend(), holds))
        m_changed = true;
    QSettings::remove(key);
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

bool UserSettings::sync()
{
    // A write lands as a new file in the place of the old one (or a first file): the file is another one after it.
    const auto written = [this](const FileIdentity &before) { return fileIdentity(fileName()) != before; };
    // Only a store writes, and only outside groups are the keys whole.
    if (!m_changed || !group().isEmpty()) {
        const FileIdentity before = fileIdentity(fileName());
        QSettings::sync();
        return !m_changed || written(before);
    }
    m_changed = false;
    const QByteArray before = [this] {
        QFile file(fileName());
        return file.open(QIODevice::ReadOnly) ? file.read(kMaxUserIniBytes + 1) : QByteArray();
    }();
    QVariantMap held;
    for (const QString &key : allKeys())
        held.insert(key, value(key));
    const FileIdentity identity = fileIdentity(fileName());
    QSettings::sync();
    if (!written(identity)) {
        // Qt keeps what it could not write and tries again at the next write.
        m_changed = true;
        return false;
    }
    QStringList dropped;
    for (auto it = held.cbegin(); it != held.cend(); ++it) {
        if (!contains(it.key())) {
            QSettings::setValue(it.key(), it.value());
            dropped.append(it.key());
        }
    }
    if (!dropped.isEmpty()) {
        qCWarning(lcApp).noquote() << "the settings file" << fileName() << "read cut short while it was written;"
                                   << "written again with the values it left out:" << dropped.join(QLatin1String(", "));
        const FileIdentity cutShort = fileIdentity(fileName());
        QSettings::sync();
        if (!written(cutShort)) {
            m_changed = true;
            return false;
        }
    }
    keepLinesAsWritten(fileName(), before);
    return true;
}

} // namespace vuq
