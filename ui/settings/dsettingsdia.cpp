// The settings dialog: every change is written to the user INI one key at a time and, where the rest of the
// program must follow, reported through the dialog's signals.
#include "ui/settings/dsettingsdia.h"

#include "base/logging.h"
#include "data/ddatamanager.h"
#include "data/languages.h"
#include "data/usersettings.h"
#include "platform/autostart.h"
#include "ui/firmware/dfirwareinfoshow.h"
#include "ui/settings/aboutinfo.h"
#include "ui/widgets/cbnotice.h"
#include "ui/widgets/noticetheme.h"
#include "ui/widgets/readableonground.h"
#include "ui/widgets/themetemplate.h"
#include "ui_dsettingsdia.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QEvent>
#include <QMouseEvent>
#include <QSettings>
#include <QTimer>
#include <QUrl>

namespace {

constexpr int kWidth = 700;
constexpr int kHeight = 460;
constexpr int kToastPixelSize = 16;
constexpr int kThemedToastPixelSize = 14;
constexpr int kVersionPointSize = 12;
constexpr char kAutoUpArgument[] = "--AutoUp";
constexpr char kLogoRule[] = "QFrame{border-image: url(%1);}";
constexpr char kLogoPath[] = ":/images/dulvexLogo.png";

// The theme numbers the list can name; Blue and Pink are not offered but still recognised.
enum Theme { Dark = 0, Light = 1, Blue = 2, Pink = 3, Other = 4 };

// Native names, never translated, and the language number each stands for.
struct LanguageRow
{
    const char *name;
    int language;
};
// The Arabic entry starts with a no-break space.
const LanguageRow kLanguages[] = {
    { "简体中文", vuq::language::SimplifiedChinese },
    { "English", vuq::language::English },
    { "繁體中文", vuq::language::TraditionalChinese },
    { "한국어", vuq::language::Korean },
    { "Русский", vuq::language::Russian },
    { "日本語", vuq::language::Japanese },
    { "Español", vuq::language::Spanish },
    { "Português", vuq::language::Portuguese },
    { "Deutsch", vuq::language::German },
    { "Italiano", vuq::language::Italian },
    { "Polski", vuq::language::Polish },
    { "Français", vuq::language::French },
    { "\u00a0عربي ،", vuq::language::Arabic },
};
static_assert(std::size(kLanguages) == vuq::kLanguageCount, "the list offers every language once");
constexpr int kArabicRow = 12;
constexpr int kDefaultLanguage = vuq::language::SimplifiedChinese;

// The order in which a chosen text is matched against the native names (English first, Arabic ninth).
const int kLanguageMatchOrder[] = { 1, 0, 2, 3, 4, 5, 6, 7, kArabicRow, 8, 9, 10, 11 };

// Addresses of the hidden web-link buttons: a built-in key where the build has one, else the build's own.
const char kFeedbackFormUrl[] = "https://www.example.com/feedback";
const char kSupportPageUrl[] = "https://www.example.com/support";
const char kMakerHomePage[] = "https://www.example.com/";

const char kFrame16Style[] = "QFrame#frame_16{border: none; border: 1px solid rgb(%1);}";
const char kTitleStyle[] = "QFrame#frame_Title{background-color: rgb(%1); border: none;"
                           " border-bottom: 3px solid rgb(%2);}"
                           "QLabel#label_Title{color: rgb(%3); font: bold 13pt \"%4\";}";
const char kBgStyle[] = "QFrame#frame_Bg{background-color: rgb(%1);}";
const char kSideStyle[] = "QFrame#frame_3{border: none; border-right: 3px solid rgb(%1);}";
// The page tabs; the chosen one is underlined too, since a theme's accent may tell it by its hue alone.
const char kPageButtonsStyle[]
    = "QPushButton{border: none; border: 0px solid rgb(20, 20, 20); background-color: rgb(%1); color: rgb(%4);"
      " font: bold 11pt \"%6\";}"
      "QPushButton:hover{background-color: rgb(%2);}"
      "QPushButton:pressed{color: rgb(%5); background-color: rgb(%3);}"
      "QPushButton::unchecked{color: rgb(%4); font: bold 11pt \"%6\";}"
      "QPushButton::checked{color: rgb(%5); background-color: rgb(%3); text-decoration: underline;}";
const char kSettingsPageStyle[]
    = "QLabel{color: rgb(%4); font: bold 10pt \"%5\";}"
      "QComboBox{background-color: rgb(%1); padding-left: 5px; border: 1px solid rgb(%2); font: bold 10pt \"%5\";"
      " color: rgb(%3);}"
      "QComboBox:hover{border: 1px solid rgb(%4);}"
      "QComboBox QAbstractItemView::item{height: 40px; padding-left: 10px;}"
      "QComboBox::down-arrow{border-image: url(:/images/publicIco/comboxDef.png); width: 10px; height: 10px;}"
      "QComboBox::down-arrow:hover{border-image: url(:/images/publicIco/comboxDef.png);}"
      "QComboBox::down-arrow:on{border-image: url(:/images/publicIco/comboxSel.png);}"
      "QComboBox QAbstractItemView{background-color: rgb(%1); color: rgb(%3);"
      " selection-background-color: rgb(255, 35, 76); selection-color: rgb(255, 255, 255); outline: 0px;}"
      "QComboBox::drop-down{width: 20px; padding-right: 3px; background: transparent; subcontrol-origin: padding;"
      " position: relative; top: 0px; right: 0px;}";
const char kCheckBoxStyle[] = "QCheckBox{color: rgb(%1); font: bold 10pt \"%3\";}"
                              "QCheckBox:unchecked{color: rgb(%1); font: bold 10pt \"%3\";}"
                              "QCheckBox:checked{color: rgb(%2);}"
                              "QCheckBox::indicator{width: 13px; height: 13px;}"
                              "QCheckBox::indicator:unchecked{image: url(:/images/publicIco/checkBoxDef.png);}"
                              "QCheckBox::indicator:checked{image: url(:/images/publicIco/checkBoxSel.png);}";
const char kAppNameStyle[] = "QLabel#label_AppName{color: rgb(%1); font: bold 16pt \"%2\";}";
const char kAppStyle[] = "QLabel#label_APP{color: rgb(%1); font: bold 12pt \"%2\";}";
const char kCopyrightStyle[] = "QLabel#label_Copyright{color: rgb(%1); font: bold 10pt \"%2\";}";
const char kVersionStyle[] = "QLabel#label_AppVersion{color: rgb(%1);}";
QString fill(const char *styleTemplate, const QStringList &values)
{
    return vuq::fillThemeTemplate(QString::fromUtf8(styleTemplate), values);
}

DSettingsDia::LanguageInstaller &languageInstaller()
{
    static DSettingsDia::LanguageInstaller installer;
    return installer;
}

DSettingsDia::LanguageInUse &languageInUse()
{
    static DSettingsDia::LanguageInUse inUse;
    return inUse;
}

DSettingsDia::PanelRunner &panelRunner()
{
    static DSettingsDia::PanelRunner runner;
    return runner;
}

bool installLanguage(int language)
{
    return languageInstaller() && languageInstaller()(language);
}

} // namespace

