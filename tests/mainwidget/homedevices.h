// Device records and the settings store as the home page tests need them.
#pragma once

#include "data/ddatamanager.h"
#include "hid/hidstructinfo.h"
#include "ui/mainwidget/devicePage/ddevicelistitem.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QList>
#include <QScrollArea>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

#include <cstring>

namespace hometest {

// What keeps an entry of the device strip from being shown whole: lying outside the strip, or a label of it cut.
inline QStringList entryNotWhole(const QScrollArea *strip, const DDeviceListItem *entry)
{
    QStringList problems;
    const QRect shown(entry->mapTo(strip->viewport(), QPoint()), entry->size());
    if (!strip->viewport()->rect().contains(shown))
        problems << entry->getHidPath()
                + QStringLiteral(" lies outside the strip (%1 to %2 of %3: %4)")
                      .arg(shown.left())
                      .arg(shown.right())
                      .arg(strip->viewport()->width())
                      .arg(entry->shownDeviceName());
    for (const QLabel *label : entry->findChildren<QLabel *>())
        if (label->isVisibleTo(entry)
            && label->fontMetrics().horizontalAdvance(label->text()) > label->contentsRect().width())
            problems << entry->getHidPath() + QStringLiteral(" cuts ") + label->text();
    return problems;
}

template <size_t N> void setField(char (&field)[N], const QByteArray &text)
{
    std::memset(field, 0, N);
    std::memcpy(field, text.constData(), std::min(static_cast<size_t>(text.size()), N - 1));
}

inline hidStructInfo device(const QByteArray &path, const QByteArray &model, int type = 0)
{
    hidStructInfo info;
    info.vid = 0x1a2c;
    info.pid = 0x0e24;
    setField(info.hidPath, path);
    setField(info.manufacturer, "Vuq");
    setField(info.product, "Gaming Keyboard");
    setField(info.hidName, model);
    info.type = type;
    return info;
}

// n keyboards with the paths "path-1" .. "path-n".
inline QList<hidStructInfo> devices(int n, const QByteArray &model = "Kbx104")
{
    QList<hidStructInfo> list;
    for (int i = 1; i <= n; ++i)
        list.append(device("path-" + QByteArray::number(i), model));
    return list;
}

// A first start of the store with the program's application font and two known models.
inline DDataManager *freshStore()
{
    QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).removeRecursively();
    QFont font = QApplication::font();
    font.setFamily(QStringLiteral("Microsoft YaHei"));
    font.setPixelSize(12);
    QApplication::setFont(font);
    DDataManager *store = DDataManager::getInstance();
    store->setUseLocalFont(true);
    store->setProductNameMap({ { "Kbx104", "VUQ" }, { "Kbx060", "VUQ" } });
    store->setLikeNameMap({ { "Kbx104", "K104 Pro" } });
    return store;
}

// Lets the deferred deletions of replaced tiles happen.
inline void flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace hometest
