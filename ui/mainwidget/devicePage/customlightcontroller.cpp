// The custom per-key lighting behind the device page: the list of saved pictures, the keyboard's two slots and the
// 0x09 transfer.
#include "ui/mainwidget/devicePage/customlightcontroller.h"

#include "base/logging.h"
#include "data/customlightinfo.h"
#include "data/customlightkeyinfo.h"
#include "data/ddatamanager.h"
#include "data/devicefacts.h"
#include "data/recordtext.h"
#include "data/xmlinterface.h"
#include "hid/customlightreport.h"
#include "hid/effectreports.h"
#include "hid/hidreport.h"
#include "hid/mainhidinterface.h"
#include "ui/mainwidget/devicePage/dcustomlightlistitem.h"
#include "ui/mainwidget/devicePage/ddevicelistitem.h"
#include "ui/mainwidget/devicePage/keyboard/colorwheeltool.h"
#include "ui/mainwidget/devicePage/keyboard/keyboardbutcustom.h"
#include "ui/mainwidget/devicePage/keyboard/keyboardpage.h"
#include "ui/mainwidget/devicePage/lightDeal/lightdealmain.h"
#include "ui/mainwidget/devicePage/profiledefaults.h"
#include "ui/widgets/layoutrows.h"

#include <QCoreApplication>
#include <QTimer>
#include <QVBoxLayout>

#include <utility>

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
// The list's height from the form, for a list of one row.
constexpr int kCustomLightListMinimum = 50;

bool inGrid(int row, int column)
{
    return row >= 0 && row < vuq::kKeyGridRows && column >= 0 && column < vuq::kKeyGridColumns;
}

// The caption a stored key carries: the quote key's own text, every other caption without double quotes.
QString storedCaption(int keyCode, const QString &caption)
{
    if (keyCode == vuq::kKeyCodeApostrophe)
        return vuq::apostropheKeyCaption();
    QString text = caption;
    return text.remove(QLatin1Char('"'));
}

// The key count of the opened model; 0 (the general default file) when no device is open.
int openedKeyCount(const DDeviceListItem *item)
{
    return item ? DDataManager::getInstance()->getKeyNumMap().value(item->getHidName()) : 0;
}

} // namespace

CustomLightController::CustomLightController(OpenedSource source, const Widgets &widgets, Page page, QObject *parent)
    : QObject(parent)
    , m_source(std::move(source))
    , m_widgets(widgets)
    , m_page(std::move(page))
{
}

void CustomLightController::loadList()
{
    const Opened opened = m_source();
    blankKeys(opened.keyboardView);
    const QByteArray profile = QByteArray::number(opened.profileIndex);
    int slotEntry = m_xml ? m_xml->getFirstFlaggedCustomLight(opened.profilePath.constData(), profile.constData()) : -1;
    if (slotEntry == -1)
        slotEntry = 0;

    clearList();
    QList<CustomLightInfo> entries;
    if (m_xml)
        m_xml->getCustomLightList(opened.profilePath.constData(), profile.constData(), entries);
    for (const CustomLightInfo &entry : qAsConst(entries)) {
        auto *row = new DCustomLightListItem(m_widgets.listHost);
        m_page.wireRow(row);
        row->setXmlInfo(opened.profilePath.constData(), m_xml);
        CustomLightItemInfo info;
        info.strProfileIndex = QString::fromLatin1(profile);
        info.strCustomLightIndex = vuq::fieldString(entry.index);
        info.strCustomLightName = vuq::fieldString(entry.name);
        info.strUsingStatus = vuq::fieldString(entry.isUsing);
        info.usingFlagIndex = entry.usingFlagIndex;
        row->setItemInfo(info);
        m_widgets.listLayout->insertWidget(m_widgets.listLayout->count() - 1, row);
        if (!m_current && info.strCustomLightIndex.toInt() == slotEntry) {
            m_current = row;
            row->setSelectStatus(true);
        }
        m_items.append(row);
    }
    if (!m_current && !m_items.isEmpty()) {
        m_current = m_items.first();
        m_current->setSelectStatus(true);
    }
    // The list keeps room for five rows, the default entries, so that they show without scrolling.
    constexpr int kRowsShown = 5;
    const int rowHeight = m_items.isEmpty() ? 0 : m_items.first()->sizeHint().height();
    m_widgets.listFrame->setMinimumHeight(qMax(kCustomLightListMinimum, kRowsShown * rowHeight));

    m_widgets.engine->clearLed_WaveFullColor_TabSaveUpdateAll();
    // The keys shown are the current row's, the entry OK stores into (the slot's entry whenever it exists).
    if (m_current)
        showKeys(opened, m_current->getCustomLightIndex(), kListAlpha);
    if (opened.keyboardView)
        m_widgets.engine->setKeyButtons(opened.keyboardView->keyButtons);
    m_widgets.engine->applyCustomLightFromKeys();
}

