#pragma once

#include <QString>

// Where the program fetches its pack index, packs and version information. The server of the
// current interface language (English or Chinese) is a setting in config.xml, "DownloadServer"
// and "DownloadServerCN", holding its ".../download/" address; without one the defaults below.
namespace DownloadServer {

extern const char *const DefaultEnglish;
extern const char *const DefaultChinese;

// The ".../download/" address of the current interface language, ending in "/".
QString BaseAddress();
// The packs' address below it: ".../download/BSP/".
QString PackBaseAddress();
// The address as the debug output may show it: a configured address can carry a user name,
// password or token, so the user part and the query are left out.
QString LoggableAddress(const QString &address);

} // namespace DownloadServer
