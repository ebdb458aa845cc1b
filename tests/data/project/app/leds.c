/* A source the user added to the IDE project by hand (project/src/leds.c). */
#include "vn48c536e_539_fb_config.h"

void leds_on(void)
{
  gpio_bits_set(GPIOA, 1);
}
