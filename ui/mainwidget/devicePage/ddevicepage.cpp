// The device page as an object: what it builds, its button groups, its toast and its save-or-discard prompt.
#include "ui/mainwidget/devicePage/ddevicepage.h"

#include "data/ddatamanager.h"
#include "hid/ddevicekeyboardlink.h"
#include "hid/fixedtext.h"
#include "ui/mainwidget/devicePage/customlightcontroller.h"
#include "ui/mainwidget/devicePage/ddevicelistitem.h"
#include "ui/mainwidget/devicePage/devicepageareas.h"
#include "ui/mainwidget/devicePage/effectbuttons.h"
#include "ui/mainwidget/devicePage/keyassignmentcontroller.h"
#include "ui/mainwidget/devicePage/keyboard/colorwheeltool.h"
#include "ui/mainwidget/devicePage/keyboard/keyboardimagepage.h"
#include "ui/mainwidget/devicePage/keyboard/keyboardpage.h"
#include "ui/mainwidget/devicePage/keyboardlightingcontroller.h"
#include "ui/mainwidget/devicePage/lightDeal/lightdealmain.h"
#include "ui/mainwidget/devicePage/mouse/dmouseperformanceview.h"
#include "ui/mainwidget/devicePage/mouselightingcontroller.h"
#include "ui/mainwidget/devicePage/mousesettingscontroller.h"
#include "ui/mainwidget/devicePage/onboard/onboardcontroller.h"
#include "ui/mainwidget/devicePage/profilelistcontroller.h"
#include "ui/widgets/arrowwidget.h"
#include "ui/widgets/cbnotice.h"
#include "ui/widgets/custombutton.h"
#include "ui/widgets/dtipinfodia.h"
#include "ui_ddevicepage.h"

#include <QButtonGroup>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// Fixed vertical position of the toast in page coordinates; noticePosition pairs it with a
// horizontal position that depends on the width.
constexpr int kNoticeY = 125;
// Point size forced onto both name labels, whatever size the data manager's fonts carry.
constexpr int kLabelPoints = 14;

// The key-grid effect buttons scroll in an area of their own at the top of their column, so that the saved
// per-key lighting list below them keeps room for its rows when the window is small. The buttons may close up
// to 30 pixels (their icon and caption still show whole), so at the smallest window they all show while the
// list is hidden.
void scrollEffectButtons(QFrame *column)
{
    // Minimum height each button gets once it is moved into the scroll area, so the area can
    // shrink them that far before it starts scrolling.
    constexpr int kCompactButtonHeight = 30;
    auto *layout = qobject_cast<QVBoxLayout *>(column->layout());
    // A column without a vertical box layout is left as the form built it: nothing is moved and no
    // scroll area is made.
    if (!layout)
        return;
    auto *area = new QScrollArea(column);
    area->setObjectName(QStringLiteral("scrollArea_LedEffects"));
    area->setFrameShape(QFrame::NoFrame);
    // The content follows the area's width; that is why the horizontal scroll bar can stay off.
    area->setWidgetResizable(true);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Transparent backgrounds, matched by the two object names set here, and a slim 6-pixel
    // vertical bar with zero-height arrow buttons.
    area->setStyleSheet(QStringLiteral(
        "QScrollArea#scrollArea_LedEffects, QWidget#widget_LedEffects{ background-color: transparent; }"
        "QScrollBar:vertical{ width: 6px; background: transparent; margin: 0px; }"
        "QScrollBar::handle:vertical{ background: rgba(128, 128, 128, 160); border-radius: 3px; min-height: 20px; }"
        "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical{ height: 0px; }"
        "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical{ background: transparent; }"));
    // Created without a parent; setWidget below gives it to the area.
    auto *content = new QWidget;
    content->setObjectName(QStringLiteral("widget_LedEffects"));
    auto *buttons = new QVBoxLayout(content);
    // The moved buttons keep the spacing they had in the column.
    buttons->setSpacing(layout->spacing());
    buttons->setContentsMargins(0, 0, 0, 0);
    // The index moves on only when an item stays, because takeAt shifts later items down. For
    // example, items [button, spacer, list] go: the button is taken at 0, the spacer is taken at
    // 0, and the list stays at 0, so i becomes 1 and the loop ends.
    for (int i = 0; i < layout->count();) {
        QLayoutItem *item = layout->itemAt(i);
        if (auto *button = qobject_cast<CustomButton *>(item->widget())) {
            // Deleting what takeAt returns frees only the layout item; the button itself survives
            // and is re-parented by addWidget.
            delete layout->takeAt(i);
            button->setMinimumHeight(kCompactButtonHeight);
            buttons->addWidget(button);
        } else if (item->spacerItem()) {
            // The column's spacers are dropped; the stretch added below keeps the buttons packed
            // at the top instead.
            delete layout->takeAt(i);
        } else {
            ++i;
        }
    }
    buttons->addStretch(1);
    area->setWidget(content);
    // The area goes in as the column's first item with stretch 1, so the items left below it keep
    // their place under the buttons.
    layout->insertWidget(0, area, 1);
}

} // namespace

