#pragma once

#include "codegen/GenerateCode_DMA.h"
#include "chipdb/ParameterRecords.h"

// DMA emitter that also carries a parameter list (the ADC common settings of main.c).
class GenerateCode_DMA2 : public GenerateCode_DMA
{
public:
    explicit GenerateCode_DMA2(int chipKind);

    void SetDmaParameterList(QList<RefParameter> params) { m_paramList = params; }
    QList<RefParameter> DmaParameterList() const { return m_paramList; }

protected:
    QList<RefParameter> m_paramList;
};
