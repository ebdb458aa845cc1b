#pragma once

// USB middleware emitter: the USB device and host pages' settings for the middleware step of a
// generation run and for the project lists. Holds which side is used and each side's parameters;
// fills the descriptor defines of the class files it writes.

#include "codegen/GenerateCode_IP.h"

class GenerateCode_USB : public GenerateCode_IP
{
public:
    // Device and host unused, both parameter lists empty.
    GenerateCode_USB(int chipKind, QString name);

    void SetDeviceUsed(bool used) { m_deviceUsed = used; }
    void SetDeviceParamList(QList<RefParameter> params) { m_deviceParams = params; }
    void SetHostUsed(bool used) { m_hostUsed = used; }
    void SetHostParamList(QList<RefParameter> params) { m_hostParams = params; }
    bool IsDeviceUsed() const { return m_deviceUsed; }
    bool IsHostUsed() const { return m_hostUsed; }

    // The current value of a device (host) parameter; "ErrorValue" when the page has none.
    QString GetDeviceParam(const QString &name) const;
    QString GetHostParam(const QString &name) const;

    // "#define <define>  <number>" takes the device parameter's value; "#define <define>  \"text\""
    // the parameter's text between the quotes (a quote or backslash in it is escaped). An empty
    // value leaves the define as it is. False, text unchanged, when the define is absent.
    bool ReplaceDefineNumber(QString &text, const QString &parameterName, const QString &defineName) const;
    bool ReplaceDefineString(QString &text, const QString &parameterName, const QString &defineName) const;

    // printer_desc.h of the folder gets the printer class's vendor, product and string defines when
    // the device runs the printer class. False, the file left whole, when it cannot be read or
    // written or a define is absent.
    bool UpdatePrinterDescFile(const QString &folder) const;
    // Older entry with the include and source folders; only the include folder is read.
    bool UpdateUsbPrinterDesc(const QString &incDir, const QString &srcDir) const;

private:
    bool m_deviceUsed = false;
    QList<RefParameter> m_deviceParams;
    bool m_hostUsed = false;
    QList<RefParameter> m_hostParams;
};
