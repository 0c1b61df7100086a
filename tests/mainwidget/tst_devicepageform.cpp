// The device page's form: every object in its place, start pages, flags, texts, by-name slots and layout.
#include "ui/mainwidget/devicePage/ddevicepage.h"
#include "ui/widgets/custombutton.h"

#include "ui_ddevicepage.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLayout>
#include <QScrollArea>
#include <QSet>
#include <QStackedWidget>
#include <QTextEdit>
#include <QTranslator>
#include <QtTest>

#include <iterator>

// Lets QMargins be the type of the margins column in layouts_data, because QTest::addColumn and
// QFETCH need a type the meta-type system knows.
Q_DECLARE_METATYPE(QMargins)

namespace {

// Where a named object of the form lives: a widget in a layout, a page of a stacked widget, the
// widget of a scroll area, or a layout set on a widget ("DDevicePage" is the page itself).
struct Placement
{
    // Object name looked up with findChild on the host. Each name appears once in the table, and
    // everyObjectInItsPlace stops on a duplicate.
    const char *name;
    // Exact class name from the object's meta-object, compared as a string. So a CustomButton
    // entry does not match a QPushButton, or the other way round.
    const char *className;
    // Name of the layout, stacked widget or scroll area that holds a widget, or of the widget that
    // carries a layout. The literal "DDevicePage" stands for the host widget itself, because
    // findChild only searches children.
    const char *container;
};

// Every named object of the form in creation order.
const Placement kPlacements[] = {
    { "verticalLayout_5", "QVBoxLayout", "DDevicePage" },
    { "frame_10", "QFrame", "verticalLayout_5" },
    { "horizontalLayout_5", "QHBoxLayout", "frame_10" },
    { "frame_ConfigSelect", "QFrame", "horizontalLayout_5" },
    { "horizontalLayout_6", "QHBoxLayout", "frame_ConfigSelect" },
    { "label_currentProfileName", "QLabel", "horizontalLayout_6" },
    { "pushButton_MoreOperate", "QPushButton", "horizontalLayout_6" },
    { "frame_DeviceList", "QWidget", "horizontalLayout_5" },
    { "horizontalLayout_7", "QHBoxLayout", "frame_DeviceList" },
    { "scrollArea", "QScrollArea", "horizontalLayout_7" },
    { "scrollAreaWidgetContents", "QWidget", "scrollArea" },
    { "horizontalLayout_24", "QHBoxLayout", "scrollAreaWidgetContents" },
    { "pushButton_Test", "QPushButton", "horizontalLayout_5" },
    { "frame_11", "QFrame", "verticalLayout_5" },
    { "horizontalLayout", "QHBoxLayout", "frame_11" },
    { "frame", "QFrame", "horizontalLayout" },
    { "verticalLayout", "QVBoxLayout", "frame" },
    { "pushButton_Custom", "QPushButton", "verticalLayout" },
    { "pushButton_Led", "QPushButton", "verticalLayout" },
    { "pushButton_PerformanceChang", "QPushButton", "verticalLayout" },
    { "frame_Custom", "QFrame", "horizontalLayout" },
    { "verticalLayout_9", "QVBoxLayout", "frame_Custom" },
    { "stackedWidget_CustomAll", "QStackedWidget", "verticalLayout_9" },
    { "page_CustomKey", "QWidget", "stackedWidget_CustomAll" },
    { "horizontalLayout_11", "QHBoxLayout", "page_CustomKey" },
    { "frame_2", "QFrame", "horizontalLayout_11" },
    { "verticalLayout_2", "QVBoxLayout", "frame_2" },
    { "toolButton_Default", "CustomButton", "verticalLayout_2" },
    { "toolButton_Macro", "CustomButton", "verticalLayout_2" },
    { "toolButton_RemapKey", "CustomButton", "verticalLayout_2" },
    { "toolButton_Mouse", "CustomButton", "verticalLayout_2" },
    { "toolButton_Text", "CustomButton", "verticalLayout_2" },
    { "toolButton_Disable", "CustomButton", "verticalLayout_2" },
    { "toolButton_Multimedia", "CustomButton", "verticalLayout_2" },
    { "toolButton_CombinationKey", "CustomButton", "verticalLayout_2" },
    { "toolButton_Shortcuts", "CustomButton", "verticalLayout_2" },
    { "toolButton_SwitchProfile", "CustomButton", "verticalLayout_2" },
    { "toolButton_OpenApp", "CustomButton", "verticalLayout_2" },
    { "frame_3", "QFrame", "horizontalLayout_11" },
    { "verticalLayout_6", "QVBoxLayout", "frame_3" },
    { "frame_15", "QFrame", "verticalLayout_6" },
    { "horizontalLayout_12", "QHBoxLayout", "frame_15" },
    { "pushButton_CloseKeyCustom", "QPushButton", "horizontalLayout_12" },
    { "stackedWidget_Customize", "QStackedWidget", "verticalLayout_6" },
    { "page_Default", "QWidget", "stackedWidget_Customize" },
    { "verticalLayout_7", "QVBoxLayout", "page_Default" },
    { "page_Macro", "QWidget", "stackedWidget_Customize" },
    { "verticalLayout_16", "QVBoxLayout", "page_Macro" },
    { "page_RemapKey", "QWidget", "stackedWidget_Customize" },
    { "verticalLayout_17", "QVBoxLayout", "page_RemapKey" },
    { "page_Mouse", "QWidget", "stackedWidget_Customize" },
    { "verticalLayout_18", "QVBoxLayout", "page_Mouse" },
    { "page_Text", "QWidget", "stackedWidget_Customize" },
    { "verticalLayout_8", "QVBoxLayout", "page_Text" },
    { "page_Disable", "QWidget", "stackedWidget_Customize" },
    { "verticalLayout_19", "QVBoxLayout", "page_Disable" },
    { "page_Multimedia", "QWidget", "stackedWidget_Customize" },
    { "verticalLayout_20", "QVBoxLayout", "page_Multimedia" },
    { "page_CombinationKey", "QWidget", "stackedWidget_Customize" },
    { "verticalLayout_24", "QVBoxLayout", "page_CombinationKey" },
    { "page_Shortcuts", "QWidget", "stackedWidget_Customize" },
    { "verticalLayout_23", "QVBoxLayout", "page_Shortcuts" },
    { "page_SwitchProfile", "QWidget", "stackedWidget_Customize" },
    { "verticalLayout_22", "QVBoxLayout", "page_SwitchProfile" },
    { "page_OpenApp", "QWidget", "stackedWidget_Customize" },
    { "verticalLayout_21", "QVBoxLayout", "page_OpenApp" },
    { "page_CustomLed", "QWidget", "stackedWidget_CustomAll" },
    { "horizontalLayout_15", "QHBoxLayout", "page_CustomLed" },
    { "frame_14", "QFrame", "horizontalLayout_15" },
    { "verticalLayout_10", "QVBoxLayout", "frame_14" },
    { "frame_19", "QFrame", "verticalLayout_10" },
    { "horizontalLayout_10", "QHBoxLayout", "frame_19" },
    { "pushButton_KeyboardLed", "QPushButton", "horizontalLayout_10" },
    { "pushButton_SideLed", "QPushButton", "horizontalLayout_10" },
    { "stackedWidget", "QStackedWidget", "verticalLayout_10" },
    { "page_KeyboardLed", "QWidget", "stackedWidget" },
    { "verticalLayout_13", "QVBoxLayout", "page_KeyboardLed" },
    { "frame_18", "QFrame", "verticalLayout_13" },
    { "verticalLayout_12", "QVBoxLayout", "frame_18" },
    { "toolButton_Static", "CustomButton", "verticalLayout_12" },
    { "toolButton_Neon", "CustomButton", "verticalLayout_12" },
    { "toolButton_Breath", "CustomButton", "verticalLayout_12" },
    { "toolButton_Wave", "CustomButton", "verticalLayout_12" },
    { "toolButton_Twinkle", "CustomButton", "verticalLayout_12" },
    { "toolButton_Snack", "CustomButton", "verticalLayout_12" },
    { "toolButton_Radar", "CustomButton", "verticalLayout_12" },
    { "toolButton_AutoRipple", "CustomButton", "verticalLayout_12" },
    { "toolButton_Striation", "CustomButton", "verticalLayout_12" },
    { "toolButton_Aurora", "CustomButton", "verticalLayout_12" },
    { "toolButton_Ripple", "CustomButton", "verticalLayout_12" },
    { "toolButton_Reactive", "CustomButton", "verticalLayout_12" },
    { "toolButton_Cross", "CustomButton", "verticalLayout_12" },
    { "toolButton_MouseDPI", "CustomButton", "verticalLayout_12" },
    { "toolButton_Fireworks", "CustomButton", "verticalLayout_12" },
    { "toolButton_SpeedRespond", "CustomButton", "verticalLayout_12" },
    { "toolButton_MusicalRhythm", "CustomButton", "verticalLayout_12" },
    { "toolButton_CustomLed", "CustomButton", "verticalLayout_12" },
    { "frame_CustomLight", "QFrame", "verticalLayout_12" },
    { "verticalLayout_40", "QVBoxLayout", "frame_CustomLight" },
    { "widget_4", "QWidget", "verticalLayout_40" },
    { "verticalLayout_38", "QVBoxLayout", "widget_4" },
    { "scrollArea_3", "QScrollArea", "verticalLayout_38" },
    { "scrollAreaWidgetContents_3", "QWidget", "scrollArea_3" },
    { "verticalLayout_39", "QVBoxLayout", "scrollAreaWidgetContents_3" },
    { "page_SideLed", "QWidget", "stackedWidget" },
    { "verticalLayout_15", "QVBoxLayout", "page_SideLed" },
    { "frame_20", "QFrame", "verticalLayout_15" },
    { "verticalLayout_14", "QVBoxLayout", "frame_20" },
    { "toolButton_SideStatic", "CustomButton", "verticalLayout_14" },
    { "toolButton_SideNeon", "CustomButton", "verticalLayout_14" },
    { "toolButton_SideBreath", "CustomButton", "verticalLayout_14" },
    { "toolButton_SideWave", "CustomButton", "verticalLayout_14" },
    { "toolButton_SideCollision", "CustomButton", "verticalLayout_14" },
    { "page_MouseScrollAndLogo", "QWidget", "stackedWidget" },
    { "verticalLayout_42", "QVBoxLayout", "page_MouseScrollAndLogo" },
    { "frame_31", "QFrame", "verticalLayout_42" },
    { "verticalLayout_41", "QVBoxLayout", "frame_31" },
    { "toolButton_MouseScrollAndLogoStatic", "CustomButton", "verticalLayout_41" },
    { "toolButton_MouseScrollAndLogoNeon", "CustomButton", "verticalLayout_41" },
    { "toolButton_MouseScrollAndLogoBreath", "CustomButton", "verticalLayout_41" },
    { "toolButton_MouseScrollAndLogoDPI", "CustomButton", "verticalLayout_41" },
    { "frame_16", "QFrame", "horizontalLayout_15" },
    { "verticalLayout_11", "QVBoxLayout", "frame_16" },
    { "frame_17", "QFrame", "verticalLayout_11" },
    { "horizontalLayout_13", "QHBoxLayout", "frame_17" },
    { "pushButton_CloseLedCustom", "QPushButton", "horizontalLayout_13" },
    { "frame_12", "QFrame", "verticalLayout_11" },
    { "verticalLayout_25", "QVBoxLayout", "frame_12" },
    { "stackedWidget_CustomizeLight", "QStackedWidget", "verticalLayout_25" },
    { "page", "QWidget", "stackedWidget_CustomizeLight" },
    { "verticalLayout_26", "QVBoxLayout", "page" },
    { "page_ProfileOperate", "QWidget", "stackedWidget_CustomAll" },
    { "horizontalLayout_20", "QHBoxLayout", "page_ProfileOperate" },
    { "frame_22", "QFrame", "horizontalLayout_20" },
    { "verticalLayout_31", "QVBoxLayout", "frame_22" },
    { "frame_27", "QFrame", "verticalLayout_31" },
    { "horizontalLayout_23", "QHBoxLayout", "frame_27" },
    { "label_MacroGroup", "QLabel", "horizontalLayout_23" },
    { "pushButton_Import", "QPushButton", "horizontalLayout_23" },
    { "pushButton_Add", "QPushButton", "horizontalLayout_23" },
    { "widget_profile", "QWidget", "verticalLayout_31" },
    { "verticalLayout_29", "QVBoxLayout", "widget_profile" },
    { "scrollArea_2", "QScrollArea", "verticalLayout_29" },
    { "scrollAreaWidgetContents_2", "QWidget", "scrollArea_2" },
    { "verticalLayout_30", "QVBoxLayout", "scrollAreaWidgetContents_2" },
    { "frame_13", "QFrame", "horizontalLayout_20" },
    { "verticalLayout_28", "QVBoxLayout", "frame_13" },
    { "frame_21", "QFrame", "verticalLayout_28" },
    { "horizontalLayout_19", "QHBoxLayout", "frame_21" },
    { "pushButton_CloseProfile", "QPushButton", "horizontalLayout_19" },
    { "stackedWidget_2", "QStackedWidget", "verticalLayout_28" },
    { "page_profileModify", "QWidget", "stackedWidget_2" },
    { "verticalLayout_34", "QVBoxLayout", "page_profileModify" },
    { "frame_23", "QFrame", "verticalLayout_34" },
    { "verticalLayout_32", "QVBoxLayout", "frame_23" },
    { "label", "QLabel", "verticalLayout_32" },
    { "textEdit_profileName", "QTextEdit", "verticalLayout_32" },
    { "frame_24", "QFrame", "verticalLayout_34" },
    { "verticalLayout_33", "QVBoxLayout", "frame_24" },
    { "label_3", "QLabel", "verticalLayout_33" },
    { "textEdit_profileLinkProgram", "QTextEdit", "verticalLayout_33" },
    { "frame_25", "QFrame", "verticalLayout_33" },
    { "horizontalLayout_22", "QHBoxLayout", "frame_25" },
    { "pushButton_selectAppPath", "QPushButton", "horizontalLayout_22" },
    { "frame_26", "QFrame", "verticalLayout_34" },
    { "horizontalLayout_21", "QHBoxLayout", "frame_26" },
    { "pushButton_OK", "QPushButton", "horizontalLayout_21" },
    { "pushButton_Cancel", "QPushButton", "horizontalLayout_21" },
    { "stackedWidget_KeyboardArea", "QStackedWidget", "horizontalLayout" },
    { "page_KeyboardShow", "QWidget", "stackedWidget_KeyboardArea" },
    { "verticalLayout_35", "QVBoxLayout", "page_KeyboardShow" },
    { "frame_4", "QFrame", "verticalLayout_35" },
    { "verticalLayout_3", "QVBoxLayout", "frame_4" },
    { "frame_9", "QFrame", "verticalLayout_3" },
    { "horizontalLayout_2", "QHBoxLayout", "frame_9" },
    { "label_ProductName", "QLabel", "horizontalLayout_2" },
    { "label_DeviceName", "QLabel", "horizontalLayout_2" },
    { "frame_5", "QFrame", "verticalLayout_3" },
    { "verticalLayout_37", "QVBoxLayout", "frame_5" },
    { "frame_HidDeviceTypeChang", "QFrame", "verticalLayout_37" },
    { "horizontalLayout_32", "QHBoxLayout", "frame_HidDeviceTypeChang" },
    { "stackedWidget_Onboard", "QStackedWidget", "horizontalLayout_32" },
    { "page_OnboardOperate", "QWidget", "stackedWidget_Onboard" },
    { "horizontalLayout_37", "QHBoxLayout", "page_OnboardOperate" },
    { "comboBox_OnboardProfile", "QComboBox", "horizontalLayout_37" },
    { "pushButton_OnboardMoreOperate", "QPushButton", "horizontalLayout_37" },
    { "page_OnboardModifyName", "QWidget", "stackedWidget_Onboard" },
    { "horizontalLayout_36", "QHBoxLayout", "page_OnboardModifyName" },
    { "lineEdit_OnboardModifyProfileName", "QLineEdit", "horizontalLayout_36" },
    { "pushButton_OnboardSave", "QPushButton", "horizontalLayout_36" },
    { "pushButton_OnboardCancel", "QPushButton", "horizontalLayout_36" },
    { "frame_ModeSelect", "QFrame", "horizontalLayout_32" },
    { "horizontalLayout_34", "QHBoxLayout", "frame_ModeSelect" },
    { "pushButton_AppMode", "QPushButton", "horizontalLayout_34" },
    { "pushButton_OnboardMode", "QPushButton", "horizontalLayout_34" },
    { "toolButton_Explain", "QToolButton", "horizontalLayout_34" },
    { "frame_OnboardProfile", "QFrame", "verticalLayout_37" },
    { "horizontalLayout_35", "QHBoxLayout", "frame_OnboardProfile" },
    { "frame_Onboard", "QFrame", "horizontalLayout_35" },
    { "horizontalLayout_33", "QHBoxLayout", "frame_Onboard" },
    { "pushButton_Default", "QPushButton", "horizontalLayout_33" },
    { "pushButton_FN1", "QPushButton", "horizontalLayout_33" },
    { "pushButton_OnboardConfigMoreOperate", "QPushButton", "horizontalLayout_33" },
    { "pushButton_FN", "QPushButton", "horizontalLayout_35" },
    { "pushButton_Fn1Key", "QPushButton", "horizontalLayout_35" },
    { "lightOperateFrame", "QFrame", "verticalLayout_37" },
    { "horizontalLayout_16", "QHBoxLayout", "lightOperateFrame" },
    { "checkBox_LightSynchronize", "QCheckBox", "horizontalLayout_16" },
    { "stackedWidget_DeviceChang", "QStackedWidget", "verticalLayout_37" },
    { "page_deviceShow", "QWidget", "stackedWidget_DeviceChang" },
    { "horizontalLayout_29", "QHBoxLayout", "page_deviceShow" },
    { "frame_32", "QFrame", "horizontalLayout_29" },
    { "verticalLayout_43", "QVBoxLayout", "frame_32" },
    { "hidDeviceShowFrame", "QWidget", "verticalLayout_43" },
    { "horizontalLayout_17", "QHBoxLayout", "hidDeviceShowFrame" },
    { "page_MouseLight", "QWidget", "stackedWidget_DeviceChang" },
    { "horizontalLayout_30", "QHBoxLayout", "page_MouseLight" },
    { "mouseLightFrame", "QWidget", "horizontalLayout_30" },
    { "horizontalLayout_31", "QHBoxLayout", "mouseLightFrame" },
    { "page_Onboard", "QWidget", "stackedWidget_DeviceChang" },
    { "horizontalLayout_39", "QHBoxLayout", "page_Onboard" },
    { "onboardFrame", "QFrame", "horizontalLayout_39" },
    { "horizontalLayout_40", "QHBoxLayout", "onboardFrame" },
    { "frame_OnboardDownload", "QFrame", "verticalLayout_3" },
    { "horizontalLayout_38", "QHBoxLayout", "frame_OnboardDownload" },
    { "label_LogMsg", "QLabel", "horizontalLayout_38" },
    { "toolButton_RestoreFactorySettings", "QToolButton", "horizontalLayout_38" },
    { "toolButton_OnboardDownload", "QToolButton", "horizontalLayout_38" },
    { "frame_6", "QFrame", "verticalLayout_3" },
    { "verticalLayout_4", "QVBoxLayout", "frame_6" },
    { "frame_8", "QFrame", "verticalLayout_4" },
    { "horizontalLayout_3", "QHBoxLayout", "frame_8" },
    { "stackedWidget_Tool", "QStackedWidget", "horizontalLayout_3" },
    { "page_Performance", "QWidget", "stackedWidget_Tool" },
    { "horizontalLayout_8", "QHBoxLayout", "page_Performance" },
    { "page_CustomList", "QWidget", "stackedWidget_Tool" },
    { "horizontalLayout_9", "QHBoxLayout", "page_CustomList" },
    { "page_SoftKeyboard", "QWidget", "stackedWidget_Tool" },
    { "horizontalLayout_14", "QHBoxLayout", "page_SoftKeyboard" },
    { "page_LightOffOrOpen", "QWidget", "stackedWidget_Tool" },
    { "verticalLayout_27", "QVBoxLayout", "page_LightOffOrOpen" },
    { "frame_LedControl", "QFrame", "verticalLayout_27" },
    { "horizontalLayout_18", "QHBoxLayout", "frame_LedControl" },
    { "label_2", "QLabel", "horizontalLayout_18" },
    { "pushButton_LightOnOff", "QPushButton", "horizontalLayout_18" },
    { "page_MousePerformance", "QWidget", "stackedWidget_Tool" },
    { "horizontalLayout_27", "QHBoxLayout", "page_MousePerformance" },
    { "page_MouseDpiConfig", "QWidget", "stackedWidget_Tool" },
    { "horizontalLayout_28", "QHBoxLayout", "page_MouseDpiConfig" },
    { "frame_7", "QFrame", "verticalLayout_4" },
    { "horizontalLayout_4", "QHBoxLayout", "frame_7" },
    { "pushButton_Performance", "QPushButton", "horizontalLayout_4" },
    { "pushButton_CustomList", "QPushButton", "horizontalLayout_4" },
    { "pushButton_MousePerformance", "QPushButton", "horizontalLayout_4" },
    { "pushButton_MouseDpiConfig", "QPushButton", "horizontalLayout_4" },
    { "pushButton_SoftKeyboard", "QPushButton", "horizontalLayout_4" },
    { "page_TipShow", "QWidget", "stackedWidget_KeyboardArea" },
    { "horizontalLayout_25", "QHBoxLayout", "page_TipShow" },
    { "frame_28", "QFrame", "horizontalLayout_25" },
    { "verticalLayout_36", "QVBoxLayout", "frame_28" },
    { "frame_29", "QFrame", "verticalLayout_36" },
    { "horizontalLayout_26", "QHBoxLayout", "frame_29" },
    { "frame_30", "QFrame", "horizontalLayout_26" },
    { "label_Tip", "QLabel", "verticalLayout_36" },
};

// The form's classes and how many objects of each it creates; spacers have no name.
const QMap<QString, int> kClassCounts = {
    { "QFrame", 43 },
    { "QVBoxLayout", 43 },
    { "QHBoxLayout", 40 },
    { "QWidget", 40 },
    { "CustomButton", 38 },
    { "QPushButton", 31 },
    { "QLabel", 9 },
    { "QStackedWidget", 9 },
    { "QScrollArea", 3 },
    { "QToolButton", 3 },
    { "QTextEdit", 2 },
    { "QComboBox", 1 },
    { "QLineEdit", 1 },
    { "QCheckBox", 1 },
};
// Spacer items in the form's named layouts. They have no object name and so no entry in
// kPlacements. They still take one pointer each in the Ui record, which is why the record-size
// check adds this number to the table length.
constexpr int kSpacerCount = 33;

// The widgets the page hides when it is built.
const char *const kHiddenByThePage[]
    = { "pushButton_MoreOperate", "pushButton_Test", "pushButton_PerformanceChang", "frame_Custom", "frame_24",
          "stackedWidget_Onboard", "frame_OnboardProfile", "frame_OnboardDownload", "pushButton_FN" };

// The buttons whose slot the form connects by name to clicked().
const char *const kAutoConnected[]
    = { "pushButton_CloseKeyCustom", "pushButton_CloseLedCustom", "pushButton_CloseProfile", "pushButton_MoreOperate",
          "pushButton_Test", "pushButton_LightOnOff", "checkBox_LightSynchronize", "pushButton_Import",
          "pushButton_Add", "pushButton_selectAppPath", "pushButton_OK", "pushButton_OnboardMoreOperate",
          "pushButton_OnboardConfigMoreOperate", "pushButton_OnboardSave", "pushButton_OnboardCancel",
          "pushButton_Fn1Key", "toolButton_OnboardDownload", "toolButton_RestoreFactorySettings" };

// Counts an object as part of the form only if it has a non-empty name that does not start with
// "qt_". This leaves out unnamed helper children and the children Qt creates under qt_-prefixed
// names. Every name-based sweep in this file relies on this filter.
bool isFormObject(const QObject *object)
{
    return !object->objectName().isEmpty() && !object->objectName().startsWith(QLatin1String("qt_"));
}

// Marks every text of the form's translation context so a test sees which texts went through it.
class MarkingTranslator : public QTranslator
{
public:
    // For the "DDevicePage" context, returns the source text wrapped in angle brackets, so "Ok"
    // becomes "<Ok>". For any other context it returns a null QString, which QCoreApplication
    // treats as no translation, so texts outside the form stay as they are.
    QString translate(
        const char *context, const char *sourceText, const char *disambiguation = nullptr, int n = -1) const override
    {
        // Disambiguation and plural count are ignored, so every form text gets the same mark
        // whatever extra arguments retranslateUi passes.
        Q_UNUSED(disambiguation)
        Q_UNUSED(n)
        if (qstrcmp(context, "DDevicePage") != 0)
            return QString();
        // The text is decoded as UTF-8, so non-Latin source texts come back unchanged between the
        // brackets.
        return QStringLiteral("<") + QString::fromUtf8(sourceText) + QStringLiteral(">");
    }
    // With no file loaded, the base class would report itself empty. This override makes the
    // installed translator count as one that holds texts.
    bool isEmpty() const override { return false; }
};

// Warnings that the message handler collects while a page is constructed. slotsConnectedByName
// clears it before use, so earlier tests leave nothing behind.
QStringList g_slotWarnings;

// Keeps only warning-level messages that mention connectSlotsByName. That is how QMetaObject
// reports an on_<object>_<signal>() slot it could not match. Every other message is dropped while
// this handler is installed.
void collectSlotWarnings(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtWarningMsg && message.contains(QLatin1String("connectSlotsByName")))
        g_slotWarnings << message;
}

} // namespace

