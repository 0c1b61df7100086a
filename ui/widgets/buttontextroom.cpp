#include "ui/widgets/buttontextroom.h"

#include <QFontMetrics>
#include <QPushButton>
#include <QVariant>

namespace vuq {

namespace {

// The form's own minimum width, kept the first time the button is fitted.
const char FormMinimumWidth[] = "vuqFormMinimumWidth";

} // namespace

void keepTextRoom(const QList<QPushButton *> &buttons)
{
    for (QPushButton *button : buttons) {
        if (!button->property(FormMinimumWidth).isValid())
            button->setProperty(FormMinimumWidth, button->minimumWidth());
        // The style sheet's font applies from the polish on.
        button->ensurePolished();
        QString text = button->text();
        text.remove(QLatin1Char('&'));
        const int needed = button->fontMetrics().horizontalAdvance(text) + 2 * ButtonTextMargin;
        button->setMinimumWidth(qMax(button->property(FormMinimumWidth).toInt(), needed));
    }
}

} // namespace vuq
