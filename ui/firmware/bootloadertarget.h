// Which boot loader a firmware upgrade may write: plain decisions on the boot-loader paths on the bus. Both
// built-in images are for one chip family, so a boot loader of another keyboard would take the image.
#pragma once

#include <QString>
#include <QStringList>

namespace vuq {

struct BootLoaderTarget
{
    enum Verdict {
        Write, // `path` is the keyboard's own boot loader
        Wait, // no boot loader that may be its own is on the bus (yet)
        KeyboardAnswers, // boot loaders showed up while the keyboard still answers: none of them is its own
        SeveralCandidates, // more than one boot loader may be its own: none is written
    };
    Verdict verdict = Wait;
    QString path;
};

// A keyboard told to restart in its boot loader. `excluded` holds the boot loaders that were on the bus before it
// was told, and those seen while it still answered; its own is one that appeared after it left application mode.
BootLoaderTarget restartedKeyboardTarget(const QStringList &excluded, const QStringList &present, bool keyboardLeft);

// A keyboard that waits in its boot loader already (an upgrade that did not finish): it is the boot loader on the
// bus only when there is exactly one.
BootLoaderTarget waitingKeyboardTarget(const QStringList &present);

} // namespace vuq