// Each test builds its own host widget and Ui record (or its own DDevicePage), so no widget state
// carries from one test to the next.
class TestDevicePageForm : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Checks every named object against kPlacements: its class, its container, its order in that
    // container, the class counts, and the spacer count and shape.
    void everyObjectInItsPlace();
    // Checks the page order of each stacked widget and the page each one shows after setupUi.
    void startPages();
    // Checks which buttons are checkable and which start checked.
    void buttonFlags();
    // Rows of exact minimum and maximum sizes for selected widgets.
    void limits_data();
    void limits();
    // Rows of spacing and margins for selected layouts; -1 means unset or style-provided.
    void layouts_data();
    void layouts();
    void fixedProperties();
    void texts_data();
    void texts();
    // Checks that retranslateUi overwrites texts changed at run time.
    void retranslateRestoresTheTexts();
    // Checks that setupUi keeps a name the host already has.
    void pageNameIsKept();
    // Checks that the by-name slot connections exist and produce no warnings.
    void slotsConnectedByName();
    // One row per side-panel state: closed, or open on each of the three panel pages.
    void minimumSizeKeepsTheDeviceAreaClear_data();
    void minimumSizeKeepsTheDeviceAreaClear();
};

// Walks kPlacements in creation order and finds each object by name. It checks the exact class,
// then proves the object sits in its container: a layout must be its container's layout(), and a
// widget must be found in its container's layout, stack or scroll area at an index larger than the
// one before. Afterwards the class tally, the set of all form names and the spacers are compared
// with the tables.
void TestDevicePageForm::everyObjectInItsPlace()
{
    QWidget host;
    Ui::DDevicePage ui;
    // setupUi on a plain QWidget builds the whole form. No page logic runs, so nothing is hidden
    // or filled in yet.
    ui.setupUi(&host);
    QCOMPARE(host.objectName(), QStringLiteral("DDevicePage"));
    // 1200 by 790 is the form's design size. minimumSizeKeepsTheDeviceAreaClear resizes back to
    // it.
    QCOMPARE(host.size(), QSize(1200, 790));
    // The record is one pointer per object, spacers included.
    QCOMPARE(int(sizeof(Ui::DDevicePage) / sizeof(void *)), int(std::size(kPlacements)) + kSpacerCount);

    // Collects table names, both to catch duplicates in kPlacements and to compare against every
    // named object in the tree.
    QSet<QString> expectedNames;
    QMap<QString, int> counts;
    // Last index seen per container name. It starts at -1, so the first item may sit at index 0.
    // Example: widgets added to one layout at indexes 0, 1, 2 pass; seeing 2 and then 1 fails.
    QMap<QString, int> lastIndexInContainer;
    for (const Placement &entry : kPlacements) {
        const QString name = QString::fromLatin1(entry.name);
        QVERIFY2(!expectedNames.contains(name), entry.name);
        expectedNames << name;
        ++counts[QString::fromLatin1(entry.className)];
        // findChild searches the whole tree recursively, so an object is found however deep it is
        // nested.
        QObject *object = host.findChild<QObject *>(name);
        QVERIFY2(object, entry.name);
        // QCOMPARE on two C strings compares their contents, not their addresses.
        QCOMPARE(object->metaObject()->className(), entry.className);

        const QString containerName = QString::fromLatin1(entry.container);
        // The host must be picked explicitly here, because findChild never returns the object it
        // is called on.
        QObject *container
            = containerName == QLatin1String("DDevicePage") ? &host : host.findChild<QObject *>(containerName);
        QVERIFY2(container, entry.container);
        // A layout entry only has to be the layout installed on its container widget. Layouts take
        // no index, so the ordering check is skipped for them.
        if (auto *layout = qobject_cast<QLayout *>(object)) {
            QVERIFY2(qobject_cast<QWidget *>(container)->layout() == layout, entry.name);
            continue;
        }
        auto *widget = qobject_cast<QWidget *>(object);
        QVERIFY2(widget, entry.name);
        int index = -1;
        // A widget placed in a layout must also be a child of the widget that owns the layout.
        // indexOf alone would accept a widget added to the layout without being reparented.
        if (auto *layout = qobject_cast<QLayout *>(container)) {
            index = layout->indexOf(widget);
            QVERIFY2(widget->parentWidget() == layout->parentWidget(), entry.name);
        } else if (auto *stack = qobject_cast<QStackedWidget *>(container)) {
            // For a stacked widget, the index is the page index, so pages must be added in table
            // order.
            index = stack->indexOf(widget);
        } else if (auto *area = qobject_cast<QScrollArea *>(container)) {
            // A scroll area holds one widget, so its index is 0 when it is that widget and -1
            // otherwise.
            index = area->widget() == widget ? 0 : -1;
        }
        // -1 means the widget was not found in its container, including when the container is a
        // kind none of the branches handles.
        QVERIFY2(index >= 0, entry.name);
        // Items and pages keep the order of creation.
        QVERIFY2(index > lastIndexInContainer.value(containerName, -1), entry.name);
        // Remembered per container, so interleaved entries of different containers do not disturb
        // each other's order.
        lastIndexInContainer[containerName] = index;
    }
    // QMap equality compares every key and value. A class missing from the table, an extra class,
    // or an off-by-one count fails here.
    QCOMPARE(counts, kClassCounts);

    // Nothing else carries a name.
    QSet<QString> found;
    // Sweeps the whole tree, so a named object that kPlacements leaves out makes the two sets
    // differ.
    for (QObject *object : host.findChildren<QObject *>())
        if (isFormObject(object))
            found << object->objectName();
    // Together with the loop above, this makes the table and the form's named objects exactly the
    // same set.
    QCOMPARE(found, expectedNames);

    // Counts spacers only in named layouts. Layouts Qt creates internally are skipped by
    // isFormObject.
    int spacers = 0;
    for (QLayout *layout : host.findChildren<QLayout *>()) {
        if (!isFormObject(layout))
            continue;
        for (int i = 0; i < layout->count(); ++i) {
            // spacerItem() is null for widget items and nested layouts, so only spacers are
            // counted.
            QSpacerItem *spacer = layout->itemAt(i)->spacerItem();
            if (!spacer)
                continue;
            ++spacers;
            const QSizePolicy policy = spacer->sizePolicy();
            // A horizontal spacer expands across and keeps its minimum height.
            const bool horizontal = policy.horizontalPolicy() == QSizePolicy::Expanding
                && policy.verticalPolicy() == QSizePolicy::Minimum;
            // A vertical spacer keeps its minimum width and expands down. A spacer with any other
            // pair of policies fails and reports the name of its layout.
            const bool vertical = policy.horizontalPolicy() == QSizePolicy::Minimum
                && policy.verticalPolicy() == QSizePolicy::Expanding;
            QVERIFY2(horizontal || vertical, qPrintable(layout->objectName()));
        }
    }
    // Must equal kSpacerCount, the same number the record-size check at the top relies on.
    QCOMPARE(spacers, kSpacerCount);
}

