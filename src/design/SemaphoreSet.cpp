/*
 * Grant skips names already listed, so a single Withdraw removes a name however often it was
 * granted.
 */
#include "SemaphoreSet.h"

void SemaphoreSet::Grant(const QStringList &semaphores)
{
    for (const QString &name : semaphores)
        if (!m_names.contains(name))
            m_names.append(name);
}

void SemaphoreSet::Withdraw(const QStringList &semaphores)
{
    for (const QString &name : semaphores)
        m_names.removeAll(name);
}
