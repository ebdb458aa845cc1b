"""syscalls.c and sysmem.c: the system calls the C library needs in a program without an operating
system, the same for every family. The project writer lists them in Makefile and CMake projects;
code generation copies them into the project's src folder."""


def _header(file_name, brief):
    return ("/**\n"
            "  **************************************************************************\n"
            "  * @file     %s\n"
            "  * @brief    %s\n"
            "  **************************************************************************\n"
            "  */\n\n") % (file_name, brief)


SYSCALLS_BODY = """\
#include <errno.h>
#include <signal.h>
#include <stdint.h>
#include <sys/stat.h>
#include <sys/times.h>

/* The console: a program sends printf output to a serial port by defining these two. */
__attribute__((weak)) int __io_putchar(int ch)
{
  return ch;
}

__attribute__((weak)) int __io_getchar(void)
{
  return -1;
}

char *__env[1] = {0};
char **environ = __env;

void initialise_monitor_handles(void)
{
}

int _getpid(void)
{
  return 1;
}

int _kill(int pid, int sig)
{
  (void)pid;
  (void)sig;
  errno = EINVAL;
  return -1;
}

void _exit(int status)
{
  _kill(status, -1);
  /* Nowhere to return to. */
  while (1)
  {
  }
}

__attribute__((weak)) int _read(int file, char *ptr, int len)
{
  int n;
  (void)file;
  for (n = 0; n < len; n++)
  {
    int ch = __io_getchar();
    if (ch < 0)
    {
      break;
    }
    *ptr++ = (char)ch;
  }
  return n;
}

__attribute__((weak)) int _write(int file, char *ptr, int len)
{
  int n;
  (void)file;
  for (n = 0; n < len; n++)
  {
    __io_putchar(*ptr++);
  }
  return len;
}

int _close(int file)
{
  (void)file;
  return -1;
}

int _fstat(int file, struct stat *st)
{
  (void)file;
  st->st_mode = S_IFCHR;
  return 0;
}

int _isatty(int file)
{
  (void)file;
  return 1;
}

int _lseek(int file, int ptr, int dir)
{
  (void)file;
  (void)ptr;
  (void)dir;
  return 0;
}

int _open(char *path, int flags, ...)
{
  (void)path;
  (void)flags;
  errno = ENOENT;
  return -1;
}

int _wait(int *status)
{
  (void)status;
  errno = ECHILD;
  return -1;
}

int _unlink(char *name)
{
  (void)name;
  errno = ENOENT;
  return -1;
}

int _times(struct tms *buf)
{
  (void)buf;
  return -1;
}

int _stat(char *file, struct stat *st)
{
  (void)file;
  st->st_mode = S_IFCHR;
  return 0;
}

int _link(char *old_name, char *new_name)
{
  (void)old_name;
  (void)new_name;
  errno = EMLINK;
  return -1;
}

int _fork(void)
{
  errno = EAGAIN;
  return -1;
}

int _execve(char *name, char **argv, char **env)
{
  (void)name;
  (void)argv;
  (void)env;
  errno = ENOMEM;
  return -1;
}
"""

SYSMEM_BODY = """\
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
"""


def syscalls_c():
    return _header("syscalls.c", "system calls of the C library without an operating system") + SYSCALLS_BODY


def sysmem_c():
    return _header("sysmem.c", "heap of the C library, between the program's data and the stack") + SYSMEM_BODY


def files():
    """File name -> text, the same in every template folder."""
    return {"syscalls.c": syscalls_c(), "sysmem.c": sysmem_c()}
