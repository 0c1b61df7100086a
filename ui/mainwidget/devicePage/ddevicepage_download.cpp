// The device page's onboard download: the selected onboard configuration's two layers, read for the onboard
// keyboard's keys in layout order, handed to the download, and its result shown.
#include "ui/mainwidget/devicePage/ddevicepage.h"

#include "base/logging.h"
#include "data/onboardfiles.h"
#include "data/xmlinterface.h"
#include "hid/ddevicekeyboardlink.h"
#include "hid/keyassignment.h"
#include "hid/onboarddownload.h"
#include "ui/mainwidget/devicePage/ddevicelistitem.h"
#include "ui/mainwidget/devicePage/keyPages/softkeyboardbutcustom.h"
#include "ui/mainwidget/devicePage/onboard/donboardpage.h"
#include "ui_ddevicepage.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>

namespace {

// The items of one layer of a config by key code: a usage, or the Fn marker, which stands at the keyboard's Fn key;
// the first item of a code counts, as when a key is looked up.
QHash<int, CustomKeyInfo> layerItems(xmlInterface *xml, const vuq::OnboardFiles &files, int layer, int configIndex)
{
    QHash<int, CustomKeyInfo> items;
    if (!xml || !files.isValid())
        return items;
    for (const CustomKeyInfo &info : files.layerKeys(xml, layer, configIndex)) {
        const int code = vuq::fieldNumber(info.keyCode);
        if ((code > 0 || code == vuq::kOnboardFnMarkerKeyCode) && !items.contains(code))
            items.insert(code, info);
    }
    return items;
}

bool isFile(const QByteArray &path)
{
    return !path.isEmpty() && QFileInfo(QFile::decodeName(path)).isFile();
}

// A config of that index in the layer file.
bool layerHasConfig(xmlInterface *xml, const QByteArray &path, int index)
{
    xmlInterface::IndexNameList configs;
    xml->getProfileList(path.constData(), configs);
    for (const auto &config : qAsConst(configs)) {
        if (config.first.toInt() == index)
            return true;
    }
    return false;
}

} // namespace

QList<int> DDevicePage::onboardKeyUsages() const
{
    QList<int> usages;
    if (auto *onboardPage = qobject_cast<DOnboardPage *>(m_onboard.page)) {
        for (const SoftKeyboardButCustom *button : onboardPage->getKeyButtonList())
            usages << (button ? button->getKeyDec() : 0);
    }
    return usages;
}

bool DDevicePage::onboardDownloadSourceReady() const
{
    // Without its files or its config the download would blank every key of the keyboard.
    const vuq::OnboardFiles &files = m_onboard.files;
    if (!xml || !onboardPage() || m_onboard.currentProfileName.isEmpty() || !files.listExists())
        return false;
    for (int layer : { vuq::OnboardDefaultLayer, vuq::OnboardFn1Layer }) {
        if (!isFile(files.layerPath(layer))
            || !layerHasConfig(xml, files.layerPath(layer), m_onboard.currentProfileIndex))
            return false;
    }
    return true;
}

OnboardDownloadPlan DDevicePage::readOnboardDownloadPlan() const
{
    OnboardDownloadPlan plan;
    const QList<int> usages = onboardKeyUsages();
    for (int layer : { vuq::OnboardDefaultLayer, vuq::OnboardFn1Layer }) {
        const QHash<int, CustomKeyInfo> items = layerItems(xml, m_onboard.files, layer, m_onboard.currentProfileIndex);
        for (int usage : usages) {
            const auto found = items.constFind(usage);
            if (usage == 0 || found == items.constEnd()) {
                OnboardKeyItem empty;
                empty.usage = usage;
                plan.layers[layer] << empty;
                continue;
            }
            OnboardKeyItem item = vuq::onboardDownloadItem(usage, *found);
            if (item.kind == vuq::KindMacro && xml && !macroFilePath.isEmpty())
                xml->getMacroItems(macroFilePath.constData(), item.value.constData(), item.macroEvents);
            plan.layers[layer] << item;
        }
    }
    return plan;
}

void DDevicePage::on_toolButton_OnboardDownload_clicked()
{
    if (!m_onboardDownload) {
        m_onboardDownload = new OnboardDownload(this);
        connect(m_onboardDownload, &OnboardDownload::downloadFinished, this, &DDevicePage::showOnboardDownloadResult);
    }
    if (m_onboardDownload->isRunning()) {
        showNotice(tr("A download is running, please wait"));
        return;
    }
    if (!onboardDownloadSourceReady()) {
        showNotice(tr("The onboard config is missing, nothing was downloaded"));
        return;
    }
    m_onboardDownloadLink = m_devices.currentLink;
    m_onboardDownloadDevice = m_devices.currentItem
        ? QStringLiteral("%1 (%2)").arg(m_devices.currentItem->getDeviceName(), m_devices.currentSn)
        : m_devices.currentSn;
    ui->label_LogMsg->setText(QStringLiteral("Write Start"));
    switch (m_onboardDownload->start(readOnboardDownloadPlan(), m_devices.currentLink)) {
    case OnboardDownload::Started:
    case OnboardDownload::Busy:
        break;
    case OnboardDownload::TooManyMacroKeys:
        showNotice(tr("The keyboard holds at most 10 macro keys, please remove some"));
        break;
    case OnboardDownload::MacroTooLong:
        showNotice(tr("The keyboard holds at most 41 events per macro, please shorten the macro"));
        break;
    }
}

void DDevicePage::showOnboardDownloadResult(bool ok)
{
    ui->label_LogMsg->setText(ok ? QStringLiteral("Write Over") : QStringLiteral("Onboard Download [Failed]"));
    // A keyboard that left during its download has given the page to another device by now.
    const bool elsewhere = !m_onboardDownloadLink || m_onboardDownloadLink.data() != m_devices.currentLink;
    if (ok)
        showNotice(tr("Download config successful"));
    else if (elsewhere)
        showNotice(tr("Download config to %1 failed, Please try again").arg(m_onboardDownloadDevice));
    else
        showNotice(tr("Download config failed, Please try again"));
}
