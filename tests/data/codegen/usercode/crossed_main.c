#include "main.h"

int main(void)
{
/* add user code begin x */
  a();
/* add user code begin y */
  b();
/* add user code end y */
  keep_me_c();
/* add user code begin z */
  d();
/* add user code end x */
  e();
/* add user code end z */
  while (1) {
  }
}
