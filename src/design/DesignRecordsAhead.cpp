#include "DesignRecordsAhead.h"

#include "chipdb/XmlDocumentFile.h"

DesignRecordsAhead::DesignRecordsAhead(QString series, QString deviceName, QString package)
    : m_series(series), m_deviceName(deviceName), m_package(package)
{
    m_reader = std::thread([this] {
        XmlReadScope own;
        m_records.InitRecords(m_series, m_deviceName, m_package);
    });
}

DesignRecordsAhead::~DesignRecordsAhead()
{
    if (m_reader.joinable())
        m_reader.join();
}

bool DesignRecordsAhead::IsFor(const QString &series, const QString &deviceName, const QString &package) const
{
    return series == m_series && deviceName == m_deviceName && package == m_package;
}

void DesignRecordsAhead::MoveInto(DesignModel *design)
{
    if (m_reader.joinable())
        m_reader.join();
    design->TakeRecords(&m_records);
}
