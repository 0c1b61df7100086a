// The one way the program writes a file of its own anew: whole, or not at all.
#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

namespace vuq {

// Writes a file's new bytes into a temporary file beside it and renames that over it once every byte is on the
// disk, so that at every instant the file is the old one or the whole new one:
// - the temporary lies in the folder of the file (of its target when the file is a symbolic link, so that the link
//   stays a link), named ".<file name>.vuq-write-" and twelve letters or digits; nothing else makes such names, so
//   one found at a start is a write that was never finished (isOwnTemporary) and may go;
// - it is created anew (never opened if it exists), every write is checked, it is flushed to the disk, read back
//   and compared with the bytes, and only then renamed over the file;
// - it gets the permissions of the old file (none added), or the owner's read and write permissions for a new file;
//   a file without the owner's write permission is not replaced: the user made it read-only;
// - a write that fails or is cut (a full disk, the size limit of a shell's `ulimit -f` when SIGXFSZ is ignored)
//   removes the temporary and leaves the old file; the reason is the system's, as the file functions word it.
// A reader that tells files apart by their size and time to the millisecond (Qt's settings reader) sees the new
// file as another one: its time is at least a millisecond after the old one's.
class WholeFileWriter
{
public:
    // The steps of a write, in order, where a test may stop it (setStepHook).
    enum class Step {
        TemporaryMade,
        HalfWritten,
        Flushed,
        ReadBack,
        Renamed,
    };

    // True once the file at path holds the bytes; otherwise the old file (or none) stays, with the reason.
    static bool write(const QString &path, const QByteArray &bytes, QString *reason = nullptr);

    // Whether a file name is one that only this writer gives its temporaries.
    static bool isOwnTemporary(const QString &fileName);
    // Whether a file name is this writer's temporary for the file named targetName.
    static bool isOwnTemporaryOf(const QString &fileName, const QString &targetName);

    // The file a write at path replaces: the target of a symbolic link (followed to the end), else path itself.
    // Empty when path is a link to nothing or a loop of links.
    static QString replacedFile(const QString &path);

    // For tests only: called at each step of every write, on the writing thread; an empty hook removes it.
    static void setStepHook(std::function<void(Step)> hook);
};

} // namespace vuq