// For each of the nine stacked widgets, lists its pages in index order. It then checks the current
// page: the first page for most stacks, the remap page for stackedWidget_Customize.
void TestDevicePageForm::startPages()
{
    QWidget host;
    Ui::DDevicePage ui;
    ui.setupUi(&host);
    const QList<QPair<QStackedWidget *, QStringList>> stacks = {
        { ui.stackedWidget_CustomAll, { "page_CustomKey", "page_CustomLed", "page_ProfileOperate" } },
        { ui.stackedWidget_Customize,
            { "page_Default", "page_Macro", "page_RemapKey", "page_Mouse", "page_Text", "page_Disable",
                "page_Multimedia", "page_CombinationKey", "page_Shortcuts", "page_SwitchProfile", "page_OpenApp" } },
        { ui.stackedWidget, { "page_KeyboardLed", "page_SideLed", "page_MouseScrollAndLogo" } },
        { ui.stackedWidget_CustomizeLight, { "page" } },
        { ui.stackedWidget_2, { "page_profileModify" } },
        { ui.stackedWidget_KeyboardArea, { "page_KeyboardShow", "page_TipShow" } },
        { ui.stackedWidget_Onboard, { "page_OnboardOperate", "page_OnboardModifyName" } },
        { ui.stackedWidget_DeviceChang, { "page_deviceShow", "page_MouseLight", "page_Onboard" } },
        { ui.stackedWidget_Tool,
            { "page_Performance", "page_CustomList", "page_SoftKeyboard", "page_LightOffOrOpen",
                "page_MousePerformance", "page_MouseDpiConfig" } },
    };
    // A stack with an added, missing or reordered page makes the name lists differ.
    for (const auto &stack : stacks) {
        QStringList pages;
        for (int i = 0; i < stack.first->count(); ++i)
            pages << stack.first->widget(i)->objectName();
        QCOMPARE(pages, stack.second);
        // Every stack starts on its first page but the assignment pages, which start on the remap page.
        const QString start
            = stack.first == ui.stackedWidget_Customize ? QStringLiteral("page_RemapKey") : stack.second.first();
        // Checks the page setupUi leaves current, before the page code changes anything.
        QCOMPARE(stack.first->currentWidget()->objectName(), start);
    }
}

