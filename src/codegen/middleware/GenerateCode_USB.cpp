/*
 * Looks up USB page parameters by name and puts their values into the #define lines of a
 * descriptor header. Number and string defines go through one helper and differ in the pattern the
 * old value must match and in quoting. The printer header is read whole, edited in memory one
 * define after another and written once at the end, so a define that cannot be replaced leaves the
 * file on disk untouched.
 */
#include "codegen/middleware/GenerateCode_USB.h"

#include "codegen/TemplateFiles.h"
#include "codegen/middleware/MiddlewareSections.h"
#include "text/TemplateText.h"

#include <QDir>

namespace {

const QString kMissing = QStringLiteral("ErrorValue");

QString valueIn(const QList<RefParameter> &params, const QString &name)
{
    // A null pointer means the list has no such name; the marker text is returned instead, so
    // callers cannot tell it from a parameter holding that same text.
    const RefParameter *p = FindParamIn(params, name);
    return p ? p->CurrentValue : kMissing;
}

// Text safe between the quotes of a C string literal.
QString cStringText(QString value)
{
    // Backslashes go first: done after the quotes, this step would double the backslash just
    // added, turning \" into \\" and ending the literal early.
    value.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    value.replace(QLatin1Char('"'), QStringLiteral("\\\""));
    // The line feed becomes an escape and the carriage return is dropped, so a CR LF pair yields a
    // single \n.
    value.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    value.remove(QLatin1Char('\r'));
    return value;
}

bool replaceDefine(QString &text, const QString &define, const QString &valuePattern, const QString &value,
                   bool quoted)
{
    // Checked before the blank value below, so an absent define fails even when there is nothing
    // to write. A define whose old value does not fit the pattern counts as absent.
    if (!FirstMatch(text, DefinePattern(define, valuePattern), nullptr))
        return false;
    if (value.trimmed().isEmpty())
        return true;
    return RewriteDefine(text, define, valuePattern,
                         quoted ? QLatin1Char('"') + cStringText(value) + QLatin1Char('"') : value);
}

} // namespace

GenerateCode_USB::GenerateCode_USB(int chipKind, QString name) : GenerateCode_IP(chipKind, name) {}

QString GenerateCode_USB::GetDeviceParam(const QString &name) const
{
    return valueIn(m_deviceParams, name);
}

QString GenerateCode_USB::GetHostParam(const QString &name) const
{
    return valueIn(m_hostParams, name);
}

bool GenerateCode_USB::ReplaceDefineNumber(QString &text, const QString &parameterName, const QString &defineName) const
{
    // The old value with its suffix: a header an earlier run wrote "0x5F17U" into loses it whole.
    return replaceDefine(text, defineName, QStringLiteral("[0-9A-Fa-fx]+[uUlL]*"), GetDeviceParam(parameterName), false);
}

bool GenerateCode_USB::ReplaceDefineString(QString &text, const QString &parameterName, const QString &defineName) const
{
    // The pack's strings are letters, digits and blanks; a header holding other text is not the
    // pack's and is left as it is.
    return replaceDefine(text, defineName, QStringLiteral("\"[0-9A-Za-z ]+\""), GetDeviceParam(parameterName), true);
}

bool GenerateCode_USB::UpdatePrinterDescFile(const QString &folder) const
{
    const QString path = QDir(folder).filePath(QStringLiteral("printer_desc.h"));
    QString text;
    if (!ReadLatin1File(path, &text))
        return false;
    // Another class is a success without a write, but the header must still have been readable.
    if (GetDeviceParam(QStringLiteral("USB_DEVICE_FS1_Mode")) != QLatin1String("VM_USB_DEVICE_FS1_PRINTER"))
        return true;
    // Each row pairs the page's parameter name with the define that takes its value.
    static const char *const numbers[][2] = {{"DEVICE_FS1_VID", "USBD_PRINTER_VENDOR_ID"},
                                             {"DEVICE_FS1_PID_PRINTER", "USBD_PRINTER_PRODUCT_ID"}};
    static const char *const strings[][2] = {
        {"DEVICE_FS1_Manufacturer", "USBD_PRINTER_DESC_MANUFACTURER_STRING"},
        {"DEVICE_FS1_Product_PRINTER", "USBD_PRINTER_DESC_PRODUCT_STRING"},
        {"DEVICE_FS1_Configuration_PRINTER", "USBD_PRINTER_DESC_CONFIGURATION_STRING"},
        {"DEVICE_FS1_Interface_PRINTER", "USBD_PRINTER_DESC_INTERFACE_STRING"}};
    for (const auto &d : numbers) {
        if (!ReplaceDefineNumber(text, QLatin1String(d[0]), QLatin1String(d[1])))
            return false;
    }
    for (const auto &d : strings) {
        if (!ReplaceDefineString(text, QLatin1String(d[0]), QLatin1String(d[1])))
            return false;
    }
    // Reached only after all six defines were handled.
    return WriteLatin1File(path, text);
}

bool GenerateCode_USB::UpdateUsbPrinterDesc(const QString &incDir, const QString &srcDir) const
{
    Q_UNUSED(srcDir)
    return UpdatePrinterDescFile(incDir);
}
