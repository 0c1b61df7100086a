#include "data/xmlsavenotice.h"

namespace vuq {

XmlSaveNotice *XmlSaveNotice::instance()
{
    // Never destroyed: saves may still run while static objects are torn down.
    static XmlSaveNotice *notice = new XmlSaveNotice;
    return notice;
}

quint64 XmlSaveNotice::generation(const QString &path) const
{
    QMutexLocker locker(&m_lock);
    return m_generations.value(path);
}

void XmlSaveNotice::announceSaved(const QString &path)
{
    {
        QMutexLocker locker(&m_lock);
        ++m_generations[path];
    }
    emit fileSaved(path);
}

void XmlSaveNotice::announceFailed(const QString &path, const QString &error)
{
    emit saveFailed(path, error);
}

} // namespace vuq
