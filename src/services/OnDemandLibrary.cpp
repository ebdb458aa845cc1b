#include "OnDemandLibrary.h"

#include <dlfcn.h>

OnDemandLibrary::OnDemandLibrary(const char *soname)
{
    // Local: the library's names do not become the process's (libzip and the workbook writer's
    // zip library both define zip functions of their own).
    m_handle = dlopen(soname, RTLD_NOW | RTLD_LOCAL);
    if (!m_handle)
        m_error = QStringLiteral("%1 could not be loaded: %2").arg(QString::fromLatin1(soname),
                                                                   QString::fromLocal8Bit(dlerror()));
}

void *OnDemandLibrary::Symbol(const char *name)
{
    if (!m_handle)
        return nullptr;
    dlerror();
    void *symbol = dlsym(m_handle, name);
    if (!symbol && m_error.isEmpty())
        m_error = QStringLiteral("%1 is missing from the loaded library").arg(QString::fromLatin1(name));
    return symbol;
}