DSettingsDia::DSettingsDia(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::DSettingsDia)
{
    ui->setupUi(this);
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    setFixedSize(kWidth, kHeight);
    setAttribute(Qt::WA_DeleteOnClose);
    // The tray's Minimize may hide the main window while it is open: its close must not end the program.
    setAttribute(Qt::WA_QuitOnClose, false);

    ui->frame_CompanyLogo->installEventFilter(this);
    const QString logoRule = QString::fromLatin1(kLogoRule).arg(QLatin1String(kLogoPath));
    ui->frame_CompanyLogo->setStyleSheet(logoRule);
    ui->frame_LogoSet->setStyleSheet(logoRule);

    if (parent)
        move((parent->width() - kWidth) / 2, (parent->height() - kHeight) / 2);

    m_notice = new CbNotice(this);
    m_notice->setTextPixelSize(kToastPixelSize);

    m_configFilePath = QStringLiteral("%1/%2").arg(
        DDataManager::getInstance()->getUserConfigPath(), QString::fromLatin1(vuq::UserIniName));
    m_configSettings = new vuq::UserSettings(m_configFilePath, this);

    hideUnusedControls();

    readCheckBoxes();
    ui->stackedWidget->setCurrentWidget(ui->page_Settings);
    ui->pushButton_General->setChecked(true);

    m_pageButtons = new QButtonGroup(this);
    m_pageButtons->setExclusive(true);
    m_pageButtons->addButton(ui->pushButton_General, 0);
    m_pageButtons->addButton(ui->pushButton_About, 1);
    connect(m_pageButtons, &QButtonGroup::idClicked, this, &DSettingsDia::onCurIndexChanged);

    fillLanguageAndThemeLists();

    ui->checkBox_UsingBgImage->setChecked(DDataManager::getInstance()->getBgImageIsUsing());

    updateAboutInfo();
    connect(ui->label_Link, &QLabel::linkActivated, this, &DSettingsDia::onLickActivited);
    applyTheme();
    QTimer::singleShot(kLogoArmDelay, this, &DSettingsDia::onInstallEventFilterOpen);
}

