#pragma once

#include <QString>
#include <QStringList>

// Decides a chip-database condition ("&" of "|" alternatives, no parentheses, so "|" binds
// tighter) against a name-value list ("Name = Value" entries) and a list of granted semaphores.
// An empty condition is false; callers that mean "no condition" test for that first.
bool EvaluateCondition(QString condition, QStringList nameValueList, QStringList semaphoreList);
