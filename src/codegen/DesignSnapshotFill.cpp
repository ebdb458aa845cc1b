// The generator side of a design snapshot: the design layer below does not see the generators.
#include "design/DesignSnapshot.h"

#include "codegen/GenerateCode_All.h"
#include "codegen/GeneratorProfile.h"

// The one set-up of every family generator, in the factories' order: project flags, the design's
// lists, the requests of the first controller named exactly "DMA" (or every controller, for the
// families that keep "DMA" and "EDMA" apart), the NVIC priority group, the clock, the pins' code
// labels and, last, for the remap families, the remap list.
void DesignSnapshot::FillGenerator(GenerateCode_All *generator) const
{
    if (!generator)
        return;
    generator->SetKeepUserCode(m_options.keepUserCode);
    generator->SetNotUsedPinAnalog(m_options.notUsedPinAnalog);
    generator->SetAddNecessaryFileFlag(m_options.addNecessaryFiles);
    generator->SetCodeSplitIP(m_options.codeSplitIP);
    generator->SetIDEType(m_options.ideType);
    generator->SetARMCompilerType(m_options.armCompilerType);
    generator->SetIpList(m_pages);
    generator->SetMidList(m_midPages);
    generator->SetPinList(m_pins);
    generator->SetPinInfoList(m_pinTable);
    generator->SetNVICList(m_interrupts);
    if (generator->TakesDMAControllerList()) {
        QList<QPair<QString, QList<DMARequest *>>> controllers;
        for (const DMAControllerRequests &controller : m_dmaControllers)
            controllers.append({controller.name, controller.requests});
        generator->SetDMAControllerList(controllers);
    } else if (m_hasDmaController) {
        generator->SetDMARequestList(m_dmaRequests);
    }
    generator->SetNVICPriorityGroup(m_priorityGroup);
    generator->SetPLLConfig(m_clockView.get());
    generator->MakePinLabelsUnique();
    if (generator->UsesRemapList())
        generator->SetRemapList(m_signalGroups);
}
