#include "TestDoubles.h"
#include "TestRegistry.h"
#include "chipdb/ChipKind.h"
#include "chipdb/UiLanguage.h"
#include "clock/ClockTreeModel.h"
#include "clock/pages/VN48PLLConfig.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCryptographicHash>
#include <QDialog>
#include <QFile>
#include <QGraphicsItem>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QLabel>
#include <QLineEdit>
#include <QMetaMethod>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>
#include <QTextStream>
#include <QXmlStreamWriter>

// Every series' clock page as a new design opens it, written as lines of text: each widget of its
// tables (class, place, depth, size limits, font, texts, items, state, style, tool tip), the bus
// lists, the signals the window connects to, the texts it translates, its drawing (as a digest), the
// design-file element it would save and the tree's clocks. The lines are compared with
// PageWidgets.table, recorded from the pages as they stood before their tables were rearranged:
// rearranging the tables must not move, rename or change anything a user or a design file sees.
// FORGE_RECORD_CLOCKPAGES=1 writes the table anew from the pages as they are (only for a change
// meant to alter a page, and looked at in the diff).
namespace {

struct Series {
    const char *name;
    ChipKind kind;
};

const Series kSeries[] = {
    {"C610", CHIP_C610},   {"C618", CHIP_C618},   {"V618", CHIP_V618},   {"C536E", CHIP_C536E},
    {"V536E", CHIP_V536E}, {"C539", CHIP_C539},   {"C570", CHIP_C570},   {"C574", CHIP_C574},
    {"RX574", CHIP_RX574}, {"C516", CHIP_C516},   {"C512", CHIP_C512},   {"C697", CHIP_C697},
    {"C620", CHIP_C620},   {"C650", CHIP_C650},   {"C652", CHIP_C652},   {"E033", CHIP_E033},
    {"D240", CHIP_D240},   {"D244", CHIP_D244},   {"C680", CHIP_C680},   {"C681", CHIP_C681},
    {"C683", CHIP_C683},   {"C611", CHIP_C611},   {"C615", CHIP_C615},
};

QString TablePath()
{
    return QStringLiteral(FORGE_SOURCE_DIR) + "/tests/clockpages/PageWidgets.table";
}

QString Num(double value)
{
    return QString::number(value, 'g', 10);
}

QString Escaped(QString text)
{
    return text.replace('\\', "\\\\").replace('\n', "\\n").replace('\t', "\\t");
}

// A style sheet is long and shared by many widgets: its digest stands for it.
QString Digest(const QString &text)
{
    if (text.isEmpty())
        return QString();
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha1).toHex().left(12));
}

QString FontOf(const QWidget *w)
{
    return QString("font=%1/%2").arg(w->font().pointSize()).arg(w->font().weight());
}

QString WidgetLine(VN48MCUPLL &page, const QString &name)
{
    QWidget *w = page.Widget(qPrintable(name));
    const QPointF at = page.PlaceOfWidget(qPrintable(name));
    QStringList f;
    f << name << w->metaObject()->className() << QString("at=%1,%2 z=%3").arg(Num(at.x()), Num(at.y()), Num(page.DepthOfWidget(qPrintable(name))))
      << QString("size=%1x%2 min=%3x%4 max=%5x%6")
             .arg(w->width())
             .arg(w->height())
             .arg(w->minimumWidth())
             .arg(w->minimumHeight())
             .arg(w->maximumWidth())
             .arg(w->maximumHeight())
      << FontOf(w) << QString("enabled=%1 hidden=%2").arg(w->isEnabled()).arg(w->isHidden());
    if (auto *label = qobject_cast<QLabel *>(w))
        f << "text=" + Escaped(label->text());
    if (auto *edit = qobject_cast<QLineEdit *>(w))
        f << "text=" + Escaped(edit->text())
          << QString("readOnly=%1 maxLength=%2 validator=%3")
                 .arg(edit->isReadOnly())
                 .arg(edit->maxLength())
                 .arg(edit->validator() ? edit->validator()->metaObject()->className() : "none");
    if (auto *button = qobject_cast<QAbstractButton *>(w))
        f << "text=" + Escaped(button->text()) << QString("checked=%1").arg(button->isChecked());
    if (auto *combo = qobject_cast<QComboBox *>(w)) {
        QStringList items;
        for (int i = 0; i < combo->count(); ++i)
            items << combo->itemText(i);
        f << "items=" + Escaped(items.join('|'))
          << QString("current=%1 visibleItems=%2").arg(combo->currentIndex()).arg(combo->maxVisibleItems());
    }
    if (qobject_cast<QDialog *>(w)) {
        QStringList texts;
        for (QLabel *label : w->findChildren<QLabel *>())
            texts << label->text();
        f << "list=" + texts.join(' ');
    }
    const QPalette palette = w->palette();
    f << "colours=" + palette.color(QPalette::WindowText).name() + "/" + palette.color(QPalette::Text).name()
      << "style=" + Digest(w->styleSheet()) << "tip=" + Escaped(w->toolTip());
    return f.join('\t');
}