// Scans every QAbstractButton in the form, named or not, so an unexpected checkable or checked
// button anywhere shows up in the lists.
void TestDevicePageForm::buttonFlags()
{
    QWidget host;
    Ui::DDevicePage ui;
    ui.setupUi(&host);
    QStringList checkable;
    QStringList checked;
    for (QAbstractButton *button : host.findChildren<QAbstractButton *>()) {
        // Check boxes are checkable by class, so they are left out of the checkable list.
        if (button->isCheckable() && !qobject_cast<QCheckBox *>(button))
            checkable << button->objectName();
        // Check boxes still count here, so checkBox_LightSynchronize must start unchecked, because
        // it is not in the expected checked list.
        if (button->isChecked())
            checked << button->objectName();
    }
    // findChildren returns objects in tree order. Sorting makes both comparisons independent of
    // that order.
    checkable.sort();
    checked.sort();
    QCOMPARE(checked,
        QStringList(
            { "pushButton_AppMode", "pushButton_Default", "pushButton_KeyboardLed", "pushButton_Performance" }));
    QCOMPARE(checkable,
        QStringList({ "pushButton_AppMode", "pushButton_Custom", "pushButton_CustomList", "pushButton_Default",
            "pushButton_FN", "pushButton_FN1", "pushButton_KeyboardLed", "pushButton_Led", "pushButton_MouseDpiConfig",
            "pushButton_MousePerformance", "pushButton_OnboardMode", "pushButton_Performance",
            "pushButton_PerformanceChang", "pushButton_SideLed", "pushButton_SoftKeyboard" }));
}

