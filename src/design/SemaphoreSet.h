#pragma once

#include <QStringList>

// The semaphores a page holds granted, in the order they were first granted.
class SemaphoreSet
{
public:
    void Grant(const QStringList &semaphores);
    void Withdraw(const QStringList &semaphores);
    void Clear() { m_names.clear(); }
    QStringList Names() const { return m_names; }

private:
    QStringList m_names;
};
