// The generator's table of device models: everything the generated layout files and pictures differ by that the
// program never reads from a table of its own. What the program tells models apart by (the Enter notch, the rounded
// side LEDs, the onboard page widths and special Enter, the fixed keys) is read from data/keyboardmodels.h.
#pragma once

#include <QList>
#include <QSize>

struct ModelRow
{
    const char *model;
    const char *family; // layout family (keytable.cpp); gives the key count and the Enter shape
    int sideLeds; // side LEDs that exist (validStatus 1)
    int sideSlots; // items of the side-LED row: 0 none, else 33, 41, 45, 49 or 50
    bool sideFlagOnly; // sideLightHave 1 although the file has no side-LED row
    bool onboard; // supportOnboard: the model keeps onboard profiles
    // The keyboard file's specialEnterKeyShape, which no reader acts on; not the onboard page's special Enter.
    bool enterShape;
    bool onboardRow07; // the onboard file keeps the international keys' row (no reader uses it)
    // The picture size of a small keyboard outside the display list, or empty to fit the layout; a keyboard of the
    // display list takes the size the list gives it.
    QSize picture;
};

const QList<ModelRow> &keyboardModels();

// The mouse: its layout file and picture.
extern const char kMouseModel[];
extern const QSize kMousePicture;
