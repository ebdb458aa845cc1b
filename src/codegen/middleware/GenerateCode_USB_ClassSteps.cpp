// Class steps of the two OTG cores; the class file editors fill them.

#include "codegen/middleware/GenerateCode_USB.h"

namespace {
QString notBuilt(const char *step)
{
    return GenerateCode_USB::tr("The USB class step %1 is not available.").arg(QLatin1String(step));
}
} // namespace

bool GenerateCode_USB::WriteCdcFiles(const QString &, const QString &) { return Fail(notBuilt("CDC")); }
bool GenerateCode_USB::WriteCustomHidFiles(const QString &, const QString &) { return Fail(notBuilt("CUSTOMHID")); }
bool GenerateCode_USB::WriteKeyboardFiles(const QString &, const QString &) { return Fail(notBuilt("KEYBOARD")); }
bool GenerateCode_USB::WriteMouseFiles(const QString &, const QString &) { return Fail(notBuilt("MOUSE")); }
bool GenerateCode_USB::WritePrinterFiles(const QString &, const QString &) { return Fail(notBuilt("PRINTER")); }
bool GenerateCode_USB::WriteWinusbFiles(const QString &, const QString &) { return Fail(notBuilt("WINUSB")); }
bool GenerateCode_USB::WriteMscFiles(const QString &, const QString &) { return Fail(notBuilt("MSC")); }
bool GenerateCode_USB::WriteHostCdcFiles(const QString &, const QString &) { return Fail(notBuilt("host CDC")); }
bool GenerateCode_USB::WriteHostHidFiles(const QString &, const QString &) { return Fail(notBuilt("host HID")); }
