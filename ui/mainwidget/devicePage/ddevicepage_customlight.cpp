// The device page's custom per-key lighting: the list of saved pictures, the keyboard's two slots and the 0x09
// transfer.
#include "ui/mainwidget/devicePage/ddevicepage.h"

#include "base/logging.h"
#include "data/customlightinfo.h"
#include "data/customlightkeyinfo.h"
#include "data/ddatamanager.h"
#include "data/recordtext.h"
#include "data/xmlinterface.h"
#include "hid/customlightreport.h"
#include "hid/mainhidinterface.h"
#include "ui/mainwidget/devicePage/dcustomlightlistitem.h"
#include "ui/mainwidget/devicePage/ddevicelistitem.h"
#include "ui/mainwidget/devicePage/effectreports.h"
#include "ui/mainwidget/devicePage/keyboard/colorwheeltool.h"
#include "ui/mainwidget/devicePage/keyboard/keyboardbutcustom.h"
#include "ui/mainwidget/devicePage/keyboard/keyboardpage.h"
#include "ui/mainwidget/devicePage/lightDeal/lightdealmain.h"
#include "ui/mainwidget/devicePage/profiledefaults.h"
#include "ui/widgets/layoutrows.h"
#include "ui_ddevicepage.h"

#include <QLayoutItem>
#include <QTimer>
#include <QVBoxLayout>

namespace {

const QString kUsing = QStringLiteral("Using");
const QString kUnUsing = QStringLiteral("UnUsing");
constexpr int kNoSlot = -1;
constexpr int kFirstSlot = 0;
constexpr int kSecondSlot = 1;
// An entry shown from the list, and one shown because it took or left a slot.
constexpr int kListAlpha = 180;
constexpr int kSlotAlpha = 128;
const QColor kBlankKey(0, 0, 0, 128);
constexpr int kTransparentNum = 128;
// The keyboard takes the per-key reports before it is told to run the effect.
constexpr int kEffectPauseMs = 5;
constexpr int kFnKeyCode = -10;
constexpr int kQuoteKeyCode = 52;

bool inGrid(int row, int column)
{
    return row >= 0 && row < vuq::kCustomLightRows && column >= 0 && column < vuq::kCustomLightColumns;
}

// The caption a stored key carries: the quote key's own text, every other caption without double quotes.
QString storedCaption(int keyCode, const QString &caption)
{
    if (keyCode == kQuoteKeyCode)
        return QStringLiteral("' \"");
    QString text = caption;
    return text.remove(QLatin1Char('"'));
}

// The list's height from the form, for a list of one row.
constexpr int kCustomLightListMinimum = 50;

} // namespace

void DDevicePage::loadCustomLightList()
{
    blankCustomLightKeys();
    const QByteArray profile = QByteArray::number(currentProfileIndex);
    int slotEntry = xml ? xml->getFirstFlaggedCustomLight(profileFilePath.constData(), profile.constData()) : -1;
    if (slotEntry == -1)
        slotEntry = 0;

    clearCustomLightList();
    QList<CustomLightInfo> entries;
    if (xml)
        xml->getCustomLightList(profileFilePath.constData(), profile.constData(), entries);
    for (const CustomLightInfo &entry : qAsConst(entries)) {
        auto *row = new DCustomLightListItem(ui->scrollAreaWidgetContents_3);
        connect(row, &DCustomLightListItem::sigCustomLightItemMouseClicked, this,
            &DDevicePage::onCustomLightItemMouseClicked);
        connect(row, &DCustomLightListItem::sigCustomLightUsingStatus, this, &DDevicePage::onCustomLightUsingStatus);
        connect(row, &DCustomLightListItem::sigModifyCustomLightItemNameIsEmpty, this,
            &DDevicePage::onModifyCustomLightItemNameIsEmpty);
        connect(row, &DCustomLightListItem::sigModifyCustomLightItemNameSuccess, this,
            &DDevicePage::onModifyCustomLightItemNameSuccess);
        row->setXmlInfo(profileFilePath.constData(), xml);
        CustomLightItemInfo info;
        info.strProfileIndex = QString::fromLatin1(profile);
        info.strCustomLightIndex = vuq::fieldString(entry.index);
        info.strCustomLightName = vuq::fieldString(entry.name);
        info.strUsingStatus = vuq::fieldString(entry.isUsing);
        info.usingFlagIndex = entry.usingFlagIndex;
        row->setItemInfo(info);
        customLightLayout->insertWidget(customLightLayout->count() - 1, row);
        if (!currentCustomLightItem && info.strCustomLightIndex.toInt() == slotEntry) {
            currentCustomLightItem = row;
            row->setSelectStatus(true);
        }
        customLightItems.append(row);
    }
    if (!currentCustomLightItem && !customLightItems.isEmpty()) {
        currentCustomLightItem = customLightItems.first();
        currentCustomLightItem->setSelectStatus(true);
    }
    // The list keeps room for five rows, the default entries, so that they show without scrolling.
    constexpr int kRowsShown = 5;
    const int rowHeight = customLightItems.isEmpty() ? 0 : customLightItems.first()->sizeHint().height();
    ui->frame_CustomLight->setMinimumHeight(qMax(kCustomLightListMinimum, kRowsShown * rowHeight));

    keyboardLight->clearLed_WaveFullColor_TabSaveUpdateAll();
    // The keys shown are the current row's, the entry OK stores into (the slot's entry whenever it exists).
    if (currentCustomLightItem)
        showCustomLightKeys(currentCustomLightItem->getCustomLightIndex(), kListAlpha);
    if (keyboardView)
        keyboardLight->setKeyButtons(keyboardView->keyButtons);
    keyboardLight->applyCustomLightFromKeys();
}

