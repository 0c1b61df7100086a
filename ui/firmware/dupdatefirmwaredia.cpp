#include "ui/firmware/dupdatefirmwaredia.h"

#include "base/logging.h"
#include "data/ddatamanager.h"
#include "hid/ddevicekeyboardlink.h"
#include "hid/fixedtext.h"
#include "hid/mainhidinterface.h"
#include "ui/firmware/firmwarequestion.h"
#include "ui/firmware/updatefirmwareinfoitem.h"
#include "ui/widgets/cbnotice.h"
#include "ui/widgets/interfacedirection.h"
#include "ui/widgets/lefttorightrun.h"
#include "ui/widgets/noticetheme.h"
#include "ui/widgets/themetemplate.h"
#include "ui/widgets/toastplacement.h"
#include "ui_dupdatefirmwaredia.h"

#include <QCloseEvent>
#include <QHash>

#include <algorithm>
#include <iterator>

namespace {

constexpr int kWidth = 730;
constexpr int kHeight = 460;
// The name column's width when the rows have no room to spare.
constexpr int kLeastNameColumnWidth = 165;

} // namespace

DUpdateFirmwareDia::DUpdateFirmwareDia(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::DUpdateFirmwareDia)
{
    ui->setupUi(this);
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    setFixedSize(kWidth, kHeight);
    // It opens by itself when a keyboard shows up, also while the main window waits in the tray: its close must
    // not count as the last window's and end the program.
    setAttribute(Qt::WA_QuitOnClose, false);
    if (parent)
        move((parent->width() - kWidth) / 2, (parent->height() - kHeight) / 2);

    m_notice = new CbNotice(this);
    // The line names ports and serial numbers as devices give them: shown as they are, never read as markup.
    ui->label_Status->setTextFormat(Qt::PlainText);
    applyTheme();

    ui->widget_Tip->setTextFont(QStringLiteral("Microsoft Yahei"), 14);
    ui->widget_Tip->setBackground(QColor(0, 0, 0, 1));
    // The warning's amber, darkened where the theme's ground is too light for it to read.
    const QString ground = DDataManager::getInstance()->getThemeColors().UpgradeBgColor;
    ui->widget_Tip->setForeground(vuq::themeColor(
        vuq::readableTextEntry(ground, ground, QStringLiteral("255,200,0"), vuq::kBodyTextContrast), 255));
    ui->widget_Tip->setText(tr("If the firmware is being upgraded, do not unplug the device!"));

    connect(this, &DUpdateFirmwareDia::sigUpgradeFirmwareSuc, this, &DUpdateFirmwareDia::onUpgradeFirmwareSuc);
    connect(this, &DUpdateFirmwareDia::sigUpgradeFirmwareFailed, this, &DUpdateFirmwareDia::onUpgradeFirmwareFailed);
    connect(this, &DUpdateFirmwareDia::sigUpgradeProgress, this, &DUpdateFirmwareDia::onUpgradeProgress);
}

DUpdateFirmwareDia::~DUpdateFirmwareDia()
{
    delete ui;
}