void CustomLightController::clearList()
{
    vuq::removeRowsAboveLast(m_widgets.listLayout);
    m_items.clear();
    m_current = nullptr;
}

void CustomLightController::restyle()
{
    for (DCustomLightListItem *row : qAsConst(m_items))
        row->updateTheme();
}

void CustomLightController::blankKeys(keyboardPage *view)
{
    if (!view)
        return;
    for (auto &row : view->keyButtons)
        for (keyboardButCustom *key : row)
            if (key)
                key->setLightColor(kBlankKey);
}

void CustomLightController::showKeys(const Opened &opened, const QString &customLightIndex, int alpha)
{
    if (!m_xml || !opened.keyboardView)
        return;
    const QByteArray profile = QByteArray::number(opened.profileIndex);
    QList<CustomLightKeyInfo> items;
    m_xml->getCustomLightItems(
        opened.profilePath.constData(), profile.constData(), customLightIndex.toLatin1().constData(), items);
    for (const CustomLightKeyInfo &item : qAsConst(items)) {
        // A hand-edited profile may name cells the grid does not have.
        if (!inGrid(item.indexX, item.indexY)) {
            qCWarning(lcUi) << "custom light" << customLightIndex << "names a key outside the grid:" << item.indexX
                            << item.indexY;
            continue;
        }
        if (keyboardButCustom *key = opened.keyboardView->keyButtons[item.indexX][item.indexY])
            key->setLightColor(QColor(item.colorR, item.colorG, item.colorB, alpha));
    }
}

void CustomLightController::chooseRow(DCustomLightListItem *row, const QString &customLightIndex)
{
    if (!row || row == m_current)
        return;
    const Opened opened = m_source();
    if (opened.keyboardView)
        opened.keyboardView->clearSelectKeys();
    m_widgets.engine->clearLed_WaveFullColor_TabSaveUpdateAll();
    for (DCustomLightListItem *item : qAsConst(m_items))
        item->setSelectStatus(item == row);
    m_current = row;
    blankKeys(opened.keyboardView);
    showKeys(opened, customLightIndex, kListAlpha);
    m_widgets.engine->applyCustomLightFromKeys();
}

void CustomLightController::setRowUsing(DCustomLightListItem *entry, bool isUsing)
{
    if (!entry || !m_xml)
        return;
    for (DCustomLightListItem *item : qAsConst(m_items))
        item->setSelectStatus(item == entry);
    m_current = entry;
    m_widgets.engine->clearLed_WaveFullColor_TabSaveUpdateAll();

    qCDebug(lcUi) << "------------------------ *** isUsing ==" << isUsing << "*** ------------------------";
    const int oldSlot = entry->getUsingFlagIndex();
    const int slot = isUsing ? takeSlot() : kNoSlot;
    if (isUsing && slot == kNoSlot) {
        // The keyboard has two slots and both are taken: the box shows what the profile holds.
        entry->setUsingChecked(false);
    } else {
        storeUsing(entry, isUsing, slot);
        // A released entry blanks the slot it held.
        applyToSlot(entry->getCustomLightIndex(), isUsing ? slot : oldSlot, isUsing ? 0 : 1);
    }
    showCurrent();
}