void TestDevicePageForm::limits_data()
{
    // QWIDGETSIZE_MAX is the default maximum, so a Big component means that axis is unlimited.
    constexpr int Big = QWIDGETSIZE_MAX;
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("minimum");
    QTest::addColumn<QSize>("maximum");
    // Minimum and maximum height are both 35 while the width ranges from 0 to Big, so the bar has
    // a fixed height and any width.
    QTest::newRow("top bar: fixed height") << "frame_10" << QSize(0, 35) << QSize(Big, 35);
    QTest::newRow("profile box: fixed width") << "frame_ConfigSelect" << QSize(242, 0) << QSize(242, Big);
    // Height is at least 30 and unbounded, and width is at most 40 with no minimum: only those two
    // limits are set.
    QTest::newRow("more: minimum height, maximum width") << "pushButton_MoreOperate" << QSize(0, 30) << QSize(40, Big);
    QTest::newRow("left menu") << "frame" << QSize(45, 0) << QSize(45, Big);
    // Equal minimum and maximum on both axes give a fixed 28 by 28 size.
    QTest::newRow("menu button: fixed size") << "pushButton_Custom" << QSize(28, 28) << QSize(28, 28);
    QTest::newRow("side panel: maximum width") << "frame_Custom" << QSize(0, 0) << QSize(400, Big);
    QTest::newRow("assignment entry") << "toolButton_OpenApp" << QSize(200, 35) << QSize(Big, 35);
    // The key-grid effect entries set only a minimum, unlike the assignment entries, which also
    // cap the height at 35.
    QTest::newRow("key-grid effect entry: minimum size only")
        << "toolButton_Snack" << QSize(200, 35) << QSize(Big, Big);
    QTest::newRow("key close bar: minimum height") << "frame_15" << QSize(0, 25) << QSize(Big, Big);
    QTest::newRow("profile close bar: minimum height") << "frame_21" << QSize(0, 25) << QSize(Big, Big);
    QTest::newRow("light close bar: fixed height") << "frame_17" << QSize(0, 25) << QSize(Big, 25);
    QTest::newRow("key-grid effects: fixed width") << "frame_18" << QSize(200, 0) << QSize(200, Big);
    QTest::newRow("side effects: no width limit") << "frame_20" << QSize(0, 0) << QSize(Big, Big);
    QTest::newRow("mouse effects: no width limit") << "frame_31" << QSize(0, 0) << QSize(Big, Big);
    // A maximum of 14 by 14 with no minimum, so the layout may shrink the button but never enlarge
    // it.
    QTest::newRow("close button: maximum size") << "pushButton_CloseLedCustom" << QSize(0, 0) << QSize(14, 14);
    QTest::newRow("profile group") << "label_MacroGroup" << QSize(110, 0) << QSize(Big, Big);
    QTest::newRow("profile name edit") << "textEdit_profileName" << QSize(0, 0) << QSize(Big, 100);
    QTest::newRow("ok") << "pushButton_OK" << QSize(0, 30) << QSize(73, 30);
    QTest::newRow("device view") << "page_KeyboardShow" << QSize(50, 0) << QSize(Big, Big);
    // Width is fixed at 150, and height runs from 0 to 22.
    QTest::newRow("onboard profiles") << "comboBox_OnboardProfile" << QSize(150, 0) << QSize(150, 22);
    QTest::newRow("help") << "toolButton_Explain" << QSize(15, 14) << QSize(15, 14);
    QTest::newRow("light sync bar: maximum height") << "lightOperateFrame" << QSize(0, 0) << QSize(Big, 30);
    QTest::newRow("device picture") << "hidDeviceShowFrame" << QSize(100, 210) << QSize(Big, Big);
    QTest::newRow("tool area") << "frame_6" << QSize(0, 0) << QSize(Big, 200);
    QTest::newRow("tool tab") << "pushButton_MouseDpiConfig" << QSize(140, 30) << QSize(Big, Big);
    // A fixed 160 by 160 square, the frame that shows the picture when no device is connected.
    QTest::newRow("no-device picture") << "frame_30" << QSize(160, 160) << QSize(160, 160);
}

// Compares both limits exactly. A widget that keeps the right minimum but loses its maximum (or
// the reverse) fails.
void TestDevicePageForm::limits()
{
    QFETCH(QString, name);
    QFETCH(QSize, minimum);
    QFETCH(QSize, maximum);
    QWidget host;
    Ui::DDevicePage ui;
    ui.setupUi(&host);
    auto *widget = host.findChild<QWidget *>(name);
    QVERIFY(widget);
    QCOMPARE(widget->minimumSize(), minimum);
    QCOMPARE(widget->maximumSize(), maximum);
}

