/**
  **************************************************************************
  * @file     sysmem.c
  * @brief    heap of the C library, between the program's data and the stack
  **************************************************************************
  */

#include <errno.h>
#include <stddef.h>
#include <stdint.h>

/* Symbols of the linker script: the end of the program's data, where the heap begins, the top
   of the RAM, where the stack begins, and the stack the program needs at least. */
extern uint8_t _end;
extern uint8_t _estack;
extern uint8_t _Min_Stack_Size;

static uint8_t *heap_end = NULL;

/**
  * @brief  grows the heap of malloc by incr bytes; the stack the program needs stays free.
  * @param  incr: bytes to add
  * @retval the old end of the heap, or (void *)-1 with errno ENOMEM when the RAM is used up
  */
void *_sbrk(ptrdiff_t incr)
{
  const uintptr_t limit = (uintptr_t)&_estack - (uintptr_t)&_Min_Stack_Size;
  uint8_t *previous;

  if (NULL == heap_end)
  {
    heap_end = &_end;
  }
  if ((uintptr_t)(heap_end + incr) > limit)
  {
    errno = ENOMEM;
    return (void *)-1;
  }
  previous = heap_end;
  heap_end += incr;
  return (void *)previous;
}
