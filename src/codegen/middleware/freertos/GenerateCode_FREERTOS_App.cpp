// freertos_app.c and freertos_app.h: the templates' sample objects give way to the design's objects.
// The eight object kinds differ only in data (columns, types, sample lines, section tags and the
// edits of their creation calls), so each is one row of a table that one set of builders reads.
#include "codegen/middleware/freertos/GenerateCode_FREERTOS.h"

#include "codegen/TemplateFiles.h"
#include "codegen/middleware/MiddlewareFrame.h"
#include "text/TemplateText.h"

namespace {

// Serves as template name, output file name and the file named in failures, so the three cannot
// drift apart.
const QString kAppSource = QStringLiteral("freertos_app.c");
const QString kAppHeader = QStringLiteral("freertos_app.h");

// One line a row gives, "{Column}" standing for the row's value of that column.
struct SampleLine {
    const char *sample;      // the template's line, newline not included
    // Read by fill(): with TaskName "led", "TaskHandle_t {TaskName}_handle;" gives "TaskHandle_t
    // led_handle;". Literal C braces cannot be written here, because fill() takes the text between
    // an opening and a closing brace for a column name.
    const char *generated;   // per row
};

// A targeted edit of a copied creation body: every match of pattern becomes the filled text.
struct BodyEdit {
    // A regular expression, so parentheses of the C text are escaped ("\\(16,"). BuildCreation
    // applies the edits in list order to the same copy, so a later pattern also sees what earlier
    // edits have put in, and an edit without a match fails the kind.
    const char *pattern;
    const char *replacement;
};

// A creation call rebuilt over several lines: the sample call (its second line's indentation is
// group 1) becomes the lines below, each after the first indented as the sample was.
struct CallRebuild {
    const char *comment;
    const char *commentText;
    // Also the switch between the two ways of creation: BuildCreation rebuilds the call when this
    // is set and uses the edit lists when it is null. Kinds initialised with an empty CallRebuild
    // get the null pointer from value initialisation.
    const char *call;
    QList<const char *> lines;
};

// Filled by position through aggregate initialisation. Many neighbouring fields are const char
// pointers, so swapping two of them, or inserting one in the middle, can still compile while every
// table row gets its texts in the wrong fields. A new field needs a matching entry in each
// initialiser below, the semaphore lambda included.
struct ObjectKind {
    const char *table;                 // the design's table key
    const char *prefix;                // section prefix: "task", "binary_semaphore"
    // Differs from prefix for binary and counting semaphores only: their handle section is
    // "binary_semaphore_handler" but their creation section is "binary_sem_create_func".
    // EmitObjectSections uses both, so mixing them up makes the section lookup fail.
    const char *createPrefix;          // creation section prefix: "task", "binary_sem"
    const char *nameColumn;
    const char *allocationColumn;
    SampleLine handle;
    QList<SampleLine> buffers;         // static rows only, each line group after the other
    // Checked for Dynamic rows as well as Static ones, so a buffer name must be a valid identifier
    // even where no buffer is emitted for the row.
    QStringList identifierColumns;     // names pasted as C identifiers
    // Checked against the wider value expression in CheckObjectRows. A column that a pattern
    // pastes into the code but that stands in neither list would reach the C text unchecked.
    QStringList valueColumns;          // other values pasted into the code
    bool hasCreateCall;                // "<prefix>_create_call" in fb_freertos_init (not the semaphores)
    // Handed over as the added text whether or not the section is kept; the source file does not
    // use it and passes a newline for every kind.
    const char *headerStaticAdded;     // added text of the header's static section
    // Must be a string, not null, because EmitObjectHeaderSections reads its first character. The
    // semaphore kinds hold "" since they share the single section "semaphore_create", which
    // EmitAppHeader decides.
    const char *headerCreate;          // "<kind>_create" prototype section of the header, or ""
    // Creation: either rebuilt calls (tasks, timers) or targeted edits.
    CallRebuild dynamicCall;
    CallRebuild staticCall;
    QList<BodyEdit> dynamicEdits;
    QList<BodyEdit> staticEdits;
};

// The position in this list is the Kind value: kindOf() indexes with it and CheckObjectRows pairs
// entry k with m_rows[k]. A kind added or moved here has to be added or moved in the enum in the
// same way, or rows would be read with another kind's columns.
const QList<ObjectKind> &kinds()
{
    // Built by the lambda on the first call and kept for the run of the program, so the references
    // handed out by kindOf() stay valid.
    static const QList<ObjectKind> table = [] {
        QList<ObjectKind> k;
        ObjectKind task{"Tasks", "task", "task", "TaskName", "TaskAllocation",
                        {"TaskHandle_t my_task01_handle;", "TaskHandle_t {TaskName}_handle;"},
                        {{"StackType_t my_task01_Stack[STACK_SIZE];", "StackType_t {TaskStackBuffer}[{TaskStackSize}];"},
                         {"StaticTask_t my_task01_buffer;", "StaticTask_t {TaskBuffer};"}},
                        {"TaskName", "TaskEntryFunction", "TaskStackBuffer", "TaskBuffer"},
                        {"TaskPriority", "TaskStackSize", "TaskParameters"},
                        true, "", "task_create", {}, {}, {}, {}};
        // The dot of QRegExp matches a newline too, which lets ".*" cover the remaining argument
        // lines up to a closing ");". Group 1 takes the spaces before the second line. The
        // arguments then follow xTaskCreate's order: function, name, stack size, parameters,
        // priority, handle address.
        task.dynamicCall = {"\\/\\* create my_task01 task \\*\\/", "/* create {TaskName} task */",
                            "xTaskCreate\\(my_task01_func,\\n( *).*\\);",
                            {"xTaskCreate({TaskEntryFunction},", "\"{TaskName}\",", "{TaskStackSize},", "{TaskParameters},",
                             "{TaskPriority},", "&{TaskName}_handle);"}};
        // The static call returns the handle instead of filling it through a pointer, so the match
        // starts at the assignment and the handle name is part of the first rebuilt line. The
        // stack array and the task buffer take the place of the handle address at the end.
        task.staticCall = {"\\/\\* create the my_task01 task by static \\*\\/", "/* create the {TaskName} task by static */",
                           "my_task01_handle = xTaskCreateStatic\\(my_task01_func,\\n( *).*\\);",
                           {"{TaskName}_handle = xTaskCreateStatic({TaskEntryFunction},", "\"{TaskName}\",",
                            "{TaskStackSize},", "{TaskParameters},", "{TaskPriority},", "{TaskStackBuffer},",
                            "&{TaskBuffer});"}};
        k << task;

        ObjectKind timer{"SoftwareTimers", "timer", "timer", "TimersName", "TimersAllocation",
                         {"TimerHandle_t  my_timer_handle;", "TimerHandle_t {TimersName}_handle;"},
                         {{"StaticTimer_t my_timer01_buffer;", "StaticTimer_t {TimersBuffer};"}},
                         {"TimersName", "TimersCallback", "TimersBuffer"},
                         {"TimersType", "TimersAutoreload"},
                         true, "", "timer_create", {}, {}, {}, {}};
        // The period argument takes TimersAutoreload and the auto-reload argument TimersType, as the
        // page's columns hold them.
        timer.dynamicCall = {"Create the software timer", "Create the {TimersName}",
                             "my_timer_handle = xTimerCreate\\(\"my_timer01\",\\n( *).*\\);",
                             {"{TimersName}_handle = xTimerCreate(\"{TimersName}\",", "{TimersAutoreload},",
                              "{TimersType},", "( void * ) 0,", "(TimerCallbackFunction_t){TimersCallback});"}};
        // Same columns as the dynamic call plus the buffer address as last argument. The literal 0
        // is the timer ID, so every generated timer starts with the same ID and a shared callback
        // cannot tell its timers apart by it.
        timer.staticCall = {"Create the software timer by static", "Create the {TimersName} by static",
                            "my_timer_handle = xTimerCreateStatic\\(\"my_timer01\",\\n( *).*\\);",
                            {"{TimersName}_handle = xTimerCreateStatic(\"{TimersName}\",", "{TimersAutoreload},",
                             "{TimersType},", "( void * ) 0,", "(TimerCallbackFunction_t){TimersCallback},",
                             "&{TimersBuffer});"}};
        k << timer;

        // QueueItemSize goes inside sizeof and is therefore normally a type name. QueueSize "8"
        // with QueueItemSize "uint32_t" declares a storage array of 8 * sizeof(uint32_t) = 32
        // bytes, and the creation call gets "(8," and "sizeof(uint32_t)" from the same two
        // columns, so array and call agree. The pattern "\\(16," includes the parenthesis so that
        // a 16 elsewhere in the body is left alone.
        ObjectKind queue{"Queues", "queue", "queue", "QueueName", "QueueAllocation",
                         {"QueueHandle_t my_queue01_handle;", "QueueHandle_t {QueueName}_handle;"},
                         {{"uint8_t my_queue01_storage_buffer[QUEUE_LENGTH * ITEM_SIZE];",
                           "uint8_t {QueueBufferName}[{QueueSize} * sizeof({QueueItemSize})];"},
                          {"StaticQueue_t my_queue01_buffer;", "StaticQueue_t  {QueueBuffer};"}},
                         {"QueueName", "QueueBufferName", "QueueBuffer"},
                         {"QueueSize", "QueueItemSize"},
                         true, "\n", "queue_create", {}, {},
                         {{"Create the queue,", "Create the {QueueName},"},
                          {"my_queue01_handle =", "{QueueName}_handle ="},
                          {"\\(16,", "({QueueSize},"},
                          {"sizeof\\(uint16_t\\)", "sizeof({QueueItemSize})"}},
                         {{"Create the queue by static,", "Create the {QueueName} by static,"},
                          {"my_queue01_handle =", "{QueueName}_handle ="},
                          {"\\(16,", "({QueueSize},"},
                          {"sizeof\\(uint16_t\\)", "sizeof({QueueItemSize})"},
                          {"my_queue01_storage_buffer", "{QueueBufferName}"},
                          {"&my_queue01_buffer", "&{QueueBuffer}"}}};
        k << queue;

        // The sample variable is plain "my_event01", without the "_handle" ending the other
        // samples of this group have. The generated name does get the ending, so declaration,
        // creation and header agree on "{EventName}_handle".
        ObjectKind event{"Events", "event", "event", "EventName", "EventAllocation",
                         {"EventGroupHandle_t my_event01;", "EventGroupHandle_t {EventName}_handle;"},
                         {{"StaticEventGroup_t my_event01_buffer;", "StaticEventGroup_t {EventBuffer};"}},
                         {"EventName", "EventBuffer"}, {},
                         true, "\n", "event_create", {}, {},
                         {{"Create the event", "Create the {EventName}"}, {"my_event01 =", "{EventName}_handle ="}},
                         {{"Create the event by static", "Create the {EventName} by static"},
                          {"my_event01 =", "{EventName}_handle ="},
                          {"&my_event01_buffer", "&{EventBuffer}"}}};
        k << event;

        // The four semaphore kinds: the same shape, their own words.
        auto semaphore = [](const char *table, const char *prefix, const char *createPrefix, const char *stem,
                            const char *sample, const char *bufferSample, const char *words, const char *staticWords) {
            // Column names are made from the stem: "BinarySemaphore" gives "BinarySemaphoreName",
            // "BinarySemaphoreAllocation" and "BinarySemaphoreBuffer". A stem that does not match
            // the design's columns makes column() return empty text, and CheckObjectRows then
            // rejects the row.
            const QString name = QLatin1String(stem) + QStringLiteral("Name");
            const QString buffer = QLatin1String(stem) + QStringLiteral("Buffer");
            // ObjectKind holds bare pointers, so the composed texts need an owner that outlives
            // the lambda. When the list grows it moves the QByteArray handles, not their character
            // data, so pointers given out earlier stay good as long as no entry is changed or
            // removed.
            static QList<QByteArray> store;   // the texts the rows point at, made once
            auto keep = [](const QString &s) {
                store << s.toLatin1();
                return store.last().constData();
            };
            // The address to replace is derived from the declaration: "StaticSemaphore_t
            // my_mutex01_buffer;" loses the part before the first space and its last character,
            // and with "&" in front becomes "&my_mutex01_buffer". The buffer sample therefore
            // needs exactly one space between type and name and must end in the semicolon.
            ObjectKind kind{table, prefix, createPrefix, keep(name), keep(QLatin1String(stem) + QStringLiteral("Allocation")),
                            {keep(QStringLiteral("SemaphoreHandle_t ") + QLatin1String(sample) + QLatin1Char(';')),
                             keep(QStringLiteral("SemaphoreHandle_t {") + name + QStringLiteral("}_handle;"))},
                            {{bufferSample, keep(QStringLiteral("StaticSemaphore_t {") + buffer + QStringLiteral("};"))}},
                            {name, buffer}, {},
                            false, "\n", "", {}, {},
                            {{words, keep(QStringLiteral("Create the {") + name + QLatin1Char('}'))},
                             {keep(QLatin1String(sample) + QStringLiteral(" =")), keep(QLatin1Char('{') + name + QStringLiteral("}_handle ="))}},
                            {{staticWords, keep(QStringLiteral("Create the {") + name + QStringLiteral("} by static"))},
                             {keep(QLatin1String(sample) + QStringLiteral(" =")), keep(QLatin1Char('{') + name + QStringLiteral("}_handle ="))},
                             {keep(QStringLiteral("&") + QString(QLatin1String(bufferSample)).section(' ', 1).chopped(1)),
                              keep(QStringLiteral("&{") + buffer + QLatin1Char('}'))}}};
            return kind;
        };
        k << semaphore("Mutexes", "mutex", "mutex", "Mutex", "my_mutex01", "StaticSemaphore_t my_mutex01_buffer;",
                       "Create the mutex", "Create the mutex by static");
        k << semaphore("RecursiveMutexes", "recursive_mutex", "recursive_mutex", "RecursiveMutex", "my_recursive_mutex01",
                       "StaticSemaphore_t my_recursive_mutex01_buffer;", "Create the recursive mutex",
                       "Create the recursive mutex by static");
        // The samples are spelled unevenly: "Semaphore" in the dynamic comment, "semaphore" in the
        // static one, and "_Buffer" with a capital B. QRegExp matches case-sensitively by default,
        // so these texts have to follow the template letter by letter.
        k << semaphore("BinarySemaphores", "binary_semaphore", "binary_sem", "BinarySemaphore", "my_binary_sem01",
                       "StaticSemaphore_t my_binary_sem01_Buffer;", "Create the binary Semaphore",
                       "Create the binary semaphore by static");
        ObjectKind counting = semaphore("CountingSemaphores", "counting_semaphore", "counting_sem", "CountingSemaphore",
                                        "my_counting_sem01", "StaticSemaphore_t my_counting_sem01_Buffer;",
                                        "Create the counting semaphore", "Create the counting semaphore by static");
        // The shared lambda leaves valueColumns empty; the two counts are the only semaphore
        // values pasted as they are and so need the check.
        counting.valueColumns = QStringList{"CountingMaxCount", "CountingInitialCount"};
        counting.dynamicEdits.append(BodyEdit{"\\(2, 2\\)", "({CountingMaxCount}, {CountingInitialCount})"});
        // The static pattern stops before the closing parenthesis because the buffer address
        // follows in the same call: with 10 and 0, "(2, 2" becomes "(10, 0" and the rest of the
        // argument list stays. Index 2 puts the edit after those for the comment and the handle
        // and before the one for the buffer.
        counting.staticEdits.insert(2, BodyEdit{"\\(2, 2", "({CountingMaxCount}, {CountingInitialCount}"});
        k << counting;
        return k;
    }();
    return table;
}

const ObjectKind &kindOf(GenerateCode_FREERTOS::Kind kind)
{
    return kinds().at(int(kind));
}

// The first parameter with the name wins. A missing column and an empty value both come back as
// empty text, and CheckObjectRows refuses both for the columns it checks.
QString column(const QList<RefParameter> &row, const QString &name)
{
    for (const RefParameter &p : row) {
        if (p.Name == name)
            return p.CurrentValue;
    }
    return QString();
}

// The text with every "{Column}" replaced by the row's value, in one pass (a value is never read
// again as a placeholder).
QString fill(const QString &pattern, const QList<RefParameter> &row)
{
    QString out;
    int pos = 0;
    while (pos < pattern.size()) {
        const int open = pattern.indexOf(QLatin1Char('{'), pos);
        // Without an opening brace the search must not run, since indexOf takes a negative start
        // as counted from the end of the text. A brace that is never closed is not an error: the
        // rest of the pattern is copied as it stands.
        const int close = open < 0 ? -1 : pattern.indexOf(QLatin1Char('}'), open);
        if (open < 0 || close < 0) {
            out += pattern.midRef(pos);
            break;
        }
        out += pattern.midRef(pos, open - pos);
        // The value goes straight to the output while pos advances in the pattern only, so a value
        // that itself contains "{TaskName}" stays literal. An unknown column name leaves nothing
        // in its place.
        out += column(row, pattern.mid(open + 1, close - open - 1));
        pos = close + 1;
    }
    return out;
}

QString fill(const char *pattern, const QList<RefParameter> &row)
{
    return fill(QLatin1String(pattern), row);
}

QString tag(const char *prefix, const char *suffix)
{
    return QLatin1String(prefix) + QLatin1String(suffix);
}

// These kinds have sections of their own in freertos_app.c and are edited in every run. The
// semaphore kinds are listed apart because EmitAppSource visits them only when at least one of
// their tables has a row.
const QList<GenerateCode_FREERTOS::Kind> kSourceOrder = {GenerateCode_FREERTOS::Tasks, GenerateCode_FREERTOS::Queues,
                                                         GenerateCode_FREERTOS::Events, GenerateCode_FREERTOS::Timers};
const QList<GenerateCode_FREERTOS::Kind> kSemaphoreOrder = {
    GenerateCode_FREERTOS::BinarySemaphores, GenerateCode_FREERTOS::CountingSemaphores, GenerateCode_FREERTOS::Mutexes,
    GenerateCode_FREERTOS::RecursiveMutexes};

} // namespace