void DUpdateFirmwareDia::applyTheme()
{
    const ThemeColors c = DDataManager::getInstance()->getThemeColors();
    m_notice->setTextPixelSize(16);
    vuq::themeNotice(*m_notice, c);
    QFont noticeFont(c.TextFont);
    noticeFont.setPixelSize(14);
    m_notice->setTextFont(noticeFont);

    ui->frame_Bg->setStyleSheet(
        QStringLiteral("QFrame#frame_Bg{background-color: rgb(%1); border: none; border: 1px solid rgb(%2);}")
            .arg(c.UpgradeBgColor, vuq::upgradeFrameEntry(c.MainWidgetBorderColor, c.UpgradeBgColor)));
    ui->frame_Title->setStyleSheet(QStringLiteral("QFrame#frame_Title{background-color: rgb(%1); border: none;"
                                                  " border-bottom: 2px solid rgb(%2);}"
                                                  "QLabel#label_Title{color: rgb(%3); font: bold 13pt \"%4\";}")
                                       .arg(c.UpgradeBgColor, c.UpgradeBorderColor, c.TextCheckedColor, c.TextFont));
    vuq::usePicturesForGround(ui->pushButton_Close, c.UpgradeBgColor);
    ui->widget_4->setStyleSheet(
        QStringLiteral("QScrollBar:vertical{width: 3px; background: transparent; margin: 3px 0px 3px 0px;}"
                       "QScrollBar::handle:vertical{background: rgba(0, 0, 0, 20%); min-height: 20px;"
                       " border-radius: 1px;}"
                       "QScrollBar::handle:vertical:hover{background: rgba(0, 0, 0, 30%);}"
                       "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical{height: 0px;}"
                       "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical{background: rgb(%1);"
                       " border-radius: 3px;}")
            .arg(c.HomeScrollBarBgColor));
    ui->label_Status->setStyleSheet(
        QStringLiteral("QLabel#label_Status{color: rgb(%1); font: 11pt \"%2\";}").arg(c.TextCheckedColor, c.TextFont));
    const QString clear = QString::fromLatin1(vuq::kNearlyClear);
    ui->scrollArea_2->setStyleSheet(QStringLiteral("QScrollArea#scrollArea_2{background-color: rgba(%1);}").arg(clear));
    ui->scrollAreaWidgetContents_2->setStyleSheet(
        QStringLiteral("QWidget#scrollAreaWidgetContents_2{background-color: rgba(%1);}").arg(clear));
}

void DUpdateFirmwareDia::clearRows()
{
    QLayout *rowsLayout = ui->verticalLayout_17;
    for (int n = rowsLayout->count() - 1; n > 0; --n) {
        QLayoutItem *item = rowsLayout->takeAt(0);
        if (QWidget *row = item->widget()) {
            row->hide();
            row->deleteLater();
        }
        delete item;
    }
    m_rows.clear();
}

void DUpdateFirmwareDia::setUpgradeDeviceList(QList<HidFirmwareInfo> list, QMap<QString, DDeviceKeyboardLink *> linkMap)
{
    clearRows();
    for (const HidFirmwareInfo &info : list)
        addRow(info, linkMap.value(vuq::fixedText(info.hidPath)));
    nameRowsApart();
}

UpdateFirmwareInfoItem *DUpdateFirmwareDia::addUpgradeDevice(const HidFirmwareInfo &info, DDeviceKeyboardLink *link)
{
    UpdateFirmwareInfoItem *row = addRow(info, link);
    nameRowsApart();
    return row;
}

UpdateFirmwareInfoItem *DUpdateFirmwareDia::addRow(const HidFirmwareInfo &info, DDeviceKeyboardLink *link)
{
    auto *row = new UpdateFirmwareInfoItem(ui->scrollAreaWidgetContents_2);
    row->setFirmwareInfo(info, link ? link->getHidInterface() : nullptr, link ? link->getDeviceSnInfo() : QString());
    connect(row, &UpdateFirmwareInfoItem::sigStartUpgradeing, this, &DUpdateFirmwareDia::onStartUpgradeing);
    connect(row, &UpdateFirmwareInfoItem::sigNameWidthChanged, this, &DUpdateFirmwareDia::alignRowColumns);
    // The outcome's toast leaves every row readable.
    row->setProperty(vuq::kToastKeepsClearProperty, true);
    ui->verticalLayout_17->insertWidget(ui->verticalLayout_17->count() - 1, row);
    m_rows.append(row);
    // A row added while another row's upgrade runs waits for its end like the others.
    if (!m_canClose)
        row->setUpgradeEnabled(false);
    return row;
}

UpdateFirmwareInfoItem *DUpdateFirmwareDia::noteRow(const QString &model, const QString &serial,
    const QString &hidPath, bool answering, const QString &port) const
{
    const auto sameKeyboard = [&](const UpdateFirmwareInfoItem *row) {
        const bool serialKnown = !serial.isEmpty() && !row->getSn().isEmpty();
        return row->getHidName() == model && (serialKnown ? row->getSn() == serial : row->getHidPath() == hidPath);
    };
    // A row that belongs to a note is that note's for good.
    for (UpdateFirmwareInfoItem *row : m_rows) {
        if (row->isNoteRow() && sameKeyboard(row) && (port.isEmpty() || row->notedPort() == port))
            return row;
    }
    // Two keyboards of one serial number may both be noted: the row on the noted path is the note's. A row that
    // belongs to another note, or whose upgrade completed, is not.
    UpdateFirmwareInfoItem *found = nullptr;
    for (UpdateFirmwareInfoItem *row : m_rows) {
        if (row->isNoteRow() || row->isComplete() || (!answering && row->keyboardAnswers()) || !sameKeyboard(row))
            continue;
        if (row->getHidPath() == hidPath)
            return row;
        if (!found)
            found = row;
    }
    return found;
}

