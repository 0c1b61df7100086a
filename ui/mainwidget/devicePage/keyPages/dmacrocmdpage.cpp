// The macro binding page: the selected key plays a macro of the library in one of four modes.
#include "ui/mainwidget/devicePage/keyPages/dmacrocmdpage.h"

#include "base/logging.h"
#include "data/ddatamanager.h"
#include "data/xmlinterface.h"
#include "hid/keyassignment.h"
#include "ui/widgets/elidedtext.h"
#include "ui/widgets/themetemplate.h"
#include "ui_dmacrocmdpage.h"

#include <QIntValidator>
#include <QSignalBlocker>

namespace {

// These are the bounds of the count field's validator; saveMacroKey raises any count below the
// minimum to 1.
constexpr int MinPlayCount = 1;
constexpr int MaxPlayCount = 255;

// applyPageTheme fills in the placeholders: %1 is the macro background, %2 the default text, %3
// the checked text and %4 the font.
const char PageStyle[] = "QLabel{color: rgb(%2); font: bold 10pt \"%4\";}"
                         "QRadioButton{color: rgb(%2); font: bold 10pt \"%4\";}"
                         "QRadioButton:checked{color: rgb(%3);}"
                         "QRadioButton::indicator:checked{background-color: rgb(%3); border-radius: 6px;"
                         " border: 2px solid white;}"
                         "QRadioButton::indicator:unchecked{background-color: transparent; border-radius: 6px;"
                         " border: 2px solid rgb(%2);}"
                         "QLineEdit{color: rgb(%2); font: bold 10pt \"%4\"; background-color: rgb(%1);"
                         " border: 1px solid rgb(%2);}"
                         "QLineEdit:hover{border: 1px solid rgb(%3);}"
                         "QLineEdit:pressed{border: 1px solid rgb(%3);}";

// Name of the profile's copy of a macro; for example, index 7 gives "Macro7".
QByteArray boundMacroName(int index)
{
    return "Macro" + QByteArray::number(index);
}

} // namespace

DMacroCmdPage::DMacroCmdPage(QWidget *parent)
    : KeyAssignmentPage(parent)
    , ui(new Ui_DMacroCmdPage)
{
    ui->setupUi(this);
    // The page keeps the form's width; a choice too long for it shows whole in its tool tip.
    ElidedText::attachToChoices(this);
    // The validator still lets an empty field through as intermediate input, so textChanged can
    // see "" and toInt gives 0.
    ui->lineEdit_playMany->setValidator(new QIntValidator(MinPlayCount, MaxPlayCount, this));

    // Each radio button is paired with its PlayMode. A click sets the mode, shows the count field
    // only for PlayCount, and stores at once in auto-save mode.
    const QPair<QRadioButton *, int> modes[] = { { ui->radioButton_playOne, PlayOnce },
        { ui->radioButton_playMany, PlayCount }, { ui->radioButton_playKeyPressRelStop, PlayToggle },
        { ui->radioButton_playWhellKeyPress, PlayWhileHeld } };
    for (const auto &mode : modes) {
        const int playMode = mode.second;
        // playMode is captured by value because the modes array is gone once the constructor
        // returns.
        connect(mode.first, &QRadioButton::clicked, this, [this, playMode] {
            choosePlayMode(playMode);
            autoSave();
        });
    }
    // Every edit saves in auto-save mode; typing "12" stores a count of 1 and then a count of 12.
    connect(ui->lineEdit_playMany, &QLineEdit::textChanged, this, [this](const QString &text) {
        m_playNumber = text.toInt();
        qCDebug(lcUi) << "--------------- lineEdit_playMany ----------------- textChanged:" << text;
        autoSave();
    });
    // The index is taken from the entry's data, not from its row, so the choice follows the macro
    // itself.
    connect(ui->comboBox_Macro, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this](int) {
        m_macroIndex = shownMacroIndex();
        qCDebug(lcUi) << "--------------- Macro playWhellKeyPress ----------------- arg1:"
                      << ui->comboBox_Macro->currentText() << "  macroIndex:" << m_macroIndex;
        autoSave();
    });
    setButtonRow(ui->frame, ui->pushButton_OK, ui->pushButton_Cancel);
    changAppTheme();
}

DMacroCmdPage::~DMacroCmdPage()
{
    delete ui;
}

