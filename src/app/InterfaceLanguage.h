#pragma once

#include <QLocale>
#include <QString>

class QTranslator;

// The interface language: chosen at start-up from config.xml or the system locale, and
// switched by the language choices of the start page and the configuration window, which
// reuse the program's one translator. 0 is English, 1 Chinese (as UiLanguageFlag).
namespace InterfaceLanguage {

// "UI_EN" or "UI_CH" in the Language key decides (exact text); anything else, a missing key
// or a missing file leaves it to the locale. Reads only: no file is created.
int AtStartup(const QLocale &locale = QLocale());
// The language a settings text and a locale give.
int FromSetting(const QString &setting, const QLocale &locale);

QString TranslationFile(int language); // ":/image/tr_en.qm" or ":/image/tr_zh.qm"
QString SettingText(int language);     // "UI_EN" or "UI_CH"

// Loads the other file into the installed translator and sets UiLanguageFlag. False (and
// nothing changed) when the translator was not installed or the language is unknown.
bool Switch(QTranslator *translator, int language);

// Records the current UiLanguageFlag under Language in config.xml, creating the file first
// when there is none. When the file cannot be written the user is told, once per settings file.
void Store();

} // namespace InterfaceLanguage