QString GenerateCode_FREERTOS::TableKey(Kind kind)
{
    return QLatin1String(kindOf(kind).table);
}

// ---- the rows ----------------------------------------------------------------------------------------

bool GenerateCode_FREERTOS::CheckObjectRows()
{
    static const QRegExp identifier(QStringLiteral("[A-Za-z_][A-Za-z0-9_]*"));
    // Numbers, names, an address ("&config") and plain type names as the tables take them
    // (" unsigned  int ", "struct frame *"); nothing that could end a statement, a comment or a string.
    static const QRegExp value(
        QStringLiteral(" *[A-Za-z0-9_]+( +[A-Za-z0-9_]+)*( *\\*)* *|&[A-Za-z_][A-Za-z0-9_]*"));
    // Stops at the first bad row, so Failure() holds one cause. An empty table passes.
    for (int k = 0; k < 8; ++k) {
        const ObjectKind &kind = kinds().at(k);
        for (const QList<RefParameter> &row : m_rows[k]) {
            const QString name = column(row, QLatin1String(kind.nameColumn));
            // Builds the start of the cause: "Tasks: led" for a named row, "Tasks: ?" for one
            // without a name.
            const QString where = QLatin1String(kind.table) + QStringLiteral(": ") + (name.isEmpty() ? QStringLiteral("?") : name);
            // Later steps rely on these two spellings: BuildCreation treats whatever is not
            // "Dynamic" as static, while HasStatic and ReplaceBuffers look for "Static". With a
            // third value a row would get a static creation call but no buffer declaration.
            const QString allocation = column(row, QLatin1String(kind.allocationColumn));
            if (allocation != QLatin1String("Dynamic") && allocation != QLatin1String("Static"))
                return Fail(kAppSource, where + QStringLiteral(": allocation \"") + allocation + QLatin1Char('"'));
            for (const QString &c : kind.identifierColumns) {
                if (!identifier.exactMatch(column(row, c)))
                    return Fail(kAppSource, where + QStringLiteral(": ") + c + QStringLiteral(" \"") + column(row, c)
                                                + QLatin1Char('"'));
            }
            // "128", "osPriority", "unsigned int" and "&config" pass. Expressions such as "10*2"
            // or "(void*)0", a negative number and an empty value do not, because the expression
            // has no operators between words, no parentheses and no sign, and needs at least one
            // word.
            for (const QString &c : kind.valueColumns) {
                if (!value.exactMatch(column(row, c)))
                    return Fail(kAppSource, where + QStringLiteral(": ") + c + QStringLiteral(" \"") + column(row, c)
                                                + QLatin1Char('"'));
            }
        }
    }
    return true;
}

