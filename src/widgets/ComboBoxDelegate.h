#pragma once

#include "KitItemDelegate.h"

#include "chipdb/DesignRecords.h"

#include <QList>

// In-place editors of the DMA request table: request, channel, direction, priority.
class ComboBoxDelegate : public KitItemDelegate
{
    Q_OBJECT
public:
    enum Column { RequestColumn = 0, ChannelColumn = 1, DirectionColumn = 2, PriorityColumn = 3 };

    explicit ComboBoxDelegate(QObject *parent = nullptr);

    // The request of the row about to be edited (null for a row without one) and a copy of
    // all requests of the page; neither is owned.
    void SetCurrentRequest(DMARequest *request, QList<DMARequest *> requests);
    DMARequest *CurrentRequest() const { return m_currentRequest; }

    // Whether a generator request of the page holds the channel shown with this text.
    bool IsGeneratorRequest(const QString &channelText) const;
    // Whether another peripheral request in use holds the channel shown with this text.
    bool IsHeldByPeripheral(const QString &channelText) const;

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;

private:
    QWidget *createChannelEditor(QWidget *parent) const;

    DMARequest *m_currentRequest = nullptr;
    QList<DMARequest *> m_requests;
};
