#pragma once

#include "chipdb/ParameterRecords.h"

#include <QString>
#include <QStringList>
#include <QWidget>

class CustomComboBox;
class CustomLineEdit;
class QComboBox;
class QLabel;
class QListWidgetItem;

// One row of a parameter list: a caption, the editor of the parameter's type and, for integers,
// a "Dec"/"Hex" choice. The row holds its own copy of the parameter and of its creator's
// name-value and semaphore lists, taken when it was made; to show anything else the creator
// builds a new row. Stored values are decimal, signed decimal or "0x" hexadecimal, never with
// their unit.
class OneParamWidget : public QWidget
{
    Q_OBJECT
public:
    explicit OneParamWidget(RefParameter param, QListWidgetItem *item = nullptr,
                            QStringList paramValueList = QStringList(), QStringList semaphoreList = QStringList(),
                            QWidget *parent = nullptr);
    ~OneParamWidget() override;

    // Caption, editor and choice; false when the value shown is not acceptable. A list row
    // may report a replaced value while it is built, so connect the signals first.
    bool BuildEditor();
    RefParameter GetRefParameter() const { return Param; }

    // The description shown for the row: its note and, under "Dependency", its diagnostic.
    static QString DescriptionText(const RefParameter &param);

    // The stored form of an entered text: unit taken off, leading zeros dropped, hexadecimal
    // digits padded to the width of Max.
    QString NormalizeValueText(QString text) const;
    QString AppendUnit(QString text) const;
    QString ValueOfComment(QString text) const;
    static QString ValueOfComment(const RefParameter &param, const QString &text);
    // The list a row shows for the values and semaphores it is given, and the item it selects:
    // the stored value where that item is available, else the first available one. `replaces`
    // when the selection's value differs from the stored one: the row reports it while built.
    struct ListChoice
    {
        QList<int> entries; // indexes into PossibleValues, in list order
        QList<bool> holds;
        QStringList texts;
        QStringList unavailable;
        QStringList disabled; // offered, but marked as an error when chosen
        int chosen = -1;
        QString value;
        bool replaces = false;
        bool valid = true;  // false when the selection is a disabled entry
    };
    static ListChoice ChooseListItem(const RefParameter &param, const QStringList &values,
                                     const QStringList &semaphores);
    // What BuildEditor reports for a row and the value the row reports as replaced while built,
    // known without building it.
    struct RowOutcome
    {
        bool valid = true;
        bool replaces = false;
        QString value;
    };
    static RowOutcome OutcomeOf(const RefParameter &param, const QStringList &values, const QStringList &semaphores);
    bool IsCurrentValueValid() const { return IsValueValid(Param); }
    static bool IsValueValid(const RefParameter &param);
    // What BuildEditor reports for a row of the parameter, known without building it: rows
    // that take or show any text pass, and a list is judged by its editor (here it passes).
    static bool IsShownValueValid(const RefParameter &param);
    QString FormatRangeValue(QString limit) const;
    void UpdateRangeLabel();
    QString FormatStringRange() const;
    QString FormatFrequencyText(QString text) const;

    QString CaptionText() const;
    CustomLineEdit *LineEdit() const { return Value_LineEdit; }
    CustomComboBox *ComboBox() const { return Param_ComboBox; }
    QComboBox *TypeChoice() const { return ParamType_ComboBox; }
    QLabel *Caption() const { return Param_Label; }

signals:
    void SendParamModefySignal(QString paramName, QString paramValue, CURRENTVALUETYPE paramType, bool updateFlag,
                               bool manualModifyFlag = false);
    void SendCancelSemaphoreSignal(QString Semaphore);
    void SendEnableSemaphoreSignal(QString Semaphore);

public slots:
    void Param_ComboBox_IndexChanged(int index);
    void Value_LineEdit_editingFinished();
    void ParamType_ComboBox_IndexChanged(int n);
    void Param_ComboBox_Clicked();
    void Value_LineEdit_Clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    QString TypeName() const { return Param.Type.toLower(); }
    bool BuildListEditor();
    void BuildTypeChoice();
    void SetCaption();
    void SelectListItem();
    void EmitChange(bool updateFlag, bool manualModifyFlag);
    // The line edit shows the stored value again; the edit is dropped without a signal.
    void RestoreText();
    bool StoreIntegerEdit(const QString &entered, bool isSigned);
    // Shows the limit in the box in place of a number beyond it and words the note the user gets.
    void ClampToLimit(const QString &entered, const QString &limit);

    QLabel *Param_Label = nullptr;
    CustomLineEdit *Value_LineEdit = nullptr;
    CustomComboBox *Param_ComboBox = nullptr;
    QComboBox *ParamType_ComboBox = nullptr;
    QListWidgetItem *ListItem = nullptr;
    QStringList ParamValueList;
    QStringList SemaphoreList;
    RefParameter Param;
    QStringList DisabledValueTexts;
    QString m_comboText;     // the list text chosen last
    QString m_clampNote;     // set while an edit beyond a limit is being stored
};