// One Static row is enough to keep the kind's "_static" section. The section edits and
// ReplaceBuffers both ask here, so they cannot disagree on whether the sample buffer lines are
// still in the text.
bool GenerateCode_FREERTOS::HasStatic(Kind kind) const
{
    const QString allocation = QLatin1String(kindOf(kind).allocationColumn);
    for (const QList<RefParameter> &row : m_rows[kind]) {
        if (column(row, allocation) == QLatin1String("Static"))
            return true;
    }
    return false;
}

bool GenerateCode_FREERTOS::ReplaceHandles(Kind kind, QString &text, bool externDecl) const
{
    const ObjectKind &k = kindOf(kind);
    // The sample is plain C text, so it is escaped before it becomes an expression. The newline
    // belongs to the match because every generated line brings its own; without it a blank line
    // would remain after the block.
    const QRegExp rx(QRegExp::escape(QLatin1String(k.handle.sample)) + QStringLiteral("\\n"));
    // A missing sample is reported instead of passed over, since otherwise the file would be
    // written without the handles that the creation code assigns to.
    if (rx.indexIn(text) < 0)
        return false;
    QString lines;
    for (const QList<RefParameter> &row : m_rows[kind])
        lines += (externDecl ? QStringLiteral("extern ") : QString()) + fill(k.handle.generated, row) + QLatin1Char('\n');
    ReplaceAllMatches(text, rx, [&](const QStringList &) { return lines; });
    return true;
}