DDevicePage::DDevicePage(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::DDevicePage)
{
    // Every later step reaches the form through ui, so setupUi must run first.
    ui->setupUi(this);

    ui->pushButton_MoreOperate->hide();
    ui->pushButton_PerformanceChang->hide();
    ui->checkBox_LightSynchronize->setChecked(false);
    ui->frame_24->hide();
    // Events of the profile label go to profileLabelPressed; eventFilter returns that result, so
    // the base class never sees them.
    ui->label_currentProfileName->installEventFilter(this);
    // The device entries share the list's room, which follows the window.
    ui->scrollArea->installEventFilter(this);
    // The page also filters its own events; they pass through to the base class unchanged.
    installEventFilter(this);

    notice = new CbNotice(this);
    notice->setTextPixelSize(kNoticePixelSize);

    setNameLabelFonts();
    // The mouse settings controller must exist before createLightingEditor, because
    // createMouseLighting connects its dpiStagesSent signal.
    createMouseViews();
    // initMenus below calls m_keyAssignment->resetMenu, so the key assignment must be built before
    // it.
    createKeyAssignment();

    // Ids 0 to 2 reach onCurIndexChangedMainPage on a click; setChecked below only marks the
    // Custom button and runs no slot.
    mainPageGroup = new QButtonGroup(this);
    mainPageGroup->addButton(ui->pushButton_Custom, 0);
    mainPageGroup->addButton(ui->pushButton_Led, 1);
    mainPageGroup->addButton(ui->pushButton_PerformanceChang, 2);
    connect(mainPageGroup, &QButtonGroup::idClicked, this, &DDevicePage::onCurIndexChangedMainPage);
    ui->pushButton_Custom->setChecked(true);

    ui->frame_Custom->hide();
    ui->pushButton_FN->hide();
    // eventFilter uses m_onboard without a null check for the explain button, so the onboard
    // editor is created here, early.
    createOnboardEditor();

    initMenus();

    // One tip dialog is made and reused by every askSaveLightChanges call.
    tipInfoDia = new DTipInfoDia(this);
    connect(tipInfoDia, &DTipInfoDia::sigTipInfoDiaClose, this, &DDevicePage::onTipInfoDiaClose);

    createButtonGroups();
    createLightingEditor();
    // Runs after the button groups and the lighting controller are built. The moved buttons are
    // still descendants of the page, so lookups by name keep finding them.
    scrollEffectButtons(ui->frame_18);

    ui->pushButton_Test->hide();

    // These signals are emitted and received on the page's own thread, so each emission runs its
    // slot at once.
    connect(this, &DDevicePage::sigHomePageDeviceItemClicked, this, &DDevicePage::onHomePageDeviceItemClicked);
    connect(this, &DDevicePage::sigMacroListHaveChangedSendToDevice, this,
        &DDevicePage::onMacroListHaveChangedSendToDevice);
    connect(this, &DDevicePage::sigHookKeyboardRecviveStreamToDevice, this,
        &DDevicePage::onHookKeyboardRecviveStreamToDevice);

    ui->stackedWidget_KeyboardArea->setCurrentWidget(ui->page_TipShow);
}