void DSettingsDia::hideUnusedControls()
{
    ui->frame_15->hide();
    ui->checkBox_Minimize->hide();
    ui->frame_18->hide();
    ui->frame_19->hide();
    ui->checkBox_UsingBgImage->hide();
    ui->frame_6->hide();
}

void DSettingsDia::fillLanguageAndThemeLists()
{
    // Selecting the stored entries at opening must write nothing.
    const QSignalBlocker blockLanguages(ui->comboBox_Language);
    const QSignalBlocker blockThemes(ui->comboBox_Theme);
    ui->comboBox_Language->addItems(languageNames());
    fillThemeList();

    // The language the interface runs in, which is the stored one unless the settings could not be read (an
    // unusable data folder) or the stored language did not load.
    const int shownLanguage = languageInUse()
        ? languageInUse()()
        : m_configSettings->value(QLatin1String(vuq::UserIni::SelectLanguageIndex), -1).toInt();
    int languageRow = 0;
    for (int row = 0; row < ui->comboBox_Language->count(); ++row) {
        if (languageOfRow(row) == shownLanguage)
            languageRow = row;
    }
    ui->comboBox_Language->setCurrentIndex(languageRow);
    m_languageRow = languageRow;

    m_themeIndex = m_configSettings->value(QLatin1String(vuq::UserIni::SelectThemeIndex), 0).toInt();
    selectTheme(m_themeIndex);
}

DSettingsDia::~DSettingsDia()
{
    delete ui;
}

QStringList DSettingsDia::languageNames()
{
    QStringList names;
    for (const LanguageRow &row : kLanguages)
        names << QString::fromUtf8(row.name);
    return names;
}

int DSettingsDia::languageOfRow(int row)
{
    if (row < 0 || row >= int(std::size(kLanguages)))
        return kDefaultLanguage;
    return kLanguages[row].language;
}

int DSettingsDia::languageNumber(const QString &text)
{
    for (const int row : kLanguageMatchOrder) {
        if (text.contains(QString::fromUtf8(kLanguages[row].name)))
            return kLanguages[row].language;
    }
    return kDefaultLanguage;
}

void DSettingsDia::setLanguageInstaller(LanguageInstaller installer)
{
    languageInstaller() = std::move(installer);
}