// Returns true at once when no row is static: the section with the sample lines has been cut by
// then, and searching for them would fail a valid design.
bool GenerateCode_FREERTOS::ReplaceBuffers(Kind kind, QString &text, bool externDecl) const
{
    if (!HasStatic(kind))
        return true;
    const ObjectKind &k = kindOf(kind);
    const QString allocation = QLatin1String(k.allocationColumn);
    // Each sample line is replaced on its own by one line per static row. With three tasks of
    // which two are static, the stack sample becomes two arrays and the task buffer sample two
    // buffers. A false on the second line leaves the first already replaced, so the caller has to
    // give up the text.
    for (const SampleLine &line : k.buffers) {
        QString lines;
        for (const QList<RefParameter> &row : m_rows[kind]) {
            if (column(row, allocation) == QLatin1String("Static"))
                lines += (externDecl ? QStringLiteral("extern ") : QString()) + fill(line.generated, row) + QLatin1Char('\n');
        }
        const QRegExp rx(QRegExp::escape(QLatin1String(line.sample)) + QStringLiteral("\\n"));
        if (rx.indexIn(text) < 0)
            return false;
        ReplaceAllMatches(text, rx, [&](const QStringList &) { return lines; });
    }
    return true;
}

// Any kind other than Tasks is handled as Timers, so callers must pass one of these two;
// EmitObjectHeaderSections makes sure of that. The sample is a regular expression with escapes,
// the generated line a fill() pattern without them.
bool GenerateCode_FREERTOS::ReplacePrototypes(Kind kind, QString &text) const
{
    const bool task = kind == Tasks;
    const QString sample = task ? QStringLiteral("void my_task01_func\\(void \\*pvParameters\\);\\n")
                                : QStringLiteral("void timercallback01\\(void \\*argument\\);\\n");
    const QString generated = task ? QStringLiteral("void {TaskEntryFunction}(void *pvParameters);\n")
                                   : QStringLiteral("void {TimersCallback}(void *argument);\n");
    const QRegExp rx(sample);
    if (rx.indexIn(text) < 0)
        return false;
    QString lines;
    for (const QList<RefParameter> &row : m_rows[kind])
        lines += fill(generated, row);
    ReplaceAllMatches(text, rx, [&](const QStringList &) { return lines; });
    return true;
}

