#include "app/qtlinguist.h"

#include "base/logging.h"
#include "data/ddatamanager.h"
#include "data/usersettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QMetaEnum>
#include <QSettings>

QtLinguist::QtLinguist(QObject *parent)
    : QObject(parent)
{
    const QMetaEnum languages = QMetaEnum::fromType<Language>();
    for (int i = 0; i < languages.keyCount(); ++i)
        languageFileMap.insert(languages.value(i), QStringLiteral("%1.qm").arg(QLatin1String(languages.key(i))));
    qCDebug(lcApp) << "--------------------language mapCount:" << languageFileMap.count();
}

int QtLinguist::systemLanguage(const QLocale &locale) const
{
    switch (locale.language()) {
    case QLocale::Arabic:
        return Arabic;
    case QLocale::Chinese:
        return locale.country() == QLocale::China ? Zh_SM : Zh_TR;
    case QLocale::French:
        return French;
    case QLocale::German:
        return German;
    case QLocale::Italian:
        return Italian;
    case QLocale::Japanese:
        return Japanese;
    case QLocale::Korean:
        return Korean;
    case QLocale::Polish:
        return Polish;
    case QLocale::Portuguese:
        return Portugal;
    case QLocale::Russian:
        return Russian;
    case QLocale::Spanish:
        return Spanish;
    default:
        return English;
    }
}

QString QtLinguist::translationPath(int language) const
{
    const auto it = languageFileMap.constFind(language);
    if (it == languageFileMap.constEnd())
        return QString();
    return QCoreApplication::applicationDirPath() + QStringLiteral("/translation/") + it.value();
}

bool QtLinguist::loadLanguage(int language)
{
    const QString path = translationPath(language);
    if (path.isEmpty())
        return false;
    // A file that does not load leaves the language in use as it was: loading into the installed translator
    // would empty it first.
    QTranslator probe;
    if (!probe.load(path) || !translator.load(path))
        return false;
    m_inUse = language;
    // Every load is followed by one language-change event so that the widgets retranslate.
    // Qt sends it when it installs a translator, except one without any translated text
    // (a language not translated yet), which it installs but reports as false.
    if (!m_installed) {
        m_installed = true;
        if (QCoreApplication::installTranslator(&translator))
            return true;
    }
    QEvent changed(QEvent::LanguageChange);
    QCoreApplication::sendEvent(QCoreApplication::instance(), &changed);
    return true;
}

namespace vuq {

int applyStartLanguage(QtLinguist &linguist, const QString &userConfigDir, const QLocale &systemLocale)
{
    const QString key = QString::fromLatin1(UserIni::SelectLanguageIndex);
    const QString userIni = QStringLiteral("%1/%2").arg(userConfigDir, QString::fromLatin1(UserIniName));
    // The first reader of the settings: one far larger than the program writes, or no regular file, is set aside
    // unread.
    vuq::UserSettings user(userIni);
    int language = linguist.systemLanguage(systemLocale);
    if (QDir(userConfigDir).exists() && user.contains(key)) {
        const int stored = user.value(key).toInt();
        if (stored != -1)
            language = stored;
    }
    if (!linguist.loadLanguage(language)) {
        const QString file = linguist.translationPath(language);
        if (file.isEmpty())
            qCWarning(lcApp, "no language file for the language number %d; the texts stay English", language);
        else
            qCWarning(lcApp) << "the language file" << file << "cannot be loaded; the texts stay English";
    }
    user.setValueIfChanged(key, language);
    if (!user.sync())
        qCWarning(lcApp) << "the chosen language cannot be stored in" << user.fileName();
    return language;
}

} // namespace vuq