void DDevicePage::clearCustomLightList()
{
    customLightLayout = ui->verticalLayout_39;
    vuq::removeRowsAboveLast(customLightLayout);
    customLightItems.clear();
    currentCustomLightItem = nullptr;
}

void DDevicePage::blankCustomLightKeys()
{
    if (!keyboardView)
        return;
    for (auto &row : keyboardView->keyButtons)
        for (keyboardButCustom *key : row)
            if (key)
                key->setLightColor(kBlankKey);
}

void DDevicePage::showCustomLightKeys(const QString &customLightIndex, int alpha)
{
    if (!xml || !keyboardView)
        return;
    const QByteArray profile = QByteArray::number(currentProfileIndex);
    QList<CustomLightKeyInfo> items;
    xml->getCustomLightItems(
        profileFilePath.constData(), profile.constData(), customLightIndex.toLatin1().constData(), items);
    for (const CustomLightKeyInfo &item : qAsConst(items)) {
        // A hand-edited profile may name cells the grid does not have.
        if (!inGrid(item.indexX, item.indexY)) {
            qCWarning(lcUi) << "custom light" << customLightIndex << "names a key outside the grid:" << item.indexX
                            << item.indexY;
            continue;
        }
        if (keyboardButCustom *key = keyboardView->keyButtons[item.indexX][item.indexY])
            key->setLightColor(QColor(item.colorR, item.colorG, item.colorB, alpha));
    }
}

void DDevicePage::onCustomLightItemMouseClicked(QString strCustomLightIndex, QString)
{
    auto *row = qobject_cast<DCustomLightListItem *>(sender());
    if (!row || row == currentCustomLightItem)
        return;
    if (keyboardView)
        keyboardView->clearSelectKeys();
    keyboardLight->clearLed_WaveFullColor_TabSaveUpdateAll();
    for (DCustomLightListItem *item : qAsConst(customLightItems))
        item->setSelectStatus(item == row);
    currentCustomLightItem = row;
    blankCustomLightKeys();
    showCustomLightKeys(strCustomLightIndex, kListAlpha);
    keyboardLight->applyCustomLightFromKeys();
}

void DDevicePage::onUpdateCustomLight()
{
    if (keyboardView)
        keyboardLight->setCustomLightKeys(keyboardView->getSelectedKeyList());
}