QString GenerateCode_FREERTOS::BuildCreation(Kind kind, const QString &dynamicBody, const QString &staticBody) const
{
    const ObjectKind &k = kindOf(kind);
    const QString allocation = QLatin1String(k.allocationColumn);
    QString result;
    for (const QList<RefParameter> &row : m_rows[kind]) {
        const bool dynamic = column(row, allocation) == QLatin1String("Dynamic");
        // Every row starts from a fresh copy of the sample body. Editing the body itself would use
        // up the sample names on the first row and leave nothing to match for the second.
        QString work = dynamic ? dynamicBody : staticBody;
        const CallRebuild &call = dynamic ? k.dynamicCall : k.staticCall;
        if (call.call) {
            if (ReplaceAllMatches(work, QString::fromLatin1(call.comment), fill(call.commentText, row)) == 0)
                return QString();
            // caps.value(1) is the indentation captured from the sample. For a task "led" with
            // entry "led_task" and six captured spaces the result starts "xTaskCreate(led_task,",
            // then a new line with six spaces and "\"led\",", and so on. The first line gets no
            // indentation because the text in front of the match stays in place.
            const int n = ReplaceAllMatches(work, QRegExp(QLatin1String(call.call)), [&](const QStringList &caps) {
                QString lines;
                for (int i = 0; i < call.lines.size(); ++i)
                    lines += (i ? QStringLiteral("\n") + caps.value(1) : QString()) + fill(call.lines.at(i), row);
                return lines;
            });
            if (n == 0)
                return QString();
        } else {
            // Each edit has to match at least once; a sample name left over would give code that
            // refers to an object nobody declares.
            for (const BodyEdit &edit : dynamic ? k.dynamicEdits : k.staticEdits) {
                if (ReplaceAllMatches(work, QString::fromLatin1(edit.pattern), fill(edit.replacement, row)) == 0)
                    return QString();
            }
        }
        result += work + QLatin1Char('\n');
    }
    return result;
}

