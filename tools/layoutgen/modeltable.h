// The one table of device models: everything the generated layout files and pictures differ by, but for the
// Enter-key notch and the models with rounded side LEDs, which the keyboard view's rules hold for both.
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
    bool enterShape; // specialEnterKeyShape
    QSize picture; // fixed picture size (the display list's), or empty to fit the layout
};

const QList<ModelRow> &keyboardModels();

// The mouse: its layout file and picture.
extern const char kMouseModel[];
extern const QSize kMousePicture;
