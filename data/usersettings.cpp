#include "data/usersettings.h"

#include "base/logging.h"
#include "data/ddatamanager.h"
#include "data/inifilereader.h"
#include "platform/fileidentity.h"

#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace vuq {

namespace {

// Names tried for the old file's second name before the store goes on without one.
constexpr int kKeptNameAttempts = 16;
constexpr int kKeptNameLetters = 6;

std::filesystem::path fsPath(const QString &path)
{
    return std::filesystem::path(QFile::encodeName(path).toStdString());
}

// A second name for the settings file beside it, ".storeback-XXXXXX" (a hard link: no byte is copied, so it needs
// no room on a full disk), under which the old file outlives the settings writer's new one until the new one is
// known whole. Empty when none could be made (a file system without such links); the old bytes are then written
// back from memory if need be.
QString keepOldFile(const QString &path)
{
    static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    const QString folder = QFileInfo(path).absolutePath();
    for (int attempt = 0; attempt < kKeptNameAttempts; ++attempt) {
        QString name = folder + QStringLiteral("/.storeback-");
        for (int i = 0; i < kKeptNameLetters; ++i)
            name += QLatin1Char(letters[QRandomGenerator::global()->bounded(int(sizeof(letters) - 1))]);
        std::error_code error;
        std::filesystem::create_hard_link(fsPath(path), fsPath(name), error);
        if (!error)
            return name;
        if (error != std::errc::file_exists)
            break;
    }
    return QString();
}

void forgetOldFile(const QString &keptOld)
{
    if (!keptOld.isEmpty())
        QFile::remove(keptOld);
}

// The permissions of the file, without those Qt adds for the user running the program.
QFileDevice::Permissions modeOf(const QString &path)
{
    return QFileInfo(path).permissions() & ~(QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser);
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.read(kMaxUserIniBytes + 1) : QByteArray();
}

// The permissions of the file as it was before a settings object was opened on it (see openedPath).
thread_local QFileDevice::Permissions t_modeBeforeOpening;
thread_local bool t_existedBeforeOpening = false;

// The path to open, with the file's permissions noted first: opening a settings object writes what another object
// on the file could not write (Qt keeps that for the next write of the file, whoever makes it), and Qt's new file
// then has the owner's write permission, also where the user took it away.
QString openedPath(const QString &path)
{
    const QString toOpen = userIniToOpen(path);
    t_existedBeforeOpening = fileIdentity(toOpen).regular;
    t_modeBeforeOpening = modeOf(toOpen);
    return toOpen;
}

} // namespace

