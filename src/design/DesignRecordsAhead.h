#pragma once

#include "DesignModel.h"

#include <QString>

#include <thread>

// A device's records read on a thread of their own from the moment the device is chosen, while
// the window that is to show them is still being made; the design takes them when it needs them.
// The reading says nothing to the user (DesignModel::InitRecords); the design's FinishInit does.
class DesignRecordsAhead
{
public:
    DesignRecordsAhead(QString series, QString deviceName, QString package);
    // Waits for a reading nobody took.
    ~DesignRecordsAhead();
    DesignRecordsAhead(const DesignRecordsAhead &) = delete;
    DesignRecordsAhead &operator=(const DesignRecordsAhead &) = delete;

    bool IsFor(const QString &series, const QString &deviceName, const QString &package) const;
    // Waits for the reading to end and gives `design` the records (its own go with this object).
    void MoveInto(DesignModel *design);

private:
    QString m_series;
    QString m_deviceName;
    QString m_package;
    DesignModel m_records;
    std::thread m_reader;
};
