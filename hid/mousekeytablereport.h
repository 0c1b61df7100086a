// The mouse's button table (command 0x47): one button's entry, built from its assignment, in the reports that
// carry it. Pure functions of the stored texts.
#pragma once

#include "hid/hidreport.h"

#include <QByteArray>
#include <QList>

struct CustomKeyInfo;
struct MacroEventInfo;

namespace vuq {

// The table entry a button of the mouse picture owns (byte 2 of every report), by the button's index 0 to 7;
// 0xFF (the left button, which keeps its function) for any other index.
int mouseKeyTableSlot(int buttonIndex);

// The first byte of the entry by the assignment's kind: 3 remap and multimedia, 5 macro, 4 key combination,
// 1 mouse function (3 for the wheel), 0 disable; -1 for the kinds the mouse does not carry out itself.
int mouseKeyTableAction(const CustomKeyInfo &info);

// A macro holds at most this many events in the table; the entry has room for 202 event bytes.
constexpr int kMouseMacroMaxEvents = 50;
constexpr int kMouseMacroMaxDelay = 0xFFFF;

// Four bytes per event: code (key usage, or 1 left, 2 right, 4 middle button; 0 for anything the mouse cannot
// play, the wheel among it), flags (0x10 pressed, 0x01 a mouse button), the delay high and low byte (clamped to
// 65535 ms). Events past kMouseMacroMaxEvents are left out.
QByteArray mouseMacroEventBytes(const QList<MacroEventInfo> &events);

// What one save sends: the reports in order. A macro's reports (its chunks and the end report) are each
// written only after the mouse confirmed the one before, or after a short wait.
struct MouseKeyTableTransfer
{
    QList<Report> reports;
    bool macro = false;
};

// The reports for the assignment on the button with this slot; no reports for a kind the mouse does not carry
// out. `macroEvents` are the events of the macro the assignment names (not read for other kinds).
MouseKeyTableTransfer buildMouseKeyTableTransfer(
    int slot, const CustomKeyInfo &info, const QList<MacroEventInfo> &macroEvents);

// The report that ends a macro's entry: slot, FF FF, 0x3A, action 5.
Report buildMouseKeyTableEndReport(int slot);

} // namespace vuq
