// The interface languages: thirteen translations beside the program, one installed at a time.
#pragma once

#include <QLocale>
#include <QMap>
#include <QObject>
#include <QString>
#include <QTranslator>

class QtLinguist : public QObject
{
    Q_OBJECT
public:
    // The translation of each language is "<program folder>/translation/<Name>.qm".
    enum Language {
        Zh_SM = 1,
        Zh_TR = 2,
        English = 3,
        Japanese = 4,
        Korean = 5,
        Russian = 6,
        Arabic = 7,
        Spanish = 8,
        Portugal = 9,
        German = 10,
        Italian = 11,
        Polish = 12,
        French = 13,
    };
    Q_ENUM(Language)

    explicit QtLinguist(QObject *parent = nullptr);

    // The language of a locale (the system's unless given); English for any other.
    int systemLanguage(const QLocale &locale = QLocale::system()) const;
    // Loads and installs one language's translation; false for an unknown number or a
    // file that does not load (the language in use then stays).
    bool loadLanguage(int language);

    // "<program folder>/translation/<Name>.qm", empty for an unknown number.
    QString translationPath(int language) const;

private:
    QTranslator translator;
    QMap<int, QString> languageFileMap;
    bool m_installed = false;
};

namespace vuq {

// The start-up language: Language/selectLanguageIndex of the user INI in userConfigDir
// when that folder exists and the key is present and not -1, else the system's language
// (of systemLocale). Loads it and writes the number back, whatever the load's outcome.
int applyStartLanguage(
    QtLinguist &linguist, const QString &userConfigDir, const QLocale &systemLocale = QLocale::system());

} // namespace vuq
