/* Stands in for the generated interrupt header (project/inc). */
#ifndef __VN48C536E_539_INT_H
#define __VN48C536E_539_INT_H

void SysTick_Handler(void);

#endif
