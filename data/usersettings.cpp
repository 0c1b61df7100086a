#include "data/usersettings.h"

#include "data/ddatamanager.h"

namespace vuq {

UserSettings::UserSettings(const QString &path, QObject *parent)
    : QSettings(userIniToOpen(path), QSettings::IniFormat, parent)
{
    useUserIniCodec(*this, userIniReadsAsUtf8(path));
    // Qt reads a group of the file when a key of it is first asked for, and the general group only when a key
    // without a group is; a key written both in its group and as a line of the general group would then read as
    // one or the other by the order of the questions. Read as a whole, the file reads alike for every reader.
    allKeys();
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
