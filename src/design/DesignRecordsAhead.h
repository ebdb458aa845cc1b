#pragma once

#include "DesignModel.h"

#include <QString>

#include <functional>
#include <future>
#include <thread>

// A device's records read on a thread of their own from the moment the device is chosen, while
// the window that is to show them is still being made; the design takes them when it needs them.
// The reading says nothing to the user (DesignModel::InitRecords); the design's FinishInit does.
// The thread reads the device's own records; the system tables can be read after them on the
// thread that then reads the pages' descriptions (SystemTablesReading): one reading thread after
// the other, as two at once slowed the window's own thread more than they gained.
class DesignRecordsAhead
{
public:
    DesignRecordsAhead(QString series, QString deviceName, QString package);
    // Waits for a reading nobody took.
    ~DesignRecordsAhead();
    DesignRecordsAhead(const DesignRecordsAhead &) = delete;
    DesignRecordsAhead &operator=(const DesignRecordsAhead &) = delete;

    bool IsFor(const QString &series, const QString &deviceName, const QString &package) const;
    // Waits for the device's own records and gives `design` those (DesignModel::TakeDeviceRecords):
    // the tree and the package view need no more.
    void MoveDeviceInto(DesignModel *design);
    // The reading of the system tables, for another thread to run once; until it has run, MoveInto
    // and the destructor wait for it. Without it MoveInto reads them itself.
    std::function<void()> SystemTablesReading();
    // Gives `design` the records it was not given yet (its own go with this object). Once: a
    // second call gives nothing.
    void MoveInto(DesignModel *design);

private:
    QString m_series;
    QString m_deviceName;
    QString m_package;
    DesignModel m_records;
    std::thread m_reader;
    bool m_deviceMoved = false;
    bool m_moved = false;
    std::promise<void> m_tablesRead;
    std::future<void> m_tablesReading;   // valid once the reading was given out
};
