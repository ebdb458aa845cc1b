// The generator side of a design snapshot: the design layer below does not see the generators.
#include "design/DesignSnapshot.h"

#include "codegen/GenerateCode_All.h"

void DesignSnapshot::FillGenerator(GenerateCode_All *generator) const
{
    if (!generator)
        return;
    generator->SetKeepUserCode(m_options.keepUserCode);
    generator->SetNotUsedPinAnalog(m_options.notUsedPinAnalog);
    generator->SetCodeSplitIP(m_options.codeSplitIP);
    generator->SetIPList(m_pages);
    generator->SetMidList(m_midPages);
    generator->SetPinList(m_pins);
    generator->SetPinInfoList(m_pinTable);
    generator->SetNVICList(m_interrupts);
    if (m_hasDmaController)
        generator->SetDMARequestList(m_dmaRequests);
    generator->SetNVICPriorityGroup(m_priorityGroup);
    generator->SetHextClock(HextClock());
    generator->MakePinLabelsUnique();
}
