#pragma once

#include "chipdb/ParameterRecords.h"

#include <QString>
#include <QWidget>

class QLabel;

// One row of the "Parameters Settings" tab: the caption and the value of one parameter. The
// text rules read only the row's copy of the parameter and change nothing but the caption.
class OneParamWidget : public QWidget
{
    Q_OBJECT
public:
    explicit OneParamWidget(RefParameter param, QWidget *parent = nullptr);

    RefParameter Param;

    // The stored form of an entered text: unit taken off, leading zeros dropped, hexadecimal
    // digits padded to the width of Max.
    QString NormalizeValueText(QString text) const;
    QString AppendUnit(QString text) const;
    QString ValueOfComment(QString text) const;
    bool IsCurrentValueValid() const;
    QString FormatRangeValue(QString limit) const;
    void UpdateRangeLabel();
    QString FormatStringRange() const;
    QString FormatFrequencyText(QString text) const;

    QString CaptionText() const;

private:
    QString TypeName() const { return Param.Type.toLower(); }

    QLabel *m_caption = nullptr;
};
