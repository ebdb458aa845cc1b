/*
 * Maps a stored setting or the system locale to a language number, and that number to a
 * translation file and a setting text. Switch changes the running program and the global flag;
 * Store then saves that flag, so a new choice is kept only if Switch comes first.
 */
#include "InterfaceLanguage.h"

#include "services/AppPaths.h"
#include "services/MessageService.h"
#include "chipdb/SettingsFile.h"
#include "chipdb/UiLanguage.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTranslator>

namespace {
// Gives the free functions below a tr() whose translation context is InterfaceLanguage.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(InterfaceLanguage)
};
} // namespace

namespace InterfaceLanguage {

// The match is case-sensitive: "ui_en" falls through to the locale, where any Chinese locale gives
// 1 and a French one 0.
int FromSetting(const QString &setting, const QLocale &locale)
{
    if (setting == QLatin1String("UI_CH"))
        return 1;
    if (setting == QLatin1String("UI_EN"))
        return 0;
    return locale.language() == QLocale::Chinese ? 1 : 0;
}

int AtStartup(const QLocale &locale)
{
    // Stays empty if the read supplies nothing, which leaves the choice to the locale.
    QString setting;
    SettingsFile::Read(QStringLiteral("Language"), setting);
    return FromSetting(setting, locale);
}

QString TranslationFile(int language)
{
    return language == 0 ? QStringLiteral(":/image/tr_en.qm") : QStringLiteral(":/image/tr_zh.qm");
}

QString SettingText(int language)
{
    return language == 0 ? QStringLiteral("UI_EN") : QStringLiteral("UI_CH");
}

bool Switch(QTranslator *translator, int language)
{
    if (!translator || (language != 0 && language != 1))
        return false;
    // Fails for a translator that is not installed, before the loaded texts or the flag are
    // touched.
    if (!QCoreApplication::removeTranslator(translator))
        return false;
    // A file that fails to load leaves the source texts, which are English.
    translator->load(TranslationFile(language));
    QCoreApplication::installTranslator(translator);
    SetUiLanguageFlag(language);
    return true;
}

void Store()
{
    // Said once for a settings file, not again at every later switch.
    SettingsFile::Write(QStringLiteral("Language"), SettingText(UiLanguageFlag),
                        Texts::tr("The interface language could not be saved in %1. It applies until the program "
                                  "closes; the next start may use another language."));
}

} // namespace InterfaceLanguage
