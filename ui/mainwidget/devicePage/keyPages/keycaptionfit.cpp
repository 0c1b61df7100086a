// Keycap short forms and the fitting of a key's name to its key.
#include "ui/mainwidget/devicePage/keyPages/keycaptionfit.h"

#include <QFontMetrics>

namespace vuq {

namespace {

struct ShortForms
{
    const char *name;
    const char *forms; // '|'-separated, longest first
};

// The legends printed on keycaps where the name is too long for the key.
const ShortForms KeycapShortForms[] = {
    { "Print Screen", "PrtSc" },
    { "PrtSc", "PrtSc" },
    { "Scroll Lock", "ScrLk" },
    { "ScrLk", "ScrLk" },
    { "Pause", "Pause" },
    { "Pause/Break", "Pause" },
    { "Insert", "Ins" },
    { "Delete", "Del" },
    { "Home", "Home" },
    { "Page Up", "PgUp" },
    { "Page Down", "PgDn" },
    { "Num Lock", "NumLk|Num" },
    { "Caps Lock", "Caps" },
    { "Backspace", "Bksp" },
    { "Escape", "Esc" },
    { "Enter", "Enter" },
    { "Num Enter", "Enter|Ent" },
    { "Win/Command", "Win/Cmd|Win" },
    { "Alt/Option", "Alt/Opt|Alt" },
    { "Down", "Down" },
    { "Right", "Right" },
    { "Left", "Left" },
};

constexpr int StretchStep = 5;

bool fits(const QFont &font, const QString &text, int room)
{
    return QFontMetrics(font).horizontalAdvance(text) <= room;
}

} // namespace

QStringList keyCaptionForms(const QString &name)
{
    QStringList forms { name };
    for (const ShortForms &entry : KeycapShortForms) {
        if (name == QLatin1String(entry.name)) {
            for (const QString &form : QString::fromLatin1(entry.forms).split(QLatin1Char('|')))
                if (!forms.contains(form))
                    forms << form;
            break;
        }
    }
    return forms;
}

FittedKeyCaption fitKeyCaption(const QFont &font, const QString &name, int room)
{
    const QStringList forms = keyCaptionForms(name);
    for (const QString &form : forms)
        if (fits(font, form, room))
            return { form, 100, form == name };
    // A short legend set condensed reads better than a cut one; the letters keep their height.
    for (int stretch = 100 - StretchStep; stretch >= MinimumKeyCaptionStretch; stretch -= StretchStep) {
        QFont condensed(font);
        condensed.setStretch(stretch);
        for (const QString &form : forms)
            if (fits(condensed, form, room))
                return { form, stretch, form == name };
    }
    const QString shown = QFontMetrics(font).elidedText(forms.last(), Qt::ElideRight, room);
    return { shown, 100, shown == name };
}

} // namespace vuq