void DSettingsDia::setLanguageInUse(LanguageInUse inUse)
{
    languageInUse() = std::move(inUse);
}

void DSettingsDia::setFirmwareInfoMap(const QMap<QString, QString> &map)
{
    m_firmwareInfoMap = map;
}

void DSettingsDia::showNoUpgradeableDevice()
{
    qCDebug(lcUi) << "--------------------------- None of them ------------------------";
    showToast(tr("No upgradeable devices found"));
}

void DSettingsDia::showToast(const QString &text)
{
    // Centred, unless that would cover one of the dialog's buttons: the user may want to press it next.
    m_notice->showIn(*this, text, rect().center());
}

void DSettingsDia::showConfigResult(bool ok)
{
    showToast(ok ? tr("Set config success") : tr("Set config failed"));
}

bool DSettingsDia::writeSetting(const char *key, const QVariant &value)
{
    m_configSettings->setValue(QLatin1String(key), value);
    // Judged by this write alone: a line of the file that Qt's reader refused is not this store's failure. A store
    // that failed leaves the old file, and the settings object holds the file's values again, so that no later
    // write stores it after all: the file and the dialog keep what was stored.
    if (m_configSettings->sync())
        return true;
    qCWarning(lcUi) << "settings not written:" << m_configFilePath << key;
    return false;
}

void DSettingsDia::showStoredBox(QCheckBox *box, const char *key)
{
    box->setChecked(m_configSettings->value(QLatin1String(key), false).toBool());
}

void DSettingsDia::readCheckBoxes()
{
    // A second reader, as the dialog's own writer must not touch the file at opening.
    const vuq::UserSettings stored(m_configFilePath);
    ui->checkBox_AutoStart->setChecked(stored.value(QLatin1String(vuq::UserIni::IsAutoStart), false).toBool());
    ui->checkBox_Minimize->setChecked(stored.value(QLatin1String(vuq::UserIni::IsMinimizeToTray), false).toBool());
    ui->checkBox_Close->setChecked(stored.value(QLatin1String(vuq::UserIni::IsCloseToTray), false).toBool());
}

void DSettingsDia::fillThemeList()
{
    ui->comboBox_Theme->clear();
    ui->comboBox_Theme->addItem(tr("Dark"));
    ui->comboBox_Theme->addItem(tr("Light"));
    if (DDataManager::getInstance()->getUserConfig())
        ui->comboBox_Theme->addItem(tr("Other"));
}

void DSettingsDia::selectTheme(int theme)
{
    const QStringList names = { tr("Dark"), tr("Light"), tr("Blue"), tr("Pink"), tr("Other") };
    const QString name = (theme >= Dark && theme <= Other) ? names.at(theme) : names.at(Dark);
    const int row = ui->comboBox_Theme->findText(name);
    // A name the list does not hold (Blue, Pink) leaves the list on its first entry.
    if (row >= 0)
        ui->comboBox_Theme->setCurrentIndex(row);
}

int DSettingsDia::themeNumber(const QString &text) const
{
    const QStringList names = { tr("Dark"), tr("Light"), tr("Blue"), tr("Pink"), tr("Other") };
    for (int theme = Dark; theme <= Other; ++theme) {
        if (text.contains(names.at(theme)))
            return theme;
    }
    return Dark;
}

void DSettingsDia::updateAboutInfo()
{
    const vuq::AboutInfo about = vuq::readAboutInfo(QString::fromLatin1(vuq::BuiltInIniPath));
    ui->label_AppVersion->setText(about.version);
    ui->label_AppName->setText(about.companyName);
    ui->label_Copyright->setText(about.copyright);
    m_companyLink = about.companyLink;
    ui->label_Link->setVisible(about.showLink);
    m_companyName = about.companyName;
    ui->label_Link->setAlignment(Qt::AlignCenter);
    ui->label_Link->setTextFormat(Qt::RichText);
    ui->label_Link->setText(linkText());
}

