#pragma once
// Shared by the seeded property tests: the seed of a run and a check whose message is built only
// when it fails (the loops run thousands of times).
#include <QString>
#include <QTest>

// FORGE_PROPERTY_SEED replays another run; otherwise the fixed seed of the test.
inline quint32 PropertySeed(quint32 fixed)
{
    bool ok = false;
    const uint seed = qEnvironmentVariable("FORGE_PROPERTY_SEED").toUInt(&ok);
    return ok ? seed : fixed;
}

#define CHECK(condition, message)                                                                   \
    do {                                                                                            \
        if (!(condition))                                                                           \
            QFAIL(qPrintable(QString(message)));                                                    \
    } while (false)
