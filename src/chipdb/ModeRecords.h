#pragma once

#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>

// One pin signal that a peripheral mode needs.
struct ModeSignal {
    bool Available = true;      // among a page's reference signals: whether it can be placed now
    QString Name;
    QString IOMode;
    bool Virtual = false;       // takes no pin
};

// One selectable mode inside a mode selector.
struct SubModeInfo {
    QString Name;
    QString DisplayUserName;    // UserNameCH or UserName by the interface language, no fallback
    QString UserName;
    QString UserNameCH;
    QString RemoveCondition;
    QString SignalOperator;
    QList<ModeSignal> SignalList;
    QString DisplayDiagnostic;
    QString Diagnostic;
    QString DiagnosticCH;
    QString Expression;
    bool AndFlag = true;
    QStringList Semaphores;
};

// One mode selector of a peripheral description (a Mode element).
struct ModeInfo {
    QString Name;
    QString DisplayUserName;
    QString UserName;
    QString UserNameCH;
    QString RemoveCondition;
    QString LogicOperator;
    QString DisplayDiagnostic;
    QString Diagnostic;
    QString DiagnosticCH;
    QString Expression;
    bool AndFlag = true;
    QString DisplayNote;
    QString Note;
    QString NoteCH;
    QStringList Semaphores;
    QList<SubModeInfo> SubModes;
};

struct RefModeParameter {
    QString Name;
    QStringList PossibleValues;
};

// One reference mode (RefMode element) of a system peripheral.
struct RefModeInfo {
    QString Name;
    QString Comment;
    QString DisplayGroup;       // GroupCH or Group by the interface language, no fallback
    QString Group;
    QString GroupCH;
    QString BaseMode;
    QString HalMode;
    bool Abstract = false;
    QStringList Configs;
    QList<RefModeParameter> Parameters;
};

// A page's choice in one mode selector: the selector (the mode group's Name, the BaseMode of
// the reference modes it brings) and the chosen mode's Name; an empty mode name means none.
struct ModeSelection {
    QString baseMode;
    QString modeName;

    bool operator==(const ModeSelection &other) const
    {
        return baseMode == other.baseMode && modeName == other.modeName;
    }
};

Q_DECLARE_METATYPE(ModeSignal)
Q_DECLARE_METATYPE(SubModeInfo)
Q_DECLARE_METATYPE(ModeInfo)
Q_DECLARE_METATYPE(RefModeParameter)
Q_DECLARE_METATYPE(RefModeInfo)
Q_DECLARE_METATYPE(ModeSelection)
