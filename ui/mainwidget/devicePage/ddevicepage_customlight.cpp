// The device page's custom per-key lighting: the list of saved pictures, the keyboard's two slots and the 0x09
// transfer.
#include "data/devicefacts.h"
#include "ui/mainwidget/devicePage/ddevicepage.h"

#include "base/logging.h"
#include "data/customlightinfo.h"
#include "data/customlightkeyinfo.h"
#include "data/ddatamanager.h"
#include "data/recordtext.h"
#include "data/xmlinterface.h"
#include "hid/customlightreport.h"
#include "hid/effectreports.h"
#include "hid/mainhidinterface.h"
#include "ui/mainwidget/devicePage/dcustomlightlistitem.h"
#include "ui/mainwidget/devicePage/ddevicelistitem.h"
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
constexpr int kQuoteKeyCode = 52;

bool inGrid(int row, int column)
{
    return row >= 0 && row < vuq::kKeyGridRows && column >= 0 && column < vuq::kKeyGridColumns;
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
    const QByteArray profile = QByteArray::number(m_profiles.currentIndex);
    int slotEntry = xml ? xml->getFirstFlaggedCustomLight(m_profiles.filePath.constData(), profile.constData()) : -1;
    if (slotEntry == -1)
        slotEntry = 0;

    clearCustomLightList();
    QList<CustomLightInfo> entries;
    if (xml)
        xml->getCustomLightList(m_profiles.filePath.constData(), profile.constData(), entries);
    for (const CustomLightInfo &entry : qAsConst(entries)) {
        auto *row = new DCustomLightListItem(ui->scrollAreaWidgetContents_3);
        connect(row, &DCustomLightListItem::sigCustomLightItemMouseClicked, this,
            &DDevicePage::onCustomLightItemMouseClicked);
        connect(row, &DCustomLightListItem::sigCustomLightUsingStatus, this, &DDevicePage::onCustomLightUsingStatus);
        connect(row, &DCustomLightListItem::sigModifyCustomLightItemNameIsEmpty, this,
            &DDevicePage::onModifyCustomLightItemNameIsEmpty);
        connect(row, &DCustomLightListItem::sigModifyCustomLightItemNameSuccess, this,
            &DDevicePage::onModifyCustomLightItemNameSuccess);
        row->setXmlInfo(m_profiles.filePath.constData(), xml);
        CustomLightItemInfo info;
        info.strProfileIndex = QString::fromLatin1(profile);
        info.strCustomLightIndex = vuq::fieldString(entry.index);
        info.strCustomLightName = vuq::fieldString(entry.name);
        info.strUsingStatus = vuq::fieldString(entry.isUsing);
        info.usingFlagIndex = entry.usingFlagIndex;
        row->setItemInfo(info);
        m_lighting.customLayout->insertWidget(m_lighting.customLayout->count() - 1, row);
        if (!m_lighting.currentCustomItem && info.strCustomLightIndex.toInt() == slotEntry) {
            m_lighting.currentCustomItem = row;
            row->setSelectStatus(true);
        }
        m_lighting.customItems.append(row);
    }
    if (!m_lighting.currentCustomItem && !m_lighting.customItems.isEmpty()) {
        m_lighting.currentCustomItem = m_lighting.customItems.first();
        m_lighting.currentCustomItem->setSelectStatus(true);
    }
    // The list keeps room for five rows, the default entries, so that they show without scrolling.
    constexpr int kRowsShown = 5;
    const int rowHeight = m_lighting.customItems.isEmpty() ? 0 : m_lighting.customItems.first()->sizeHint().height();
    ui->frame_CustomLight->setMinimumHeight(qMax(kCustomLightListMinimum, kRowsShown * rowHeight));

    m_lighting.engine->clearLed_WaveFullColor_TabSaveUpdateAll();
    // The keys shown are the current row's, the entry OK stores into (the slot's entry whenever it exists).
    if (m_lighting.currentCustomItem)
        showCustomLightKeys(m_lighting.currentCustomItem->getCustomLightIndex(), kListAlpha);
    if (m_devices.keyboardView)
        m_lighting.engine->setKeyButtons(m_devices.keyboardView->keyButtons);
    m_lighting.engine->applyCustomLightFromKeys();
}

void DDevicePage::clearCustomLightList()
{
    m_lighting.customLayout = ui->verticalLayout_39;
    vuq::removeRowsAboveLast(m_lighting.customLayout);
    m_lighting.customItems.clear();
    m_lighting.currentCustomItem = nullptr;
}

void DDevicePage::blankCustomLightKeys()
{
    if (!m_devices.keyboardView)
        return;
    for (auto &row : m_devices.keyboardView->keyButtons)
        for (keyboardButCustom *key : row)
            if (key)
                key->setLightColor(kBlankKey);
}

