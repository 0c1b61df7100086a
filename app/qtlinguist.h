// The interface languages: thirteen translations beside the program, one installed at a time.
#pragma once

#include "data/languages.h"

#include <QLocale>
#include <QMap>
#include <QObject>
#include <QString>
#include <QTranslator>

class QtLinguist : public QObject
{
    Q_OBJECT
public:
    // The translation of each language is "<program folder>/translation/<Name>.qm"; the numbers are the stored ones.
    enum Language {
        Zh_SM = vuq::language::SimplifiedChinese,
        Zh_TR = vuq::language::TraditionalChinese,
        English = vuq::language::English,
        Japanese = vuq::language::Japanese,
        Korean = vuq::language::Korean,
        Russian = vuq::language::Russian,
        Arabic = vuq::language::Arabic,
        Spanish = vuq::language::Spanish,
        Portugal = vuq::language::Portuguese,
        German = vuq::language::German,
        Italian = vuq::language::Italian,
        Polish = vuq::language::Polish,
        French = vuq::language::French,
    };
    Q_ENUM(Language)

    explicit QtLinguist(QObject *parent = nullptr);

    // The language of a locale (the system's unless given); English for any other.
    int systemLanguage(const QLocale &locale = QLocale::system()) const;
    // Loads and installs one language's translation; false for an unknown number or a
    // file that does not load (the language in use then stays).
    bool loadLanguage(int language);
    // The language the interface runs in: the one loaded last, English (the program's own texts) before any.
    int languageInUse() const { return m_inUse; }

    // "<program folder>/translation/<Name>.qm", empty for an unknown number.
    QString translationPath(int language) const;

private:
    QTranslator translator;
    QMap<int, QString> languageFileMap;
    bool m_installed = false;
    int m_inUse = English;
};

namespace vuq {

// The start-up language: Language/selectLanguageIndex of the user INI in userConfigDir
// when that folder exists and the key is present and not -1, else the system's language
// (of systemLocale). Loads it and writes the number back, whatever the load's outcome.
int applyStartLanguage(
    QtLinguist &linguist, const QString &userConfigDir, const QLocale &systemLocale = QLocale::system());

} // namespace vuq