void DDevicePage::setNameLabelFonts()
{
    DDataManager *store = DDataManager::getInstance();
    QFont productFont = store->getFont(0);
    productFont.setPointSize(kLabelPoints);
    ui->label_ProductName->setFont(productFont);
    QFont deviceFont = store->getFont(1);
    deviceFont.setPointSize(kLabelPoints);
    ui->label_DeviceName->setFont(deviceFont);
    // Plain text, so names and profile names coming from devices or files are never read as rich
    // text.
    ui->label_ProductName->setTextFormat(Qt::PlainText);
    ui->label_DeviceName->setTextFormat(Qt::PlainText);
    ui->label_currentProfileName->setTextFormat(Qt::PlainText);
}

void DDevicePage::createMouseViews()
{
    // The controller calls this lambda whenever it needs the opened device, so it gets the current
    // values, not those at construction. The link is null unless the opened device is a mouse; the
    // HID interface is passed either way.
    m_mouseSettings = new MouseSettingsController(
        [this] {
            const bool mouse = m_devices.currentInfo.type == vuq::kDeviceTypeMouse;
            MouseSettingsController::Opened opened;
            opened.link = mouse ? m_devices.currentLink : nullptr;
            opened.hid = m_devices.currentHid;
            opened.profilePath = m_profiles.filePath;
            opened.profileIndex = m_profiles.currentIndex;
            return opened;
        },
        this);
    m_mouseSettings->createViews(ui->page_MouseDpiConfig, ui->page_MousePerformance);
    // The performance view's restore request and toasts are forwarded to the page.
    connect(m_mouseSettings->performanceView(), &DMousePerformanceView::sigResetoreMouseCurrentProfile, this,
        &DDevicePage::onResetoreMouseCurrentProfile);
    connect(m_mouseSettings->performanceView(), &DMousePerformanceView::sigShowNotice, this, &DDevicePage::showNotice);
}

DDevicePage::~DDevicePage()
{
    // The widget base class hides and deletes the children after this body, and they still signal then (focus
    // leaving a key page's field, say): nothing may reach the page's slots by that time.
    for (QObject *child : findChildren<QObject *>())
        disconnect(child, nullptr, this, nullptr);
    // The explain button's filter goes before m_onboard is deleted, because eventFilter
    // dereferences m_onboard for that button.
    ui->label_currentProfileName->removeEventFilter(this);
    ui->toolButton_Explain->removeEventFilter(this);
    removeEventFilter(this);
    // The onboard editor, its download and its bubble go before the links close: nothing of them reaches the page.
    delete m_onboard;
    m_onboard = nullptr;
    // The links are closed only after the onboard editor is gone, as the comment above requires.
    closeAllLinks();
    // The key pages outlive this body; what they signal later must not reach the controller.
    delete m_keyAssignment;
    // The mouse views outlive this body; what they signal later must not reach the controller.
    delete m_mouseSettings;
    // The engines go before the views that they paint (they are children only to be found).
    delete m_keyboardLight;
    delete m_mouseLight;
    // Deleting ui frees only the generated form object; the widgets it names are children of the
    // page.
    delete ui;
}

