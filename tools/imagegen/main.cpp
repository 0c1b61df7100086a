// Renders the program's placeholder icons and pictures from a list file and
// writes a .qrc that names them.
//
// Usage: vuq-imagegen <list file> <output folder> <qrc file>
//
// Each non-empty line of the list that does not start with '#':
//   <path below ":/"> <width>x<height> <style> [label words...]
// Styles:
//   icon      rounded tile with the label's initials
//   bg        soft diagonal gradient, for backgrounds
//   glyph:<g> a drawn symbol: close min max restore left right up down check
//             plus minus menu tray search arrow dot logo qr knob, and the indicators
//             box (an empty square), boxcheck (a filled square with a tick),
//             ring (an empty circle), ringdot (a circle round a filled dot)
//   darkglyph:<g> the same symbol in dark strokes, for light and mid-tone backgrounds
//   lightglyph:<g> the same symbol in white strokes, for coloured mid-tone backgrounds
//             (the indicators of darkglyph and lightglyph are drawn in the dark or the white marks)
// The state suffix of the file name (Def, Sel, Hover, Press, Dis) shades the
// picture so that the states of one button can be told apart.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QTextStream>
#include <cstdio>

namespace {

struct Entry
{
    QString path;
    QSize size;
    QString style;
    QString label;
};

// The indicators' stroke, the grey of one that is off and the blue of one that is on: each reads on the dark and
// the light theme's backgrounds alike (3:1 or better on both).
constexpr qreal kIndicatorStroke = 1.5;
const QColor kIndicatorOff(128, 128, 132);
const QColor kIndicatorOn(0, 120, 215);
// The marks of the indicators for coloured grounds where neither of those reads (ui/widgets/readableonground.cpp
// chooses between the sets by these colours).
const QColor kLightMarks(255, 255, 255);
const QColor kDarkMarks(30, 30, 35);
// The face of a slider's handle, inside its dark ring.
const QColor kKnobFace(245, 245, 248);

bool isIndicator(const QString &glyph)
{
    return glyph == QLatin1String("box") || glyph == QLatin1String("boxcheck") || glyph == QLatin1String("ring")
        || glyph == QLatin1String("ringdot");
}

QColor baseColour(const QString &key)
{
    // A stable hue per name so that icons of one family keep their colour.
    const uint hash = qHash(key);
    return QColor::fromHsv(int(hash % 360), 150, 210);
}

QString stateOf(const QString &path)
{
    const QString stem = QFileInfo(path).completeBaseName();
    for (const char *state : { "Hover", "Press", "Sel", "Def", "Dis" }) {
        if (stem.endsWith(QLatin1String(state), Qt::CaseInsensitive))
            return QLatin1String(state);
    }
    return QString();
}

QColor shade(QColor c, const QString &state)
{
    // A selected picture stands out from its neighbours; a pressed one sinks in.
    if (state == QLatin1String("Sel"))
        return QColor::fromHsv(c.hsvHue(), qMin(255, c.hsvSaturation() + 40), qMin(255, c.value() + 35));
    if (state == QLatin1String("Press"))
        return c.darker(130);
    if (state == QLatin1String("Hover"))
        return c.lighter(120);
    if (state == QLatin1String("Dis"))
        return QColor(150, 150, 150);
    return c;
}

QString initials(const QString &label, const QString &path)
{
    QString text = label;
    if (text.isEmpty()) {
        text = QFileInfo(path).completeBaseName();
        const QString state = stateOf(path);
        if (!state.isEmpty())
            text.chop(state.size());
    }
    QString out;
    for (const QString &word : text.split(QRegExp(QStringLiteral("[\\s_\\-]+")), Qt::SkipEmptyParts)) {
        out += word.at(0).toUpper();
        if (out.size() == 2)
            break;
    }
    if (out.size() < 2 && text.size() > 1 && label.isEmpty())
        out = text.left(2);
    return out;
}

void drawGlyph(QPainter &p, const QString &glyph, const QRectF &r, const QColor &fg)
{
    QPen pen(fg, qMax(1.5, r.width() / 10.0), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    const QRectF g = r.adjusted(r.width() * 0.25, r.height() * 0.25, -r.width() * 0.25, -r.height() * 0.25);
    const QPointF c = g.center();
    if (glyph == QLatin1String("close")) {
        p.drawLine(g.topLeft(), g.bottomRight());
        p.drawLine(g.topRight(), g.bottomLeft());
    } else if (glyph == QLatin1String("min") || glyph == QLatin1String("minus")) {
        p.drawLine(QPointF(g.left(), c.y()), QPointF(g.right(), c.y()));
    } else if (glyph == QLatin1String("max")) {
        p.drawRect(g);
    } else if (glyph == QLatin1String("restore")) {
        const qreal d = g.width() / 4;
        p.drawRect(g.adjusted(0, d, -d, 0));
        p.drawPolyline(QPolygonF({ QPointF(g.left() + d, g.top() + d), QPointF(g.left() + d, g.top()), g.topRight(),
            QPointF(g.right(), g.bottom() - d), QPointF(g.right() - d, g.bottom() - d) }));
    } else if (glyph == QLatin1String("plus")) {
        p.drawLine(QPointF(g.left(), c.y()), QPointF(g.right(), c.y()));
        p.drawLine(QPointF(c.x(), g.top()), QPointF(c.x(), g.bottom()));
    } else if (glyph == QLatin1String("check")) {
        p.drawPolyline(
            QPolygonF({ QPointF(g.left(), c.y()), QPointF(g.left() + g.width() * 0.4, g.bottom()), g.topRight() }));
    } else if (glyph == QLatin1String("left") || glyph == QLatin1String("right") || glyph == QLatin1String("up")
        || glyph == QLatin1String("down") || glyph == QLatin1String("arrow")) {
        QPolygonF tri;
        if (glyph == QLatin1String("left"))
            tri << g.topRight() << QPointF(g.left(), c.y()) << g.bottomRight();
        else if (glyph == QLatin1String("up"))
            tri << g.bottomLeft() << QPointF(c.x(), g.top()) << g.bottomRight();
        else if (glyph == QLatin1String("down"))
            tri << g.topLeft() << QPointF(c.x(), g.bottom()) << g.topRight();
        else
            tri << g.topLeft() << QPointF(g.right(), c.y()) << g.bottomLeft();
        p.setBrush(fg);
        p.drawPolygon(tri);
    } else if (glyph == QLatin1String("menu")) {
        for (int i = 0; i < 3; ++i) {
            const qreal y = g.top() + g.height() * i / 2.0;
            p.drawLine(QPointF(g.left(), y), QPointF(g.right(), y));
        }
    } else if (glyph == QLatin1String("search")) {
        p.drawEllipse(QRectF(g.topLeft(), g.size() * 0.7));
        p.drawLine(g.topLeft() + QPointF(g.width() * 0.6, g.height() * 0.6), g.bottomRight());
    } else if (glyph == QLatin1String("dot")) {
        p.setBrush(fg);
        p.drawEllipse(c, g.width() / 4, g.height() / 4);
    } else if (glyph == QLatin1String("box") || glyph == QLatin1String("boxcheck")) {
        // A check box: the outline alone when off; filled and ticked when on, so the two never look alike.
        pen.setWidthF(kIndicatorStroke);
        p.setPen(pen);
        const QRectF box = r.adjusted(1, 1, -1, -1);
        if (glyph == QLatin1String("box")) {
            p.drawRoundedRect(box, 2, 2);
            return;
        }
        p.setBrush(fg);
        p.drawRoundedRect(box, 2, 2);
        // The tick stands out from the fill: dark on a light fill, white on any other.
        const QColor tick = fg.lightness() > 200 ? kDarkMarks : QColor(Qt::white);
        p.setPen(QPen(tick, kIndicatorStroke, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        const QRectF t = box.adjusted(box.width() * 0.2, box.height() * 0.25, -box.width() * 0.2, -box.height() * 0.25);
        p.drawPolyline(QPolygonF(
            { QPointF(t.left(), t.center().y()), QPointF(t.left() + t.width() * 0.4, t.bottom()), t.topRight() }));
    } else if (glyph == QLatin1String("ring") || glyph == QLatin1String("ringdot")) {
        // A radio button: an empty circle when off, the circle round a filled dot when on.
        pen.setWidthF(kIndicatorStroke);
        p.setPen(pen);
        const qreal radius = qMin(r.width(), r.height()) / 2 - 1;
        p.drawEllipse(r.center(), radius, radius);
        if (glyph == QLatin1String("ringdot")) {
            p.setPen(Qt::NoPen);
            p.setBrush(fg);
            p.drawEllipse(r.center(), radius / 2, radius / 2);
        }
    } else if (glyph == QLatin1String("tray") || glyph == QLatin1String("logo")) {
        // A small keyboard: the program's own mark. The logo stands on every theme's title bar, light or dark: its
        // light strokes lie on a dark outline.
        const QRectF body = g.adjusted(-g.width() * 0.2, g.height() * 0.1, g.width() * 0.2, -g.height() * 0.1);
        const auto drawKeyboard = [&](const QColor &colour, qreal widen) {
            QPen stroke(colour, pen.widthF() + widen, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
            p.setPen(stroke);
            p.drawRoundedRect(body, 2, 2);
            stroke.setWidthF(pen.widthF() * 0.6 + widen);
            p.setPen(stroke);
            for (int row = 1; row < 3; ++row) {
                const qreal y = body.top() + body.height() * row / 3.0;
                for (int col = 1; col < 5; ++col) {
                    const qreal x = body.left() + body.width() * col / 5.0;
                    p.drawPoint(QPointF(x, y));
                }
            }
        };
        if (glyph == QLatin1String("logo"))
            drawKeyboard(kDarkMarks, pen.widthF());
        drawKeyboard(fg, 0);
    } else if (glyph == QLatin1String("knob")) {
        // A slider's handle: a light disc in a dark ring, which shows on light and dark grounds alike.
        const qreal ring = qMax(1.5, r.width() / 10.0);
        p.setPen(QPen(kDarkMarks, ring));
        p.setBrush(kKnobFace);
        p.drawEllipse(r.adjusted(ring / 2, ring / 2, -ring / 2, -ring / 2));
    } else if (glyph == QLatin1String("qr")) {
        // A recognisable but meaningless code pattern.
        p.setPen(Qt::NoPen);
        p.setBrush(fg);
        const int cells = 21;
        const qreal s = qMin(r.width(), r.height()) * 0.9 / cells;
        const QPointF o = r.center() - QPointF(s * cells / 2, s * cells / 2);
        for (int y = 0; y < cells; ++y) {
            for (int x = 0; x < cells; ++x) {
                const bool finder = (x < 7 && y < 7) || (x >= cells - 7 && y < 7) || (x < 7 && y >= cells - 7);
                bool on;
                if (finder) {
                    const int fx = x < 7 ? x : x - (cells - 7);
                    const int fy = y < 7 ? y : y - (cells - 7);
                    on = fx == 0 || fy == 0 || fx == 6 || fy == 6 || (fx >= 2 && fx <= 4 && fy >= 2 && fy <= 4);
                } else {
                    on = ((x * 7 + y * 13 + x * y) % 5) < 2;
                }
                if (on)
                    p.drawRect(QRectF(o.x() + x * s, o.y() + y * s, s, s));
            }
        }
    }
}

QImage render(const Entry &e)
{
    QImage img(e.size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QString state = stateOf(e.path);
    const QRectF r(0.5, 0.5, e.size.width() - 1.0, e.size.height() - 1.0);

    if (e.style == QLatin1String("bg")) {
        QLinearGradient grad(r.topLeft(), r.bottomRight());
        const QColor c = baseColour(e.path);
        grad.setColorAt(0, c.darker(260));
        grad.setColorAt(1, c.darker(180));
        p.fillRect(r, grad);
    } else if (e.style.startsWith(QLatin1String("glyph:")) || e.style.startsWith(QLatin1String("darkglyph:"))
        || e.style.startsWith(QLatin1String("lightglyph:"))) {
        const bool dark = e.style.startsWith(QLatin1String("darkglyph:"));
        const bool light = e.style.startsWith(QLatin1String("lightglyph:"));
        const QString glyph = e.style.mid(e.style.indexOf(QLatin1Char(':')) + 1);
        const bool active
            = state == QLatin1String("Hover") || state == QLatin1String("Sel") || state == QLatin1String("Press");
        // The dark strokes, at rest and active, still read at 3:1 on the mid-blue panels of the blue theme.
        QColor fg = shade(dark ? QColor(30, 30, 35) : QColor(200, 200, 205), state);
        if (active)
            fg = dark ? QColor(0, 35, 90) : shade(QColor(0, 190, 255), state);
        if (light)
            fg = kLightMarks;
        if (isIndicator(glyph))
            fg = light ? kLightMarks : dark ? kDarkMarks : active ? kIndicatorOn : kIndicatorOff;
        if (glyph == QLatin1String("qr")) {
            p.fillRect(r, Qt::white);
            fg = Qt::black;
        }
        drawGlyph(p, glyph, r, fg);
    } else {
        const QColor c = shade(baseColour(e.label.isEmpty() ? QFileInfo(e.path).path() : e.label), state);
        const qreal radius = qMin(r.width(), r.height()) / 5.0;
        QLinearGradient grad(r.topLeft(), r.bottomLeft());
        grad.setColorAt(0, c.lighter(115));
        grad.setColorAt(1, c.darker(115));
        // The selected tile also gets a white rim inside a dark one, so that it reads as chosen on the dark and the
        // light themes alike.
        const bool selected = state == QLatin1String("Sel");
        p.setPen(QPen(selected ? QColor(0, 0, 0, 200) : c.darker(150), 1));
        p.setBrush(grad);
        p.drawRoundedRect(r, radius, radius);
        if (selected) {
            const qreal rim = qMax(1.5, r.width() / 16.0);
            p.setPen(QPen(QColor(255, 255, 255, 230), rim));
            p.setBrush(Qt::NoBrush);
            const qreal inset = 0.5 + rim / 2;
            p.drawRoundedRect(r.adjusted(inset, inset, -inset, -inset), radius - inset / 2, radius - inset / 2);
        }
        const QString text = initials(e.label, e.path);
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setBold(true);
        font.setPixelSize(qMax(6, int(qMin(r.width() / qMax(1, text.size()) * 0.9, r.height() * 0.55))));
        p.setFont(font);
        p.setPen(Qt::white);
        p.drawText(r, Qt::AlignCenter, text);
    }
    return img;
}

bool parse(const QString &line, Entry *e)
{
    const QStringList parts = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (parts.size() < 3)
        return false;
    const QStringList wh = parts.at(1).split(QLatin1Char('x'));
    if (wh.size() != 2)
        return false;
    bool okW = false, okH = false;
    e->path = parts.at(0);
    e->size = QSize(wh.at(0).toInt(&okW), wh.at(1).toInt(&okH));
    e->style = parts.at(2);
    e->label = parts.mid(3).join(QLatin1Char(' '));
    return okW && okH && e->size.width() > 0 && e->size.height() > 0;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: vuq-imagegen <list> <output folder> <qrc file>\n");
        return 2;
    }
    QFile list(QString::fromLocal8Bit(argv[1]));
    if (!list.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    const QDir out(QString::fromLocal8Bit(argv[2]));
    QStringList paths;
    QHash<QString, QString> seen;
    int lineNo = 0;
    QTextStream in(&list);
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        ++lineNo;
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        Entry e;
        if (!parse(line, &e)) {
            std::fprintf(stderr, "%s:%d: cannot parse \"%s\"\n", argv[1], lineNo, qPrintable(line));
            return 1;
        }
        // Branches merged as a union may bring the same line twice.
        if (seen.contains(e.path)) {
            if (seen.value(e.path) != line) {
                std::fprintf(
                    stderr, "%s:%d: %s is listed twice with different drawings\n", argv[1], lineNo, qPrintable(e.path));
                return 1;
            }
            continue;
        }
        seen.insert(e.path, line);
        const QString target = out.filePath(e.path);
        QDir().mkpath(QFileInfo(target).path());
        if (!render(e).save(target, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(target));
            return 1;
        }
        paths << e.path;
    }

    QFile qrc(QString::fromLocal8Bit(argv[3]));
    if (!qrc.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        return 1;
    QTextStream q(&qrc);
    q << "<RCC>\n    <qresource prefix=\"/\">\n";
    for (const QString &p : paths)
        q << "        <file alias=\"" << p << "\">" << out.filePath(p) << "</file>\n";
    q << "    </qresource>\n</RCC>\n";
    return 0;
}