void DUpdateFirmwareDia::nameRowsApart()
{
    QHash<QString, int> rowsOfModel;
    for (const UpdateFirmwareInfoItem *row : qAsConst(m_rows))
        ++rowsOfModel[row->getHidName()];
    for (UpdateFirmwareInfoItem *row : qAsConst(m_rows))
        row->showSerialEnd(rowsOfModel.value(row->getHidName()) > 1);
    showStatus(); // the line names its rows as they are named now
}

void DUpdateFirmwareDia::alignRowColumns()
{
    QList<UpdateFirmwareInfoItem *> shown;
    std::copy_if(m_rows.cbegin(), m_rows.cend(), std::back_inserter(shown),
        [](const UpdateFirmwareInfoItem *row) { return row->isVisible(); });
    if (shown.isEmpty())
        return;
    int center = 0;
    int wanted = 0;
    int wantedShort = 0;
    for (const UpdateFirmwareInfoItem *row : qAsConst(shown)) {
        center = std::max(center, row->centerColumnWidth());
        wanted = std::max(wanted, row->wantedNameWidth());
        wantedShort = std::max(wantedShort, row->wantedNameWidth(true));
    }
    int room = QWIDGETSIZE_MAX;
    for (const UpdateFirmwareInfoItem *row : qAsConst(shown))
        room = std::min(room, row->nameRoom(center));
    // Where the whole names do not fit, the column takes only what the names in their short form need.
    const int name = qBound(kLeastNameColumnWidth, wanted <= room ? wanted : wantedShort,
        std::max(kLeastNameColumnWidth, room));
    // What the name column leaves lengthens the progress bars (the percentage's own width keeps them off the buttons).
    const int spare = room - name;
    for (UpdateFirmwareInfoItem *row : qAsConst(shown))
        row->setColumnWidths(name, center + std::max(0, spare));
}

void DUpdateFirmwareDia::setStatusText(const QString &text)
{
    // What the last attempt of another row ended with stays that row's line while it is offered (a No to its
    // question, a failed transfer).
    if (m_statusRow && m_statusRow != m_currentRow && !m_statusText.isEmpty()) {
        auto kept = std::find_if(m_rowLines.begin(), m_rowLines.end(),
            [this](const QPair<QPointer<UpdateFirmwareInfoItem>, QString> &line) { return line.first == m_statusRow; });
        if (kept != m_rowLines.end())
            kept->second = m_statusText;
        else
            m_rowLines.append({ m_statusRow, m_statusText });
    }
    // The line speaks of the current row now; the other rows offered keep theirs.
    m_rowLines.erase(std::remove_if(m_rowLines.begin(), m_rowLines.end(),
                         [this](const QPair<QPointer<UpdateFirmwareInfoItem>, QString> &line) {
                             return !line.first || line.first == m_currentRow;
                         }),
        m_rowLines.end());
    m_statusText = text;
    m_statusRow = m_currentRow;
    showStatus();
}

QString DUpdateFirmwareDia::statusText() const
{
    return ui->label_Status->text();
}

QString DUpdateFirmwareDia::rowLine(const UpdateFirmwareInfoItem *row, const QString &text, bool fullName) const
{
    if (!row || m_rows.size() < 2 || text.isEmpty())
        return text;
    //: A keyboard's name, then what the line under the rows says about it.
    const QString sentence = tr("%1: %2");
    // The name keeps its own order inside a right-to-left line, and leaves the line's direction to the words.
    return sentence.arg(vuq::leftToRightRun(fullName ? row->fullName() : row->wholeName(), sentence + text), text);
}

bool DUpdateFirmwareDia::isOffered(const UpdateFirmwareInfoItem *row) const
{
    return row && m_rows.contains(const_cast<UpdateFirmwareInfoItem *>(row)) && row->isInUpdateMode()
        && !row->isComplete() && !row->isUpgradeStarted();
}

