// One row of the device page's list of saved per-key lightings: name, "Using" box and rename.
#include "ui/mainwidget/devicePage/dcustomlightlistitem.h"

#include "base/logging.h"
#include "data/customlightinfo.h"
#include "data/ddatamanager.h"
#include "data/recordtext.h"
#include "data/xmlinterface.h"
#include "ui/widgets/themetemplate.h"
#include "ui_dcustomlightlistitem.h"

namespace {

// DefaultPage is the page a row starts on and returns to after Save or Cancel; RenamePage is
// opened by a double click.
constexpr int DefaultPage = 0;
constexpr int RenamePage = 1;
// The profile file's reader keeps a name in a field with its terminating zero.
constexpr int NameMaxBytes = int(sizeof(CustomLightInfo::name)) - 1;
// Black at alpha 1 of 255: next to transparent, yet the frame still takes the hover rule. The style-sheet parser
// reads an alpha of "1" as opaque, so the alpha is written as the fraction.

const char RowStyle[] = "QFrame#frame_5{ border: none; border-bottom: 1px solid rgb(%1); background-color: rgba(%2);}"
                        " QFrame#frame_5:hover{\tbackground-color: rgb(%3); }";
// The selected style has no hover rule, so a selected row keeps its colour under the mouse.
const char SelectedRowStyle[] = "QFrame#frame_5{ border: none; border-bottom: 1px solid rgb(%1);}"
                                " QFrame#frame_5{\tbackground-color: rgb(%2); }";
const char NameStyle[] = "QLabel#label_CustomItemName{color: rgb(%1); font: bold 9pt \"%2\";}";
// applyEditStyle fills these in order: text colour, background, border, the hover and pressed
// border, then the font family.
const char EditStyle[] = "QLineEdit{\tcolor: rgb(%1);\tfont: bold 9pt \"%5\";\tbackground-color: rgb(%2);"
                         "\tborder: 1px solid rgb(%3);}"
                         "\tQLineEdit:hover{\tborder: 1px solid rgb(%4);}"
                         "\tQLineEdit:pressed{\tborder: 1px solid rgb(%4);}";

} // namespace

DCustomLightListItem::DCustomLightListItem(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui_DCustomLightListItem)
{
    // setupUi has to run first, because every later line reaches the row's widgets through ui.
    ui->setupUi(this);
    // The name is the user's text: never read as markup.
    ui->label_CustomItemName->setTextFormat(Qt::PlainText);
    ui->pushButton_CustomOperate->hide();
    ui->stackedWidget->setCurrentIndex(DefaultPage);
    // Every text change passes through fitNameToField, whether typed or set from code, so the line
    // never holds more bytes than the profile's name field.
    connect(ui->lineEdit_CustomItemName, &QLineEdit::textChanged, this, &DCustomLightListItem::fitNameToField);
    // The colours are taken before the styles are built from them; updateTheme repeats the same
    // three steps when the theme changes.
    takeThemeColours();
    applyRowStyle();
    applyEditStyle();
}

DCustomLightListItem::~DCustomLightListItem()
{
    delete ui;
}

void DCustomLightListItem::setXmlInfo(const char *profilePath, xmlInterface *xml)
{
    // A null path is stored as an empty one, so the rename always hands the store a real string.
    m_profilePath = QByteArray(profilePath ? profilePath : "");
    m_xmlInterface = xml;
}

void DCustomLightListItem::setItemInfo(CustomLightItemInfo info)
{
    strProfileIndex = info.strProfileIndex;
    strCustomLightIndex = info.strCustomLightIndex;
    strCustomLightName = info.strCustomLightName;
    strUsingStatus = info.strUsingStatus;
    usingFlagIndex = info.usingFlagIndex;
    // The box is ticked only for the exact text "Using", so any other status, "UnUsing" included,
    // leaves it clear.
    ui->checkBox->setChecked(strUsingStatus == QLatin1String("Using"));
    ui->label_CustomItemName->setText(strCustomLightName);
}

void DCustomLightListItem::setSelectStatus(bool selected)
{
    // Only the frame and the name are restyled; the "Using" box and the stored status are left as
    // they are.
    m_selected = selected;
    applyRowStyle();
}

void DCustomLightListItem::setUsingChecked(bool checked)
{
    // Setting the box from code does not emit clicked, so this sends no sigCustomLightUsingStatus.
    ui->checkBox->setChecked(checked);
}

void DCustomLightListItem::updateTheme()
{
    takeThemeColours();
    applyRowStyle();
    applyEditStyle();
}

QString DCustomLightListItem::getCustomLightIndex() const
{
    return strCustomLightIndex;
}

QString DCustomLightListItem::getCustomLightName() const
{
    return strCustomLightName;
}

QString DCustomLightListItem::getUsingStatus() const
{
    return strUsingStatus;
}

void DCustomLightListItem::setUsingStatus(const QString &status)
{
    strUsingStatus = status;
}

int DCustomLightListItem::getUsingFlagIndex() const
{
    return usingFlagIndex;
}