QString GenerateCode_FREERTOS::BuildTaskFunctions(const QString &weakBody, const QString &normalBody) const
{
    const bool usb = Param(QStringLiteral("USB_MID_STATUS")) == QLatin1String("1");
    const bool lwip = Param(QStringLiteral("LWIP_MID_STATUS")) == QLatin1String("1");
    QString result;
    for (int i = 0; i < m_rows[Tasks].size(); ++i) {
        const QList<RefParameter> &row = m_rows[Tasks].at(i);
        // Only "Default" selects the normal body; every other option value gets the weak one.
        const bool normal = column(row, QStringLiteral("TaskCodeGenerationOption")) == QLatin1String("Default");
        QString work = normal ? normalBody : weakBody;
        // Only the first task starts the USB and lwIP applications.
        const bool first = i == 0;
        // Every copy of the body carries these four sections, so they are decided for each task
        // and not just for the first. For later tasks the flags are false and the sections are
        // cut, which keeps the start-up code from running once per task.
        const QList<QPair<QString, bool>> startUp = {{QStringLiteral("usb_app_init"), first && usb},
                                                     {QStringLiteral("usb_app_task"), first && usb},
                                                     {QStringLiteral("emac function"), first && lwip},
                                                     {QStringLiteral("lwip_app_init"), first && lwip}};
        for (const auto &s : startUp) {
            if (!ReplaceSectionWithText(work, s.first, s.second, s.second ? QStringLiteral("\n") : QString()))
                return QString();
        }
        const QString name = column(row, QStringLiteral("TaskName"));
        const QString entry = column(row, QStringLiteral("TaskEntryFunction"));
        // The function comment uses the task's name; the definition and the user code markers use
        // the entry function. For "led" with entry "led_task" the marker begins "add user code
        // begin led_task", so tasks with different entry functions have separate user sections,
        // and renaming an entry function renames its markers.
        const QList<QPair<QString, QString>> words = {
            {QStringLiteral("brief task01 function"), QStringLiteral("brief ") + name + QStringLiteral(" function")},
            {QStringLiteral("void my_task01_func"), QStringLiteral("void ") + entry},
            {QStringLiteral("add user code begin my_task01"), QStringLiteral("add user code begin ") + entry},
            {QStringLiteral("add user code end my_task01"), QStringLiteral("add user code end ") + entry}};
        for (const auto &w : words) {
            // QString::replace does not tell whether it found something, so the presence of the
            // sample words is tested first.
            if (!work.contains(w.first))
                return QString();
            work.replace(w.first, w.second);
        }
        result += work + (normal ? QStringLiteral("\n\n") : QStringLiteral("\n"));
    }
    return result;
}

QString GenerateCode_FREERTOS::BuildTimerFunctions(const QString &weakBody, const QString &normalBody) const
{
    QString result;
    for (const QList<RefParameter> &row : m_rows[Timers]) {
        const bool normal = column(row, QStringLiteral("TimersCodeGenerationOption")) == QLatin1String("Default");
        QString work = normal ? normalBody : weakBody;
        const QString callback = column(row, QStringLiteral("TimersCallback"));
        // The numbered form has to go first. With callback "tick_cb", replacing "begin
        // timercallback" first would turn "begin timercallback01" into "begin tick_cb01". The two
        // lines after it catch markers written without the number.
        work.replace(QStringLiteral("timercallback01"), callback);
        work.replace(QStringLiteral("begin timercallback"), QStringLiteral("begin ") + callback);
        work.replace(QStringLiteral("end timercallback"), QStringLiteral("end ") + callback);
        result += work + QLatin1Char('\n');
    }
    return result;
}

// ---- freertos_app.c --------------------------------------------------------------------------------------

namespace {

// Cuts the first section out (its body is the first sample) and puts build(first body, second body)
// in place of the second; false when either is missing.
bool replacePair(QString &text, const QString &first, const QString &second,
                 const std::function<QString(const QString &, const QString &)> &build)
{
    // The first body must be read before its section is cut, as the cut removes it from the text.
    // The generated code for all rows then stands once, where the second sample was. On false the
    // first section may already be gone, so the text must not be used further.
    QString firstBody, secondBody;
    if (!SectionBody(text, first, &firstBody) || !ReplaceSectionWithText(text, first, false, QString()))
        return false;
    if (!SectionBody(text, second, &secondBody))
        return false;
    return ReplaceSectionWith(text, second, build(firstBody, secondBody));
}

} // namespace