void DDevicePage::showCustomLightKeys(const QString &customLightIndex, int alpha)
{
    if (!xml || !m_devices.keyboardView)
        return;
    const QByteArray profile = QByteArray::number(m_profiles.currentIndex);
    QList<CustomLightKeyInfo> items;
    xml->getCustomLightItems(
        m_profiles.filePath.constData(), profile.constData(), customLightIndex.toLatin1().constData(), items);
    for (const CustomLightKeyInfo &item : qAsConst(items)) {
        // A hand-edited profile may name cells the grid does not have.
        if (!inGrid(item.indexX, item.indexY)) {
            qCWarning(lcUi) << "custom light" << customLightIndex << "names a key outside the grid:" << item.indexX
                            << item.indexY;
            continue;
        }
        if (keyboardButCustom *key = m_devices.keyboardView->keyButtons[item.indexX][item.indexY])
            key->setLightColor(QColor(item.colorR, item.colorG, item.colorB, alpha));
    }
}

void DDevicePage::onCustomLightItemMouseClicked(QString strCustomLightIndex, QString)
{
    auto *row = qobject_cast<DCustomLightListItem *>(sender());
    if (!row || row == m_lighting.currentCustomItem)
        return;
    if (m_devices.keyboardView)
        m_devices.keyboardView->clearSelectKeys();
    m_lighting.engine->clearLed_WaveFullColor_TabSaveUpdateAll();
    for (DCustomLightListItem *item : qAsConst(m_lighting.customItems))
        item->setSelectStatus(item == row);
    m_lighting.currentCustomItem = row;
    blankCustomLightKeys();
    showCustomLightKeys(strCustomLightIndex, kListAlpha);
    m_lighting.engine->applyCustomLightFromKeys();
}

void DDevicePage::onUpdateCustomLight()
{
    if (m_devices.keyboardView)
        m_lighting.engine->setCustomLightKeys(m_devices.keyboardView->getSelectedKeyList());
}

void DDevicePage::onCustomLightUsingStatus(bool isUsing)
{
    auto *entry = qobject_cast<DCustomLightListItem *>(sender());
    if (!entry || !xml)
        return;
    for (DCustomLightListItem *item : qAsConst(m_lighting.customItems))
        item->setSelectStatus(item == entry);
    m_lighting.currentCustomItem = entry;
    m_lighting.engine->clearLed_WaveFullColor_TabSaveUpdateAll();

    qCDebug(lcUi) << "------------------------ *** isUsing ==" << isUsing << "*** ------------------------";
    const int oldSlot = entry->getUsingFlagIndex();
    const int slot = isUsing ? takeCustomLightSlot() : kNoSlot;
    if (isUsing && slot == kNoSlot) {
        // The keyboard has two slots and both are taken: the box shows what the profile holds.
        entry->setUsingChecked(false);
    } else {
        storeCustomLightUsing(entry, isUsing, slot);
        // A released entry blanks the slot it held.
        applyCustomLightToSlot(entry->getCustomLightIndex(), isUsing ? slot : oldSlot, isUsing ? 0 : 1);
    }
    showCurrentCustomLight();
}

void DDevicePage::storeCustomLightUsing(DCustomLightListItem *row, bool taken, int slot)
{
    const QByteArray profile = QByteArray::number(m_profiles.currentIndex);
    if (!xml->setCustomLightUsing(m_profiles.filePath.constData(), profile.constData(),
            row->getCustomLightIndex().toLatin1().constData(), (taken ? kUsing : kUnUsing).toLatin1().constData(),
            slot))
        qCWarning(lcUi) << "could not store the slot of custom light" << row->getCustomLightIndex() << "in"
                        << m_profiles.filePath;
    row->setUsingChecked(taken);
    row->setUsingFlagIndex(slot);
    row->setUsingStatus(taken ? kUsing : kUnUsing);
}

int DDevicePage::takeCustomLightSlot()
{
    QList<DCustomLightListItem *> inUse;
    DCustomLightListItem *firstSlotRow = nullptr;
    DCustomLightListItem *secondSlotRow = nullptr;
    for (DCustomLightListItem *item : qAsConst(m_lighting.customItems)) {
        if (item->getUsingStatus() != kUsing)
            continue;
        inUse << item;
        if (item->getUsingFlagIndex() == kFirstSlot)
            firstSlotRow = item;
        else if (item->getUsingFlagIndex() == kSecondSlot)
            secondSlotRow = item;
    }
    if (inUse.isEmpty())
        return kFirstSlot;
    if (inUse.size() == 1)
        return inUse.first() == firstSlotRow ? kSecondSlot : kFirstSlot;
    if (inUse.size() == 2) {
        // Only a hand-edited profile has two entries in use of which neither holds slot 1: the later one goes.
        storeCustomLightUsing(secondSlotRow ? secondSlotRow : inUse.last(), false, kNoSlot);
        return kSecondSlot;
    }
    return kNoSlot;
}

