/*
 * Reads a device's records on a background thread and hands them to a design in two steps, the
 * device's own first and the system tables after. The threads share m_records without a lock, so
 * code here joins m_reader or waits for m_tablesReading before using it.
 */
#include "DesignRecordsAhead.h"

#include "chipdb/XmlDocumentFile.h"

DesignRecordsAhead::DesignRecordsAhead(QString series, QString deviceName, QString package)
    : m_series(series), m_deviceName(deviceName), m_package(package)
{
    m_reader = std::thread([this] {
        XmlReadScope own;
        m_records.InitDeviceRecords(m_series, m_deviceName, m_package);
    });
}

DesignRecordsAhead::~DesignRecordsAhead()
{
    if (m_reader.joinable())
        m_reader.join();
    // The reading given out works on this object's records.
    if (m_tablesReading.valid())
        m_tablesReading.wait();
}

bool DesignRecordsAhead::IsFor(const QString &series, const QString &deviceName, const QString &package) const
{
    return series == m_series && deviceName == m_deviceName && package == m_package;
}

void DesignRecordsAhead::MoveDeviceInto(DesignModel *design)
{
    if (m_deviceMoved)
        return;
    if (m_reader.joinable())
        m_reader.join();
    design->TakeDeviceRecords(&m_records);
    m_deviceMoved = true;
}

std::function<void()> DesignRecordsAhead::SystemTablesReading()
{
    // An empty function means the reading was already given out or is no longer needed, so the
    // caller must test it before calling. The test also keeps get_future to one call, as a promise
    // allows no second.
    if (m_tablesReading.valid() || m_moved)
        return {};
    if (m_reader.joinable())
        m_reader.join();
    m_tablesReading = m_tablesRead.get_future();
    return [this] {
        m_records.InitSystemTables();
        m_tablesRead.set_value();
    };
}

void DesignRecordsAhead::MoveInto(DesignModel *design)
{
    if (m_moved)
        return;
    MoveDeviceInto(design);
    if (m_tablesReading.valid())
        m_tablesReading.wait();
    else
        m_records.InitSystemTables();
    design->TakeSystemTables(&m_records);
    m_moved = true;
}
