/* Stands in for the generated interrupt source (project/src). */
#include "vn48c536e_539_int.h"
#include "vn48c536e_539_fb_config.h"

void SysTick_Handler(void)
{
}