void DCustomLightListItem::setUsingFlagIndex(int index)
{
    usingFlagIndex = index;
}

void DCustomLightListItem::mousePressEvent(QMouseEvent *)
{
    // A press with any button reports the row's index and name, and the page decides which row
    // becomes selected.
    emit sigCustomLightItemMouseClicked(strCustomLightIndex, strCustomLightName);
}

void DCustomLightListItem::mouseDoubleClickEvent(QMouseEvent *)
{
    // The edit line starts from the stored name, so an earlier unsaved edit is dropped.
    ui->lineEdit_CustomItemName->setText(strCustomLightName);
    ui->stackedWidget->setCurrentIndex(RenamePage);
}

void DCustomLightListItem::on_pushButton_CustomOperate_clicked() { }

void DCustomLightListItem::on_checkBox_clicked()
{
    // The row reports the box's new state but keeps its status string; the page writes the result
    // back through setUsingStatus and setUsingFlagIndex.
    emit sigCustomLightUsingStatus(ui->checkBox->isChecked());
    ui->checkBox->clearFocus();
}

void DCustomLightListItem::on_pushButton_Save_clicked()
{
    // Blanks are a name like any other; only an empty line is refused.
    const QString name = ui->lineEdit_CustomItemName->text();
    if (name.isEmpty()) {
        emit sigModifyCustomLightItemNameIsEmpty();
        return;
    }
    // Without a store the rename counts as failed. The indices are passed as Latin-1 text and the
    // name as UTF-8.
    const bool stored = m_xmlInterface
        && m_xmlInterface->setCustomLightName(m_profilePath.constData(), strProfileIndex.toLatin1().constData(),
            strCustomLightIndex.toLatin1().constData(), name.toUtf8().constData());
    // On failure the rename page stays open with the typed name, so Save can be pressed again.
    if (!stored) {
        qCWarning(lcUi) << "could not rename custom light" << strCustomLightIndex << "of profile" << strProfileIndex
                        << "in" << m_profilePath;
        emit customLightRenameFailed();
        return;
    }
    // The label and the stored name change only after the write succeeded, so the row never shows
    // a name the file lacks.
    ui->label_CustomItemName->setText(name);
    strCustomLightName = name;
    ui->stackedWidget->setCurrentIndex(DefaultPage);
    emit sigModifyCustomLightItemNameSuccess();
}

void DCustomLightListItem::on_pushButton_Cancel_clicked()
{
    ui->stackedWidget->setCurrentIndex(DefaultPage);
}

void DCustomLightListItem::fitNameToField(const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    // The limit counts UTF-8 bytes, not characters, so a name outside ASCII fits fewer characters.
    if (bytes.size() <= NameMaxBytes)
        return;
    const int fitting = int(vuq::utf8PrefixLength(bytes.constData(), NameMaxBytes));
    // Setting the shorter text runs this again, and then it fits.
    ui->lineEdit_CustomItemName->setText(QString::fromUtf8(bytes.constData(), fitting));
}

void DCustomLightListItem::takeThemeColours()
{
    const ThemeColors theme = DDataManager::getInstance()->getThemeColors();
    m_borderColor = theme.DeviceBorderColor;
    // The background does not follow the theme: every row takes the same nearly clear value.
    m_backgroundColor = QString::fromLatin1(vuq::kNearlyClear);
    m_hoverColor = theme.DeviceLeftAreaItemHoverColor;
    m_selectedColor = theme.DeviceLeftAreaItemSelectedColor;
    m_textColor = theme.DeviceLeftAreaItemTextDefaultColor;
    m_selectedTextColor = theme.DeviceLeftAreaItemTextSelectedColor;
    m_fontFamily = theme.TextFont;
    vuq::usePicturesForGround(this, theme.DeviceRightBgColor);
}

void DCustomLightListItem::applyRowStyle()
{
    // Selection chooses both the frame's style and the name's colour.
    if (m_selected)
        ui->frame_5->setStyleSheet(
            vuq::withRgbaForAlpha(QString::fromLatin1(SelectedRowStyle).arg(m_borderColor, m_selectedColor)));
    else
        ui->frame_5->setStyleSheet(
            vuq::withRgbaForAlpha(QString::fromLatin1(RowStyle).arg(m_borderColor, m_backgroundColor, m_hoverColor)));
    ui->label_CustomItemName->setStyleSheet(vuq::withRgbaForAlpha(
        QString::fromLatin1(NameStyle).arg(m_selected ? m_selectedTextColor : m_textColor, m_fontFamily)));
}

void DCustomLightListItem::applyEditStyle()
{
    // The theme is read again here because the edit line uses colours the row keeps no copy of.
    const ThemeColors theme = DDataManager::getInstance()->getThemeColors();
    ui->lineEdit_CustomItemName->setStyleSheet(
        vuq::withRgbaForAlpha(QString::fromLatin1(EditStyle).arg(theme.TextDefaultColor, theme.DeviceCenterBgColor,
            theme.DeviceBorderColor, theme.TextCheckedColor, theme.TextFont)));
}
