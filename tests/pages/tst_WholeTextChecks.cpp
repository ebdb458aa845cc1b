/*
 * Runs ten text checks from different parts of the program through one table, each with a text it
 * accepts and four variants of that text with a line end added. A row carries the check itself as
 * a std::function, so functions of different shapes are first brought to the form "text in,
 * accepted or not out". The test body then wants the bare text accepted and the variant refused.
 */
#include "TestRegistry.h"

#include "chipdb/ChipDatabaseReader.h"
#include "codegen/GenerateCode_All.h"
#include "design/DevicePinInfo.h"
#include "pages/middleware/freertos/FreeRTOSTablePage.h"
#include "pages/peripheral/ParamValueChecks.h"

#include <QTemporaryDir>
#include <QTest>

#include <functional>

namespace {

using Check = std::function<bool(const QString &)>;

// Wraps the text in a parameter that has only a name, a type and a value, since the type picks the
// check to be run.
bool AcceptedAs(const QString &type, const QString &value)
{
    RefParameter p;
    p.Name = "Value";
    p.Type = type;
    p.CurrentValue = value;
    return IsAcceptableValue(p);
}

// The answer is whether the key could be written into a fresh settings file. The file must be
// created first, and the temporary folder goes away with the call, so no row sees another row's
// keys.
bool SettingKeyWritten(const QString &key)
{
    QTemporaryDir dir;
    const QString config = dir.filePath("config.xml");
    return ChipDatabaseReader::CreateConfigFile(config) && ChipDatabaseReader::WriteConfigValue(config, key, "1");
}

} // namespace

// QtTest keeps column values as meta types, so addColumn and QFETCH need this declaration. It has
// to stand outside any namespace and before its first use.
Q_DECLARE_METATYPE(Check)

// Every check that a text is a name, a number or a plain word takes the whole text: a line end
// before, after or at the end of a valid text is refused everywhere ("$" alone lets a final one
// through, and such a name breaks the generated project).
class TestWholeTextChecks : public QObject
{
    Q_OBJECT
private slots:
    void lineEndsAreNeverPartOfAName_data()
    {
        QTest::addColumn<Check>("check");
        QTest::addColumn<QString>("valid");
        // The lambdas fix an extra argument: the flag of IsNumberText chooses hexadecimal, and
        // AcceptedAs needs a type.
        const QList<QPair<QString, QPair<Check, QString>>> checks{
            {"user label", {&DevicePinInfo::IsValidLabel, "LED"}},
            {"FreeRTOS object name", {&FreeRTOSTablePage::IsCIdentifier, "defaultTask"}},
            {"FreeRTOS decimal", {[](const QString &t) { return FreeRTOSTablePage::IsNumberText(t, false); }, "128"}},
            {"FreeRTOS hexadecimal", {[](const QString &t) { return FreeRTOSTablePage::IsNumberText(t, true); }, "0x80"}},
            {"FreeRTOS argument", {&FreeRTOSTablePage::IsArgumentText, "&myArgument"}},
            {"FreeRTOS type name", {&FreeRTOSTablePage::IsTypeNameText, "uint16_t"}},
            {"plain parameter text", {[](const QString &t) { return AcceptedAs("text", t); }, "fb_host"}},
            {"MAC address", {[](const QString &t) { return AcceptedAs("mac address", t); }, "00:80:E1:00:00:00"}},
            {"split file name", {&GenerateCode_All::IsSafeGroupName, "usart"}},
            {"settings key", {&SettingKeyWritten, "PackagePath"}},
        };
        const QStringList forms{"%1\n", "%1\r", "%1\r\n", "\n%1"};
        // Ten checks times four forms give 40 rows. The row name shows the line ends as \n and \r
        // and puts X for the text, so that a failure stays readable on one line.
        for (const auto &check : checks)
            for (const QString &form : forms)
                QTest::addRow("%s, %s", qPrintable(check.first),
                              qPrintable(QString(form).replace("\n", "\\n").replace("\r", "\\r").arg("X")))
                    << check.second.first << form.arg(check.second.second);
    }
    void lineEndsAreNeverPartOfAName()
    {
        QFETCH(Check, check);
        QFETCH(QString, valid);
        // trimmed() gives back the valid text, because the table's texts have no blanks of their
        // own at either end.
        const QString bare = valid.trimmed();
        // This has to hold first. Otherwise a check that refuses everything, or a settings file
        // that could not be created, would look like a correct refusal below.
        QVERIFY2(check(bare), qPrintable(bare));
        QVERIFY2(!check(valid), qPrintable(valid));
    }
};

FORGE_TEST_CLASS(TestWholeTextChecks)
#include "tst_WholeTextChecks.moc"