void DDevicePage::createButtonGroups()
{
    // Builds a button group owned by the page, with the given ids, and routes idClicked to a
    // member slot. The calls below discard the returned pointer.
    auto group
        = [this](std::initializer_list<std::pair<QAbstractButton *, int>> buttons, void (DDevicePage::*slot)(int)) {
              auto *created = new QButtonGroup(this);
              for (const auto &entry : buttons)
                  created->addButton(entry.first, entry.second);
              connect(created, &QButtonGroup::idClicked, this, slot);
              return created;
          };
    // Ids follow the position in keyFunctionButtons, from 0 up, so that list's order fixes which
    // id each key function sends to onCurIndexChanged_Key.
    auto *functions = new QButtonGroup(this);
    const QList<CustomButton *> functionButtons = keyFunctionButtons();
    for (int id = 0; id < functionButtons.size(); ++id)
        functions->addButton(functionButtons.at(id), id);
    connect(functions, &QButtonGroup::idClicked, this, &DDevicePage::onCurIndexChanged_Key);
    ui->stackedWidget_Customize->setCurrentWidget(ui->page_Default);
    group({ { ui->pushButton_KeyboardLed, 0 }, { ui->pushButton_SideLed, 1 } },
        &DDevicePage::onCurIndexChanged_LedSelect);
    // The effect lists take their buttons and ids from the effect button tables.
    auto effectGroup = [this](const QList<vuq::EffectButtonInfo> &buttons, void (DDevicePage::*slot)(int)) {
        // A table entry whose object name matches no child button is skipped, so the ids come from
        // the table and gaps are possible.
        auto *created = new QButtonGroup(this);
        for (const vuq::EffectButtonInfo &info : buttons)
            if (auto *button = findChild<CustomButton *>(QLatin1String(info.objectName)))
                created->addButton(button, info.id);
        connect(created, &QButtonGroup::idClicked, this, slot);
    };
    effectGroup(vuq::keyEffectButtons(), &DDevicePage::onCurIndexChanged_Led);
    effectGroup(vuq::sideEffectButtons(), &DDevicePage::onCurIndexChanged_SideLed);
    effectGroup(vuq::scrollAndLogoEffectButtons(), &DDevicePage::onCurIndexChanged_ScrollAndLogoLed);
    // Ids 0 to 4 reach onCurIndexChangedOperate.
    group({ { ui->pushButton_Performance, 0 }, { ui->pushButton_CustomList, 1 }, { ui->pushButton_SoftKeyboard, 2 },
              { ui->pushButton_MousePerformance, 3 }, { ui->pushButton_MouseDpiConfig, 4 } },
        &DDevicePage::onCurIndexChangedOperate);
    group({ { ui->pushButton_AppMode, 0 }, { ui->pushButton_OnboardMode, 1 } }, &DDevicePage::onCurIndexChangedSelMode);
    group({ { ui->pushButton_Default, 0 }, { ui->pushButton_FN1, 1 } }, &DDevicePage::onCurIndexChangedOn_board);
}

void DDevicePage::createLightingEditor()
{
    // Order matters: the mouse lighting uses the keyboard controller's editor and engine, and
    // setPartners needs m_customLight, which createListControllers is expected to set.
    createKeyboardLighting();
    connectLightingEditor(m_keyboardLight->editor());
    createMouseLighting();
    createListControllers();
    m_keyboardLight->setPartners(m_mouseLight, m_customLight);
}

void DDevicePage::createKeyboardLighting()
{
    KeyboardLightingController::Widgets widgets;
    widgets.buttonHost = this;
    widgets.editorHost = ui->page;
    widgets.lightSwitch = ui->pushButton_LightOnOff;
    widgets.synchronizeBox = ui->checkBox_LightSynchronize;
    widgets.sidePanel = ui->frame_Custom;
    widgets.sideEffectFrame = ui->frame_19;
    widgets.customLightFrame = ui->frame_CustomLight;
    widgets.editorPages = ui->stackedWidget;
    widgets.keyAreaPage = ui->page_KeyboardLed;
    widgets.sideStripPage = ui->page_SideLed;
    KeyboardLightingController::Page hooks;
    // The lighting controller reaches the page's toast and navigation only through these hooks.
    hooks.notice = [this](const QString &text) { showNotice(text); };
    hooks.passLightingArea = [this] {
        // Opens the lighting area and then the keys area, so the keys area is the one left shown.
        onCurIndexChangedMainPage(vuq::pageArea::Lighting);
        onCurIndexChangedMainPage(vuq::pageArea::Keys);
    };
    m_keyboardLight = new KeyboardLightingController(
        [this] {
            KeyboardLightingController::Opened opened;
            opened.deviceType = m_devices.currentInfo.type;
            opened.model = vuq::fixedText(m_devices.currentInfo.hidName);
            opened.link = m_devices.currentLink;
            opened.hid = m_devices.currentHid;
            opened.item = m_devices.currentItem;
            opened.keyboardView = m_devices.keyboardView;
            opened.keyboardImage = m_devices.keyboardImage;
            opened.profilePath = m_profiles.filePath;
            opened.profileIndex = m_profiles.currentIndex;
            opened.lightingAreaShown = m_stopPageIndexp == vuq::pageArea::Lighting;
            opened.profileAreaShown = m_stopPageIndexp == vuq::pageArea::Profiles;
            return opened;
        },
        widgets, std::move(hooks), this);
}

