// Reading what a user sees on a drawn widget: the contrast of each shown text against the ground it stands on.
#pragma once

#include "ui/widgets/themetemplate.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QRect>
#include <QString>

class QWidget;

namespace vuqtest {

// What a text widget shows, measured on the page's picture: the contrast of its strongest pixel against the colour
// most of its area has (the ground the text stands on).
struct Reading
{
    QString name;
    double contrast = 1;
    QColor ground;
    QColor strongest;
    QString describe() const;
};

Reading readArea(const QImage &picture, const QRect &area, const QString &name);

// The part of a text widget where its text is drawn, in its own coordinates: a radio button's or check box's
// indicator and a combo box's arrow are left out.
QRect textArea(QWidget *widget);

// Every shown label, button and combo box below root with a text, read on the picture of page.
QList<Reading> readTexts(QWidget *page, const QImage &picture, QWidget *root);

// The readings below the floor, described and joined; empty when every one reads.
QString weakReadings(const QList<Reading> &readings, double floor = vuq::kBodyTextContrast);

// A data column "theme" with the rows "dark" (0) and "light" (1).
void addThemeRows();
// The built-in themes are numbered 0 to kBuiltInThemeCount - 1: dark, light, blue, pink and other.
constexpr int kBuiltInThemeCount = 5;
// A data column "theme" with a row for every built-in theme.
void addAllThemeRows();
// The name of a built-in theme's row.
const char *themeName(int theme);

// In the program a page stands on the main window: the theme's window colour shows where the page draws no ground.
void standOnMainWindow(QWidget *page);

} // namespace vuqtest