void TestDevicePageForm::layouts_data()
{
    // Unset spacing is not checked; a margin of -1 is the style's.
    QTest::addColumn<QString>("name");
    // A negative spacing marks a row whose spacing is left unset in the form, so its value is not
    // compared.
    QTest::addColumn<int>("spacing");
    QTest::addColumn<QMargins>("margins");
    // Margins are listed as left, top, right, bottom: the page layout has no side margins, 9 on
    // top and 5 at the bottom.
    QTest::newRow("page") << "verticalLayout_5" << 6 << QMargins(0, 9, 0, 5);
    QTest::newRow("profile box") << "horizontalLayout_6" << -1 << QMargins(9, 0, 9, 0);
    QTest::newRow("left menu") << "verticalLayout" << 20 << QMargins(8, 20, 0, 0);
    QTest::newRow("light targets") << "verticalLayout_10" << 3 << QMargins(0, 0, 0, 0);
    // Bottom is -1, so the expected bottom margin is whatever the style's PM_LayoutBottomMargin
    // gives for this layout's widget. The other three sides are fixed at 9.
    QTest::newRow("text host") << "verticalLayout_8" << 6 << QMargins(9, 9, 9, -1);
    QTest::newRow("profile edit") << "verticalLayout_32" << -1 << QMargins(3, 3, 3, 3);
    QTest::newRow("ok and cancel") << "horizontalLayout_21" << 15 << QMargins(0, -1, 0, 0);
    QTest::newRow("profile group") << "horizontalLayout_23" << 15 << QMargins(10, 0, 10, 0);
    // Only the left margin comes from the style. Top, right and bottom are fixed at 3, 14 and 0.
    QTest::newRow("onboard layers") << "horizontalLayout_35" << -1 << QMargins(-1, 3, 14, 0);
    QTest::newRow("download bar") << "horizontalLayout_38" << -1 << QMargins(-1, 0, 16, 0);
    QTest::newRow("lighting switch page") << "verticalLayout_27" << -1 << QMargins(-1, -1, -1, 20);
    QTest::newRow("lighting switch") << "horizontalLayout_18" << 20 << QMargins(15, 0, 30, 0);
    // All four margins come from the style, so this row passes under any style as long as the form
    // sets none of them.
    QTest::newRow("no-device notice") << "horizontalLayout_25" << -1 << QMargins(-1, -1, -1, -1);
}

// Resolves each -1 margin through the owning widget's style before comparing, so the expected
// values follow the style the test runs with.
void TestDevicePageForm::layouts()
{
    QFETCH(QString, name);
    QFETCH(int, spacing);
    QFETCH(QMargins, margins);
    QWidget host;
    Ui::DDevicePage ui;
    ui.setupUi(&host);
    auto *layout = host.findChild<QLayout *>(name);
    QVERIFY(layout);
    // Skips rows marked -1, because an unset spacing depends on the style and on the parent
    // layout.
    if (spacing >= 0)
        QCOMPARE(layout->spacing(), spacing);
    // The style metric is looked up for the widget that owns the layout, the same widget whose
    // style supplies the layout's default margins.
    QWidget *owner = layout->parentWidget();
    // Keeps a margin of 0 or more as written, and turns -1 into the style's value. Example: with a
    // style giving 11 for PM_LayoutTopMargin, QMargins(0, -1, 0, 0) is expected as (0, 11, 0, 0).
    const auto styled = [owner](int margin, QStyle::PixelMetric metric) {
        return margin >= 0 ? margin : owner->style()->pixelMetric(metric, nullptr, owner);
    };
    // contentsMargins() returns the margins in effect, so a style-provided margin shows up as its
    // pixel value, never as -1.
    QCOMPARE(layout->contentsMargins(),
        QMargins(styled(margins.left(), QStyle::PM_LayoutLeftMargin), styled(margins.top(), QStyle::PM_LayoutTopMargin),
            styled(margins.right(), QStyle::PM_LayoutRightMargin),
            styled(margins.bottom(), QStyle::PM_LayoutBottomMargin)));
}