void DDevicePage::connectLightingEditor(ColorWheelTool *editor)
{
    connect(editor, &ColorWheelTool::sigSendUpdataColorBuildUp, this, &DDevicePage::onSendUpdataColorBuildUp);
    connect(editor, &ColorWheelTool::sigInitColorOver, this, &DDevicePage::onInitColorOver);
    connect(editor, &ColorWheelTool::sigSendSetKeyboardColorData, this, &DDevicePage::onSendSetKeyboardColorData);
    connect(editor, &ColorWheelTool::sigSendSetSideColorData, this, &DDevicePage::onSendSetSideColorData);
    connect(editor, &ColorWheelTool::sigSelectKeyboardLightType, this, &DDevicePage::onSelectKeyboardLightType);
    connect(editor, &ColorWheelTool::sigSelectSideLightType, this, &DDevicePage::onSelectSideLightType);
    connect(editor, &ColorWheelTool::sigLightOpenOrCloseType, this, &DDevicePage::onLightOpenOrCloseType);
    connect(editor, &ColorWheelTool::sigSetLightEffectSuccessful, this, &DDevicePage::onSetLightEffectSuccessful);
    connect(editor, &ColorWheelTool::sigSetLightEffectFailed, this, &DDevicePage::onSetLightEffectFailed);
    connect(editor, &ColorWheelTool::sigLightCancelSettings, this, &DDevicePage::onLightCancelSettings);
    connect(editor, &ColorWheelTool::sigLightConfigHaveChanged, this, &DDevicePage::onLightConfigHaveChanged);
    connect(editor, &ColorWheelTool::sigSelectightTypeMouseAround, this, &DDevicePage::onSelectMouseAroundLightType);
    connect(editor, &ColorWheelTool::sigSelectightTypeMouseScroll, this, &DDevicePage::onSelectMouseScrollLightType);
    connect(editor, &ColorWheelTool::sigSelectightTypeMouseLogo, this, &DDevicePage::onSelectMouseLogoLightType);
    connect(editor, &ColorWheelTool::sigSendSetMouseColorData, this, &DDevicePage::onSendSetMouseColorData);
}

void DDevicePage::createMouseLighting()
{
    MouseLightingController::Widgets mouseWidgets;
    mouseWidgets.buttonHost = this;
    // The mouse lighting shares the keyboard controller's editor and stacked pages; the keyboard
    // LED page doubles as the ring page.
    mouseWidgets.editor = m_keyboardLight->editor();
    mouseWidgets.editorPages = ui->stackedWidget;
    mouseWidgets.ringPage = ui->page_KeyboardLed;
    mouseWidgets.smallZonePage = ui->page_MouseScrollAndLogo;
    mouseWidgets.synchronizeBox = ui->checkBox_LightSynchronize;
    m_mouseLight = new MouseLightingController(
        [this] {
            MouseLightingController::Opened opened;
            opened.link = m_devices.currentLink;
            opened.hid = m_devices.currentHid;
            opened.profilePath = m_profiles.filePath;
            opened.profileIndex = m_profiles.currentIndex;
            opened.lightsOpenOrClose = m_keyboardLight->lightsOpenOrClose();
            return opened;
        },
        mouseWidgets, m_keyboardLight->engine()->beat(), this);
    // DPI stages sent to the mouse are passed on as colours to the mouse lighting.
    connect(m_mouseSettings, &MouseSettingsController::dpiStagesSent, m_mouseLight,
        &MouseLightingController::setDpiColours);
}

void DDevicePage::setXmlInterface(const char *path, xmlInterface *store)
{
    // QByteArray copies the C string, so the caller's buffer need not outlive this call.
    macroFilePath = QByteArray(path);
    xml = store;
    // Every controller gets the same store; all of them were built in the constructor, so none is
    // null here.
    m_mouseSettings->setStore(store, macroFilePath);
    m_keyAssignment->setStore(store, macroFilePath);
    m_mouseLight->setStore(store);
    m_customLight->setStore(store);
    m_keyboardLight->setStore(store);
    m_profileList->setStore(store);
    m_onboard->setXml(store, macroFilePath);
}

void DDevicePage::setMainWidget(QWidget *widget)
{
    mainWidget = widget;
}

