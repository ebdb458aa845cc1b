#pragma once

// AES and TRNG emitters of the C68x templates. AES: "[#aes function]" with the aes_init_struct
// fields and the key array of "[#aes_key_buff]" sized by "KeyLength". TRNG: "[#trng function]" with
// its noise clock divider.

#include "codegen/GenerateCode_IP.h"

class GenerateCode_AES : public GenerateCode_IP
{
public:
    using GenerateCode_IP::GenerateCode_IP;

    bool EmitAesFunction(QString &text) { return EmitAesConfig(text); }
    // Fills or removes "[#aes function]" and "[#aes_key_buff]". A key word that is not a number
    // (decimal or "0x") fails before the text is touched, naming its parameter in FailureDetail().
    bool EmitAesConfig(QString &text);
    bool EmitAesInitStruct(QString &text);
    // "uint32_t key[n] = {Key0, ...};" for the three key lengths; empty for any other "KeyLength".
    QString BuildAesKeyBuffer() const;
    bool KeepAesFunctionSection(QString &text);
    // The key words the key length uses, in order; none for an unknown length.
    QStringList AesKeyParameters() const;
};

class GenerateCode_TRNG : public GenerateCode_IP
{
public:
    using GenerateCode_IP::GenerateCode_IP;

    bool EmitTrngFunction(QString &text) { return EmitTrngSection(text); }
    bool EmitTrngSection(QString &text);
    bool EmitTrngClockDivider(QString &text);
    bool KeepTrngFunctionSection(QString &text);
};
