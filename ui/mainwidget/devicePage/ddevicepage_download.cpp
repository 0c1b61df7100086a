// The device page's onboard download: the selected onboard configuration's two layers, read for the onboard
// keyboard's keys in layout order, handed to the download, and its result shown.
#include "ui/mainwidget/devicePage/ddevicepage.h"

#include "base/logging.h"
#include "data/onboardfiles.h"
#include "data/xmlinterface.h"
#include "hid/keyassignment.h"
#include "hid/onboarddownload.h"
#include "ui/mainwidget/devicePage/keyPages/softkeyboardbutcustom.h"
#include "ui/mainwidget/devicePage/onboard/donboardpage.h"
#include "ui_ddevicepage.h"

#include <QHash>

namespace {

// The items of one layer of a config by key usage; the first item of a usage counts, as when a key is looked up.
QHash<int, CustomKeyInfo> layerItems(xmlInterface *xml, const vuq::OnboardFiles &files, int layer, int configIndex)
{
    QHash<int, CustomKeyInfo> items;
    if (!xml || !files.isValid())
        return items;
    for (const CustomKeyInfo &info : files.layerKeys(xml, layer, configIndex)) {
        const int usage = vuq::fieldNumber(info.keyCode);
        if (usage > 0 && !items.contains(usage))
            items.insert(usage, info);
    }
    return items;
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
        connect(m_onboardDownload, &OnboardDownload::downloadFinished, this, [this](bool ok) {
            if (ok) {
                ui->label_LogMsg->setText(QStringLiteral("Write Over"));
                showNotice(tr("Download config successful"));
            } else {
                ui->label_LogMsg->setText(QStringLiteral("Onboard Download [Failed]"));
                showNotice(tr("Download config failed, Please try again"));
            }
        });
    }
    if (m_onboardDownload->isRunning()) {
        showNotice(tr("A download is running, please wait"));
        return;
    }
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
