#pragma once

#include "FreeRTOSTablePage.h"

#include <QPair>

// The FreeRTOS tab of the queues: a static queue also names its storage buffer, whose size the
// table shows.
class FreeRTOS_Queues_Config : public FreeRTOSTablePage
{
    Q_OBJECT
public:
    FreeRTOS_Queues_Config(ParameterTabName tabName, XmlElementNode description, QWidget *parent = nullptr);

    // The known item types: a type, trimmed, names one exactly or it is not one.
    static bool IsItemType(const QString &type);
    // Bytes of one item; a type that is not a known one counts 4.
    static int GetItemTypeSize(const QString &type);
    // The storage size of a static queue: a number for a known item type, else "n * sizeof(type)".
    static QString CreateBufferSize(const QList<RefParameter> &row);

protected:
    int HeapBytes(const QList<RefParameter> &row) const override;
    // The length and the item type report the heap also when refused: the row stands as it was.
    bool HeapFollowsRefusal(const RefParameter &param) const override
    {
        return param.Name == QLatin1String("QueueSize") || param.Name == QLatin1String("QueueItemSize");
    }
    void UpdateDerived(QList<RefParameter> &row) const override;
    bool CheckTyped(const QList<RefParameter> &row, const RefParameter &param, const QString &text,
                    QString *problem) const override;

private:
    static const QList<QPair<QString, int>> &ItemTypes();
    // The listed type's size in bytes, 0 for a type the list does not hold.
    static int ListedTypeSize(const QString &type);
    // The length as a signed 32-bit number ("0x": base 16); 0 when it does not read.
    static qint64 QueueLength(const QString &size);
};
