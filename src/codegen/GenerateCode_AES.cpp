/*
 * Fills the AES and TRNG sections of a template text in place, or removes them when the peripheral
 * is disabled. For AES, the key length decides which key parameters are read, and that one list
 * drives both the number check and the key array, so the two cannot disagree. The function section
 * is settled first, then the key buffer. A false result stops the sequence at that step.
 */
#include "codegen/GenerateCode_AES.h"

#include "chipdb/ValueHelpers.h"
#include "text/TemplateText.h"

namespace {

// Section names as the helpers take them, without the "[#" and "]" that surround them in the
// template.
const QString kAesFunction = QStringLiteral("aes function");
const QString kKeyBuffer = QStringLiteral("aes_key_buff");
const QString kAesInit = QStringLiteral("aes_init_struct");

} // namespace

QStringList GenerateCode_AES::AesKeyParameters() const
{
    // One word holds 32 bits, so AES_KEY_LENGTH_192 gives 6 and the names Key0 to Key5. Other text
    // leaves the count at 0 and the list empty.
    const QString length = GetParamValue(QStringLiteral("KeyLength"));
    int words = 0;
    if (length == QLatin1String("AES_KEY_LENGTH_128"))
        words = 4;
    else if (length == QLatin1String("AES_KEY_LENGTH_192"))
        words = 6;
    else if (length == QLatin1String("AES_KEY_LENGTH_256"))
        words = 8;
    QStringList names;
    for (int i = 0; i < words; ++i)
        names << QStringLiteral("Key%1").arg(i);
    return names;
}

QString GenerateCode_AES::BuildAesKeyBuffer() const
{
    const QStringList names = AesKeyParameters();
    if (names.isEmpty())
        return QString();
    QStringList words;
    for (const QString &name : names)
        words << GetParamValue(name);
    // Only the literal goes through arg(), so a "%" in a key value is not taken as a placeholder.
    // Four words 1 to 4 give "uint32_t key[4] = {1, 2, 3, 4};".
    QString text = QStringLiteral("uint32_t key[%1] = {").arg(names.size()) + words.join(QStringLiteral(", "))
                   + QStringLiteral("};");
    // The longest key stands apart from the function by one blank line more.
    if (names.size() == 8)
        text += QLatin1Char('\n');
    return text;
}

bool GenerateCode_AES::EmitAesConfig(QString &text)
{
    // With a null body pointer this only tests that the section is there.
    if (!SectionBody(text, kAesFunction, nullptr))
        return false;
    if (m_enabled) {
        // The words go into an initialiser as they stand: anything but a number would break it.
        for (const QString &name : AesKeyParameters()) {
            bool ok = false;
            // Trimming affects the check alone; the array receives the value with its spaces.
            TextToUInt(&ok, GetParamValue(name).trimmed());
            if (!ok) {
                SetFailureDetail(name);
                return false;
            }
        }
        if (!FillSection(text, kAesFunction, [this](QString &body) {
                // Blank lines are removed last, on the body as the two earlier steps leave it.
                return EmitAesInitStruct(body) && ReplaceInterruptRemarksSection(body, m_instanceName)
                       && RemoveBlankLinesBeforeBrace(body);
            }))
            return false;
    } else {
        ReplaceSection(text, kAesFunction, false);
    }
    if (!SectionBody(text, kKeyBuffer, nullptr))
        return false;
    // For an unknown key length the buffer text is empty, and the section becomes a single
    // newline.
    if (m_enabled)
        return ReplaceSectionWith(text, kKeyBuffer, BuildAesKeyBuffer() + QLatin1Char('\n'));
    return ReplaceSection(text, kKeyBuffer, false);
}

bool GenerateCode_AES::EmitAesInitStruct(QString &text)
{
    return RewriteField(text, kAesInit, QStringLiteral("operate_mode"), GetParamValue(QStringLiteral("OperationMode")),
                        FieldSpaced)
           && RewriteField(text, kAesInit, QStringLiteral("chaining_mode"), GetParamValue(QStringLiteral("Mode")))
           && RewriteField(text, kAesInit, QStringLiteral("key_len"), GetParamValue(QStringLiteral("KeyLength")))
           && RewriteField(text, kAesInit, QStringLiteral("data_swap_mode"), GetParamValue(QStringLiteral("DataSwapMode")));
}

bool GenerateCode_AES::KeepAesFunctionSection(QString &text)
{
    // Keeps or drops the section by the enabled flag alone, without filling in any field.
    return ReplaceSection(text, kAesFunction, m_enabled);
}

// ---- TRNG -------------------------------------------------------------------------------------------------

bool GenerateCode_TRNG::EmitTrngSection(QString &text)
{
    return FillFunctionSection(text, [this](QString &body) {
        // The divider is rewritten first; if that fails, the interrupt remarks are not processed.
        return EmitTrngClockDivider(body) && ReplaceInterruptRemarksSection(body, m_instanceName);
    }, QStringLiteral("trng function"));
}

bool GenerateCode_TRNG::EmitTrngClockDivider(QString &text)
{
    return RewriteCall(text, QStringLiteral("trng_clock_divider_set"), QStringLiteral("X"),
                       {GetParamValue(QStringLiteral("NoiseClockDivider"))});
}

bool GenerateCode_TRNG::KeepTrngFunctionSection(QString &text)
{
    return ReplaceSection(text, QStringLiteral("trng function"), m_enabled);
}
