/* Minimal NVIC driver declarations for compiling generated code in tests. */
#ifndef VN48_MISC_H
#define VN48_MISC_H

#include "vn48_core.h"

typedef enum {
  NVIC_PRIORITY_GROUP_0 = 0x7,
  NVIC_PRIORITY_GROUP_1 = 0x6,
  NVIC_PRIORITY_GROUP_2 = 0x5,
  NVIC_PRIORITY_GROUP_3 = 0x4,
  NVIC_PRIORITY_GROUP_4 = 0x3
} nvic_priority_group_type;

void nvic_priority_group_config(nvic_priority_group_type priority_group);
void nvic_irq_enable(IRQn_Type irqn, uint32_t preempt_priority, uint32_t sub_priority);
void nvic_irq_disable(IRQn_Type irqn);

#endif
