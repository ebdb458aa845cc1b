/**
  **************************************************************************
  * @file     syscalls.c
  * @brief    system calls of the C library without an operating system
  **************************************************************************
  */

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