void DDevicePage::setPromptRunner(std::function<int(QDialog *)> runner)
{
    m_promptRunner = std::move(runner);
}

int DDevicePage::askSaveLightChanges()
{
    // Without a main widget the prompt covers the page's own top-level window.
    QWidget *host = mainWidget ? mainWidget : QWidget::window();
    // One dimming overlay, reused by every prompt.
    if (!tipMask) {
        // tipMask is a QPointer: if the host deletes the overlay, it is created again on the next
        // prompt.
        tipMask = new QWidget(host);
        tipMask->setWindowFlags(Qt::FramelessWindowHint);
        tipMask->setObjectName(QStringLiteral("widget"));
        tipMask->setStyleSheet(QStringLiteral("#widget {background-color:rgba(10, 10, 10, 120);}"));
    }
    // Resized on every prompt so the overlay follows the host's current size.
    tipMask->resize(host->size());
    tipMask->show();
    tipInfoDia->updateTheme();
    // Centres the dialog on the host. For example, a 1200x800 host at (100, 50) and a 400x200
    // dialog put it at (500, 350).
    tipInfoDia->move(
        host->x() + (host->width() - tipInfoDia->width()) / 2, host->y() + (host->height() - tipInfoDia->height()) / 2);
    tipInfoDia->setWindowModality(Qt::WindowModal);
    // Clears the last answer, so a prompt closed without a choice does not return an earlier one.
    tipInfoDia->clearResult();
    // A set runner replaces exec, so tests never block on the modal loop.
    if (m_promptRunner)
        m_promptRunner(tipInfoDia);
    else
        tipInfoDia->exec();
    // Checked again because the overlay may have been deleted while the prompt ran.
    if (tipMask)
        tipMask->hide();
    // One of SaveAnswer's values, as the dialog reports it.
    return tipInfoDia->getResult();
}

QPoint DDevicePage::noticePosition() const
{
    const int customWidth = ui->frame_Custom->isHidden() ? 0 : ui->frame_Custom->width();
    // For example, a page 1000 wide (centre x 499), frame 200 and a visible custom panel 300 wide
    // give x 749. With the panel hidden, x is 599.
    return QPoint(rect().center().x() + ui->frame->width() / 2 + customWidth / 2, kNoticeY);
}

void DDevicePage::showNotice(QString text)
{
    notice->showNotice(text, noticePosition());
}

void DDevicePage::initMenus()
{
    // Needs m_keyAssignment, which the constructor creates before calling initMenus.
    m_keyAssignment->resetMenu();
    vuq::resetEffectButtons(this, vuq::keyEffectButtons());
    vuq::resetEffectButtons(this, vuq::sideEffectButtons());
    vuq::resetEffectButtons(this, vuq::scrollAndLogoEffectButtons());
    ui->pushButton_Import->setToolTip(tr("Import"));
    ui->pushButton_Add->setToolTip(tr("Add"));
}

bool DDevicePage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui->label_currentProfileName)
        return profileLabelPressed(event);
    // The explain button's hover is handled, and the event then continues to the base class.
    if (watched == ui->toolButton_Explain)
        m_onboard->explainButtonHovered(event);
    // Once the strip has taken its new size or is shown (its own handling of the resize comes after this filter).
    if (watched == ui->scrollArea && (event->type() == QEvent::Resize || event->type() == QEvent::Show))
        QMetaObject::invokeMethod(this, &DDevicePage::fitDeviceEntries, Qt::QueuedConnection);
    return QWidget::eventFilter(watched, event);
}

void DDevicePage::resizeEvent(QResizeEvent *event)
{
    // The base handling runs first, so the area's width is current when the margins are worked
    // out.
    QWidget::resizeEvent(event);
    updateCenteredMargins();
}

void DDevicePage::updateCenteredMargins()
{
    // The rows are centred on a 760-pixel band; a narrower area keeps them at its left edge.
    const int left = std::max(0, ui->stackedWidget_KeyboardArea->width() / 2 - 380);
    // For example, an area 1000 wide gives a left margin of 120; any width up to 760 gives 0.
    ui->horizontalLayout_32->setContentsMargins(left, 0, 9, 0);
    ui->horizontalLayout_35->setContentsMargins(left, 0, 36, 0);
}
