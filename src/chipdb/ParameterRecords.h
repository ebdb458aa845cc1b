#pragma once

#include "ChipDbTypes.h"

#include <QList>
#include <QMetaType>
#include <QString>

// One entry of a parameter's value list.
struct PossibleValue {
    QString DisplayComment;     // CommentCH (falling back to Comment) or Comment by the language
    QString Comment;
    QString CommentCH;
    QString Value;
    QString Semaphore;
    QString Action;
    QString DisplayDiagnostic;
    QString Diagnostic;
    QString DiagnosticCH;
    QString Condition;
    bool AndFlag = true;
    bool disabled = false;      // set by the rules that narrow a list
};

// One configurable setting of a peripheral or middleware (a field added here is compared in
// ParameterRecords.cpp too).
struct RefParameter {
    QString ModeTag;            // BaseMode of the mode that brought the parameter; set by the pages
    QString Name;
    QString DisplayComment;
    QString Comment;
    QString CommentCH;
    QString DisplayGroup;
    QString Group;
    QString GroupCH;
    QString DisplayTabName;
    QString TabName;
    QString TabNameCH;
    QString Type;
    QString DefaultValue;
    QString SecondDefaultValue;
    QString CurrentValue;       // edited by the pages
    int CurrentValueType = VALUE_NOT_INTEGER;   // CURRENTVALUETYPE
    QString Unit;
    QString Max;
    QString Min;
    QString Mode;
    bool Visible = true;
    bool Enable = true;
    bool Reload = true;
    bool Relevant = false;
    QString DisplayDiagnostic;
    QString Diagnostic;
    QString DiagnosticCH;
    QString Expression;
    bool AndFlag = true;
    QString DisplayNote;
    QString Note;
    QString NoteCH;
    QList<PossibleValue> PossibleValues;
    QString Description;
    bool ManualModify = false;  // set when the user changes the value by hand
};

// Field by field: a page keeps what it built from equal entries.
bool operator==(const PossibleValue &a, const PossibleValue &b);
bool operator==(const RefParameter &a, const RefParameter &b);

// Caption of one middleware parameter tab.
struct ParameterTabName {
    QString TabKey;             // key of the tab's table, set by the page
    QString DisplayName;
    QString TabName;
    QString TabNameCH;
};

Q_DECLARE_METATYPE(PossibleValue)
Q_DECLARE_METATYPE(RefParameter)
Q_DECLARE_METATYPE(ParameterTabName)