void DUpdateFirmwareDia::showStatus()
{
    // The line says what the current row's upgrade waits for or why it ended, then what each other row offered waits
    // for; it shows the first of these, its tool tip every one, naming each row with its whole serial number.
    QList<QPair<QPointer<UpdateFirmwareInfoItem>, QString>> said;
    if (!m_statusText.isEmpty())
        said.append({ m_statusRow, m_statusText });
    for (const auto &line : qAsConst(m_rowLines)) {
        if (isOffered(line.first) && (m_statusText.isEmpty() || line.first != m_statusRow))
            said.append(line);
    }
    QStringList lines;
    QStringList whole;
    for (const auto &line : qAsConst(said)) {
        if (lines.size() == kMostRowLines)
            lines.append(QStringLiteral("…"));
        else if (lines.size() < kMostRowLines)
            lines.append(vuq::lineInInterfaceDirection(rowLine(line.first, line.second)));
        whole.append(vuq::lineInInterfaceDirection(rowLine(line.first, line.second, true)));
    }
    const QString shown = lines.join(QLatin1Char('\n'));
    const QString tip = whole.join(QLatin1Char('\n'));
    ui->label_Status->setText(shown);
    ui->label_Status->setToolTip(tip == shown ? QString() : tip);
}

bool DUpdateFirmwareDia::enterBootLoader()
{
    return !m_currentRow || m_currentRow->enterBootLoader();
}

void DUpdateFirmwareDia::showTransferStarted()
{
    m_canClose = false;
    setStatusText(QString());
    if (m_currentRow)
        m_currentRow->setUpgradeProgress(0);
}

void DUpdateFirmwareDia::keepCurrentRowInUpdateMode()
{
    if (!m_currentRow)
        return;
    m_currentRow->setInUpdateMode(true);
    m_currentRow->setUpgradeEnabled(true);
}

void DUpdateFirmwareDia::offerUpgrade(UpdateFirmwareInfoItem *row, const QString &text)
{
    if (!row || !m_rows.contains(row))
        return;
    row->setInUpdateMode(true);
    // While another row's upgrade runs the offer waits for its end.
    if (m_canClose && !upgradeUnderWay()) {
        row->setUpgradeProgress(0); // what a broken attempt reached is no part of the new one
        row->setUpgradeEnabled(true);
        // Each row offered keeps its own line while it is offered; an offer made anew replaces its row's. What the
        // last attempt ended with stays above them, unless it spoke of this row.
        if (m_statusRow == row)
            m_statusText.clear();
        auto kept = std::find_if(m_rowLines.begin(), m_rowLines.end(),
            [row](const QPair<QPointer<UpdateFirmwareInfoItem>, QString> &line) { return line.first == row; });
        if (kept != m_rowLines.end())
            kept->second = text;
        else
            m_rowLines.append({ row, text });
        showStatus();
    }
}

void DUpdateFirmwareDia::cancelUpgrade(const QString &reason)
{
    for (UpdateFirmwareInfoItem *row : qAsConst(m_rows)) {
        if (row == m_currentRow)
            row->showCancelled();
        else
            row->setUpgradeEnabled(true);
    }
    setStatusText(reason);
}

void DUpdateFirmwareDia::showReportedVersions(const QList<HidFirmwareInfo> &devices)
{
    for (const HidFirmwareInfo &device : devices) {
        const QString path = vuq::fixedText(device.hidPath);
        for (UpdateFirmwareInfoItem *row : qAsConst(m_rows)) {
            if (row->getHidPath() == path && !row->isNoteRow())
                row->setCurrentVersion(vuq::fixedText(device.version));
        }
    }
}

