#include "data/usersettings.h"

#include "data/ddatamanager.h"

namespace vuq {

UserSettings::UserSettings(const QString &path, QObject *parent)
    : QSettings(userIniToOpen(path), QSettings::IniFormat, parent)
{
    setIniCodec(UserIniCodec);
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

} // namespace vuq
