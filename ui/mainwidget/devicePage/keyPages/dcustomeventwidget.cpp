// The list of a profile's assigned keys on the custom-key list page.
#include "ui/mainwidget/devicePage/keyPages/dcustomeventwidget.h"

#include "data/profileinfo.h"
#include "data/xmlinterface.h"
#include "hid/fixedtext.h"
#include "hid/keyassignment.h"
#include "ui/mainwidget/devicePage/keyPages/dcustomeventlistitem.h"
#include "ui/widgets/flowlayout.h"
#include "ui_dcustomeventwidget.h"

#include <QFile>
#include <QStringList>

namespace {

constexpr int kLineWidth = 206;
constexpr int kLineHeight = 32;
constexpr int kListLeftMargin = 30;
constexpr int kListTopMargin = 2;

} // namespace

DCustomEventWidget::DCustomEventWidget(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui_DCustomEventWidget)
{
    ui->setupUi(this);
    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint);
    setAttribute(Qt::WA_TranslucentBackground);
    // The flow layout puts the lines left to right and wraps them, starting 30 pixels from the
    // left and 2 from the top.
    m_flowLayout = new FlowLayout(this);
    m_flowLayout->setContentsMargins(kListLeftMargin, kListTopMargin, 0, 0);
}

DCustomEventWidget::~DCustomEventWidget()
{
    delete ui;
}

void DCustomEventWidget::loadCustomEventList(
    xmlInterface *xml, const QByteArray &profileFilePath, int profileIndex, const QMap<int, QString> &keyNames)
{
    // The map is kept even when loading stops early.
    m_codeNameMap = keyNames;
    // The path is turned into a file name in the local encoding before checking that the file
    // exists.
    if (!xml || !QFile::exists(QFile::decodeName(profileFilePath)))
        return;
    const QByteArray index = QByteArray::number(profileIndex);
    QStringList codes;
    xml->getCustomKeyCodeList(profileFilePath.constData(), index.constData(), codes);
    if (codes.isEmpty()) {
        emit sigCustomEventListIsEmpty();
        return;
    }
    for (const QString &code : qAsConst(codes)) {
        CustomKeyInfo info;
        // keyCode is preset to "-1" so that an item the read does not fill in is recognized below
        // and skipped.
        vuq::setFixedText(info.keyCode, QStringLiteral("-1"));
        xml->getCustomKey(profileFilePath.constData(), index.constData(), code.toLatin1().constData(), info);
        if (vuq::fixedText(info.keyCode) == QLatin1String("-1"))
            continue;
        if (vuq::fixedText(info.operateType).toInt() == vuq::KindProfileSwitch) {
            ProfileInfo target;
            // The target's name is looked up by the stored index and kept in m_profileName. Lines
            // created afterwards get it too, but describe uses it only for profile switch lines.
            xml->getProfileInfo(profileFilePath.constData(), info.Value, target);
            m_profileName = QString::fromUtf8(target.name);
        }
        addCustomEventItem(info);
    }
}

void DCustomEventWidget::addCustomEventItem(const CustomKeyInfo &info)
{
    // The line is a child of the list and is deleted with it; its click is passed on unchanged.
    auto *item = new DCustomEventListItem(this);
    connect(item, &DCustomEventListItem::sigCustomEventItemMouseClicked, this,
        &DCustomEventWidget::sigCustomEventItemMouseClicked);
    item->setProfileName(m_profileName);
    item->setCustomEventInfo(m_codeNameMap, info);
    // Every line is 206 by 32, so the flow layout places them in an even grid.
    item->setFixedSize(kLineWidth, kLineHeight);
    m_flowLayout->addWidget(item);
}
