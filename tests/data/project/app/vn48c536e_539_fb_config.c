/* Stands in for the generated configuration source (project/src). */
#include "vn48c536e_539_fb_config.h"

void fb_system_clock_config(void)
{
  system_core_clock_update();
}

void fb_gpio_config(void)
{
  gpio_init_type init;
  gpio_default_para_init(&init);
  gpio_init(GPIOA, &init);
}