// Checks properties set once in the form: focus and scroll-bar policies, frame shapes, alignment,
// icon sizes and selected style-sheet contents.
void TestDevicePageForm::fixedProperties()
{
    QWidget host;
    Ui::DDevicePage ui;
    ui.setupUi(&host);

    // The device strip takes focus by tab and click, never shows a vertical scroll bar, and shows
    // a horizontal one only when the tiles overflow.
    QCOMPARE(ui.scrollArea->focusPolicy(), Qt::StrongFocus);
    QCOMPARE(ui.scrollArea->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(ui.scrollArea->horizontalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    // The two vertical lists get wheel focus, only a vertical scroll bar when needed, and no frame
    // line.
    for (QScrollArea *list : { ui.scrollArea_2, ui.scrollArea_3 }) {
        QCOMPARE(list->focusPolicy(), Qt::WheelFocus);
        QCOMPARE(list->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
        QCOMPARE(list->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(list->lineWidth(), 0);
    }
    // All three scroll areas resize their content widget to the viewport and draw no frame.
    for (QScrollArea *area : { ui.scrollArea, ui.scrollArea_2, ui.scrollArea_3 }) {
        QVERIFY(area->widgetResizable());
        QCOMPARE(area->frameShape(), QFrame::NoFrame);
    }
    // These widgets never take focus, so clicking them does not move keyboard focus away from
    // where it was.
    QCOMPARE(ui.scrollAreaWidgetContents->focusPolicy(), Qt::NoFocus);
    QCOMPARE(ui.checkBox_LightSynchronize->focusPolicy(), Qt::NoFocus);
    QCOMPARE(ui.pushButton_LightOnOff->focusPolicy(), Qt::NoFocus);
    QCOMPARE(ui.pushButton_Performance->focusPolicy(), Qt::NoFocus);
    // The mouse's two tabs keep the class default.
    QCOMPARE(ui.pushButton_MousePerformance->focusPolicy(), Qt::StrongFocus);
    // Mirrors the check above for the second mouse tab: no focus policy is set in the form.
    QCOMPARE(ui.pushButton_MouseDpiConfig->focusPolicy(), Qt::StrongFocus);
    // Only the first key-grid effect entry is sampled for NoFocus.
    QCOMPARE(ui.toolButton_Static->focusPolicy(), Qt::NoFocus);
    // Each of these labels has its text centred both ways.
    for (QLabel *label : { ui.label_currentProfileName, ui.label_DeviceName, ui.label_2, ui.label_Tip })
        QCOMPARE(label->alignment(), Qt::AlignCenter);
    QCOMPARE(ui.pushButton_OnboardMoreOperate->iconSize(), QSize(20, 20));
    // The help button's icon is 14 by 14, inside the button's fixed 15 by 14 size checked in
    // limits.
    QCOMPARE(ui.toolButton_Explain->iconSize(), QSize(14, 14));
    // With a zero line width the stack draws no outline of its own.
    QCOMPARE(ui.stackedWidget_CustomAll->lineWidth(), 0);

    // Outlines come from style sheets only.
    for (QFrame *frame : host.findChildren<QFrame *>())
        if (qstrcmp(frame->metaObject()->className(), "QFrame") == 0 && isFormObject(frame))
            QVERIFY2(frame->frameShape() == QFrame::NoFrame, qPrintable(frame->objectName()));

    // Exact match: the button's whole sheet is this one border image, with nothing else set.
    QCOMPARE(
        ui.pushButton_PerformanceChang->styleSheet(), QStringLiteral("border-image: url(:/images/capabilityDef.png);"));
    QCOMPARE(ui.frame_30->styleSheet(), QStringLiteral("border-image: url(:/images/NoConnect.png);"));
    // Only parts of the sheet are checked, so other rules may be added around them without failing
    // the test.
    QVERIFY(ui.label_LogMsg->styleSheet().contains(QStringLiteral("rgb(247, 255, 238)")));
    QVERIFY(ui.label_LogMsg->styleSheet().contains(QStringLiteral("bold 12pt \"微软雅黑\"")));
    QVERIFY(ui.pushButton_CloseProfile->styleSheet().contains(QStringLiteral(":/images/mainpage/closeWindowSel.png")));
    QVERIFY(ui.frame_CustomLight->styleSheet().contains(QStringLiteral(":/images/publicIco/checkBoxSel.png")));
    // The device strip's sheet must style the horizontal scroll bar, the only one fixedProperties
    // lets that strip show.
    QVERIFY(ui.frame_DeviceList->styleSheet().contains(QStringLiteral("QScrollBar:horizontal")));
    // The theme gives these widgets their look, so the form leaves them without a sheet.
    for (QWidget *themed : std::initializer_list<QWidget *> { ui.label_ProductName, ui.label_DeviceName,
             ui.frame_HidDeviceTypeChang, ui.frame_9, ui.frame_2, ui.frame_7 })
        QVERIFY2(themed->styleSheet().isEmpty(), qPrintable(themed->objectName()));
}

// Each row holds an object name, the property that carries its text, and the source text setupUi
// is expected to set. The row is named after the object, so a failure names the widget directly.
void TestDevicePageForm::texts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QString>("text");
    QTest::newRow("label_currentProfileName")
        << "label_currentProfileName" << QByteArray("text") << QStringLiteral("Profile 1");
    QTest::newRow("pushButton_Test") << "pushButton_Test" << QByteArray("text") << QStringLiteral("测试按键");
    // The two menu buttons carry their text as a tooltip only, not as a caption.
    QTest::newRow("pushButton_Custom") << "pushButton_Custom" << QByteArray("toolTip") << QStringLiteral("Key Custom");
    QTest::newRow("pushButton_Led") << "pushButton_Led" << QByteArray("toolTip") << QStringLiteral("Light Setting");
    QTest::newRow("pushButton_KeyboardLed")
        << "pushButton_KeyboardLed" << QByteArray("text") << QStringLiteral("Keyboard");
    QTest::newRow("pushButton_SideLed") << "pushButton_SideLed" << QByteArray("text") << QStringLiteral("Side Light");
    QTest::newRow("label_MacroGroup") << "label_MacroGroup" << QByteArray("text") << QStringLiteral("Profile Group ");
    QTest::newRow("label") << "label" << QByteArray("text") << QStringLiteral("Profile name");
    // Text edits carry their text in placeholderText, so it is shown only while the edit is empty.
    QTest::newRow("textEdit_profileName")
        << "textEdit_profileName" << QByteArray("placeholderText") << QStringLiteral("Profile Name");
    QTest::newRow("label_3") << "label_3" << QByteArray("text") << QStringLiteral("Link profile to program");
    QTest::newRow("textEdit_profileLinkProgram") << "textEdit_profileLinkProgram" << QByteArray("placeholderText")
                                                 << QStringLiteral("App path：D:/Games/Launcher/game.exe");
    QTest::newRow("pushButton_selectAppPath")
        << "pushButton_selectAppPath" << QByteArray("text") << QStringLiteral("Select application");
    QTest::newRow("pushButton_OK") << "pushButton_OK" << QByteArray("text") << QStringLiteral("Ok");
    QTest::newRow("pushButton_Cancel") << "pushButton_Cancel" << QByteArray("text") << QStringLiteral("Cancel");
    QTest::newRow("label_ProductName") << "label_ProductName" << QByteArray("text") << QStringLiteral("Product");
    QTest::newRow("label_DeviceName") << "label_DeviceName" << QByteArray("text") << QStringLiteral("Keyboard Name");
    QTest::newRow("pushButton_AppMode") << "pushButton_AppMode" << QByteArray("text") << QStringLiteral("APP mode");
    QTest::newRow("pushButton_OnboardMode")
        << "pushButton_OnboardMode" << QByteArray("text") << QStringLiteral("Onboard Editor");
    QTest::newRow("pushButton_Default") << "pushButton_Default" << QByteArray("text")
                                        << QStringLiteral("Default layer");
    QTest::newRow("pushButton_FN1") << "pushButton_FN1" << QByteArray("text") << QStringLiteral("FN1 layer");
    QTest::newRow("pushButton_FN") << "pushButton_FN" << QByteArray("text") << QStringLiteral("FN(无效)");
    QTest::newRow("pushButton_Fn1Key") << "pushButton_Fn1Key" << QByteArray("text") << QStringLiteral("Set FN1");
    QTest::newRow("checkBox_LightSynchronize")
        << "checkBox_LightSynchronize" << QByteArray("text") << QStringLiteral("Light Synchronize");
    QTest::newRow("label_LogMsg") << "label_LogMsg" << QByteArray("text") << QStringLiteral("Log infomsg");
    QTest::newRow("toolButton_RestoreFactorySettings")
        << "toolButton_RestoreFactorySettings" << QByteArray("text") << QStringLiteral("Restore factory settings");
    QTest::newRow("toolButton_OnboardDownload")
        << "toolButton_OnboardDownload" << QByteArray("text") << QStringLiteral("Download");
    QTest::newRow("label_2") << "label_2" << QByteArray("text") << QStringLiteral("Lighting Effect");
    QTest::newRow("pushButton_Performance")
        << "pushButton_Performance" << QByteArray("text") << QStringLiteral("Performance");
    QTest::newRow("pushButton_CustomList")
        << "pushButton_CustomList" << QByteArray("text") << QStringLiteral("Custom List");
    QTest::newRow("pushButton_MousePerformance")
        << "pushButton_MousePerformance" << QByteArray("text") << QStringLiteral("Performance");
    QTest::newRow("pushButton_MouseDpiConfig")
        << "pushButton_MouseDpiConfig" << QByteArray("text") << QStringLiteral("DPI Config");
    QTest::newRow("pushButton_SoftKeyboard")
        << "pushButton_SoftKeyboard" << QByteArray("text") << QStringLiteral("Soft Keyboard");
    QTest::newRow("label_Tip") << "label_Tip" << QByteArray("text") << QStringLiteral("Device not connected");
}

// Reads the property right after setupUi, then again after retranslateUi with MarkingTranslator
// installed. The second value must be the same text in angle brackets, which proves that
// retranslateUi passes this text through translation in the "DDevicePage" context.
void TestDevicePageForm::texts()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, property);
    QFETCH(QString, text);
    QWidget host;
    Ui::DDevicePage ui;
    ui.setupUi(&host);
    QObject *object = host.findChild<QObject *>(name);
    QVERIFY(object);
    // Read through QObject::property, so one test works for text, toolTip and placeholderText
    // alike.
    QCOMPARE(object->property(property.constData()).toString(), text);

    // Each text goes through the translator in the form's context.
    MarkingTranslator marking;
    // Installed only around retranslateUi, so setupUi above ran without it and later tests see no
    // marks.
    QCoreApplication::installTranslator(&marking);
    ui.retranslateUi(&host);
    // Removing the translator does not change texts already set, so the marked value can still be
    // read afterwards.
    QCoreApplication::removeTranslator(&marking);
    QCOMPARE(object->property(property.constData()).toString(), QLatin1Char('<') + text + QLatin1Char('>'));
}

// Overwrites four texts the way the page does at run time, then calls retranslateUi and expects
// the form's texts back. Any later retranslation therefore replaces what the page showed, and the
// page has to set those texts again.
void TestDevicePageForm::retranslateRestoresTheTexts()
{
    QWidget host;
    Ui::DDevicePage ui;
    ui.setupUi(&host);
    // What the page shows at run time over the form's texts.
    ui.label_ProductName->setText(QStringLiteral("Kbx"));
    ui.label_DeviceName->setText(QStringLiteral("Kbx 104"));
    ui.label_currentProfileName->setText(QStringLiteral("Gaming"));
    // An empty placeholder still comes back from retranslateUi, as a cleared text.
    ui.textEdit_profileName->setPlaceholderText(QString());
    ui.retranslateUi(&host);
    QCOMPARE(ui.label_ProductName->text(), QStringLiteral("Product"));
    QCOMPARE(ui.label_DeviceName->text(), QStringLiteral("Keyboard Name"));
    QCOMPARE(ui.label_currentProfileName->text(), QStringLiteral("Profile 1"));
    QCOMPARE(ui.textEdit_profileName->placeholderText(), QStringLiteral("Profile Name"));
    // The form gives the menu entries no caption: they paint the one the page hands them.
    QVERIFY(ui.toolButton_Default->text().isEmpty());
    QVERIFY(ui.toolButton_MouseScrollAndLogoDPI->text().isEmpty());
}

// setupUi sets "DDevicePage" only on a host with no name, so a name given before setupUi survives.
void TestDevicePageForm::pageNameIsKept()
{
    QWidget host;
    host.setObjectName(QStringLiteral("devicePage"));
    Ui::DDevicePage ui;
    ui.setupUi(&host);
    QCOMPARE(host.objectName(), QStringLiteral("devicePage"));
}

// Builds a real DDevicePage with the collecting handler installed, then checks two things: that no
// connectSlotsByName warning came up, and that each button in kAutoConnected has its
// on_<name>_clicked() slot connected to clicked().
void TestDevicePageForm::slotsConnectedByName()
{
    g_slotWarnings.clear();
    // Installed only for the page's construction, so warnings from other code are not collected.
    const QtMessageHandler previous = qInstallMessageHandler(collectSlotWarnings);
    DDevicePage page;
    // The previous handler is restored before any check, so a failure message goes through the
    // usual output.
    qInstallMessageHandler(previous);
    // A slot whose object or signal is misspelt is only warned about.
    QVERIFY2(g_slotWarnings.isEmpty(), qPrintable(g_slotWarnings.join(QLatin1Char('\n'))));

    for (const char *name : kAutoConnected) {
        // The cast to QAbstractButton also accepts checkBox_LightSynchronize, because QCheckBox
        // derives from it.
        auto *button = page.findChild<QAbstractButton *>(QString::fromLatin1(name));
        QVERIFY2(button, name);
        // The leading "1" is the code the SLOT() macro puts in front of a slot signature, so this
        // string names the slot the way the string-based disconnect expects. Example:
        // "1on_pushButton_OK_clicked()".
        const QByteArray slot = QByteArray("1on_") + name + "_clicked()";
        // Disconnecting succeeds only where the form connected the slot.
        QVERIFY2(QObject::disconnect(button, SIGNAL(clicked()), &page, slot.constData()), name);
        // Returns false, showing that the first call removed every matching connection and none is
        // left.
        QVERIFY2(!QObject::disconnect(button, SIGNAL(clicked()), &page, slot.constData()), name);
    }
}

void TestDevicePageForm::minimumSizeKeepsTheDeviceAreaClear_data()
{
    // An empty string keeps the side panel closed. Any other value is the stacked-widget page to
    // show in the open panel.
    QTest::addColumn<QString>("panelPage");
    QTest::newRow("side panel closed") << QString();
    QTest::newRow("key assignment") << "page_CustomKey";
    QTest::newRow("lighting") << "page_CustomLed";
    QTest::newRow("profiles") << "page_ProfileOperate";
}

// Checks that no shown widget of the form under `root` reaches out of its parent or into a sibling of
// its layout, leaving out what lies inside `skipped` (when given).
static void verifyLaidOutCleanly(QWidget *root, QWidget *skipped)
{
    // Skips widgets that are unnamed or qt_-named, not visible, or whose parent is not a form
    // object. That last case covers content parented to a scroll area's internal viewport.
    // Anything inside `skipped` is also left out.
    for (QWidget *widget : root->findChildren<QWidget *>()) {
        QWidget *parent = widget->parentWidget();
        if (!isFormObject(widget) || !widget->isVisible() || !isFormObject(parent)
            || (skipped && skipped->isAncestorOf(widget)))
            continue;
        // The widget's geometry is in its parent's coordinates, and the parent's rect() starts at
        // 0,0 in the same coordinates. Containment therefore means no part of the widget lies
        // outside its parent.
        QVERIFY2(parent->rect().contains(widget->geometry()), qPrintable(widget->objectName()));
    }
    // Only named layouts on visible widgets are checked. A layout whose widget lies inside
    // `skipped` is left out along with that widget's children.
    for (QLayout *layout : root->findChildren<QLayout *>()) {
        if (!isFormObject(layout) || !layout->parentWidget()->isVisible()
            || (skipped && skipped->isAncestorOf(layout->parentWidget())))
            continue;
        for (int i = 0; i < layout->count(); ++i) {
            // widget() is null for spacers and nested layouts, so only direct widget items are
            // compared.
            QWidget *first = layout->itemAt(i)->widget();
            if (!first || !first->isVisible())
                continue;
            // Checks each pair of visible widget items once. Widgets in the same layout share a
            // parent, so their geometries are in the same coordinates.
            for (int j = i + 1; j < layout->count(); ++j) {
                QWidget *second = layout->itemAt(j)->widget();
                // Rectangles that only touch edge to edge do not intersect, so neighbours placed
                // flush against each other pass.
                if (second && second->isVisible())
                    QVERIFY2(!first->geometry().intersects(second->geometry()),
                        qPrintable(first->objectName() + QLatin1Char('/') + second->objectName()));
            }
        }
    }
}

// Shows the form in the state the page builds it in, optionally with the side panel open, and
// shrinks the form to its minimum size. It then checks that the menu, panel and device area stay
// in separate columns below the top bar, and that nothing overflows. After that it repeats the
// overflow check at the design size without skipping the device area.
void TestDevicePageForm::minimumSizeKeepsTheDeviceAreaClear()
{
    QFETCH(QString, panelPage);
    QWidget host;
    Ui::DDevicePage ui;
    ui.setupUi(&host);
    // Hides the same widgets the page hides when built, so the minimum size is computed from what
    // the page actually shows.
    for (const char *name : kHiddenByThePage)
        host.findChild<QWidget *>(QString::fromLatin1(name))->hide();
    // frame_Custom is in the hidden list above, so for a panel row it is shown again with the
    // chosen page on top.
    if (!panelPage.isEmpty()) {
        ui.frame_Custom->show();
        ui.stackedWidget_CustomAll->setCurrentWidget(host.findChild<QWidget *>(panelPage));
    }
    // Shown before resizing, because the visibility checks in verifyLaidOutCleanly need the host
    // on screen.
    host.show();
    // The layout holds the page at its minimum size.
    host.resize(1, 1);
    // Activating applies the new geometry at once, instead of waiting for a layout request to be
    // processed by the event loop.
    ui.verticalLayout_5->activate();
    // Proves the host really shrank below the design width, so the checks below run at a smaller
    // size than the form was drawn at.
    QVERIFY(host.width() < 1200);

    // The body's three columns sit side by side inside the body, below the top bar: the menu and
    // the side panel never cover the device area.
    const QRect menu = ui.frame->geometry();
    // A hidden panel gives a null rect, so the panel check below passes without comparing
    // positions.
    const QRect panel = ui.frame_Custom->isVisible() ? ui.frame_Custom->geometry() : QRect();
    const QRect area = ui.stackedWidget_KeyboardArea->geometry();
    QVERIFY(area.width() > 0 && area.height() > 0);
    // QRect::right() is left + width - 1, so a strictly smaller right edge means the two columns
    // share no pixel column.
    QVERIFY(menu.right() < area.left());
    QVERIFY(panel.isNull() || (menu.right() < panel.left() && panel.right() < area.left()));
    // The device area is laid out inside frame_11, so its geometry and frame_11's rect() use the
    // same coordinates.
    QVERIFY(ui.frame_11->rect().contains(area));
    // The body and the top bar are both laid out in the host's layout, so their geometries are
    // compared in the host's coordinates.
    QVERIFY(ui.frame_11->geometry().top() > ui.frame_10->geometry().bottom());
    // The device area itself may be narrower than its tab bar here: the window never makes it so.
    verifyLaidOutCleanly(&host, ui.stackedWidget_KeyboardArea);
    // A failed QVERIFY2 inside verifyLaidOutCleanly returns only from the helper, so the test
    // checks for that failure itself and stops here.
    if (QTest::currentTestFailed())
        return;

    // At the form's design size the device area has room for its whole content too.
    host.resize(1200, 790);
    ui.verticalLayout_5->activate();
    verifyLaidOutCleanly(&host, nullptr);
    if (QTest::currentTestFailed())
        return;
    // pushButton_SoftKeyboard is the last tab in frame_7's row, so finding it inside frame_7 shows
    // the whole tab row fits.
    QVERIFY(ui.frame_7->rect().contains(ui.pushButton_SoftKeyboard->geometry()));
}

// Creates the application object these widget tests need, then runs every private slot of
// TestDevicePageForm in declaration order.
QTEST_MAIN(TestDevicePageForm)
#include "tst_devicepageform.moc"
