// The content of a key's hover bubble.
#include "ui/mainwidget/devicePage/keyboard/keyboardkeytool.h"

#include "data/ddatamanager.h"
#include "data/devicefacts.h"
#include "data/profileinfo.h"
#include "data/recordtext.h"
#include "data/xmlinterface.h"
#include "ui/mainwidget/devicePage/keyboard/keyassignmenttip.h"
#include "ui/widgets/arrowwidget.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {

// Every label gets this fixed size. setKeyInfo only makes the detail label taller.
constexpr int kLabelWidth = 200;
constexpr int kLabelHeight = 34;
constexpr int kBottomMargin = 12;
// The one-line detail is elided to 140 pixels, narrower than its 200-pixel label.
constexpr int kDetailMaxWidth = 140;
// %1 the text colour.
const char kBigLabelStyle[] = "color: rgb(%1); font: bold 14pt \"Microsoft YaHei\";";
const char kKindLabelStyle[] = "color: rgb(%1); font: bold 12pt \"Microsoft YaHei\";";

// The tip's light text, made darker where the theme's bubble is light.
QLabel *makeLabel(QWidget *parent, const QString &text, const char *style)
{
    // The colour is read from the theme when the label is made. A later theme change reaches only
    // what setLabelStyle restyles.
    const QString ink
        = vuq::bubbleTextEntry(DDataManager::getInstance()->getThemeColors(), QLatin1String(vuq::kBubbleLightText));
    auto *label = new QLabel(text, parent);
    // Key captions, macro and program names are the user's text: never read as markup.
    label->setTextFormat(Qt::PlainText);
    label->setFixedSize(kLabelWidth, kLabelHeight);
    label->setAlignment(Qt::AlignCenter);
    // The %1 in the style becomes the colour string. setLabelStyle may later replace this sheet
    // for the key-name and detail labels.
    label->setStyleSheet(QString::fromLatin1(style).arg(ink));
    return label;
}

// Takes the fixed-size character field itself, so the array size stays part of the type passed to
// vuq::fieldText.
template <std::size_t N> QByteArray fieldBytes(const char (&field)[N])
{
    return QByteArray::fromStdString(vuq::fieldText(field));
}

} // namespace

keyboardKeyTool::keyboardKeyTool(QWidget *parent)
    : QWidget(parent)
{
    m_keyName = makeLabel(this, QString(), kBigLabelStyle);
    m_kind = makeLabel(this, tr("Default"), kKindLabelStyle);
    // Placeholder text, overwritten by every setKeyInfo call.
    m_detail = makeLabel(this, QStringLiteral("ABC666666CFK"), kBigLabelStyle);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, kBottomMargin);
    layout->addWidget(m_keyName);
    layout->addWidget(m_kind);
    layout->addWidget(m_detail);
}

void keyboardKeyTool::setXmlInfo(const char *profilePath, const char *macroPath, xmlInterface *xml, int profileIndex,
    const QMap<int, QString> &keyNames)
{
    // Null paths are stored as empty arrays, so constData always gives a string when the paths are
    // passed on later.
    m_profilePath = QByteArray(profilePath ? profilePath : "");
    m_macroPath = QByteArray(macroPath ? macroPath : "");
    m_xml = xml;
    m_profileIndex = profileIndex;
    m_keyNames = keyNames;
}

void keyboardKeyTool::setLabelStyle(const QString &styleSheet)
{
    m_keyName->setStyleSheet(styleSheet);
    m_detail->setStyleSheet(styleSheet);
}

void keyboardKeyTool::setKeyInfo(const QString &modelName, int keyDec, const QString &keyCharacter)
{
    m_keyName->setText(keyCharacter);

    // Every field starts at "-1", so a key with no stored assignment, or a tool without a store,
    // reports -1 instead of leftover values.
    CustomKeyInfo info;
    vuq::setRecordText(info.keyCode, "-1");
    vuq::setRecordText(info.keyChar, "-1");
    vuq::setRecordText(info.operateType, "-1");
    vuq::setRecordText(info.repeatNum, "-1");
    vuq::setRecordText(info.mode, "-1");
    vuq::setRecordText(info.Value, "-1");
    if (m_xml) {
        m_xml->getCustomKey(m_profilePath.constData(), QByteArray::number(m_profileIndex).constData(),
            QByteArray::number(keyDec).constData(), info);
    }
    // Kept exactly as read, for lastAssignment.
    m_lastAssignment = info;

    // keyAssignmentTip calls this with a profile index. Without a store it returns the name of a
    // default-constructed ProfileInfo.
    const auto profileName = [this](const QByteArray &index) {
        ProfileInfo profile;
        if (m_xml)
            m_xml->getProfileInfo(m_profilePath.constData(), index.constData(), profile);
        return QString::fromUtf8(fieldBytes(profile.name));
    };
    const vuq::KeyAssignmentTip tip
        = vuq::keyAssignmentTip({ fieldBytes(info.operateType), fieldBytes(info.mode), fieldBytes(info.Value) },
            modelName, keyDec, keyCharacter, m_keyNames, profileName);
    m_kind->setText(tip.kind);
    // The label's style sheet sets its font only once it is polished.
    m_detail->ensurePolished();
    if (vuq::keyCannotBeRemapped(modelName, keyDec)) {
        // The reason is read whole in every language, on as many lines as it needs.
        m_detail->setWordWrap(true);
        m_detail->setText(tip.detail);
        // The height grows to what the wrapped text needs at 200 pixels, but never below one line.
        // Example: a reason needing 60 pixels gives a fixed height of 60, and extraHeight then
        // returns 26.
        m_detail->setFixedHeight(qMax(kLabelHeight, m_detail->heightForWidth(kLabelWidth)));
    } else {
        m_detail->setWordWrap(false);
        m_detail->setFixedHeight(kLabelHeight);
        // The elision measures with the label's font, which is why the label is polished above
        // first.
        m_detail->setText(DDataManager::getInstance()->elidedText(m_detail->font(), tip.detail, kDetailMaxWidth));
    }
}

int keyboardKeyTool::extraHeight() const
{
    // The maximum height equals the fixed height set in setKeyInfo, so this is 0 for a one-line
    // detail.
    return m_detail->maximumHeight() - kLabelHeight;
}

QString keyboardKeyTool::keyNameText() const
{
    return m_keyName->text();
}

QString keyboardKeyTool::kindText() const
{
    return m_kind->text();
}

QString keyboardKeyTool::detailText() const
{
    return m_detail->text();
}
