// Tells the program's readers of XML files that one of its own saves replaced a file.
#pragma once

#include <QHash>
#include <QMutex>
#include <QObject>
#include <QString>

namespace vuq {

// One process-wide object. Every failed save is announced with its reason, so that the user can be told.
// Every successful save of the XML store counts up the file's generation and then
// emits fileSaved on the saving thread; a reader that keeps a file parsed compares generations to know
// whether its copy is still the file's content, also when the signal reaches it queued.
class XmlSaveNotice : public QObject
{
    Q_OBJECT
public:
    static XmlSaveNotice *instance();

    // Saves of the file at path (as the store was given it) since the program started.
    quint64 generation(const QString &path) const;
    // Called by the store after it replaced the file.
    void announceSaved(const QString &path);
    // Called by the store when a save failed; the file kept its old content.
    void announceFailed(const QString &path, const QString &error);

Q_SIGNALS:
    void fileSaved(const QString &path);
    // A save of the file at path failed (error: the system's reason); emitted on the saving thread.
    void saveFailed(const QString &path, const QString &error);

private:
    XmlSaveNotice() = default;

    mutable QMutex m_lock;
    QHash<QString, quint64> m_generations;
};

} // namespace vuq