void CustomLightController::storeUsing(DCustomLightListItem *row, bool taken, int slot)
{
    const Opened opened = m_source();
    const QByteArray profile = QByteArray::number(opened.profileIndex);
    if (!m_xml->setCustomLightUsing(opened.profilePath.constData(), profile.constData(),
            row->getCustomLightIndex().toLatin1().constData(), (taken ? kUsing : kUnUsing).toLatin1().constData(),
            slot))
        qCWarning(lcUi) << "could not store the slot of custom light" << row->getCustomLightIndex() << "in"
                        << opened.profilePath;
    row->setUsingChecked(taken);
    row->setUsingFlagIndex(slot);
    row->setUsingStatus(taken ? kUsing : kUnUsing);
}

int CustomLightController::takeSlot()
{
    QList<DCustomLightListItem *> inUse;
    DCustomLightListItem *firstSlotRow = nullptr;
    DCustomLightListItem *secondSlotRow = nullptr;
    for (DCustomLightListItem *item : qAsConst(m_items)) {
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
        storeUsing(secondSlotRow ? secondSlotRow : inUse.last(), false, kNoSlot);
        return kSecondSlot;
    }
    return kNoSlot;
}

void CustomLightController::showCurrent()
{
    // The preview keeps painting the picture it was last given: it gets the entry that OK now stores into, so
    // that OK never writes another entry's keys into it.
    const Opened opened = m_source();
    blankKeys(opened.keyboardView);
    if (m_current)
        showKeys(opened, m_current->getCustomLightIndex(), kListAlpha);
    m_widgets.engine->applyCustomLightFromKeys();
}

void CustomLightController::applyToSlot(const QString &customLightIndex, int slot, int blankOnly)
{
    const Opened opened = m_source();
    blankKeys(opened.keyboardView);
    if (blankOnly == 0)
        showKeys(opened, customLightIndex, kSlotAlpha);
    // A setting that could not be stored is told by sendData itself.
    static_cast<void>(sendData(slot));
}

bool CustomLightController::sendData(int slot)
{
    // A transfer still waiting for its effect report finishes first, so the keyboard gets both in order.
    if (m_pause && m_pause->isActive()) {
        m_pause->stop();
        writePendingEffect();
    }

    const Opened opened = m_source();
    QByteArray cells;
    cells.reserve(vuq::kKeyGridCells * 3);
    for (int row = 0; row < vuq::kKeyGridRows; ++row) {
        for (int column = 0; column < vuq::kKeyGridColumns; ++column) {
            const keyboardButCustom *key = opened.keyboardView ? opened.keyboardView->keyButtons[row][column] : nullptr;
            const QColor colour = key ? key->getLightColor() : QColor(Qt::black);
            cells.append(char(colour.red())).append(char(colour.green())).append(char(colour.blue()));
        }
    }
    const QList<QByteArray> packets = vuq::customLightPackets(cells);
    bool queued = true;
    for (int packet = 0; packet < packets.size(); ++packet)
        queued = sendPacket(opened.hid, slot, packet, packets.at(packet)) && queued;
    Q_EMIT reportsQueued(queued);

    const colorInfoData setting = m_widgets.editor->getColorInfoData();
    qCDebug(lcUi) << "--------------------------------------- ************ colorData info [colorData.ledType]:"
                  << setting.ledType;
    const bool saved = m_widgets.editor->saveLightConfig();
    if (!saved)
        m_page.notice(QCoreApplication::translate("DDevicePage", "Set light effect failed"));
    Q_EMIT keyEffectStored(setting.ledType);

    // The effect report follows after a short pause, on a timer: neither the window nor the device thread waits.
    const vuq::Report report = vuq::buildKeyEffectReport(setting);
    m_effectReport = QByteArray(reinterpret_cast<const char *>(report.data()), int(report.size()));
    m_effectTarget = opened.hid;
    if (!m_pause) {
        m_pause = new QTimer(this);
        m_pause->setSingleShot(true);
        m_pause->setInterval(kEffectPauseMs);
        connect(m_pause, &QTimer::timeout, this, &CustomLightController::writePendingEffect);
    }
    m_pause->start();
    return saved;
}