void DDevicePage::showCurrentCustomLight()
{
    // The preview keeps painting the picture it was last given: it gets the entry that OK now stores into, so
    // that OK never writes another entry's keys into it.
    blankCustomLightKeys();
    if (m_lighting.currentCustomItem)
        showCustomLightKeys(m_lighting.currentCustomItem->getCustomLightIndex(), kListAlpha);
    m_lighting.engine->applyCustomLightFromKeys();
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
    if (m_lighting.customPause && m_lighting.customPause->isActive()) {
        m_lighting.customPause->stop();
        writePendingCustomLightEffect();
    }

    QByteArray cells;
    cells.reserve(vuq::kKeyGridCells * 3);
    for (int row = 0; row < vuq::kKeyGridRows; ++row) {
        for (int column = 0; column < vuq::kKeyGridColumns; ++column) {
            const keyboardButCustom *key
                = m_devices.keyboardView ? m_devices.keyboardView->keyButtons[row][column] : nullptr;
            const QColor colour = key ? key->getLightColor() : QColor(Qt::black);
            cells.append(char(colour.red())).append(char(colour.green())).append(char(colour.blue()));
        }
    }
    const QList<QByteArray> packets = vuq::customLightPackets(cells);
    bool queued = true;
    for (int packet = 0; packet < packets.size(); ++packet)
        queued = sendCustomLightPacket(slot, packet, packets.at(packet)) && queued;
    // OK's toast tells whether the keyboard got the picture.
    m_lighting.reportQueued = queued;

    const colorInfoData setting = m_lighting.colorWheel->getColorInfoData();
    qCDebug(lcUi) << "--------------------------------------- ************ colorData info [colorData.ledType]:"
                  << setting.ledType;
    if (!m_lighting.colorWheel->saveLightConfig())
        showNotice(tr("Set light effect failed"));
    m_lighting.keyLedType = setting.ledType;

    // The effect report follows after a short pause, on a timer: neither the window nor the device thread waits.
    const vuq::Report report = vuq::buildKeyEffectReport(setting);
    m_lighting.customEffectReport = QByteArray(reinterpret_cast<const char *>(report.data()), int(report.size()));
    m_lighting.customEffectTarget = m_devices.currentHid;
    if (!m_lighting.customPause) {
        m_lighting.customPause = new QTimer(this);
        m_lighting.customPause->setSingleShot(true);
        m_lighting.customPause->setInterval(kEffectPauseMs);
        connect(m_lighting.customPause, &QTimer::timeout, this, &DDevicePage::writePendingCustomLightEffect);
    }
    m_lighting.customPause->start();
}

void DDevicePage::writePendingCustomLightEffect()
{
    const QByteArray report = m_lighting.customEffectReport;
    m_lighting.customEffectReport.clear();
    // The device may have been closed or switched during the pause: the report goes to the one it was made for.
    MainHidInterFace *target = m_lighting.customEffectTarget;
    m_lighting.customEffectTarget.clear();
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
    if (m_devices.currentHid && m_devices.currentHid->writeCmdData(report.data()) >= 0)
        return true;
    qCDebug(lcUi) << "USB serial port [Write custom-Led] Failed ...";
    return false;
}

void DDevicePage::sendCustomLightSetting()
{
    // Without an entry nothing is sent; OK's toast then only tells whether a device is open.
    m_lighting.reportQueued = deviceIsOpen();
    if (!xml)
        return;
    if (!m_lighting.viewShown) {
        // A profile load outside the lighting view sends the stored picture of the entry it shows.
        loadCustomLightList();
        if (m_lighting.currentCustomItem)
            sendCustomLightData(m_lighting.currentCustomItem->getUsingFlagIndex());
        return;
    }
    // A profile without entries has nothing to store into.
    if (!m_lighting.currentCustomItem)
        return;
    const QByteArray file = m_profiles.filePath;
    const QByteArray profile = QByteArray::number(m_profiles.currentIndex);
    const QByteArray index = m_lighting.currentCustomItem->getCustomLightIndex().toLatin1();
    if (!xml->clearCustomLightItems(file.constData(), profile.constData(), index.constData()))
        qCWarning(lcUi) << "could not clear the keys of custom light" << index << "in" << file;
    for (int row = 0; m_devices.keyboardView && row < vuq::kKeyGridRows; ++row) {
        for (int column = 0; column < vuq::kKeyGridColumns; ++column) {
            const keyboardButCustom *key = m_devices.keyboardView->keyButtons[row][column];
            if (!key)
                continue;
            const QColor colour = key->getLightColor();
            if (colour.red() == 0 && colour.green() == 0 && colour.blue() == 0)
                continue;
            const int code = key->getKeyDec();
            if (code < 0 && code != vuq::kKeyCodeFn)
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
    sendCustomLightData(m_lighting.currentCustomItem->getUsingStatus() == kUsing
            ? m_lighting.currentCustomItem->getUsingFlagIndex()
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
    if (!xml || m_profiles.filePath.isEmpty())
        return false;
    return vuq::createDefaultCustomLights(
        xml, m_profiles.filePath, profileIndex, openedKeyCount(m_devices.currentItem));
}
