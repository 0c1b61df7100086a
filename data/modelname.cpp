/*
 * Tells whether a model name from the device may stand as one file name.
 */
#include "data/modelname.h"

namespace vuq {

bool isPlainModelName(const QString &model)
{
    return !model.isEmpty() && !model.contains(QLatin1Char('/')) && !model.contains(QLatin1Char('\\'))
        && !model.contains(QChar(0));
}

} // namespace vuq
