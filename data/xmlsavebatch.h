// Several changes of one file by the XML store, written to the file as one save.
#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

class TiXmlDocument;

namespace vuq {

// While a batch lives, the XML store's operations on its file made on this thread read and change a copy held in
// memory, and commit() writes that copy in one save. The file so holds either what it held before or every change of
// the batch: a batch that goes without commit() (one of its operations failed) writes nothing. Other threads read the
// file as it is on disk meanwhile. A batch opened for a file that an outer batch of this thread already holds works
// on the outer batch's copy and commits into it.
class XmlSaveBatch
{
public:
    // path as the store takes it (the local 8-bit encoding).
    explicit XmlSaveBatch(const QByteArray &path);
    ~XmlSaveBatch();
    XmlSaveBatch(const XmlSaveBatch &) = delete;
    XmlSaveBatch &operator=(const XmlSaveBatch &) = delete;

    // Writes the changes, nothing when there were none, and ends the batch: later operations go to the file again.
    // False when the save failed; the file then stays as it was.
    [[nodiscard]] bool commit();

    // For the store's documents: the open batch of this thread that holds path, or nullptr.
    static XmlSaveBatch *openFor(const QString &path);
    // The file as the batch's changes have left it; nullptr until the first change.
    std::shared_ptr<const TiXmlDocument> document() const { return m_doc; }
    // A save of the file inside the batch: doc is what the file is to hold.
    void take(std::shared_ptr<const TiXmlDocument> doc);

private:
    void close();

    QString m_path;
    std::shared_ptr<const TiXmlDocument> m_doc;
    XmlSaveBatch *m_outer = nullptr; // the batch opened before this one on this thread
    XmlSaveBatch *m_sameFile = nullptr; // the outer batch that holds the same file, which this one commits into
    bool m_open = true;
};

} // namespace vuq