bool GenerateCode_FREERTOS::EmitAppOptionSections(QString &text) const
{
    // True when the page parameter equals one of the listed values; the comparison is on text, so
    // "01" is not "1".
    auto is = [this](const char *name, std::initializer_list<const char *> values) {
        const QString v = Param(QLatin1String(name));
        for (const char *value : values)
            if (v == QLatin1String(value))
                return true;
        return false;
    };
    auto section = [&text](const char *tag, bool keep, const char *added) {
        return ReplaceSectionWithText(text, QLatin1String(tag), keep, QLatin1String(added));
    };
    const bool lwip = is("LWIP_MID_STATUS", {"1"});
    // With lwIP the EMAC set-up is declared in the configuration header, or in fb_emac.h when every
    // peripheral has its own files.
    if (!section("usb_app_include", is("USB_MID_STATUS", {"1"}), ""))
        return false;
    // The kept header first, then the one that goes; without lwIP both go before lwIP's own include.
    const char *emacHeader = m_codeSplitIP ? "fb_emac_h_include" : "fb_config_h_include";
    // The two names swap with m_codeSplitIP: when it is set fb_emac_h_include stays and
    // fb_config_h_include goes, otherwise the reverse. Exactly one of them is kept with lwIP and
    // neither without it.
    const char *otherHeader = m_codeSplitIP ? "fb_config_h_include" : "fb_emac_h_include";
    if (lwip) {
        if (!section("lwip_app_include", true, "\n") || !section(emacHeader, true, "") || !section(otherHeader, false, ""))
            return false;
    } else if (!section("fb_config_h_include", false, "") || !section("fb_emac_h_include", false, "")
               || !section("lwip_app_include", false, "\n")) {
        return false;
    }
    // Memory_allocation is tested twice with overlapping values: 1 and 2 keep the static
    // allocation section here, 0 and 2 allow the heap_5 sections further down. With 2 both can be
    // present, with 1 the heap method has no effect on this file.
    const bool staticMemory = is("Memory_allocation", {"1", "2"});
    if (!section("configSUPPORT_STATIC_ALLOCATION", staticMemory, staticMemory ? "\n" : ""))
        return false;
    if (staticMemory) {
        // These tags are looked up only while the static section stays, because section() returns
        // false for a tag it cannot find and that would end the run. The kernel asks the
        // application for timer task memory only when software timers are in use, hence the second
        // condition.
        const bool timers = is("configUSE_TIMERS", {"1"});
        for (const char *tag : {"timer_task_stack", "timer_task_tcb", "timer_vApplicationGetTimerTaskMemory_extern",
                                "timer_vApplicationGetTimerTaskMemory"}) {
            if (!section(tag, timers, "\n"))
                return false;
        }
    }
    // heap_5 is the FreeRTOS heap that the application must hand its memory regions to before the
    // first allocation, so it alone needs code here. The code sits in two places, and both are
    // kept or cut together.
    const bool heap5 = is("Memory_allocation", {"0", "2"}) && is("Memory_management_method", {"5"});
    if (!section("heap5_1", heap5, heap5 ? "\n" : "") || !section("heap5_2", heap5, heap5 ? "\n" : ""))
        return false;
    // Pairs a section tag with the page setting that keeps it; the names differ in places, so both
    // are spelled out. Tickless idle counts only at 2, since at 1 the port brings its own sleep
    // function. Stack checking counts at 1 and 2, as both methods call the same hook.
    const QList<QPair<const char *, bool>> hooks = {
        {"USE_TICKLESS_IDLE", is("configUSE_TICKLESS_IDLE", {"2"})},
        {"USE_IDLE_HOOK", is("USE_IDLE_HOOK", {"1"})},
        {"USE_TICK_HOOK", is("USE_TICK_HOOK", {"1"})},
        {"USE_MALLOC_FAILED_HOOK", is("USE_MALLOC_FAILED_HOOK", {"1"})},
        {"USE_DAEMON_TASK_STARTUP_HOOK", is("USE_DAEMON_TASK_STARTUP_HOOK", {"1"})},
        {"CHECK_FOR_STACK_OVERFLOW", is("CHECK_FOR_STACK_OVERFLOW", {"1", "2"})},
        {"GENERATE_RUN_TIME_STATS", is("configGENERATE_RUN_TIME_STATS", {"1"})}};
    for (const auto &hook : hooks) {
        if (!section(hook.first, hook.second, hook.second ? "\n" : ""))
            return false;
    }
    return true;
}

bool GenerateCode_FREERTOS::EmitObjectSections(Kind kind, QString &text) const
{
    const ObjectKind &k = kindOf(kind);
    const char *p = k.prefix;
    const bool funcDef = kind == Tasks || kind == Timers;
    const char *defPrefix = kind == Tasks ? "task" : "timer";
    // With no rows the kind's sections are cut whole and the function returns, so the sample
    // replacements and builders below can count on at least one row.
    if (m_rows[kind].isEmpty()) {
        if (!ReplaceSectionWithText(text, tag(p, "_handler"), false, QString())
            || !ReplaceSectionWithText(text, tag(k.createPrefix, "_create_func"), false, QString()))
            return false;
        if (k.hasCreateCall && !ReplaceSectionWithText(text, tag(p, "_create_call"), false, QString()))
            return false;
        return !funcDef || ReplaceSectionWithText(text, tag(defPrefix, "_func_def"), false, QString());
    }
    // Sections are settled before the sample lines inside them are replaced. The semaphore kinds
    // skip the "_create_call" step, because their call is the shared "semaphore_create_call" that
    // EmitAppSource handles.
    if (!ReplaceSectionWithText(text, tag(p, "_handler"), true, QStringLiteral("\n"))
        || !ReplaceSectionWithText(text, tag(p, "_static"), HasStatic(kind), QStringLiteral("\n"))
        || !ReplaceSectionWithText(text, tag(k.createPrefix, "_create_func"), true, QStringLiteral("\n")))
        return false;
    if (k.hasCreateCall && !ReplaceSectionWithText(text, tag(p, "_create_call"), true, QString()))
        return false;
    if (funcDef && !ReplaceSectionWithText(text, tag(defPrefix, "_func_def"), true, QStringLiteral("\n")))
        return false;
    if (!ReplaceHandles(kind, text, false) || !ReplaceBuffers(kind, text, false))
        return false;
    // Dynamic and static rows end up in one block in table order, so objects are created in the
    // order the user listed them and not grouped by allocation.
    if (!replacePair(text, tag(k.createPrefix, "_dynamic_create"), tag(k.createPrefix, "_static_create"),
                     [&](const QString &d, const QString &s) { return BuildCreation(kind, d, s); }))
        return false;
    if (kind == Tasks)
        return replacePair(text, QStringLiteral("task_func_weak"), QStringLiteral("task_func_normal"),
                           [this](const QString &w, const QString &n) { return BuildTaskFunctions(w, n); });
    if (kind == Timers)
        return replacePair(text, QStringLiteral("timer_func_weak"), QStringLiteral("timer_func_normal"),
                           [this](const QString &w, const QString &n) { return BuildTimerFunctions(w, n); });
    return true;
}