QString DSettingsDia::linkText() const
{
    const ThemeColors colors = DDataManager::getInstance()->getThemeColors();
    // The company name comes from a file: shown as text, never as markup.
    return tr("<span style=\"font-family:\"%3\";font-size:12pt; color:#ff6666;\"></span><a "
              "href=\"Company|%1|\"><span style=\"font-size:12pt; text-decoration:underline; "
              "color:rgb(%2);\">%1</span>")
        .arg(m_companyName.toHtmlEscaped(), colors.TextCheckedColor, colors.TextFont);
}

void DSettingsDia::applyTheme()
{
    const ThemeColors c = DDataManager::getInstance()->getThemeColors();

    vuq::themeNotice(*m_notice, c);
    QFont toastFont(c.TextFont);
    toastFont.setPixelSize(kThemedToastPixelSize);
    m_notice->setTextFont(toastFont);
    m_notice->setTextPixelSize(kThemedToastPixelSize);

    ui->frame_16->setStyleSheet(fill(kFrame16Style, { c.MainWidgetBorderColor }));
    ui->frame_Title->setStyleSheet(
        fill(kTitleStyle, { c.SettingsTitleColorStart, c.SettingsBorderColor, c.TextCheckedColor, c.TextFont }));
    vuq::usePicturesForGround(ui->pushButton_Close, c.SettingsTitleColorStart);
    ui->frame_LogoSet->setStyleSheet(fill(kLogoRule, { QString::fromLatin1(kLogoPath) }));
    ui->frame_Bg->setStyleSheet(fill(kBgStyle, { c.SettingsBgColor }));
    ui->frame_3->setStyleSheet(fill(kSideStyle, { c.SettingsBorderColor }));
    ui->frame_4->setStyleSheet(fill(kPageButtonsStyle,
        { c.SettingsControlDefaultColor, c.SettingsControlHoverBgColor, c.SettingsControlSelectedBgColor,
            c.TextDefaultColor, c.TextCheckedColor, c.TextFont }));
    // The list and its open popup are drawn on the control's colour, in the text colour made darker or lighter
    // where it would not read there.
    const QString listText = vuq::readableTextEntry(
        c.SettingsControlDefaultColor, c.SettingsBgColor, c.TextDefaultColor, vuq::kBodyTextContrast);
    ui->page_Settings->setStyleSheet(fill(kSettingsPageStyle,
        { c.SettingsControlDefaultColor, c.TextDefaultColor, listText, c.TextCheckedColor, c.TextFont }));
    // The lists' arrows stand on the lists' face.
    vuq::usePicturesForGround(ui->page_Settings, c.SettingsControlDefaultColor);
    const QString checkBoxes = fill(kCheckBoxStyle, { c.TextDefaultColor, c.TextCheckedColor, c.TextFont });
    ui->frame_7->setStyleSheet(checkBoxes);
    ui->checkBox_UsingBgImage->setStyleSheet(checkBoxes);
    ui->label_AppName->setStyleSheet(fill(kAppNameStyle, { c.TextCheckedColor, c.TextFont }));
    ui->label_APP->setStyleSheet(fill(kAppStyle, { c.TextCheckedColor, c.TextFont }));
    ui->label_Copyright->setStyleSheet(fill(kCopyrightStyle, { c.TextCheckedColor, c.TextFont }));
    ui->label_AppVersion->setStyleSheet(fill(kVersionStyle, { c.TextCheckedColor }));
    // The buttons' frames read on the dialog's ground.
    const QString buttons = fill(vuq::kRoundedButtonStyle,
        { vuq::frameOnGround(c.SettingsControlBorderColor, c.SettingsBgColor), c.SettingsControlDefaultColor, c.SettingsControlHoverBgColor,
            c.TextDefaultColor, c.TextCheckedColor, c.TextFont });
    for (QWidget *button : { ui->pushButton_UpgradeCheck, ui->pushButton_CheckUpdate, ui->pushButton_feedbock,
             ui->pushButton_support, ui->pushButton_feedbock02, ui->pushButton_support02 })
        button->setStyleSheet(buttons);

    QFont versionFont = DDataManager::getInstance()->getFont(0);
    versionFont.setPointSize(kVersionPointSize);
    ui->label_AppVersion->setFont(versionFont);
    ui->label_Link->setAlignment(Qt::AlignCenter);
    ui->label_Link->setText(linkText());
}