void DDevicePage::onCustomLightUsingStatus(bool isUsing)
{
    auto *entry = qobject_cast<DCustomLightListItem *>(sender());
    if (!entry || !xml)
        return;
    for (DCustomLightListItem *item : qAsConst(customLightItems))
        item->setSelectStatus(item == entry);
    currentCustomLightItem = entry;
    keyboardLight->clearLed_WaveFullColor_TabSaveUpdateAll();

    const QByteArray file = profileFilePath;
    const QByteArray profile = QByteArray::number(currentProfileIndex);
    const auto store = [&](DCustomLightListItem *row, bool taken, int slot) {
        if (!xml->setCustomLightUsing(file.constData(), profile.constData(),
                row->getCustomLightIndex().toLatin1().constData(), (taken ? kUsing : kUnUsing).toLatin1().constData(),
                slot))
            qCWarning(lcUi) << "could not store the slot of custom light" << row->getCustomLightIndex() << "in" << file;
        row->setUsingChecked(taken);
        row->setUsingFlagIndex(slot);
        row->setUsingStatus(taken ? kUsing : kUnUsing);
    };

    if (!isUsing) {
        qCDebug(lcUi) << "------------------------ *** isUsing == false *** ------------------------";
        const int oldSlot = entry->getUsingFlagIndex();
        store(entry, false, kNoSlot);
        applyCustomLightToSlot(entry->getCustomLightIndex(), oldSlot, 1);
        showCurrentCustomLight();
        return;
    }

    qCDebug(lcUi) << "------------------------ *** isUsing == true *** ------------------------";
    QList<DCustomLightListItem *> inUse;
    DCustomLightListItem *firstSlotRow = nullptr;
    DCustomLightListItem *secondSlotRow = nullptr;
    for (DCustomLightListItem *item : qAsConst(customLightItems)) {
        if (item->getUsingStatus() != kUsing)
            continue;
        inUse << item;
        if (item->getUsingFlagIndex() == kFirstSlot)
            firstSlotRow = item;
        else if (item->getUsingFlagIndex() == kSecondSlot)
            secondSlotRow = item;
    }
    int slot = kFirstSlot;
    if (inUse.size() == 2) {
        // Only a hand-edited profile has two entries in use of which neither holds slot 1: the later one goes.
        store(secondSlotRow ? secondSlotRow : inUse.last(), false, kNoSlot);
        slot = kSecondSlot;
    } else if (inUse.size() == 1) {
        slot = inUse.first() == firstSlotRow ? kSecondSlot : kFirstSlot;
    } else if (inUse.size() > 2) {
        // The keyboard has two slots and both are taken: the box shows what the profile holds.
        entry->setUsingChecked(false);
        showCurrentCustomLight();
        return;
    }
    store(entry, true, slot);
    applyCustomLightToSlot(entry->getCustomLightIndex(), slot, 0);
    showCurrentCustomLight();
}

void DDevicePage::showCurrentCustomLight()
{
    // The preview keeps painting the picture it was last given: it gets the entry that OK now stores into, so
    // that OK never writes another entry's keys into it.
    blankCustomLightKeys();
    if (currentCustomLightItem)
        showCustomLightKeys(currentCustomLightItem->getCustomLightIndex(), kListAlpha);
    keyboardLight->applyCustomLightFromKeys();
}

void DDevicePage::applyCustomLightToSlot(QString customLightIndex, int slot, int blankOnly)
{
    blankCustomLightKeys();
    if (blankOnly == 0)
        showCustomLightKeys(customLightIndex, kSlotAlpha);
    sendCustomLightData(slot);
}

void DDevicePage::sendCustomLightData(int slot)
{
    // A transfer still waiting for its effect report finishes first, so the keyboard gets both in order.
    if (customLightPause && customLightPause->isActive()) {
        customLightPause->stop();
        writePendingCustomLightEffect();
    }

    QByteArray cells;
    cells.reserve(vuq::kCustomLightCells * 3);
    for (int row = 0; row < vuq::kCustomLightRows; ++row) {
        for (int column = 0; column < vuq::kCustomLightColumns; ++column) {
            const keyboardButCustom *key = keyboardView ? keyboardView->keyButtons[row][column] : nullptr;
            const QColor colour = key ? key->getLightColor() : QColor(Qt::black);
            cells.append(char(colour.red())).append(char(colour.green())).append(char(colour.blue()));
        }
    }
    const QList<QByteArray> packets = vuq::customLightPackets(cells);
    bool queued = true;
    for (int packet = 0; packet < packets.size(); ++packet)
        queued = sendCustomLightPacket(slot, packet, packets.at(packet)) && queued;
    // OK's toast tells whether the keyboard got the picture.
    m_lightReportQueued = queued;

    const colorInfoData setting = colorWheel->getColorInfoData();
    qCDebug(lcUi) << "--------------------------------------- ************ colorData info [colorData.ledType]:"
                  << setting.ledType;
    colorWheel->saveLightConfig();
    keyLedType = setting.ledType;

    // The effect report follows after a short pause, on a timer: neither the window nor the device thread waits.
    const vuq::Report report = vuq::buildKeyEffectReport(setting);
    customLightEffectReport = QByteArray(reinterpret_cast<const char *>(report.data()), int(report.size()));
    customLightEffectTarget = currentHid;
    if (!customLightPause) {
        customLightPause = new QTimer(this);
        customLightPause->setSingleShot(true);
        customLightPause->setInterval(kEffectPauseMs);
        connect(customLightPause, &QTimer::timeout, this, &DDevicePage::writePendingCustomLightEffect);
    }
    customLightPause->start();
}