// Each entry's data holds the macro's library index as text. An empty list (current index -1)
// gives 0, which saveMacroKey refuses.
int DMacroCmdPage::shownMacroIndex() const
{
    return ui->comboBox_Macro->currentIndex() < 0 ? 0 : ui->comboBox_Macro->currentData().toString().toInt();
}

void DMacroCmdPage::showCountField(bool shown)
{
    // The count field is hidden and disabled together, so it cannot be typed into while hidden.
    ui->frame_5->setVisible(shown);
    ui->lineEdit_playMany->setEnabled(shown);
}

void DMacroCmdPage::choosePlayMode(int mode)
{
    m_playMode = mode;
    showCountField(mode == PlayCount);
}

void DMacroCmdPage::autoSave()
{
    if (m_autoSaveMode == 1)
        save();
}

void DMacroCmdPage::loadMacroList()
{
    ui->comboBox_Macro->clear();
    xmlInterface::IndexNameList macros;
    // Without an xml interface the list stays empty.
    if (m_xml)
        m_xml->getMacroList(macroPath(), macros);
    for (const auto &macro : qAsConst(macros)) {
        // The display text is the name and the data is the index string; findData and
        // shownMacroIndex both rely on this.
        ui->comboBox_Macro->addItem(macro.second, macro.first);
        m_macroNameMap.insert(macro.first.toInt(), macro.second);
    }
}

void DMacroCmdPage::refreshMacroList()
{
    // The blocker stops the refill from firing currentIndexChanged, which would otherwise
    // auto-save.
    const QSignalBlocker comboBlocker(ui->comboBox_Macro);
    // The choice is remembered by its index data, not by its row, so a macro that moved in the
    // library stays chosen.
    const QVariant chosen = ui->comboBox_Macro->currentData();
    loadMacroList();
    const int entry = chosen.isValid() ? ui->comboBox_Macro->findData(chosen) : -1;
    // When the chosen macro is gone, row 0 is selected; on an empty list no row can be current and
    // shownMacroIndex gives 0.
    ui->comboBox_Macro->setCurrentIndex(entry >= 0 ? entry : 0);
    m_macroIndex = shownMacroIndex();
}

void DMacroCmdPage::showEvent(QShowEvent *event)
{
    KeyAssignmentPage::showEvent(event);
    refreshMacroList();
}

void DMacroCmdPage::loadCustomKeyInfo()
{
    // Loading sets the text and the index, which would otherwise trigger the auto-save handlers.
    const QSignalBlocker comboBlocker(ui->comboBox_Macro);
    const QSignalBlocker countBlocker(ui->lineEdit_playMany);
    // These are the defaults for a key without a macro binding: play once, count 1, the first
    // macro.
    m_playNumber = 1;
    m_playMode = PlayOnce;
    ui->radioButton_playOne->setChecked(true);
    ui->lineEdit_playMany->setText(QStringLiteral("1"));
    ui->lineEdit_playMany->setEnabled(false);
    loadMacroList();
    ui->comboBox_Macro->setCurrentIndex(0);
    m_macroIndex = shownMacroIndex();

    CustomKeyInfo info;
    if (!readAssignment(vuq::KindMacro, info)) {
        ui->frame_5->hide();
        return;
    }
    const int mode = vuq::fieldNumber(info.mode, PlayOnce);
    // A stored mode outside 1 to 4, such as 7, is shown and kept as PlayOnce.
    const int shownMode = mode >= PlayOnce && mode <= PlayWhileHeld ? mode : PlayOnce;
    const QVector<RadioChoice> modes = { { PlayOnce, ui->radioButton_playOne }, { PlayCount, ui->radioButton_playMany },
        { PlayToggle, ui->radioButton_playKeyPressRelStop }, { PlayWhileHeld, ui->radioButton_playWhellKeyPress } };
    showChoice(modes, shownMode);
    // Only PlayCount shows the stored count; in any other mode the field is reset to 1 and hidden.
    if (mode == PlayCount) {
        ui->lineEdit_playMany->setText(vuq::fieldString(info.repeatNum));
        showCountField(true);
    } else {
        ui->lineEdit_playMany->setText(QStringLiteral("1"));
        ui->frame_5->hide();
    }
    // The list entry is found by the macro's index: two macros of one name stay apart.
    const int index = vuq::fieldNumber(info.Value);
    const int entry = ui->comboBox_Macro->findData(QString::number(index));
    // A macro no longer in the library leaves the first entry shown, and m_macroIndex keeps that
    // entry's index.
    if (entry >= 0) {
        ui->comboBox_Macro->setCurrentIndex(entry);
        m_macroIndex = index;
    }
    m_playNumber = vuq::fieldNumber(info.repeatNum, 1);
    m_playMode = shownMode;
}