void DUpdateFirmwareDia::followDeviceLinks(
    const QList<HidFirmwareInfo> &devices, const QMap<QString, DDeviceKeyboardLink *> &linkMap)
{
    for (UpdateFirmwareInfoItem *row : qAsConst(m_rows)) {
        // A note's row takes no link: the keyboard on its path now may be another one.
        if (row->isUpgradeStarted() || row->isComplete() || row->isNoteRow())
            continue;
        const QString path = row->getHidPath();
        const DDeviceKeyboardLink *link = linkMap.value(path);
        const bool sameModel = std::any_of(devices.cbegin(), devices.cend(), [&](const HidFirmwareInfo &device) {
            return vuq::fixedText(device.hidPath) == path && vuq::fixedText(device.hidName) == row->getHidName();
        });
        if (link && sameModel && link->getHidInterface()) {
            const bool wasDisconnected = row->isDisconnected();
            row->setDeviceLink(link->getHidInterface(), link->getDeviceSnInfo());
            if (wasDisconnected) {
                qCInfo(lcUi) << "firmware upgrade window:" << row->getHidName() << "at" << path << "is back";
                row->setUpgradeEnabled(!upgradeUnderWay());
            }
        } else if (!row->isDisconnected() && !row->isInUpdateMode()) {
            qCInfo(lcUi) << "firmware upgrade window:" << row->getHidName() << "at" << path
                         << "left; its row waits for it to come back";
            row->showDisconnected();
        }
    }
}

bool DUpdateFirmwareDia::upgradeUnderWay() const
{
    return !m_canClose || (m_currentRow && m_currentRow->isUpgradeStarted());
}

UpdateFirmwareInfoItem *DUpdateFirmwareDia::currentRow() const
{
    return m_currentRow;
}

MainHidInterFace *DUpdateFirmwareDia::getHidInterface() const
{
    return m_hidInterface;
}

void DUpdateFirmwareDia::emitUpgradeProgress(int total, int done)
{
    if (total <= 0)
        return;
    emit sigUpgradeProgress(int(float(done) / float(total) * 100.0f));
}

void DUpdateFirmwareDia::emitUpgradeFirmwareSuc()
{
    emit sigUpgradeFirmwareSuc();
    m_canClose = true;
}

void DUpdateFirmwareDia::emitUpgradeFirmwareFailed()
{
    emit sigUpgradeFirmwareFailed();
    m_canClose = true;
}

void DUpdateFirmwareDia::onStartUpgradeing()
{
    // Until the transfer begins nothing has been written to the boot loader: closing cancels.
    auto *started = qobject_cast<UpdateFirmwareInfoItem *>(sender());
    if (started) {
        m_hidInterface = started->getHidInterface();
        m_currentRow = started;
    }
    // The rows are set before the main window hears of the start: it may end the attempt at once.
    for (UpdateFirmwareInfoItem *row : qAsConst(m_rows))
        row->setUpgradeEnabled(row == m_currentRow);
    if (started)
        emit sigStartHidUpgrade(started->getHidPath(), started->getSn(), started->getHidName());
}

void DUpdateFirmwareDia::onUpgradeFirmwareSuc()
{
    if (m_currentRow)
        m_currentRow->showComplete();
    for (UpdateFirmwareInfoItem *row : m_rows)
        row->setUpgradeEnabled(true);
    showCentredNotice(tr("Upgrade successful"));
}

void DUpdateFirmwareDia::onUpgradeFirmwareFailed()
{
    // The row can start again (a keyboard left in its boot loader is only got out of by a new upgrade), and so can
    // the others: the failed upgrade holds nothing up.
    for (UpdateFirmwareInfoItem *row : qAsConst(m_rows)) {
        if (row == m_currentRow)
            row->showFailed();
        else
            row->setUpgradeEnabled(true);
    }
    showCentredNotice(tr("Upgrade failed"));
}

void DUpdateFirmwareDia::onUpgradeProgress(int ProgressNum)
{
    if (m_currentRow)
        m_currentRow->setUpgradeProgress(ProgressNum);
}

void DUpdateFirmwareDia::showCentredNotice(const QString &text)
{
    m_notice->showIn(*this, text, rect().center());
}

void DUpdateFirmwareDia::on_pushButton_Close_clicked()
{
    if (!m_canClose)
        return;
    m_closing = true;
    emit sigUpdateFirmwareWindowClose();
    close();
}

void DUpdateFirmwareDia::reject()
{
    if (!m_canClose)
        return;
    if (!m_closing) {
        m_closing = true;
        emit sigUpdateFirmwareWindowClose();
    }
    QDialog::reject();
}

void DUpdateFirmwareDia::closeEvent(QCloseEvent *event)
{
    if (!m_canClose) {
        event->ignore();
        return;
    }
    if (!m_closing) {
        m_closing = true;
        emit sigUpdateFirmwareWindowClose();
    }
    QDialog::closeEvent(event);
}
