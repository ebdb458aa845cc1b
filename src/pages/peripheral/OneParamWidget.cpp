#include "OneParamWidget.h"

#include "ParamValueChecks.h"

#include "chipdb/ValueHelpers.h"

#include <QHBoxLayout>
#include <QLabel>

namespace {

bool ReadUInt(const QString &text, quint32 *value)
{
    bool ok = false;
    *value = TextToUInt(&ok, text);
    return ok;
}

bool ReadInt(const QString &text, qint32 *value)
{
    bool ok = false;
    *value = TextToInt(&ok, text);
    return ok;
}

QString ScaledText(quint32 value, quint32 scale, bool whole)
{
    if (whole)
        return QString::number(value / scale);
    return QString::number(double(value) / double(scale), 'f', 3);
}

} // namespace

OneParamWidget::OneParamWidget(RefParameter param, QWidget *parent)
    : QWidget(parent), Param(param)
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_caption = new QLabel(Param.DisplayComment, this);
    layout->addWidget(m_caption);
    UpdateRangeLabel();
}

QString OneParamWidget::CaptionText() const
{
    return m_caption->text();
}

QString OneParamWidget::NormalizeValueText(QString text) const
{
    QString r = text;
    if (!Param.Unit.isEmpty() && r.contains(Param.Unit))
        r.chop(Param.Unit.size());
    r = r.trimmed();
    if (!r.toLower().startsWith(QLatin1String("0x"))) {
        while (r.startsWith(QLatin1Char('0')) && r.size() > 1)
            r.remove(0, 1);
    }
    if (TypeName() == QLatin1String("hexadecimal") && r.toLower().startsWith(QLatin1String("0x"))) {
        QString digits = r.mid(2);
        int width = Param.Max.size();
        if (Param.Max.toLower().startsWith(QLatin1String("0x")))
            width -= 2;
        while (digits.size() < width)
            digits.prepend(QLatin1Char('0'));
        while (digits.size() > width && digits.startsWith(QLatin1Char('0')))
            digits.remove(0, 1);
        r = QLatin1String("0x") + digits;
    }
    return r;
}

QString OneParamWidget::AppendUnit(QString text) const
{
    if (!Param.Unit.isEmpty() && !text.contains(Param.Unit))
        return text + QLatin1Char(' ') + Param.Unit;
    return text;
}

QString OneParamWidget::ValueOfComment(QString text) const
{
    for (const PossibleValue &entry : Param.PossibleValues) {
        if (entry.DisplayComment == text)
            return entry.Value;
    }
    return QString();
}

bool OneParamWidget::IsCurrentValueValid() const
{
    // The row reads "integer text" as signed; the panel's check does not know that type.
    RefParameter checked = Param;
    if (TypeName() == QLatin1String("integer text"))
        checked.Type = QStringLiteral("signedinteger");
    return CheckValueRange(checked);
}

QString OneParamWidget::FormatRangeValue(QString limit) const
{
    const QString type = TypeName();
    if (type == QLatin1String("integer") || type == QLatin1String("hexadecimal")) {
        quint32 v;
        return ReadUInt(limit, &v) ? FormatUIntByType(v, Param.CurrentValueType) : QString();
    }
    if (type == QLatin1String("signedinteger")) {
        qint32 v;
        return ReadInt(limit, &v) ? FormatIntByType(v, Param.CurrentValueType) : QString();
    }
    return QString();
}

void OneParamWidget::UpdateRangeLabel()
{
    const QString type = TypeName();
    if (type != QLatin1String("integer") && type != QLatin1String("signedinteger")
        && type != QLatin1String("hexadecimal"))
        return;
    QString caption = Param.DisplayComment;
    if (!Param.Min.trimmed().isEmpty() && !Param.Max.trimmed().isEmpty()) {
        if (Param.Min == Param.Max)
            caption += QLatin1String(" (") + FormatRangeValue(Param.Min) + QLatin1Char(')');
        else
            caption += QLatin1String(" (") + FormatRangeValue(Param.Min) + QLatin1Char('-')
                       + FormatRangeValue(Param.Max) + QLatin1Char(')');
    }
    m_caption->setText(caption);
}

QString OneParamWidget::FormatStringRange() const
{
    if (TypeName() != QLatin1String("string"))
        return QString();
    quint32 max, min;
    if (!ReadUInt(Param.Max, &max) || !ReadUInt(Param.Min, &min))
        return QString();
    // Whether Max divides evenly decides the form of both numbers.
    const quint32 scale = max >= 1000000 ? 1000000 : 1000;
    const bool whole = max % scale == 0;
    const QString prefix = scale == 1000000 ? QStringLiteral(" M") : QStringLiteral(" K");
    return ScaledText(min, scale, whole) + QLatin1Char('-') + ScaledText(max, scale, whole) + prefix + Param.Unit;
}

QString OneParamWidget::FormatFrequencyText(QString text) const
{
    quint32 v;
    if (Param.Unit != QLatin1String("Hz") || !ReadUInt(text, &v))
        return text + QLatin1Char(' ') + Param.Unit;
    const quint32 scale = v >= 1000000 ? 1000000 : 1000;
    const QString prefix = scale == 1000000 ? QStringLiteral(" M") : QStringLiteral(" K");
    return ScaledText(v, scale, v % scale == 0) + prefix + Param.Unit;
}