bool DSettingsDia::eventFilter(QObject *watched, QEvent *event)
{
    const auto leftButton = [event] { return static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton; };
    if (watched == ui->frame_CompanyLogo)
        return event->type() == QEvent::MouseButtonPress && leftButton();
    if (watched == ui->frame_LogoSet) {
        if (event->type() == QEvent::MouseButtonDblClick && leftButton()) {
            showFirmwareInfo();
            return true;
        }
        return false;
    }
    return QDialog::eventFilter(watched, event);
}

void DSettingsDia::onInstallEventFilterOpen()
{
    ui->frame_LogoSet->installEventFilter(this);
}

void DSettingsDia::showFirmwareInfo()
{
    // The panel deletes itself when it closes; it goes with the dialog at the latest.
    auto *panel = new DFirwareInfoShow(this);
    panel->setFirmwareInfo(m_firmwareInfoMap);
    if (panelRunner())
        panelRunner()(*panel);
    else
        panel->exec();
}

void DSettingsDia::setPanelRunner(PanelRunner runner)
{
    panelRunner() = std::move(runner);
}

void DSettingsDia::done(int result)
{
    if (!m_closing) {
        m_closing = true;
        emit sigSettingsWindowClose();
    }
    QDialog::done(result);
}

void DSettingsDia::onCurIndexChanged(int selIndex)
{
    if (selIndex == 0) {
        ui->stackedWidget->setCurrentWidget(ui->page_Settings);
        return;
    }
    updateAboutInfo();
    ui->stackedWidget->setCurrentWidget(ui->page_TipInfo);
}

void DSettingsDia::onLickActivited(QString str)
{
    Q_UNUSED(str)
    QDesktopServices::openUrl(QUrl::fromUserInput(m_companyLink));
}

void DSettingsDia::on_pushButton_Close_clicked()
{
    close();
}

void DSettingsDia::on_checkBox_AutoStart_clicked()
{
    const bool on = ui->checkBox_AutoStart->isChecked();
    const QString name = QCoreApplication::applicationName();
    const auto setEntry = [&name](bool present) {
        return present
            ? vuq::writeAutoStartEntry(name, QCoreApplication::applicationFilePath(), QLatin1String(kAutoUpArgument))
            : vuq::removeAutoStartEntry(name);
    };
    // The entry and the setting change together: a setting not stored takes the entry back.
    bool ok = setEntry(on);
    if (ok && !writeSetting(vuq::UserIni::IsAutoStart, on)) {
        ok = false;
        if (!setEntry(!on))
            qCWarning(lcUi) << "the autostart entry could not be taken back";
    }
    if (!ok)
        showStoredBox(ui->checkBox_AutoStart, vuq::UserIni::IsAutoStart);
    showConfigResult(ok);
}

void DSettingsDia::on_checkBox_Minimize_clicked()
{
    storeBox(ui->checkBox_Minimize, vuq::UserIni::IsMinimizeToTray);
}

void DSettingsDia::on_checkBox_Close_clicked()
{
    storeBox(ui->checkBox_Close, vuq::UserIni::IsCloseToTray);
}

void DSettingsDia::storeBox(QCheckBox *box, const char *key)
{
    const bool ok = writeSetting(key, box->isChecked());
    if (!ok)
        showStoredBox(box, key);
    showConfigResult(ok);
}