bool GenerateCode_FREERTOS::EmitAppSource(QString &text)
{
    if (!EmitAppOptionSections(text))
        return false;
    for (Kind kind : kSourceOrder) {
        if (!EmitObjectSections(kind, text))
            return false;
    }
    bool anySemaphore = false;
    for (Kind kind : kSemaphoreOrder)
        anySemaphore = anySemaphore || !m_rows[kind].isEmpty();
    // The shared group is decided before the single kinds, which then find their sections inside
    // the kept group. One row in any of the four tables keeps it; kinds without rows are cut one
    // by one afterwards.
    if (!ReplaceSectionWithText(text, QStringLiteral("all_semaphore_handler"), anySemaphore,
                                anySemaphore ? QStringLiteral("\n") : QString())
        || !ReplaceSectionWithText(text, QStringLiteral("semaphore_create_func"), anySemaphore,
                                   anySemaphore ? QStringLiteral("\n") : QString())
        || !ReplaceSectionWithText(text, QStringLiteral("semaphore_create_call"), anySemaphore, QString()))
        return false;
    // Without any semaphore kind their sections went with the group; looking for them again would
    // fail every design that has none.
    if (anySemaphore) {
        for (Kind kind : kSemaphoreOrder) {
            if (!EmitObjectSections(kind, text))
                return false;
        }
    }
    // Runs last so that it also sees the blank lines left by the section edits above; its result
    // is the result of the whole pass.
    return RemoveBlankLinesBeforeBrace(text);
}

bool GenerateCode_FREERTOS::WriteFreertosAppC(QString srcDir)
{
    // Starts from the template each time and edits in memory, so a failed pass leaves an existing
    // freertos_app.c untouched. Earlier user code comes back only through WriteGeneratedFile,
    // under the control of m_keepUserCode.
    QString text;
    if (!ReadTemplateText(m_templateRoot, m_chipKind, kAppSource, &text))
        return Fail(kAppSource, QStringLiteral("no template"));
    if (!EmitAppSource(text))
        return Fail(kAppSource, QStringLiteral("a section or sample line of the template is missing"));
    QList<DroppedUserCode> dropped;
    if (!WriteGeneratedFile(srcDir + QLatin1Char('/') + kAppSource, text, m_keepUserCode, &dropped))
        return Fail(kAppSource, QStringLiteral("cannot be written"));
    // Added only after a successful write, and appended so that entries already collected are not
    // lost.
    m_dropped += dropped;
    return true;
}

// ---- freertos_app.h --------------------------------------------------------------------------------------

bool GenerateCode_FREERTOS::EmitObjectHeaderSections(Kind kind, QString &text) const
{
    const ObjectKind &k = kindOf(kind);
    const bool hasCreate = *k.headerCreate != '\0';
    if (m_rows[kind].isEmpty()) {
        return ReplaceSectionWithText(text, tag(k.prefix, "_handler"), false, QString())
               && (!hasCreate || ReplaceSectionWithText(text, QLatin1String(k.headerCreate), false, QString()));
    }
    // The same section rules as in the source file, but the header has declarations only: no
    // creation bodies, no "_create_call" and no function definitions to build.
    if (!ReplaceSectionWithText(text, tag(k.prefix, "_handler"), true, QStringLiteral("\n"))
        || (hasCreate && !ReplaceSectionWithText(text, QLatin1String(k.headerCreate), true, QString()))
        || !ReplaceSectionWithText(text, tag(k.prefix, "_static"), HasStatic(kind), QLatin1String(k.headerStaticAdded)))
        return false;
    // The extern form of the same table lines that the source file defines, so type, name and
    // array size cannot differ between the two files.
    if (!ReplaceHandles(kind, text, true) || !ReplaceBuffers(kind, text, true))
        return false;
    return (kind != Tasks && kind != Timers) || ReplacePrototypes(kind, text);
}

bool GenerateCode_FREERTOS::EmitAppHeader(QString &text)
{
    const bool system = Param(QStringLiteral("SYSTEM_Include")) == QLatin1String("1");
    if (!ReplaceSectionWithText(text, QStringLiteral("fb_system_include"), system, QStringLiteral("\n")))
        return false;
    // Visits all eight kinds even when no semaphore is used, unlike EmitAppSource. The semaphore
    // sections must therefore be present in the header on their own, and kinds without rows have
    // them cut here.
    for (Kind kind : {Tasks, Queues, Timers, Events, Mutexes, RecursiveMutexes, BinarySemaphores, CountingSemaphores}) {
        if (!EmitObjectHeaderSections(kind, text))
            return false;
    }
    bool anySemaphore = false;
    for (Kind kind : kSemaphoreOrder)
        anySemaphore = anySemaphore || !m_rows[kind].isEmpty();
    return ReplaceSectionWithText(text, QStringLiteral("semaphore_create"), anySemaphore, QString());
}

// Needs a freshly copied header: the pass replaces the sample lines, so a second run over its own
// output would not find them and would return false.
bool GenerateCode_FREERTOS::UpdateFreertosAppH(QString incDir)
{
    // The copy step carried the user code over; the header is edited in place.
    return UpdateFileInPlace(incDir + QLatin1Char('/') + kAppHeader, [this](QString &text) { return EmitAppHeader(text); });
}
