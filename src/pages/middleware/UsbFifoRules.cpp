#include "pages/middleware/UsbFifoRules.h"

#include "chipdb/ValueHelpers.h"
#include "services/MessageService.h"

namespace {

RefParameter *find(QList<RefParameter> &params, const QString &name)
{
    for (RefParameter &p : params)
        if (p.Name == name)
            return &p;
    return nullptr;
}

quint32 sizeOf(const RefParameter *p)
{
    return p ? TextToUInt(nullptr, p->CurrentValue) : 0;
}

void showError(const QString &text)
{
    MessageService::Message m;
    m.kind = MessageService::Kind::Error;
    m.title = UsbFifoRules::tr("Error");
    m.text = text;
    m.buttons = QMessageBox::Ok;
    m.buttonTexts.insert(QMessageBox::Ok, UsbFifoRules::tr("Ok"));
    MessageService::instance().show(nullptr, m);
}

// Over the limit: the box, then the parameter changed last (when it is one of the summed) takes
// what the others leave; nothing when they alone already exceed the limit.
void enforce(const QList<RefParameter *> &summed, quint32 limit, const QString &message, const QString &lastName)
{
    quint64 sum = 0;
    for (const RefParameter *p : summed)
        sum += sizeOf(p);
    if (sum <= limit)
        return;
    showError(message);
    for (RefParameter *p : summed) {
        if (!p || p->Name != lastName)
            continue;
        const quint64 others = sum - sizeOf(p);
        const quint32 rest = others >= limit ? 0 : quint32(limit - others);
        p->CurrentValue = FormatValueByType(rest, p->CurrentValueType);
    }
}

} // namespace

void UsbFifoRules::Run(const QString &series, const QString &midName, QList<RefParameter> &params,
                       const QString &lastName)
{
    static const QStringList deviceOnly = {"VN48C536E", "VN48C539", "VN48V536E", "VN48C570"};
    static const QStringList fsHs = {"VN48C516", "VN48C512", "VN48C697"};
    const bool device = midName == QLatin1String("USB_DEVICE");
    if (!device && midName != QLatin1String("USB_HOST"))
        return;
    if (deviceOnly.contains(series)) {
        if (device)
            CheckDeviceFifoBudget(params, lastName);
        return;
    }
    const QStringList cores = fsHs.contains(series) ? QStringList{"FS", "HS"} : QStringList{"FS1", "FS2"};
    for (const QString &core : cores) {
        if (device)
            CheckDeviceFifoSizes(params, QStringLiteral("DEVICE_") + core, lastName);
        else
            CheckHostFifoSizes(params, QStringLiteral("HOST_") + core, lastName);
    }
}

void UsbFifoRules::CheckDeviceFifoSizes(QList<RefParameter> &params, const QString &prefix, const QString &lastName)
{
    RefParameter *receive = find(params, prefix + QStringLiteral("_Receive_FIFO_Size"));
    QList<RefParameter *> summed{receive};
    for (int n = 0; n < 8; ++n)
        summed << find(params, prefix + QStringLiteral("_Transmit_FIFO_Size_IN%1").arg(n));
    if (summed.contains(nullptr))
        return;
    enforce(summed, TextToUInt(nullptr, receive->Max),
            tr("The sum of endpoint transmit and receive FIFO sizes must be less than or equal to ") + receive->Max,
            lastName);
}

void UsbFifoRules::CheckHostFifoSizes(QList<RefParameter> &params, const QString &prefix, const QString &lastName)
{
    RefParameter *receive = find(params, prefix + QStringLiteral("_Receive_FIFO_Size"));
    const QList<RefParameter *> summed{receive, find(params, prefix + QStringLiteral("_Transmit_FIFO_Size_NP")),
                                       find(params, prefix + QStringLiteral("_Transmit_FIFO_Size_P"))};
    if (summed.contains(nullptr))
        return;
    QStringList captions;
    for (const RefParameter *p : summed)
        captions << p->DisplayComment;
    enforce(summed, TextToUInt(nullptr, receive->Max),
            QLatin1Char('"') + captions.join(QStringLiteral(" + ")) + QLatin1Char('"')
                + tr(" must be less than or equal to ") + receive->Max,
            lastName);
}

void UsbFifoRules::CheckDeviceFifoBudget(QList<RefParameter> &params, const QString &lastName)
{
    RefParameter *budget = find(params, QStringLiteral("DEVICE_FS1_FIFO_Size"));
    QList<RefParameter *> summed;
    for (int n = 0; n < 8; ++n)
        for (const char *direction : {"Transmit", "Receive"})
            summed << find(params, QStringLiteral("DEVICE_FS1_%1_FIFO_Size_IN%2").arg(QLatin1String(direction)).arg(n));
    const QString limitText = budget ? budget->CurrentValue : QString();
    enforce(summed, TextToUInt(nullptr, limitText),
            tr("The sum of endpoint transmit and receive FIFO sizes must be less than or equal to ") + limitText,
            lastName);
    quint64 sum = 0;
    for (const RefParameter *p : summed)
        sum += sizeOf(p);
    if (budget && lastName == budget->Name && sum > TextToUInt(nullptr, limitText)) {
        for (RefParameter *p : summed)
            if (p)
                p->CurrentValue = p->DefaultValue;
    }
}
