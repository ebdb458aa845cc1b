/*
 * Builds pins in memory, reads and writes small files, and plays a configuration page whose
 * settings travel as XML. RecordingPage::Save and RecordingPage::Load share one element layout, so
 * a name changed in one must change in the other. Both log the call before any early return, so
 * calls that did nothing still show up in the order a test checks.
 */
#include "DesignFixtures.h"

#include "chipdb/XmlDocumentFile.h"

#include <QDomDocument>
#include <QFile>
#include <QXmlStreamWriter>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>
#endif

MCUPinsBaseInfo MakePin(const QString &name, const QStringList &functions, const QList<int> &states,
                        bool fixed, bool notRemapped)
{
    MCUPinsBaseInfo pin;
    pin.PinName = name;
    pin.PinFixed = fixed;
    pin.NotRemapped = notRemapped;
    for (int i = 0; i < functions.size(); ++i) {
        PinFunctionInfo function;
        function.Func = functions.at(i);
        // Positions past the end of states read as 0: three functions with states {0, 1} get 0, 1
        // and 0.
        function.State = states.value(i, 0);
        pin.FunctionList.append(function);
    }
    return pin;
}

bool AnyPinAssigned(const QList<MCUPinsBaseInfo> &pins)
{
    for (const MCUPinsBaseInfo &pin : pins)
        for (const PinFunctionInfo &function : pin.FunctionList)
            if (function.State > 0 && !pin.PinFixed)
                return true;
    return false;
}

QStringList AssignedSignals(const QList<MCUPinsBaseInfo> &pins)
{
    QStringList assigned;
    for (const MCUPinsBaseInfo &pin : pins)
        for (const PinFunctionInfo &function : pin.FunctionList)
            if (function.State > 0 && !pin.PinFixed)
                assigned << pin.PinName + " " + function.Func;
    return assigned;
}

QStringList NewDesignSignals()
{
    return {"PA13 DEBUG_JTMS_SWDIO", "PA14 DEBUG_JTCK_SWCLK"};
}

QString DesignFixture(const QString &name)
{
    return QStringLiteral(FORGE_TEST_DATA_DIR) + "/design/" + name;
}

QString ReadText(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

bool WriteText(const QString &path, const QByteArray &text)
{
    QFile file(path);
    // WriteOnly empties an existing file first. A short write counts as failure, so the result is
    // true when the whole text was accepted.
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

bool RecordingPage::Save(QXmlStreamWriter *writer)
{
    m_log->append("save:" + m_name);
    if (!writer)
        return false;
    if (settings.isEmpty())
        return true;
    writer->writeStartElement(m_name);
    writer->writeStartElement("Mode");
    for (auto it = settings.cbegin(); it != settings.cend(); ++it) {
        writer->writeStartElement("ModeSub");
        writer->writeAttribute("name", it.key());
        writer->writeAttribute("value", it.value());
        writer->writeEndElement();
    }
    writer->writeEndElement();
    writer->writeEndElement();
    return true;
}

void RecordingPage::Load(const QString &path)
{
    m_log->append("load:" + m_name);
    // Cleared before parsing, so a file that cannot be read leaves the page empty and not with its
    // old settings.
    settings.clear();
    QDomDocument doc;
    if (!LoadXmlDocument(path, &doc))
        return;
    const QDomElement mode = FirstChildElementNamed(FirstChildElementNamed(doc.documentElement(), m_name), "Mode");
    for (QDomElement e = mode.firstChildElement("ModeSub"); !e.isNull(); e = e.nextSiblingElement("ModeSub"))
        settings.insert(e.attribute("name"), e.attribute("value"));
}

#ifdef Q_OS_UNIX
void WithFileSizeLimit(long bytes, const std::function<void()> &action)
{
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    // By default SIGXFSZ ends the process, so it must be ignored before the limit drops.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // The hard limit keeps its value, which lets an unprivileged process raise the soft limit
    // again afterwards.
    small.rlim_cur = rlim_t(bytes);
    setrlimit(RLIMIT_FSIZE, &small);
    action();
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);
}
#endif
