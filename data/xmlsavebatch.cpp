#include "data/xmlsavebatch.h"

#include "data/xmldocument.h"

#include <QFile>

namespace vuq {

namespace {

// The batches open on this thread, the one opened last first.
thread_local XmlSaveBatch *t_innermost = nullptr;

} // namespace

XmlSaveBatch::XmlSaveBatch(const QByteArray &path)
    : m_path(QFile::decodeName(path))
    , m_outer(t_innermost)
{
    m_sameFile = openFor(m_path);
    if (m_sameFile)
        m_doc = m_sameFile->document();
    t_innermost = this;
}

XmlSaveBatch::~XmlSaveBatch()
{
    close();
}

XmlSaveBatch *XmlSaveBatch::openFor(const QString &path)
{
    for (XmlSaveBatch *batch = t_innermost; batch; batch = batch->m_outer) {
        if (batch->m_open && batch->m_path == path)
            return batch;
    }
    return nullptr;
}

void XmlSaveBatch::take(std::shared_ptr<const TiXmlDocument> doc)
{
    m_doc = std::move(doc);
}

bool XmlSaveBatch::commit()
{
    if (!m_open)
        return false;
    close();
    const bool changed = m_doc && (!m_sameFile || m_doc != m_sameFile->document());
    if (!changed)
        return true;
    if (m_sameFile) {
        m_sameFile->take(m_doc);
        return true;
    }
    return XmlDocument::saveShared(m_path, m_doc);
}

void XmlSaveBatch::close()
{
    if (!m_open)
        return;
    m_open = false;
    // Batches end in the order they were opened, the last first; one ended early stays in the list, closed, until
    // those opened after it end.
    while (t_innermost && !t_innermost->m_open)
        t_innermost = t_innermost->m_outer;
}

} // namespace vuq
