/*
 * Copies what a generation run needs out of the design, the page records and the clock model, and
 * owns the copies until it is destroyed. The constructor does all the copying, so the design must
 * not change while it runs.
 */
#include "DesignSnapshot.h"

#include "DesignModel.h"
#include "DevicePinInfo.h"

namespace {
template <class Record>
QList<Record *> DeepCopy(const QList<Record *> &records)
{
    QList<Record *> copies;
    // Null entries are left out, so a copy can be shorter than its source and positions need not
    // agree.
    for (const Record *record : records)
        if (record)
            copies.append(new Record(*record));
    return copies;
}

const QLatin1String PriorityGroupParameter("PriorityGroup");
} // namespace

DesignSnapshot::DesignSnapshot(const DesignModel &design, const QList<DesignPageRecord> &pages,
                               const ClockTreeModel *clock, GenerationOptions options)
    : m_interrupts(DeepCopy(design.m_nvicInterrupts)), m_pinTable(DeepCopy(design.m_gpioPinTable)),
      m_options(options)
{
    // The pins as the pin model holds them: signals and labels have their one home there.
    for (const PinConfigRecord &pin : design.PinRecords())
        m_pins.append(new PinConfigRecord(pin));
    for (const DesignPageRecord &record : pages) {
        switch (record.kind) {
        case DesignPageKind::Peripheral:
            m_pages.append(record.page);
            break;
        case DesignPageKind::Middleware:
            m_midPages.append(record.page);
            break;
        case DesignPageKind::Nvic:
            // Of the interrupt page only this one parameter is kept.
            for (const RefParameter &parameter : record.page.Parameters)
                if (parameter.Name == PriorityGroupParameter) {
                    m_priorityGroup = parameter;
                    break;
                }
            break;
        default:
            break;
        }
    }
    // The first record named exactly "DMA" is the request list of the plain factories.
    for (const DMAControllerInfo *controller : design.m_dmaControllers) {
        if (!controller)
            continue;
        DMAControllerRequests copy{controller->name, DeepCopy(controller->requests)};
        if (!m_hasDmaController && controller->name == QLatin1String("DMA")) {
            // Shares the pointers of the copy appended below instead of copying the requests
            // again, which is why the destructor must not delete this list itself.
            m_dmaRequests = copy.requests;
            m_hasDmaController = true;
        }
        m_dmaControllers.append(copy);
    }
    if (clock) {
        m_clock = *clock;
        // The view is built on the copied model, not on the caller's, so m_clock has to be filled
        // first.
        m_clockView = std::make_unique<ClockView>(*m_clock);
    }
    if (design.m_devicePinInfo)
        m_signalGroups = design.m_devicePinInfo->signalGroups;
}

DesignSnapshot::~DesignSnapshot()
{
    qDeleteAll(m_pins);
    qDeleteAll(m_interrupts);
    qDeleteAll(m_pinTable);
    // m_dmaRequests is one of the controllers' lists.
    for (const DMAControllerRequests &controller : qAsConst(m_dmaControllers))
        qDeleteAll(controller.requests);
}