void DMacroCmdPage::setAutoSaveMode(int mode)
{
    m_autoSaveMode = mode;
    // ui->frame holds OK and Cancel (see setButtonRow).
    ui->frame->setVisible(mode != 1);
}

void DMacroCmdPage::save()
{
    const QVector<RadioChoice> modes = { { PlayOnce, ui->radioButton_playOne }, { PlayCount, ui->radioButton_playMany },
        { PlayToggle, ui->radioButton_playKeyPressRelStop }, { PlayWhileHeld, ui->radioButton_playWhellKeyPress } };
    // -1 means no mode is checked, so nothing is stored.
    const int mode = checkedChoice(modes);
    if (mode < 0)
        return;
    m_playMode = mode;
    if (mode == PlayCount)
        m_playNumber = ui->lineEdit_playMany->text().toInt();
    saveMacroKey(mode == PlayCount ? m_playNumber : 1, mode, shownMacroIndex());
}

void DMacroCmdPage::saveMacroKey(int count, int mode, int index)
{
    // The macro stored is the one the list shows; with an empty library there is none to bind.
    if (index <= 0)
        return;
    // For example, mode 2 with count 0 stores 1, and mode 1 with count 5 also stores 1.
    if (mode != PlayCount || count < MinPlayCount)
        count = MinPlayCount;
    m_macroIndex = index;
    const QByteArray macro = QByteArray::number(index);
    const QByteArray kind = QByteArray::number(vuq::KindMacro);
    if (m_xml) {
        // Counted before this key's own item changes: a copy exists for any macro some key already plays.
        const int players = m_xml->countCustomKeysByValue(
            profilePath(), profileText().constData(), kind.constData(), macro.constData());
        if (players < 1)
            copyMacroToProfile(index);
    }
    // All fields are stored as decimal text; count 3, mode 2 and index 7 store "3", "2", "7".
    storeAssignment(vuq::KindMacro, QByteArray::number(count), QByteArray::number(mode), macro);
}

void DMacroCmdPage::copyMacroToProfile(int index)
{
    if (!m_xml)
        return;
    const QByteArray macro = QByteArray::number(index);
    const QByteArray profile = profileText();
    // The macro may not be bound yet: only the binding below must work.
    static_cast<void>(m_xml->deleteBindMacro(profilePath(), profile.constData(), macro.constData()));
    QList<MacroEventInfo> events;
    // The events are read from the library by macro index.
    m_xml->getMacroItems(macroPath(), macro.constData(), events);
    // A failed copy is only logged, and saveMacroKey still stores the key's binding.
    if (!m_xml->addBindMacro(
            profilePath(), profile.constData(), events, macro.constData(), boundMacroName(index).constData()))
        qCWarning(lcUi) << "could not copy macro" << index << "into profile" << m_profileIndex << "of"
                        << m_profileFilePath;
}

void DMacroCmdPage::updataAllUI()
{
    // A language change re-texts the form only: the count typed stays, and nothing is saved.
    const QSignalBlocker countBlocker(ui->lineEdit_playMany);
    // retranslateUi may reset the field's text, so the count is kept here and put back afterwards.
    const QString count = ui->lineEdit_playMany->text();
    ui->retranslateUi(this);
    ui->lineEdit_playMany->setText(count);
}

void DMacroCmdPage::applyPageTheme(const ThemeColors &theme)
{
    setStyleSheet(vuq::withRgbaForAlpha(QString::fromLatin1(PageStyle).arg(
        theme.MacroLeftBgColor, theme.TextDefaultColor, theme.TextCheckedColor, theme.TextFont)));
    ui->frame_3->setStyleSheet(
        QStringLiteral("QFrame#frame_3{background-color: rgba(%1);}").arg(QLatin1String(vuq::kNearlyClear)));
    styleComboBox(ui->comboBox_Macro, theme);
}
