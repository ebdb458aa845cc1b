#pragma once

#include <QString>

// The program's name and version as they appear in window titles, the About box and the
// design file.
namespace AppVersion {
inline constexpr const char *Name = "VN48 Forge Board "; // the trailing blank belongs to it
inline constexpr const char *Version = "V1.2.00";
inline constexpr int VersionNumber = 0x10200;
// Name directly followed by the version: "VN48 Forge Board V1.2.00".
inline QString Title() { return QString::fromLatin1(Name) + QString::fromLatin1(Version); }
} // namespace AppVersion
