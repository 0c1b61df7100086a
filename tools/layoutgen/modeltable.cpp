/*
 * Holds the generator's table of models as one list built once, plus the mouse's model name and
 * picture size. keyboardModels() builds its rows on the first call into a function-local static
 * and returns a reference to it. Every caller therefore reads the same list, and the reference
 * stays valid until the program ends. Each row fills the ModelRow fields in declaration order, as
 * the column line inside the table names them.
 */
#include "modeltable.h"

// The header's extern declaration gives this const array external linkage; without it a
// namespace-scope const would stay internal to this file and the header's name would not link.
const char kMouseModel[] = "Kq9";
// The mouse picture's size, 120 wide by 216 high, linked through the header's extern declaration
// just like kMouseModel.
const QSize kMousePicture(120, 216);

namespace {

// A default QSize is invalid (-1 by -1), so isEmpty() holds for it: this is the empty picture size
// that ModelRow takes to mean fitting the picture to the layout. The unnamed namespace keeps it
// private to this file.
const QSize kFit;

} // namespace

// In every row the side LEDs never outnumber the side slots, and a row with 0 slots has 0 side
// LEDs. Kbx074 is the only row with sideFlagOnly, and it has no slots. Only Kbx101 sets
// enterShape, only Kbx055 and Kbx068 set onboardRow07 (both with onboard set), and only Kbx005 and
// Kbx060 give a picture size of their own; every other row uses kFit. Rows run in ascending order
// of model name.
const QList<ModelRow> &keyboardModels()
{
    // clang-format off
    static const QList<ModelRow> rows = {
        // model              family side slots flagOnly onboard shape row07  picture
        {"Kb82",              "98",   6, 33, false, true,  false, false, kFit},
        {"Kbx004QQQQQ",       "87",  41, 41, false, true,  false, false, kFit},
        {"Kbx005QQQQ",        "34",   0,  0, false, true,  false, false, QSize(245, 210)},
        {"Kbx010QQQ",         "104",  0,  0, false, true,  false, false, kFit},
        {"Kbx012QQQQQ",       "87",   0,  0, false, true,  false, false, kFit},
        {"Kbx014QQQ",         "87",   0,  0, false, true,  false, false, kFit},
        {"Kbx015QQQQQ",       "87",   0,  0, false, true,  false, false, kFit},
        {"Kbx017QQQQQ",       "104",  0,  0, false, true,  false, false, kFit},
        {"Kbx019QQQ",         "108",  0,  0, false, true,  false, false, kFit},
        {"Kbx020QQQQQ",       "104",  0,  0, false, true,  false, false, kFit},
        {"Kbx022QQ",          "88",  16, 33, false, false, false, false, kFit},
        {"Kbx023QQQQ",        "105", 16, 33, false, false, false, false, kFit},
        {"Kbx024QQQ",         "61",   0,  0, false, true,  false, false, kFit},
        {"Kbx025QQQ",         "62",  14, 33, false, false, false, false, kFit},
        {"Kbx027QQQQ",        "104",  0,  0, false, false, false, false, kFit},
        {"Kbx028QQQQ",        "104",  0,  0, false, false, false, false, kFit},
        {"Kbx029Q",           "104",  0,  0, false, false, false, false, kFit},
        {"Kbx032QQQQQQ",      "105",  0,  0, false, false, false, false, kFit},
        {"Kbx033QQQQ",        "87",   0,  0, false, false, false, false, kFit},
        {"Kbx034QQQ",         "88",   0,  0, false, false, false, false, kFit},
        {"Kbx039QQQ",         "88",  14, 33, false, false, false, false, kFit},
        {"Kbx040Q",           "87",   0,  0, false, true,  false, false, kFit},
        {"Kbx041QQQQ",        "87",   0,  0, false, false, false, false, kFit},
        {"Kbx042QQ",          "68",   0,  0, false, false, false, false, kFit},
        {"Kbx046Q",           "87",   0,  0, false, true,  false, false, kFit},
        {"Kbx048QQQ",         "87",   3, 33, false, false, false, false, kFit},
        {"Kbx049QQQQQQQ",     "88",   3, 33, false, true,  false, false, kFit},
        {"Kbx050QQQQQ",       "87",   3, 33, false, true,  false, false, kFit},
        {"Kbx051QQQQQQQ",     "88",   3, 33, false, true,  false, false, kFit},
        {"Kbx052QQQQQ",       "88",   3, 33, false, false, false, false, kFit},
        {"Kbx053QQQQQ",       "88",   3, 33, false, false, false, false, kFit},
        {"Kbx054Q",           "104",  0,  0, false, true,  false, false, kFit},
        {"Kbx055Q",           "104",  0,  0, false, true,  false, true,  kFit},
        {"Kbx056QQQ",         "98",   0,  0, false, true,  false, false, kFit},
        {"Kbx057QQQQQ",       "88",   0,  0, false, true,  false, false, kFit},
        {"Kbx058QQQQQ",       "88",   0,  0, false, true,  false, false, kFit},
        {"Kbx059Q",           "87",   0,  0, false, true,  false, false, kFit},
        {"Kbx060",            "21",  23, 33, false, true,  false, false, QSize(145, 210)},
        {"Kbx062QQQQ",        "104",  0,  0, false, false, false, false, kFit},
        {"Kbx063Q",           "104", 14, 33, false, false, false, false, kFit},
        {"Kbx064QQQQQQQQ",    "104", 33, 33, false, true,  false, false, kFit},
        {"Kbx065Q",           "65",  14, 33, false, false, false, false, kFit},
        {"Kbx068QQQQ",        "68",   0,  0, false, true,  false, true,  kFit},
        {"Kbx072Q",           "98",  50, 50, false, true,  false, false, kFit},
        {"Kbx074QQQQ",        "104",  0,  0, true,  true,  false, false, kFit},
        {"Kbx075QQQQ",        "87",   0,  0, false, true,  false, false, kFit},
        {"Kbx076Q",           "108", 49, 49, false, false, false, false, kFit},
        {"Kbx077",            "87",  50, 50, false, true,  false, false, kFit},
        {"Kbx078QQ",          "104",  0,  0, false, true,  false, false, kFit},
        {"Kbx079QQQ",         "98",   0,  0, false, true,  false, false, kFit},
        {"Kbx080QQQQQQ",      "104",  0,  0, false, true,  false, false, kFit},
        {"Kbx081Q",           "87",   0,  0, false, true,  false, false, kFit},
        {"Kbx083QQQQQ",       "84",  33, 33, false, true,  false, false, kFit},
        {"Kbx086QQQQQQQQ",    "105",  0,  0, false, false, false, false, kFit},
        {"Kbx092QQQQQ",       "98",   0,  0, false, true,  false, false, kFit},
        {"Kbx093QQQQQQ",      "104", 45, 45, false, false, false, false, kFit},
        {"Kbx094QQQ",         "108", 45, 45, false, false, false, false, kFit},
        {"Kbx096QQQQ",        "98",   0,  0, false, true,  false, false, kFit},
        {"Kbx098QQ",          "98",   0,  0, false, true,  false, false, kFit},
        {"Kbx101QQQ",         "88",   0,  0, false, true,  true,  false, kFit},
        {"Kbx105QQQQQQQQQ",   "62",   0,  0, false, false, false, false, kFit},
    };
    // clang-format on
    return rows;
}