// The drawing's items, each with its kind, place, depth and outline, as one digest.
QString DrawingDigest(QGraphicsScene *scene)
{
    QStringList items;
    for (QGraphicsItem *item : scene->items(Qt::AscendingOrder)) {
        if (item->isWidget())
            continue;
        const QRectF r = item->sceneBoundingRect();
        items << QString("%1 %2,%3 %4x%5 z%6").arg(item->type()).arg(Num(r.x()), Num(r.y()), Num(r.width()), Num(r.height()),
                                                                       Num(item->zValue()));
    }
    return QString("drawing\t%1 items\t%2")
        .arg(items.size())
        .arg(Digest(items.join('\n')));
}

QStringList PageLines(const Series &series)
{
    QStringList lines;
    VN48PLLConfig facade;
    facade.SetMCU(series.kind);
    VN48MCUPLL *page = facade.Page();
    if (!page)
        return {"no page"};
    lines << QString("class\t%1").arg(page->metaObject()->className());
    QStringList names = page->WidgetNames();
    names.sort();
    for (const QString &name : qAsConst(names))
        lines << WidgetLine(*page, name);
    // The order the widgets stack in on the drawing (their build order among equal depths).
    QStringList stacking;
    for (QGraphicsItem *item : page->Scene()->items(Qt::AscendingOrder)) {
        if (!item->isWidget())
            continue;
        const QGraphicsWidget *holder = static_cast<QGraphicsWidget *>(item);
        const auto *proxy = qobject_cast<const QGraphicsProxyWidget *>(holder);
        // The layer behind the holders holds them all and stacks none.
        if (!proxy || !proxy->widget() || proxy->widget() == page->WidgetLayer())
            continue;
        for (const QString &name : qAsConst(names))
            if (proxy->widget()->objectName() == name || proxy->widget()->findChild<QWidget *>(name))
                stacking << name;
    }
    lines << "stacking\t" + stacking.join(' ');
    QStringList signalNames;
    const QMetaObject *meta = page->metaObject();
    for (int i = VN48MCUPLL::staticMetaObject.methodOffset(); i < meta->methodCount(); ++i)
        if (meta->method(i).methodType() == QMetaMethod::Signal)
            signalNames << meta->method(i).methodSignature();
    signalNames.sort();
    lines << "signals\t" + signalNames.join(' ');
    QStringList texts = page->TranslatableTexts();
    texts.sort();
    lines << "texts\t" + Escaped(texts.join('|'));
    lines << DrawingDigest(page->Scene());
    QString xml;
    QXmlStreamWriter writer(&xml);
    facade.SaveClockConfig(&writer);
    writer.writeCharacters(QString());
    lines << "saved\t" + Escaped(xml);
    const ClockTreeModel &m = page->Model();
    lines << QString("clocks\tpll=%1 sclk=%2 ahb=%3 apb1=%4 apb1tmr=%5 apb2=%6 apb2tmr=%7 apb3=%8 adc=%9")
                 .arg(Num(m.pllClock), Num(m.sclk), Num(m.ahbClock), Num(m.apb1Clock), Num(m.apb1TmrClock),
                      Num(m.apb2Clock), Num(m.apb2TmrClock), Num(m.apb3Clock), Num(m.adcClock))
          + QString(" usb=%1 hick=%2 hext=%3 ms=%4 ns=%5 fr=%6 fp=%7 fu=%8 mult=%9")
                .arg(Num(m.usbClock), Num(m.hick), Num(m.hext), Num(m.pllMs), Num(m.pllNs), Num(m.pllFr),
                     Num(m.pllFp), Num(m.pllFu), Num(m.pllMult));
    lines << QString("check\t%1").arg(facade.CheckClockConfig());
    for (QString &line : lines)
        line.prepend(QString(series.name) + '\t');
    return lines;
}

QStringList *g_warnings = nullptr;
QtMessageHandler g_previous = nullptr;

// A connection whose slot or signal the page lacks is only a warning from Qt: caught here.
void CatchWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (g_warnings && type == QtWarningMsg && message.startsWith("QObject::connect"))
        *g_warnings << message;
    if (g_previous)
        g_previous(type, context, message);
}

// Opens the line edit's cursor rectangle: where its first character is drawn in the window (a
// grab of the box alone paints its word further right than the window does).
struct OpenLineEdit : QLineEdit
{
    using QLineEdit::cursorRect;
};

QStringList Recorded()
{
    QFile file(TablePath());
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

} // namespace