void DDevicePage::writePendingCustomLightEffect()
{
    const QByteArray report = customLightEffectReport;
    customLightEffectReport.clear();
    // The device may have been closed or switched during the pause: the report goes to the one it was made for.
    MainHidInterFace *target = customLightEffectTarget;
    customLightEffectTarget.clear();
    if (report.size() != vuq::kReportSize)
        return;
    const int ledType = static_cast<unsigned char>(report.at(vuq::kOffsetPayload));
    if (!target || target->writeCmdData(reinterpret_cast<const unsigned char *>(report.constData())) < 0)
        qCDebug(lcUi) << "USB serial port [Write Led] Failed ...";
    else
        qCDebug(lcUi).noquote() << QStringLiteral("USB serial port [Write Led] Successful ... ledType:%1").arg(ledType);
}

bool DDevicePage::sendCustomLightPacket(int slot, int packetIndex, const QByteArray &colours)
{
    const vuq::Report report = vuq::buildCustomLightReport(slot, packetIndex, colours);
    if (currentHid && currentHid->writeCmdData(report.data()) >= 0)
        return true;
    qCDebug(lcUi) << "USB serial port [Write custom-Led] Failed ...";
    return false;
}

void DDevicePage::sendCustomLightSetting()
{
    // Without an entry nothing is sent; OK's toast then only tells whether a device is open.
    m_lightReportQueued = deviceIsOpen();
    if (!xml)
        return;
    if (!lightingViewShown) {
        // A profile load outside the lighting view sends the stored picture of the entry it shows.
        loadCustomLightList();
        if (currentCustomLightItem)
            sendCustomLightData(currentCustomLightItem->getUsingFlagIndex());
        return;
    }
    // A profile without entries has nothing to store into.
    if (!currentCustomLightItem)
        return;
    const QByteArray file = profileFilePath;
    const QByteArray profile = QByteArray::number(currentProfileIndex);
    const QByteArray index = currentCustomLightItem->getCustomLightIndex().toLatin1();
    if (!xml->clearCustomLightItems(file.constData(), profile.constData(), index.constData()))
        qCWarning(lcUi) << "could not clear the keys of custom light" << index << "in" << file;
    for (int row = 0; keyboardView && row < vuq::kCustomLightRows; ++row) {
        for (int column = 0; column < vuq::kCustomLightColumns; ++column) {
            const keyboardButCustom *key = keyboardView->keyButtons[row][column];
            if (!key)
                continue;
            const QColor colour = key->getLightColor();
            if (colour.red() == 0 && colour.green() == 0 && colour.blue() == 0)
                continue;
            const int code = key->getKeyDec();
            if (code < 0 && code != kFnKeyCode)
                continue;
            CustomLightKeyInfo item;
            vuq::setRecordText(item.keyCode, QByteArray::number(code));
            vuq::setRecordText(item.codeName, storedCaption(code, key->getKeyCharacter()));
            item.indexX = key->getRowIndex();
            item.indexY = key->getColumnIndex();
            item.colorR = colour.red();
            item.colorG = colour.green();
            item.colorB = colour.blue();
            item.transparentNum = kTransparentNum;
            if (!xml->addCustomLightItem(file.constData(), profile.constData(), index.constData(), item))
                qCWarning(lcUi) << "could not store key" << code << "of custom light" << index << "in" << file;
        }
    }
    sendCustomLightData(currentCustomLightItem->getUsingStatus() == kUsing ? currentCustomLightItem->getUsingFlagIndex()
                                                                           : vuq::kCustomLightSpareSlot);
}

void DDevicePage::onModifyCustomLightItemNameIsEmpty()
{
    showNotice(tr("Custom light name can't be empty"));
}

void DDevicePage::onModifyCustomLightItemNameSuccess()
{
    showNotice(tr("Modify custom light name successful"));
}

namespace {

// The key count of the opened model; 0 (the general default file) when no device is open.
int openedKeyCount(const DDeviceListItem *item)
{
    return item ? DDataManager::getInstance()->getKeyNumMap().value(item->getHidName()) : 0;
}

} // namespace

bool DDevicePage::createDefaultCustomLights(int profileIndex)
{
    if (!xml || profileFilePath.isEmpty())
        return false;
    return vuq::createDefaultCustomLights(xml, profileFilePath, profileIndex, openedKeyCount(currentDeviceItem));
}
