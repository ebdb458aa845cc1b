/*
 * Builds the server addresses that downloads start from, and a form of an address that can be
 * logged.
 */
#include "DownloadServer.h"

#include "chipdb/ChipDatabaseReader.h"
#include "chipdb/UiLanguage.h"
#include "services/AppPaths.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>

namespace DownloadServer {

const char *const DefaultEnglish = "https://download.varnex.com/download/";
const char *const DefaultChinese = "https://download.varnex.com.cn/download/";

// The built-in address stands unless config.xml exists, has the key of the current language and
// gives it a value that is not blank.
QString BaseAddress()
{
    const bool english = UiLanguageFlag == 0;
    QString address = QString::fromLatin1(english ? DefaultEnglish : DefaultChinese);
    const QString config = AppPaths::configFile();
    QString configured;
    if (QFileInfo::exists(config)
        && ChipDatabaseReader::ReadConfigValue(config, english ? QStringLiteral("DownloadServer")
                                                               : QStringLiteral("DownloadServerCN"),
                                               configured)
        && !configured.trimmed().isEmpty())
        address = configured.trimmed();
    // PackBaseAddress and other callers append names directly, so a configured ".../download" must
    // become ".../download/".
    if (!address.endsWith(QLatin1Char('/')))
        address += QLatin1Char('/');
    return address;
}

QString PackBaseAddress()
{
    return BaseAddress() + QStringLiteral("BSP/");
}

QString LoggableAddress(const QString &address)
{
    // An address without user part or query is returned unchanged, not as QUrl would rewrite it.
    const QUrl url(address);
    if (url.isValid() && url.userInfo().isEmpty() && !url.hasQuery())
        return address;
    if (url.isValid())
        return url.toString(QUrl::RemoveUserInfo | QUrl::RemoveQuery);
    // An address QUrl rejects is cut by hand, so nothing of its user part gets through.
    QString cut = address.left(address.indexOf(QLatin1Char('?')));
    // With no question mark indexOf gives -1, and left(-1) has kept the whole text.
    cut.remove(QRegularExpression(QStringLiteral("(?<=//)[^/]*@")));
    return cut;
}

} // namespace DownloadServer
