/*
 * Makes fresh random marks for macro events, cut from new UUIDs.
 */
#include "data/macroeventinfo.h"

#include <QUuid>

namespace vuq {

QByteArray newMacroEventMark()
{
    return QUuid::createUuid().toByteArray(QUuid::Id128).left(macroMarkLength);
}

} // namespace vuq