class TestPageWidgetTable : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        if (!qEnvironmentVariableIsSet("FORGE_RECORD_CLOCKPAGES"))
            return;
        RecordingMessageService messages;
        QStringList all;
        for (const Series &series : kSeries)
            all << PageLines(series);
        QFile file(TablePath());
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text));
        file.write((all.join('\n') + '\n').toUtf8());
    }

    void pageAsRecorded_data()
    {
        QTest::addColumn<int>("index");
        for (int i = 0; i < int(sizeof kSeries / sizeof kSeries[0]); ++i)
            QTest::newRow(kSeries[i].name) << i;
    }
    void pageAsRecorded()
    {
        QFETCH(int, index);
        const Series &series = kSeries[index];
        RecordingMessageService messages;
        QStringList warnings;
        g_warnings = &warnings;
        g_previous = qInstallMessageHandler(CatchWarnings);
        const QStringList lines = PageLines(series);
        qInstallMessageHandler(g_previous);
        g_warnings = nullptr;
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));

        const QString prefix = QString(series.name) + '\t';
        QStringList recorded;
        for (const QString &line : Recorded())
            if (line.startsWith(prefix))
                recorded << line;
        QVERIFY2(!recorded.isEmpty(), "no lines recorded for the series in PageWidgets.table");
        for (int i = 0; i < qMax(lines.size(), recorded.size()); ++i) {
            const QString now = i < lines.size() ? lines[i] : QString("(none)");
            const QString then = i < recorded.size() ? recorded[i] : QString("(none)");
            if (now != then)
                QFAIL(qPrintable(QString("line %1 differs\n  now:      %2\n  recorded: %3").arg(i).arg(now, then)));
        }
        QVERIFY(messages.messages.isEmpty());
    }

    // Every list of every page shows each of its items whole, in both languages: a list narrower
    // than its longest item shows "norma" for "normal".
    void everyListShowsItsItemsWhole_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("language");
        for (int i = 0; i < int(sizeof kSeries / sizeof kSeries[0]); ++i) {
            QTest::newRow(qPrintable(QString(kSeries[i].name) + " English")) << i << 0;
            QTest::newRow(qPrintable(QString(kSeries[i].name) + " Chinese")) << i << 1;
        }
    }
    void everyListShowsItsItemsWhole()
    {
        QFETCH(int, index);
        QFETCH(int, language);
        const int before = UiLanguageFlag;
        SetUiLanguageFlag(language);
        RecordingMessageService messages;
        VN48PLLConfig facade;
        facade.SetMCU(kSeries[index].kind);
        facade.RetranslateUi();
        VN48MCUPLL *page = facade.Page();
        QVERIFY(page);
        QStringList clipped;
        for (const QString &name : page->WidgetNames()) {
            auto *combo = qobject_cast<QComboBox *>(page->Widget(qPrintable(name)));
            if (!combo)
                continue;
            combo->ensurePolished();
            QStyleOptionComboBox option;
            option.initFrom(combo);
            option.editable = combo->isEditable();
            option.frame = combo->hasFrame();
            option.subControls = QStyle::SC_All;
            // The box shows an item's text without its leading blanks, clipped to the edit field.
            const int room =
                combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo).width();
            for (int i = 0; i < combo->count(); ++i) {
                const int needed = combo->fontMetrics().horizontalAdvance(combo->itemText(i).trimmed());
                if (needed > room)
                    clipped << QString("%1 \"%2\": %3 px in %4 px (the list %5 px wide)")
                                   .arg(name, combo->itemText(i))
                                   .arg(needed)
                                   .arg(room)
                                   .arg(combo->width());
            }
        }
        SetUiLanguageFlag(before);
        QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join('\n')));
    }

    // A register word stands right of its caption, which is drawn above it: a word starting under
    // the caption's end showed ")x000112c1" for "0x000112c1".
    void registerWordsClearTheirCaptions_data() { pageAsRecorded_data(); }
    void registerWordsClearTheirCaptions()
    {
        QFETCH(int, index);
        RecordingMessageService messages;
        VN48PLLConfig facade;
        facade.SetMCU(kSeries[index].kind);
        VN48MCUPLL *page = facade.Page();
        QVERIFY(page);
        int checked = 0;
        for (const QString &name : page->WidgetNames()) {
            if (!name.endsWith("_LineEdit"))
                continue;
            auto *word = qobject_cast<QLineEdit *>(page->Widget(qPrintable(name)));
            const QString stem = name.left(name.size() - int(strlen("_LineEdit")));
            auto *caption = qobject_cast<QLabel *>(page->Widget(qPrintable(stem + "_Label")));
            if (!word || !caption || !word->isReadOnly() || !caption->text().startsWith("CRM_"))
                continue;
            word->ensurePolished();
            caption->ensurePolished();
            const QPointF wordAt = page->PlaceOfWidget(qPrintable(name));
            const QPointF captionAt = page->PlaceOfWidget(qPrintable(stem + "_Label"));
            const qreal captionEnd = captionAt.x() + caption->contentsRect().left()
                                     + caption->fontMetrics().horizontalAdvance(caption->text().trimmed());
            word->setCursorPosition(0);
            const qreal wordStart = wordAt.x() + static_cast<OpenLineEdit *>(word)->cursorRect().center().x();
            QVERIFY2(wordStart >= captionEnd,
                     qPrintable(QString("%1 starts at %2, under its caption ending at %3").arg(name).arg(wordStart).arg(captionEnd)));
            ++checked;
        }
        if (!checked)
            QSKIP("no register word on this page");
    }

};

FORGE_TEST_CLASS(TestPageWidgetTable)
#include "tst_PageWidgetTable.moc"
