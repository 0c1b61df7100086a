/*
 * Keeps one profile's custom-key items and function setting parsed in memory, so a lookup does not
 * have to read the file. find and functionSetting both call refresh first. refresh reloads when
 * the xmlInterface, path or profile differ from the last load, when the file's save generation has
 * moved, or when the watcher or the size-and-time stamp reports a change. load records the
 * generation and clears pending change notices before it reads. A save notice for the loaded file
 * reloads it at once with the preset of the last load.
 */
#include "hid/profilekeycache.h"

#include "data/xmlinterface.h"
#include "data/xmlsavenotice.h"

#include <QFile>
#include <QFileInfo>

#include <cstring>

namespace vuq {

ProfileKeyCache::ProfileKeyCache(QObject *parent)
    : QObject(parent)
{
    connect(XmlSaveNotice::instance(), &XmlSaveNotice::fileSaved, this, &ProfileKeyCache::onFileSaved);
}

void ProfileKeyCache::find(xmlInterface *xml, const QByteArray &path, int profile, int keyCode, CustomKeyInfo &info)
{
    refresh(xml, path, profile, info);
    // Keys are stored under their decimal text, so keyCode 65 is looked up as "65". When nothing
    // matches, info keeps what the caller set.
    const auto it = m_keys.constFind(QByteArray::number(keyCode));
    if (it != m_keys.cend())
        info = *it;
}

void ProfileKeyCache::functionSetting(xmlInterface *xml, const QByteArray &path, int profile,
    const CustomKeyInfo &preset, FunctionSettingInfo &setting)
{
    refresh(xml, path, profile, preset);
    setting = m_setting;
}

void ProfileKeyCache::refresh(xmlInterface *xml, const QByteArray &path, int profile, const CustomKeyInfo &preset)
{
    // A destroyed xmlInterface leaves m_xml null, which makes the next call count as a new source
    // and reload.
    const bool sameSource = m_loaded && m_xml && xml == m_xml.data() && path == m_path && profile == m_profile;
    if (!sameSource) {
        m_xml = xml;
        m_path = path;
        m_filePath = QFile::decodeName(path);
        m_profile = profile;
        m_watch.watch(m_filePath);
        load(preset);
    } else if (XmlSaveNotice::instance()->generation(m_filePath) != m_generation || fileMayHaveChanged()) {
        load(preset);
    }
}

bool ProfileKeyCache::fileMayHaveChanged()
{
    if (m_watch.isWatching())
        return m_watch.takeChanged();
    return !(stampOf(m_filePath) == m_stamp);
}

ProfileKeyCache::FileStamp ProfileKeyCache::stampOf(const QString &path)
{
    const QFileInfo file(path);
    FileStamp stamp;
    stamp.exists = file.exists();
    if (stamp.exists) {
        stamp.size = file.size();
        stamp.modified = file.lastModified();
    }
    return stamp;
}

void ProfileKeyCache::load(const CustomKeyInfo &preset)
{
    // Taken before the read: a save that lands during it leaves the generation behind and is read next time.
    m_generation = XmlSaveNotice::instance()->generation(m_filePath);
    // Likewise, notices of changes before the read are taken here; a change during it is read next time.
    if (m_watch.isWatching())
        m_watch.takeChanged();
    else
        m_stamp = stampOf(m_filePath);
    std::memcpy(&m_preset, &preset, sizeof m_preset);
    QList<CustomKeyInfo> items;
    if (m_xml)
        m_xml->getCustomKeys(m_path.constData(), QByteArray::number(m_profile).constData(), preset, items);
    m_keys.clear();
    for (const CustomKeyInfo &item : items) {
        const QByteArray code(item.keyCode);
        // Of several items with the same key code, the first wins and the later ones are dropped.
        if (!m_keys.contains(code))
            m_keys.insert(code, item);
    }
    m_setting = FunctionSettingInfo();
    if (m_xml)
        m_xml->getFunctionSetting(m_path.constData(), QByteArray::number(m_profile).constData(), m_setting);
    m_loaded = true;
    ++m_loads;
}

void ProfileKeyCache::onFileSaved(const QString &path)
{
    // Before the first lookup there is no preset to load with, so saves are ignored until then.
    if (m_loaded && path == m_filePath)
        load(m_preset);
}

} // namespace vuq
