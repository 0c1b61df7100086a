// The keys every layout is made of, and the layout families written as rows of keys.
#pragma once

#include <QString>
#include <QStringList>

struct KeyDef
{
    const char *name; // the name used in the family rows
    int dec; // HID usage ID (-10 the Fn key)
    int qtDec; // Windows virtual-key code, -1 when the key has none
    const char *value; // the Character string of the file (UTF-8)
    const char *label; // what the picture shows; nullptr: the value
};

const KeyDef *findKey(const QString &name);

// A family: its key count and six rows of keys (grid rows 0 to 5).
//
// Row syntax, tokens separated by blanks:
//   Name[:w[xh]][^]  a key w units wide (1) and h rows high (1), in the next grid
//                    column, at the current x; ^ lifts it one row (the ISO Enter)
//   @n               continue in grid column n (the columns skipped hold placeholders)
//   xN               continue at x = N units
struct Family
{
    const char *name;
    int keyCount;
    bool isoEnter; // the Enter key spans two rows (an L-shaped key)
    const char *rows[6];
};

const Family *findFamily(const QString &name);

// The on-screen keyboard's rows: a full US keyboard without Fn and right Win.
extern const Family kSoftKeyboardUS;

// Keys of the row no reader uses: the international keys every file carries.
QStringList internationalKeys();