void CustomLightController::writePendingEffect()
{
    const QByteArray report = m_effectReport;
    m_effectReport.clear();
    // The device may have been closed or switched during the pause: the report goes to the one it was made for.
    MainHidInterFace *target = m_effectTarget;
    m_effectTarget.clear();
    if (report.size() != vuq::kReportSize)
        return;
    const int ledType = static_cast<unsigned char>(report.at(vuq::kOffsetPayload));
    if (!target || target->writeCmdData(reinterpret_cast<const unsigned char *>(report.constData())) < 0)
        qCDebug(lcUi) << "USB serial port [Write Led] Failed ...";
    else
        qCDebug(lcUi).noquote() << QStringLiteral("USB serial port [Write Led] Successful ... ledType:%1").arg(ledType);
}

bool CustomLightController::sendPacket(MainHidInterFace *hid, int slot, int packetIndex, const QByteArray &colours)
{
    const vuq::Report report = vuq::buildCustomLightReport(slot, packetIndex, colours);
    if (hid && hid->writeCmdData(report.data()) >= 0)
        return true;
    qCDebug(lcUi) << "USB serial port [Write custom-Led] Failed ...";
    return false;
}

bool CustomLightController::sendSetting()
{
    const Opened opened = m_source();
    // Without an entry nothing is sent; OK's toast then only tells whether a device is open.
    Q_EMIT reportsQueued(opened.hid && opened.hid->isHidOpen());
    if (!m_xml)
        return true;
    if (!opened.viewShown) {
        // A profile load outside the lighting view sends the stored picture of the entry it shows.
        loadList();
        return !m_current || sendData(m_current->getUsingFlagIndex());
    }
    // A profile without entries has nothing to store into.
    if (!m_current)
        return true;
    // The keyboard gets the painted keys either way; the toast tells whether the profile has them too.
    const bool stored = storePaintedKeys(opened);
    const int slot
        = m_current->getUsingStatus() == kUsing ? m_current->getUsingFlagIndex() : vuq::kCustomLightSpareSlot;
    return sendData(slot) && stored;
}

bool CustomLightController::storePaintedKeys(const Opened &opened)
{
    const QByteArray profile = QByteArray::number(opened.profileIndex);
    const QByteArray index = m_current->getCustomLightIndex().toLatin1();
    QList<CustomLightKeyInfo> items;
    for (int row = 0; opened.keyboardView && row < vuq::kKeyGridRows; ++row) {
        for (int column = 0; column < vuq::kKeyGridColumns; ++column) {
            const keyboardButCustom *key = opened.keyboardView->keyButtons[row][column];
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
            items << item;
        }
    }
    // One save for the whole entry: a disk that refuses it leaves the old keys whole.
    if (!m_xml->replaceCustomLightItems(
            opened.profilePath.constData(), profile.constData(), index.constData(), items)) {
        qCWarning(lcUi) << "could not store the keys of custom light" << index << "in" << opened.profilePath;
        return false;
    }
    return true;
}

bool CustomLightController::createDefaults(int profileIndex)
{
    const Opened opened = m_source();
    if (!m_xml || opened.profilePath.isEmpty())
        return false;
    return vuq::createDefaultCustomLights(m_xml, opened.profilePath, profileIndex, openedKeyCount(opened.item));
}