UserSettings::UserSettings(const QString &path, QObject *parent)
    : QSettings(openedPath(path), QSettings::IniFormat, parent)
{
    // A settings object adds no permission to the file.
    if (t_existedBeforeOpening && (modeOf(fileName()) & ~t_modeBeforeOpening) != 0)
        QFile::setPermissions(fileName(), modeOf(fileName()) & t_modeBeforeOpening);
    useUserIniCodec(*this);
    // Qt reads a group of the file when a key of it is first asked for, and the general group only when a key
    // without a group is; a key written both in its group and as a line of the general group would then read as
    // one or the other by the order of the questions. Read as a whole, the file reads alike for every reader.
    m_stored = held();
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

bool UserSettings::event(QEvent *event)
{
    // Qt writes the file by itself once a change reaches the event loop; here that write is a store like any other,
    // and a store that failed is not tried again behind the caller's back.
    if (event->type() == QEvent::UpdateRequest) {
        if (m_changed && group().isEmpty())
            sync();
        return true;
    }
    return QSettings::event(event);
}

QVariantMap UserSettings::held() const
{
    QVariantMap values;
    for (const QString &key : allKeys())
        values.insert(key, value(key));
    return values;
}

UserSettings::Changes UserSettings::changesSinceStored(const QVariantMap &now) const
{
    Changes changes;
    for (auto it = now.cbegin(); it != now.cend(); ++it) {
        const auto was = m_stored.constFind(it.key());
        if (was == m_stored.cend() || was->userType() != it->userType() || *was != *it)
            changes.changed.append(it.key());
    }
    for (auto it = m_stored.cbegin(); it != m_stored.cend(); ++it) {
        if (!now.contains(it.key()))
            changes.removed.append(it.key());
    }
    return changes;
}

bool UserSettings::holdsWholeWrite(QString *reason) const
{
    QFile file(fileName());
    if (!file.open(QIODevice::ReadOnly)) {
        *reason = QStringLiteral("it cannot be read again: ") + file.errorString();
        return false;
    }
    const QByteArray bytes = file.read(kMaxUserIniBytes + 1);
    const QStringList keys = allKeys();
    if (keys.isEmpty())
        return true;
    // The settings writer ends every line, the last one too: a file that ends inside a line was cut there, and one
    // cut at a line's end lacks the lines after it.
    if (!bytes.endsWith('\n')) {
        *reason = QStringLiteral("it ends after %1 bytes, inside a line").arg(bytes.size());
        return false;
    }
    const IniFileReader reader(bytes, keys);
    for (const QString &key : keys) {
        if (!reader.kept(key).found()) {
            *reason = QStringLiteral("it ends after %1 bytes, before the line of %2").arg(bytes.size()).arg(key);
            return false;
        }
    }
    return true;
}

void UserSettings::takeBack(const Changes &changes, const QString &keptOld)
{
    for (const QString &key : changes.changed) {
        const auto was = m_stored.constFind(key);
        if (was != m_stored.cend())
            QSettings::setValue(key, *was);
        else
            QSettings::remove(key);
    }
    for (const QString &key : changes.removed)
        QSettings::setValue(key, m_stored.value(key));
    // Qt keeps what it could not write for its next write of the file, by any settings object on it: it is given
    // the values the file held, and tries them at once.
    const FileIdentity before = fileIdentity(fileName());
    QSettings::sync();
    if (fileIdentity(fileName()) != before && !keptOld.isEmpty())
        putBackOld(keptOld, true, QByteArray());
    else
        forgetOldFile(keptOld);
}

void UserSettings::putBackOld(const QString &keptOld, bool existed, const QByteArray &before)
{
    const QString path = fileName();
    bool back = false;
    if (!keptOld.isEmpty()) {
        std::error_code error;
        std::filesystem::rename(fsPath(keptOld), fsPath(path), error);
        back = !error;
        // Two names of one file: the rename leaves both.
        forgetOldFile(keptOld);
    } else if (!existed) {
        back = QFile::remove(path) || !QFile::exists(path);
    } else {
        back = writeSettingsFileWhole(path, before);
    }
    if (!back)
        qCWarning(lcApp) << "the old settings file" << path << "could not be put back";
    // Qt took what it wrote for the file: it reads the file again.
    QSettings::sync();
    m_stored = held();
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
    const QString path = fileName();
    const bool existed = fileIdentity(path).regular;
    const QByteArray before = existed ? fileBytes(path) : QByteArray();
    const QFileDevice::Permissions oldMode = modeOf(path);
    const QVariantMap now = held();
    Changes changes = changesSinceStored(now);
    const QString keptOld = existed ? keepOldFile(path) : QString();
    // Taken after the second name was made: a new name changes the file's inode change time.
    const FileIdentity identity = fileIdentity(path);
    QSettings::sync();
    if (!written(identity)) {
        qCWarning(lcApp) << "the settings file" << path << "could not be written (the old file stays)";
        takeBack(changes, keptOld);
        return false;
    }
    QStringList dropped;
    for (auto it = now.cbegin(); it != now.cend(); ++it) {
        if (!contains(it.key())) {
            QSettings::setValue(it.key(), it.value());
            dropped.append(it.key());
        }
    }
    if (!dropped.isEmpty()) {
        qCWarning(lcApp).noquote() << "the settings file" << path << "read cut short while it was written;"
                                   << "written again with the values it left out:" << dropped.join(QLatin1String(", "));
        changes.changed += dropped;
        changes.changed.removeDuplicates();
        const FileIdentity cutShort = fileIdentity(path);
        QSettings::sync();
        if (!written(cutShort)) {
            qCWarning(lcApp) << "the settings file" << path << "could not be written (the old file stays)";
            takeBack(changes, QString());
            putBackOld(keptOld, existed, before);
            return false;
        }
    }
    QString reason;
    if (!holdsWholeWrite(&reason)) {
        qCWarning(lcApp).noquote() << "the settings file" << path
                                   << "was not written whole (the old file stays):" << reason;
        putBackOld(keptOld, existed, before);
        return false;
    }
    if (keepLinesAsWritten(path, before, changes.changed, changes.removed) == LinesKept::Failed) {
        qCWarning(lcApp) << "the settings file" << path
                         << "could not be written with its lines written by hand (the old file stays)";
        putBackOld(keptOld, existed, before);
        return false;
    }
    forgetOldFile(keptOld);
    // The settings writer gives its new file the owner's write permission, also where the user took it away (a
    // store that only root could make): a store adds no permission.
    if (existed && (modeOf(path) & ~oldMode) != 0)
        QFile::setPermissions(path, modeOf(path) & oldMode);
    m_stored = held();
    return true;
}

} // namespace vuq
