/*
 * Gives the rule tests a parameter list they can load, change and read by parameter name, together
 * with clock values they choose. A test loads a list, sets values, lets the rules change that same
 * list and reads the outcome back.
 */
#pragma once
// A parameter list read from a fixture description, the clocks a test sets, and the rebuild that
// the panel runs before every rule pass (fresh lists from the description, values carried over).

#include "chipdb/ChipDatabaseReader.h"
#include "pages/peripheral/ParamRules.h"

#include <QMap>

class SettableClocks : public RuleClocks
{
public:
    // An instance without an entry reads as 0 MHz, the same as having no clock.
    double GetIPClock(QString ipName) const override { return ipClocks.value(ipName, 0.0); }
    double GetAPB2Clock() const override { return apb2; }

    QMap<QString, double> ipClocks;   // MHz
    double apb2 = 0.0;
};

inline QList<RefParameter> LoadParams(const QString &fixture, const QString &instance)
{
    return ChipDatabaseReader::ParseModeRefParameters(
        instance, ChipDatabaseReader::LoadIPFile(QStringLiteral(FORGE_TEST_DATA_DIR "/params/") + fixture));
}

inline void Rebuild(QList<RefParameter> &params, const QString &fixture, const QString &instance)
{
    QList<RefParameter> fresh = LoadParams(fixture, instance);
    // Only the value and its type are carried over, so limits, visibility and disabled entries set
    // by an earlier rule pass are dropped. A parameter missing from the fresh list disappears.
    for (RefParameter &param : fresh)
        for (const RefParameter &old : params)
            if (old.Name == param.Name) {
                param.CurrentValue = old.CurrentValue;
                param.CurrentValueType = old.CurrentValueType;
            }
    params = fresh;
}

inline QString Value(const QList<RefParameter> &params, const QString &name)
{
    for (const RefParameter &param : params)
        if (param.Name == name)
            return param.CurrentValue;
    // Differs from an empty value, so a misspelled or removed parameter shows up in a failed
    // comparison.
    return QStringLiteral("<missing>");
}

inline RefParameter Param(const QList<RefParameter> &params, const QString &name)
{
    for (const RefParameter &param : params)
        if (param.Name == name)
            return param;
    // Returns a copy, or a default one for an unknown name. Changing it doesn't touch the list.
    return RefParameter();
}

inline void Set(QList<RefParameter> &params, const QString &name, const QString &value)
{
    // An unknown name changes nothing and raises no error.
    for (RefParameter &param : params)
        if (param.Name == name)
            param.CurrentValue = value;
}
