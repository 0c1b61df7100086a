#include "data/usersettings.h"

#include "base/logging.h"
#include "data/ddatamanager.h"

#include <QFile>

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

void UserSettings::sync()
{
    // Only a store writes, and only outside groups are the keys whole.
    if (!m_changed || !group().isEmpty()) {
        QSettings::sync();
        return;
    }
    m_changed = false;
    const QByteArray before = [this] {
        QFile file(fileName());
        return file.open(QIODevice::ReadOnly) ? file.read(kMaxUserIniBytes + 1) : QByteArray();
    }();
    QVariantMap held;
    for (const QString &key : allKeys())
        held.insert(key, value(key));
    QSettings::sync();
    if (status() == QSettings::AccessError)
        return;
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
        QSettings::sync();
    }
    keepLinesAsWritten(fileName(), before);
}

} // namespace vuq
