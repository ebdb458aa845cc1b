/* Stands in for the generated main.c of a VN48C536E design (project/src/main.c). */
#include "vn48c536e_539_fb_config.h"

/* add user code begin 0 */
int user_counter;

void user_tick(void)
{
  user_counter++;
}
/* add user code end 0 */

int main(void)
{
  fb_system_clock_config();
  fb_gpio_config();
  while(1)
  {
    user_tick();
  }
}
