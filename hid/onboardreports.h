// The onboard download's reports: a key position's 4-byte action, the key-table report (0x18) and the five
// reports (0x19) that write or clear one of the keyboard's macro slots. Plain functions of plain values.
#pragma once

#include "data/macroeventinfo.h"
#include "data/xmlfilelimits.h"
#include "hid/hidreport.h"

#include <QByteArray>
#include <QList>

#include <array>

struct CustomKeyInfo;

// One key position of an onboard layer, in layout order, with what the layer file assigns to its key.
struct OnboardKeyItem
{
    int usage = 0; // 0: the position holds no key
    int kind = -1; // the item's operateType; -1 as well when the layer holds no item for the key
    QByteArray value;
    int mode = 0; // a macro's play mode, 1 to 4
    int repeat = 0; // a macro's repeat count
    QList<MacroEventInfo> macroEvents; // a macro key's events, from the macro library
};

namespace vuq {

constexpr int kOnboardActionSize = 4;
constexpr int kOnboardActionsPerReport = 14;
// The keyboard keeps this many macros, in slots 0 to 9.
constexpr int kOnboardMacroSlots = 10;
constexpr int kOnboardMacroReports = 5;
// Event data goes into packets 0 to 2 only: 50 + 58 + 58 bytes, 41 whole events.
constexpr int kOnboardMacroMaxEvents = 41;
static_assert(kOnboardMacroMaxEvents >= kLargestMacroEvents, "a slot holds every macro the editor makes");
constexpr int kOnboardEventSize = 4;
constexpr int kOnboardMaxDelayMs = 65535;

using OnboardSlotReports = std::array<Report, kOnboardMacroReports>;

// The item of the key with that usage as a layer file holds it (a record read with every field preset to "-1"
// when the file has none); the macro's events are the caller's to add.
OnboardKeyItem onboardDownloadItem(int usage, const CustomKeyInfo &info);

// The four bytes of one key position; macroSlot goes into a macro key's action.
QByteArray onboardKeyAction(const OnboardKeyItem &item, int macroSlot);

// Report `packet` of layer `layer`, holding the actions given (at most 14 of them, 4 bytes each).
Report onboardKeyReport(int layer, int packet, const QByteArray &actions);

// Whether the event has a code in the keyboard's macro format: a step the program plays too (a key event, or a
// left, right or middle button's press or release message).
bool isOnboardMacroEvent(const MacroEventInfo &event);
// The events with a code, 4 bytes each: code, 0x10 for a press plus 0x01 for a mouse event, and the delay
// (clamped to 0..65535) big-endian. Events without a code are left out.
QByteArray onboardMacroEventData(const QList<MacroEventInfo> &events);

// The five reports that write a slot: the header (play mode, data size, repeat count) and the event data in
// packets 0 to 2. Event data beyond 166 bytes is not sent; the caller refuses such a macro before.
OnboardSlotReports onboardMacroSlotReports(int slot, int mode, int repeat, const QByteArray &eventData);
// The five reports that clear a slot: every payload empty.
OnboardSlotReports onboardClearedSlotReports(int slot);

} // namespace vuq