void DSettingsDia::on_checkBox_UsingBgImage_clicked()
{
    const bool on = ui->checkBox_UsingBgImage->isChecked();
    if (!writeSetting(vuq::UserIni::BgImageIsUsing, on)) {
        showStoredBox(ui->checkBox_UsingBgImage, vuq::UserIni::BgImageIsUsing);
        showConfigResult(false);
        return;
    }
    DDataManager *store = DDataManager::getInstance();
    store->setBgImageIsUsing(on);
    store->loadThemeConfig(m_themeIndex);
    applyTheme();
    emit sigChangAppTheme(m_themeIndex);
}

void DSettingsDia::on_pushButton_CheckUpdate_clicked()
{
    emit sigUpdateApp();
}

void DSettingsDia::openWebLink(const char *key, const char *fallback)
{
    QString address = QString::fromLatin1(fallback);
    if (key) {
        QSettings builtIn(QString::fromLatin1(vuq::BuiltInIniPath), QSettings::IniFormat);
        builtIn.setIniCodec("UTF-8");
        address = builtIn.value(QLatin1String(key), address).toString();
    }
    QDesktopServices::openUrl(QUrl::fromUserInput(address));
}

void DSettingsDia::on_pushButton_feedbock_clicked()
{
    openWebLink(vuq::BuiltInIni::TaoBaoUrl, kMakerHomePage);
}

void DSettingsDia::on_pushButton_support_clicked()
{
    openWebLink(vuq::BuiltInIni::WebUrl, kMakerHomePage);
}

void DSettingsDia::on_pushButton_feedbock02_clicked()
{
    openWebLink(nullptr, kFeedbackFormUrl);
}

void DSettingsDia::on_pushButton_support02_clicked()
{
    openWebLink(nullptr, kSupportPageUrl);
}

void DSettingsDia::on_comboBox_Language_currentIndexChanged(const QString &text)
{
    qCDebug(lcUi) << "----------------------------------------Language:" << text;
    const int language = languageNumber(text);
    // A language that does not load is neither stored nor shown as chosen: the interface stays in the one in
    // use, and the next start reads that one too.
    if (!installLanguage(language)) {
        qCWarning(lcUi) << "language not installed:" << language;
        const QSignalBlocker blockLanguages(ui->comboBox_Language);
        ui->comboBox_Language->setCurrentIndex(m_languageRow);
        showToast(tr("This language cannot be loaded"));
        return;
    }
    if (!writeSetting(vuq::UserIni::SelectLanguageIndex, language)) {
        // Not stored: the interface goes back to the language in use, which the next start reads too.
        if (!installLanguage(languageOfRow(m_languageRow)))
            qCWarning(lcUi) << "the language in use could not be loaded again";
        const QSignalBlocker blockLanguages(ui->comboBox_Language);
        ui->comboBox_Language->setCurrentIndex(m_languageRow);
        showConfigResult(false);
        return;
    }
    m_languageRow = ui->comboBox_Language->currentIndex();
    const QSignalBlocker blockThemes(ui->comboBox_Theme);
    ui->retranslateUi(this);
    fillThemeList();
    selectTheme(m_themeIndex);
    emit sigUpdataAllUI();
}

void DSettingsDia::on_comboBox_Theme_currentIndexChanged(const QString &text)
{
    const int theme = themeNumber(text);
    if (!writeSetting(vuq::UserIni::SelectThemeIndex, theme)) {
        // Not stored: the list shows the theme in use again, which the next start reads too.
        const QSignalBlocker blockThemes(ui->comboBox_Theme);
        selectTheme(m_themeIndex);
        showConfigResult(false);
        return;
    }
    m_themeIndex = theme;
    DDataManager::getInstance()->loadThemeConfig(theme);
    applyTheme();
    emit sigChangAppTheme(theme);
}

void DSettingsDia::on_pushButton_UpgradeCheck_clicked()
{
    emit sigFirmwareUpgradeCheck();
}
