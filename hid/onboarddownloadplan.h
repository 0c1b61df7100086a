// What an onboard download writes, read from the onboard files: the selected config's two layers for the onboard
// keyboard's key positions. Plain functions of the files and the positions, so a table test drives them without
// the device page.
#pragma once

#include "hid/onboarddownload.h"

#include <QByteArray>
#include <QList>

class xmlInterface;

namespace vuq {

class OnboardFiles;

// The plan for config `configIndex`: for each layer one item per position of `usages` (the onboard keyboard's key
// usages in layout order, 0 for a position without a key). A position's item is the first item of its usage in
// the layer (the Fn marker stands at the keyboard's Fn key, usage -10); a position without one sends nothing. A
// macro key carries its macro's events from the library at macroFilePath.
OnboardDownloadPlan readOnboardDownloadPlan(xmlInterface *xml, const OnboardFiles &files, int configIndex,
    const QList<int> &usages, const QByteArray &macroFilePath);

// The list and both layer files are there and both layers hold the config: a download of anything less would
// blank every key of the keyboard.
bool onboardDownloadSourceReady(xmlInterface *xml, const OnboardFiles &files, int configIndex);

} // namespace vuq
